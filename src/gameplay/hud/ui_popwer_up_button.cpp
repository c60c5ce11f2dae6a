/*
 * Turns pointer events into a delayed click and keeps the button's look in step with its flags. A
 * press shrinks the image, a click starts `timer`, and Update grows the image back and raises
 * `onClick` when the timer runs out. The look is not stored apart: it is read back from the sprite
 * that the image shows.
 */
#include "gameplay/hud/ui_popwer_up_button.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"

namespace gameplay {

namespace {

void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

}  // namespace

bool UIPopwerUpButton::Shows(const std::optional<engine::Sprite>& look) const {
    const engine::Image* image = img.get();
    const engine::Sprite* shown = image ? image->sprite() : nullptr;
    // Sprites match when texture and rectangle do; a look that was never set never counts as
    // shown.
    return look && shown && shown->texture == look->texture && shown->rect == look->rect;
}

void UIPopwerUpButton::SetLook(const std::optional<engine::Sprite>& look) {
    if (engine::Image* image = img.get(); image && look) image->SetSprite(*look);
}

void UIPopwerUpButton::SetScale(float factor) {
    if (engine::Image* image = img.get()) image->node().transform().SetLocalScale(initialScale * factor);
}

void UIPopwerUpButton::SetAsDisabled() {
    SetLook(spriteDisabled);
    flashing = false;
}

void UIPopwerUpButton::ResetImage() {
    SetLook(spriteNormal);
    if (disabled) SetAsDisabled();
}

void UIPopwerUpButton::SetGlowImage() { SetLook(spriteGlow); }

void UIPopwerUpButton::initImage() {
    timer = 0;
    extractImage();
    SetScale(1);
}

void UIPopwerUpButton::extractImage() {
    if (!img) img = node().GetComponent<engine::Image>();
    const engine::Image* image = img.get();
    // The scale is taken only while still zero; reading it again during a press would make the
    // shrunken size the new normal.
    if (image && glm::dot(initialScale, initialScale) <= 0.00001f)
        initialScale = image->node().transform().localScale();
}

void UIPopwerUpButton::Update(float dt) {
    if (disabled && !ShowsDisabled()) SetAsDisabled();
    if (flashing) {
        flashingTimer -= fast_flashing ? 2 * dt : dt;
        if (flashingTimer <= 0) {
            // Adding the period instead of setting it carries the overshoot into the next blink.
            flashingTimer += FLASH_SECONDS;
            if (ShowsGlow())
                SetLook(spriteNormal);
            else
                SetLook(spriteGlow);
        }
    }
    if (timer > 0) {
        timer -= dt;
        if (timer > 0) {
            // The growth starts slowly: halfway, with 0.05 s left, the factor is 0.97 + 0.03 *
            // 0.25 = 0.9775.
            SetScale(ease(DOWN_SCALE, 1, (TIME_LIMIT - timer) / TIME_LIMIT));
        } else {
            // Scale and timer are reset before the action is raised, so handlers find the button
            // at rest.
            initImage();
            if (!ShowsDisabled()) {
                if (flashing) {
                    flashing = false;
                    SetGlowImage();
                }
                onClick.Raise();
            }
        }
    }
    if (!disabled && !flashing && timer <= 0 && !ShowsNormal()) ResetImage();
}

void UIPopwerUpButton::OnPointerDown(const engine::PointerEventData& /*event*/) {
    // Presses are ignored while an earlier click is still waiting to fire.
    if (timer > 0) return;
    extractImage();
    SetScale(DOWN_SCALE);
    Play(core::SoundManager::SOUND_BUTTON_DOWN);
    pointerInside = true;
}

void UIPopwerUpButton::OnPointerUp(const engine::PointerEventData& /*event*/) {
    // A release inside leaves the growing back to the click; only after the pointer has left is
    // the size restored here, with no action.
    if (pointerInside) return;
    initImage();
    Play(core::SoundManager::SOUND_BUTTON_OVER);
}

void UIPopwerUpButton::OnPointerExit(const engine::PointerEventData& /*event*/) { pointerInside = false; }

void UIPopwerUpButton::OnPointerClick(const engine::PointerEventData& /*event*/) {
    timer = TIME_LIMIT;
    Play(core::SoundManager::SOUND_BUTTON_OUT);
}

}  // namespace gameplay
