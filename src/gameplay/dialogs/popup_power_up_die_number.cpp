/*
 * Lets the player pick a die face and hands the answer over only once the dialog has closed.
 * SetDie, ConfirmDie and Abort change or keep _selected, and the queued completion passes it to
 * Complete. Paint draws the choice at once, while Update makes it blink.
 */
#include "gameplay/dialogs/popup_power_up_die_number.h"

#include "core/sound/sound_events.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/dialogs/in_game_dialog_hooks.h"
#include "gameplay/dialogs/in_game_table.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

void PopupPowerUpDieNumber::show(std::function<void(int face)> callback) {
    PopupPowerUpDieNumber* popup = ui::Popups::Get<PopupPowerUpDieNumber>();
    if (popup == nullptr) return;
    // Reset here rather than in OnDisplay, which can run again for the same request and would lose
    // the player's choice.
    popup->_selected = SIX;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] =
        ui::PopupAction([self = engine::Handle<PopupPowerUpDieNumber>(popup), callback = std::move(callback)] {
            if (self) self->Complete(callback);
        });
    popup->AddToQueue(PRIORITY, false, std::move(params));
}

void PopupPowerUpDieNumber::OnDisplay(const ui::PopupTask& /*popupTask*/) {
    timer = 0;
    Paint();
}

void PopupPowerUpDieNumber::Paint() {
    for (int face = 0; face < FACES; ++face) {
        const auto f = static_cast<std::size_t>(face);
        if (engine::Image* frame = diceFrames[f].get()) frame->SetColor(face == _selected ? green : white);
        if (engine::Node* ring = rings[f].get()) ring->SetActive(face == _selected);
    }
}

void PopupPowerUpDieNumber::Update(float dt) {
    timer += dt;
    // A long frame makes up its missed blinks: 0.32 seconds toggles twice and carries 0.02 over.
    // The frame's own colour holds the blink state, and unchosen faces are set to white.
    while (timer >= BLINK_SECONDS) {
        timer -= BLINK_SECONDS;
        for (int face = 0; face < FACES; ++face) {
            engine::Image* frame = diceFrames[static_cast<std::size_t>(face)].get();
            if (frame == nullptr) continue;
            const bool isWhite = frame->color() == white;
            frame->SetColor(face == _selected && isWhite ? green : white);
        }
    }
}

void PopupPowerUpDieNumber::SetDie(int number) {
    // This also refuses ABORTED, so only Abort can store it.
    if (number < 0 || number >= FACES) return;
    if (number != _selected) PlaySound(core::SoundEvents::SOUND_BUBBLE_CLICK);
    _selected = number;
    // The new face lights at once rather than on the next blink.
    Paint();
    // The new face stays green for a full blink interval before it first turns white.
    timer = 0;
}

void PopupPowerUpDieNumber::ConfirmDie() { hide(); }

void PopupPowerUpDieNumber::Abort() {
    _selected = ABORTED;
    hide();
}

void PopupPowerUpDieNumber::Complete(const std::function<void(int)>& callback) const {
    const int face = _selected;
    if (CurrentTurnUIControl* controls = InGameDialogHooks::Controls()) {
        // The controls take the number on the die and the callback takes the index: the six is 6
        // here and 5 there.
        if (face == ABORTED)
            controls->AbortUsingPowerUp();
        else
            controls->showLetterBubblesForDieNumber(InGameTables::Read().localSeat, face + 1);
    }
    if (callback) callback(face);
}

}  // namespace gameplay
