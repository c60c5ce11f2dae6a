/*
 * Keeps a tile's look in step with its two switches, flashing and disabled. Callers may set either
 * one directly, and the next Update brings the look into line. Every change of look goes through
 * Show, which sets face, pictogram and ring together.
 */
#include "gameplay/dialogs/power_up_option.h"

#include "core/utils/formatting.h"

namespace gameplay {

void PowerUpOption::SetAsDisabled() {
    // Left on, flashing would let a later Update swap the grey look for the glow.
    flashing = false;
    Show(Look::Disabled);
}

void PowerUpOption::ResetImage() {
    Show(Look::Normal);
    if (disabled) SetAsDisabled();
}

void PowerUpOption::SetGlowImage() { Show(Look::Glow); }

void PowerUpOption::SetPrice(std::int64_t coins) {
    SetBadge(coins > 0 ? core::Formatting::formatThousands(coins, false) : std::string());
}

void PowerUpOption::SetBadge(const std::string& text) {
    if (engine::Label* label = price.get()) label->SetText(text);
    if (engine::Node* holder = priceHolder.get()) holder->SetActive(!text.empty());
}

void PowerUpOption::Tapped() {
    // The look is tested as well, since SetAsDisabled greys a tile without setting disabled.
    if (disabled || _look == Look::Disabled) return;
    onChosen.Raise(PowerUpIndex);
}

void PowerUpOption::Update(float dt) {
    if (disabled && _look != Look::Disabled) SetAsDisabled();
    if (flashing) {
        _flashingTimer -= dt;
        if (_flashingTimer <= 0) {
            // Adding the period keeps the overshoot: a timer at -0.01 restarts at 0.24.
            _flashingTimer += FLASH_PERIOD;
            Show(_look == Look::Glow ? Look::Normal : Look::Glow);
        }
    } else if (!disabled && _look != Look::Normal) {
        // A glow set on a tile that is not flashing therefore lasts only until the next Update.
        ResetImage();
    }
}

void PowerUpOption::Show(Look look) {
    _look = look;
    if (engine::Image* tile = face.get()) tile->SetColor(look == Look::Disabled ? disabledColour : normalColour);
    if (engine::Label* glyph = pictogram.get()) {
        engine::Color colour = glyph->color();
        colour.a = look == Look::Disabled ? DISABLED_PICTOGRAM : 1.0f;
        glyph->SetColor(colour);
    }
    if (engine::Node* ring = glow.get()) {
        // A flashing tile keeps its ring and pulses it; a still one shows it only when glowing.
        const bool shown = look == Look::Glow || (flashing && look == Look::Normal);
        ring->SetActive(shown);
        if (auto* image = ring->GetComponent<engine::Image>())
            image->SetColor({1, 1, 1, look == Look::Glow ? 1.0f : DIM_GLOW});
    }
}

}  // namespace gameplay
