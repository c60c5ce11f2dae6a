#pragma once
// What the turn controls ask of the parts of the game scene that are built apart from them: the in-game
// dialogs (the power-up panel, the die-number picker and the power-up shop), the bubbles over the local
// pieces, the seat avatars' option menus, voice chat, the force-start votes, and the emote and achievement
// widgets made from the registry's templates. Every operation has a do-nothing default, and the controls use
// the defaults while no hooks are installed, so a scene without these parts still plays.

#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace gameplay {

class KavrexCharacter;

class TurnControlHooks {
public:
    virtual ~TurnControlHooks() = default;

    // The power-up shop: opens it; `answer` receives the chosen power-up id, or -1 when none was chosen.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; the scenes that show the shop keep it
    virtual void ShowPowerUpShop(std::function<void(int powerUp)> answer) { (void)answer; }
    [[nodiscard]] virtual bool IsPowerUpShopShown() const { return false; }
    // Drops every queued power-up shop.
    virtual void DropPowerUpShops() {}
    // Drops the power-up panel and the die-number picker, queued or shown.
    virtual void DropPowerUpPanels() {}

    // The chat bubble and the letter bubble over one of the local seat's pieces.
    virtual void ShowChatBubble(KavrexCharacter& piece) { (void)piece; }
    virtual void HideChatBubbles() {}
    virtual void ShowLetterBubble(KavrexCharacter& piece, bool asGlow) {
        (void)piece;
        (void)asGlow;
    }
    virtual void HideLetterBubbles() {}

    // The seat avatars' option menu, and whether a seat's voice is muted here.
    virtual void HideCurrentAvatarOptions() {}
    [[nodiscard]] virtual bool IsRemoteMicMuted(int seat) const {
        (void)seat;
        return false;
    }
    // The force-start votes received for this room.
    [[nodiscard]] virtual int ForceStartVotes() const { return 0; }

    // A fresh copy of the emote template, to be placed at `anchoredPosition` (canvas units from the canvas's
    // centre) and to play emote `icon` (1..12).
    virtual void SetUpEmote(engine::Node& emote, glm::vec2 anchoredPosition, int icon) {
        (void)emote;
        (void)anchoredPosition;
        (void)icon;
    }
    // A fresh achievement toast, to announce achievement `index` (0..31).
    virtual void ShowAchievement(engine::Node& toast, int index) {
        (void)toast;
        (void)index;
    }
};

}  // namespace gameplay
