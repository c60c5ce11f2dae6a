#pragma once
// The turn controls' way to the in-game dialogs (the power-up shop, the power-up panel and the die-number
// picker), and the dialogs' way back to the controls, on whose pieces they show the piece buttons. `Install`
// puts these hooks into a game scene's controls; every hook that is not about the dialogs goes on to `others`,
// the hooks of the scene's other parts, when there are any.

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/turn_control_hooks.h"

namespace gameplay {

class InGameDialogHooks final : public TurnControlHooks {
public:
    explicit InGameDialogHooks(std::shared_ptr<TurnControlHooks> others) : _others(std::move(others)) {}

    // Hooks the dialogs into `controls` and points the dialogs at them; `others` (or else the hooks the controls
    // already have) serve the rest.
    static std::shared_ptr<InGameDialogHooks> Install(CurrentTurnUIControl& controls,
                                                      std::shared_ptr<TurnControlHooks> others = {});
    // The use-power-up button's dialogs: the power-up panel, whose choice `controls` take, and for the die
    // number then the die-number picker, whose face they take too.
    static void ShowPowerUpPanel(CurrentTurnUIControl& controls);
    // The controls the dialogs act on: the last ones installed, while they live.
    [[nodiscard]] static CurrentTurnUIControl* Controls() { return _controls.get(); }

    void ShowPowerUpShop(std::function<void(int powerUp)> answer) override;
    [[nodiscard]] bool IsPowerUpShopShown() const override;
    void DropPowerUpShops() override;
    void DropPowerUpPanels() override;

    void ShowChatBubble(KavrexCharacter& piece) override { Others().ShowChatBubble(piece); }
    void HideChatBubbles() override { Others().HideChatBubbles(); }
    void ShowLetterBubble(KavrexCharacter& piece, bool asGlow) override { Others().ShowLetterBubble(piece, asGlow); }
    void HideLetterBubbles() override { Others().HideLetterBubbles(); }
    void HideCurrentAvatarOptions() override { Others().HideCurrentAvatarOptions(); }
    [[nodiscard]] bool IsRemoteMicMuted(int seat) const override { return Others().IsRemoteMicMuted(seat); }
    [[nodiscard]] int ForceStartVotes() const override { return Others().ForceStartVotes(); }
    void SetUpEmote(engine::Node& emote, glm::vec2 anchoredPosition, int icon) override {
        Others().SetUpEmote(emote, anchoredPosition, icon);
    }
    void ShowAchievement(engine::Node& toast, int index) override { Others().ShowAchievement(toast, index); }

private:
    [[nodiscard]] TurnControlHooks& Others() const;

    std::shared_ptr<TurnControlHooks> _others;
    static inline engine::Handle<CurrentTurnUIControl> _controls;
};

}  // namespace gameplay
