#pragma once
// The turn controls' way to the table talk of the game scene: the chat bubbles over the local pieces, the
// received emotes over the sender's piece, the seat avatars' option menus and the voice chat's mutes (an emote
// from a muted seat is not shown), and the achievement toasts' texts and pictures.

#include <memory>

#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/turn_control_hooks.h"

namespace gameplay {

class TableTalkHooks final : public TurnControlHooks {
public:
    // Puts these hooks into `controls`; hooks installed later pass what they do not serve on to these.
    static void Install(CurrentTurnUIControl& controls);

    void ShowChatBubble(KavrexCharacter& piece) override;
    void HideChatBubbles() override;
    void HideCurrentAvatarOptions() override;
    [[nodiscard]] bool IsRemoteMicMuted(int seat) const override;
    void SetUpEmote(engine::Node& emote, glm::vec2 anchoredPosition, int icon) override;
    void ShowAchievement(engine::Node& toast, int index) override;
};

}  // namespace gameplay
