/*
 * Toggles a glow node on a repeating countdown that SetFlashing restarts.
 */
#include "gameplay/controls/button_flash.h"

namespace gameplay {

void ButtonFlash::SetFlashing(bool on) {
    flashing = on;
    _timer = PERIOD;
    if (engine::Node* halo = glow.get()) halo->SetActive(on);
}

void ButtonFlash::Update(float dt) {
    if (!flashing) return;
    _timer -= dt;
    if (_timer > 0) return;
    // Adding the period keeps the overshoot: from -0.05 the next wait is 0.2 s.
    _timer += PERIOD;
    if (engine::Node* halo = glow.get()) halo->SetActive(!halo->activeSelf());
}

}  // namespace gameplay
