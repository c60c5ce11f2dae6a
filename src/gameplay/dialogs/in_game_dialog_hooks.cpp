/*
 * Links a scene's turn controls to the popup queue. `Install` chains a new hooks object in front
 * of the controls' old one and keeps the controls in a single static handle, so a later `Install`
 * redirects the dialogs. Choices made in the use-power-up dialogs come back through callbacks,
 * while the query and drop methods work on popup types in the queue.
 */
#include "gameplay/dialogs/in_game_dialog_hooks.h"

#include "gameplay/dialogs/popup_power_up_die_number.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

std::shared_ptr<InGameDialogHooks> InGameDialogHooks::Install(CurrentTurnUIControl& controls,
                                                              std::shared_ptr<TurnControlHooks> others) {
    // Hooks installed before these keep serving everything but the dialogs.
    if (!others) others = controls.hooks;
    auto hooks = std::make_shared<InGameDialogHooks>(std::move(others));
    // The old hooks must be taken before this overwrite. Read afterwards, `controls.hooks` would
    // be this very object, and its forwarding would call itself without end.
    controls.hooks = hooks;
    _controls = controls;
    return hooks;
}

void InGameDialogHooks::ShowPowerUpPanel(CurrentTurnUIControl& controls) {
    using Decision = CurrentTurnUIControl::PlayerDecision;
    PopupUsePowerUpPanelUI::show([target = engine::Handle<CurrentTurnUIControl>(controls)](Decision decision) {
        // Asked anew at each answer, since the controls may be gone by the time the player
        // chooses.
        CurrentTurnUIControl* chosen = target.get();
        if (chosen == nullptr) return;
        chosen->powerupDecision = decision;
        if (decision == Decision::NONE) {
            chosen->refreshTurnControlsAndDie();
        } else if (decision == Decision::POWERUP_DIENUMBER) {
            // The decision is already stored at this point; the face follows separately, from the
            // second dialog's own answer.
            PopupPowerUpDieNumber::show([target](int face) {
                if (CurrentTurnUIControl* picking = target.get()) picking->SelectedDieNumber = face;
            });
        }
    });
}

TurnControlHooks& InGameDialogHooks::Others() const {
    static TurnControlHooks none;
    return _others ? *_others : none;
}

void InGameDialogHooks::ShowPowerUpShop(std::function<void(int powerUp)> answer) {
    PopupPowerUpShop::show(std::move(answer));
}

bool InGameDialogHooks::IsPowerUpShopShown() const {
    const ui::Popups* queue = ui::Popups::instance();
    // Without a queue no shop can be showing, so the answer is false.
    return queue != nullptr && queue->IsPopupTypeShown<PopupPowerUpShop>();
}

void InGameDialogHooks::DropPowerUpShops() {
    if (ui::Popups* queue = ui::Popups::instance()) queue->ClearAllPopupsOfType<PopupPowerUpShop>();
    if (PopupPowerUpShop* shop = ui::Popups::Get<PopupPowerUpShop>()) shop->RestoreAutoMode();
}

void InGameDialogHooks::DropPowerUpPanels() {
    if (ui::Popups* queue = ui::Popups::instance()) {
        queue->ClearAllPopupsOfType<PopupUsePowerUpPanelUI>();
        queue->ClearAllPopupsOfType<PopupPowerUpDieNumber>();
    }
}

}  // namespace gameplay
