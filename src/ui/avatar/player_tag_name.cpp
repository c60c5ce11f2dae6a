/*
 * Counts a delay down frame by frame, blinks the tag near its end, then leaves it on; ShowDelayed
 * starts the countdown and Hide cancels it.
 */
#include "ui/avatar/player_tag_name.h"

#include "engine/scene/node.h"

namespace ui {

void PlayerTagName::SetPlayerName(const std::string& name) {
    if (engine::Label* label = playerName.get()) label->SetText(name);
    SetShown(IsValidPlayerName(name));
}

void PlayerTagName::ShowDelayed(bool visible) {
    // Clears any countdown still running, so a repeated call waits the full delay again.
    Hide();
    // A seat without a player's name ("- - -" too) shows no tag at all.
    const engine::Label* label = playerName.get();
    if (!visible || !label || !IsValidPlayerName(label->text())) return;
    _delay = SHOW_DELAY;
    node().SetActive(true);
}

void PlayerTagName::Hide() {
    SetShown(false);
    _delay = 0;
    _flashing = 0;
    node().SetActive(false);
}

void PlayerTagName::Update(float dt) {
    if (_delay <= 0) return;
    _delay -= dt;
    if (_delay <= 0) {
        // Settles the tag as on, whichever phase the blinking stopped in.
        SetShown(true);
        return;
    }
    if (_delay < BLINK_WINDOW) {
        _flashing += dt;
        if (_flashing > BLINK_PERIOD) {
            _flashing = 0;
            SetShown(!Shown());
        }
    }
}

void PlayerTagName::SetShown(bool shown) {
    if (engine::Image* image = frame.get()) image->SetEnabled(shown);
    if (engine::Label* label = playerName.get()) label->SetEnabled(shown);
}

bool PlayerTagName::Shown() const {
    // SetShown switches label and frame together, so the label answers for both; the frame is
    // asked only without one.
    if (const engine::Label* label = playerName.get()) return label->enabled();
    const engine::Image* image = frame.get();
    return image && image->enabled();
}

}  // namespace ui
