/*
 * Turns pointer events into a press, a short animation and a click, under a lock shared by all
 * buttons. Pointer down takes the lock and shows the pressed look, pointer up gives the lock back,
 * and the click starts a timer that Update counts down. The signal is raised on the click or when
 * the timer ends, depending on invokeOnClick.
 */
#include "ui/widgets/ui_option_button.h"

#include "core/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace ui {

bool UIOptionButton::TouchInUse() {
    if (AnyButtonPressed) return true;
    // The lock is measured in real time, whatever the game's time scale.
    const double scale = engine::Time::timeScale();
    const double elapsed = engine::Time::time() - lastTouchTime;
    // Dividing by the scale gives real seconds: 0.05 at scale 0.5 is 0.1, still locked. A scale of
    // zero skips the division.
    return (scale > 0 ? elapsed / scale : elapsed) < TOUCH_LOCK_SECONDS;
}

void UIOptionButton::ResetTouch() {
    AnyButtonPressed.reset();
    lastTouchTime = 0;
}

void UIOptionButton::resetLastTouch() {
    lastTouchButton.reset();
    lastTouchTime = engine::Time::time();
}

engine::Image* UIOptionButton::GetImage() {
    if (!img) img = node().GetComponent<engine::Image>();
    // Recorded once, before the first shrink, so a later call during a press cannot take the
    // shrunken scale for the rest scale.
    if (img && !_scaleRecorded) {
        initialScale = img->node().transform().localScale();
        _scaleRecorded = true;
    }
    return img.get();
}

void UIOptionButton::RecordTouch() {
    // The check must come before the time is renewed, or the window would always look open. A
    // touch inside the window prolongs it but leaves its owner unchanged.
    if (!TouchInUse()) lastTouchButton = this;
    lastTouchTime = engine::Time::time();
}

void UIOptionButton::OnPointerDown(const engine::PointerEventData&) {
    // Runs before AnyButtonPressed is set below; otherwise this button would find the lock taken
    // by itself and never own the window. A touch during the animation counts here too, but starts
    // no new press.
    RecordTouch();
    if (timer > 0) return;
    if (engine::Image* picture = GetImage()) {
        if (imageDown) picture->SetSprite(*imageDown);
        if (animateScale) picture->node().transform().SetLocalScale(initialScale * DOWN_SCALE);
    }
    PlaySound(core::SoundEvents::SOUND_BUTTON_DOWN);
    pointerInside = true;
    _held = true;
    AnyButtonPressed = this;
}

void UIOptionButton::OnPointerExit(const engine::PointerEventData&) { pointerInside = false; }

void UIOptionButton::OnPointerUp(const engine::PointerEventData&) { Release(true); }

void UIOptionButton::Release(bool withSound) {
    // The finger slid off, so no click follows and the look is restored now. When lifted inside,
    // the pressed look stays for the animation.
    if (_held && !pointerInside) {
        ShowReleased();
        if (withSound) PlaySound(core::SoundEvents::SOUND_BUTTON_OVER);
    }
    _awaitingClick = _held && pointerInside;
    _held = false;
    // Another button may have taken the hold since, and its hold must stay.
    if (AnyButtonPressed.get() == this) AnyButtonPressed.reset();
}

void UIOptionButton::OnPointerClick(const engine::PointerEventData&) {
    _awaitingClick = false;
    if (invokeOnClick) RunClick();
    timer = TIME_LIMIT;
}

void UIOptionButton::Update(float dt) {
    if (timer <= 0) {
        // The finger was lifted on the button but a drag had taken the press: no click will come.
        if (_awaitingClick) {
            _awaitingClick = false;
            ShowReleased();
        }
        return;
    }
    timer -= dt;
    if (timer > 0) {
        if (animateScale) {
            if (engine::Image* picture = GetImage()) {
                const float t = (TIME_LIMIT - timer) / TIME_LIMIT;
                // Growth is quadratic: with 0.05 s left t is 0.5 and the factor 0.9575.
                picture->node().transform().SetLocalScale(initialScale * (DOWN_SCALE + RELEASE_GROWTH * t * t));
            }
        }
        return;
    }
    // The picture is back at rest before the click handlers run.
    ShowReleased();
    if (!invokeOnClick) RunClick();
}

void UIOptionButton::OnDisable() {
    if (!_held && AnyButtonPressed.get() != this) return;
    // Makes Release take the slid-off path, so no click is awaited.
    pointerInside = false;
    Release(false);
}

void UIOptionButton::RunClick() {
    // Played before the lock is checked, so a refused click sounds too.
    PlaySound(core::SoundEvents::SOUND_BUTTON_OUT);
    // A click of another button than the one that opened the touch window is refused while the window lasts;
    // after resetLastTouch no button opened it, so every click waits for the window to pass.
    if (checkLastTouchTime && lastTouchButton.get() != this && TouchInUse()) return;
    onClick.Raise();
}

void UIOptionButton::ShowReleased() {
    engine::Image* picture = GetImage();
    if (!picture) return;
    if (imageUP) picture->SetSprite(*imageUP);
    picture->node().transform().SetLocalScale(initialScale);
}

void UIOptionButton::PlaySound(std::string_view sound) const {
    if (!playSounds || !node().ActiveInHierarchy()) return;
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

}  // namespace ui
