/*
 * Passes the turn controls' requests on to the components that carry them out, found through the
 * registry, the microphone control or the node handed in. The class keeps no state, and a request
 * whose target is absent is dropped silently, so the controls also work in a scene without table
 * talk.
 */
#include "gameplay/hud/table_talk_hooks.h"

#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/ludo_chat_bubble.h"
#include "gameplay/hud/achievement.h"
#include "gameplay/hud/emote.h"
#include "gameplay/hud/emotes_panel.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/voice/microphone_control.h"
#include "ui/avatar/player_avatar.h"

namespace gameplay {

void TableTalkHooks::Install(CurrentTurnUIControl& controls) { controls.hooks = std::make_shared<TableTalkHooks>(); }

void TableTalkHooks::ShowChatBubble(KavrexCharacter& piece) {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // The index is checked before the cast, since a negative one would turn into a huge unsigned
    // value.
    if (!registry || piece.local_index < 0 || piece.local_index >= static_cast<int>(registry->chatBubbles.size()))
        return;
    if (LudoChatBubble* bubble = registry->chatBubbles[static_cast<std::size_t>(piece.local_index)].get())
        bubble->Show(piece);
}

void TableTalkHooks::HideChatBubbles() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (!registry) return;
    for (const auto& handle : registry->chatBubbles)
        if (LudoChatBubble* bubble = handle.get()) bubble->Hide();
    // The emotes panel is opened from the bubbles, so it closes along with them.
    if (EmotesPanel* panel = registry->emotes.get()) panel->Close();
}

void TableTalkHooks::HideCurrentAvatarOptions() { ui::PlayerAvatar::HideCurrentAvatarOptions(); }

bool TableTalkHooks::IsRemoteMicMuted(int seat) const {
    // Without a voice control nobody counts as muted.
    const MicrophoneControl* voice = MicrophoneControl::instance();
    return voice && voice->IsRemoteMicMuted(seat);
}

void TableTalkHooks::SetUpEmote(engine::Node& emote, glm::vec2 anchoredPosition, int icon) {
    if (Emote* shown = emote.GetComponent<Emote>()) shown->setup(anchoredPosition, icon);
}

void TableTalkHooks::ShowAchievement(engine::Node& toast, int index) {
    if (Achievement* shown = toast.GetComponent<Achievement>()) shown->Show(index);
}

}  // namespace gameplay
