#pragma once
// Builds the table talk of an online game screen: the chat button beside the microphone with its unread
// marker, the four speech bubbles over the local pieces, the panel of twelve emotes they open, and the
// template of a received emote (a speech bubble with the emote's cartoon in it).
//
//   ChatBtnHolder        round icon button; NewMessage (ChatNewMessageNotification) on its corner
//   ChatBubble0..3       LudoChatBubble: Arrow (the bubble's tail), Button (UIOptionButton)
//   EmotesPanel          EmotesPanel: Window → Card, Emote0..Emote11 (UIOptionButton), CloseButton
//   Emote (template)     Emote: Bubble, Cartoon (SpriteSwap)

#include "engine/platform/resources.h"
#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// Under `canvas`; sets the registry's chat holder, chat bubbles, emotes panel and emote template, and loads
// the emotes' drawings once per run from `resources`. The chat button opens the chat through the scene's
// package listener, on the registry's node.
void BuildTableTalk(engine::Node& canvas, const ui::Theme& theme, const engine::Resources& resources,
                    GamePlayAssetsManager& registry);

// A received emote under `parent`, hidden until set up.
engine::Node& BuildEmote(engine::Node& parent, const ui::Theme& theme);

}  // namespace gameplay::layout
