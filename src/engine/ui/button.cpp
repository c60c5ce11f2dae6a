/*
 * Keeps a button's image colour in step with its state: setters and down or up events store their
 * value and let Tint pick the colour afresh.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    Tint();
}

void Button::SetTargetImage(Image* image) {
    _image = image;
    Tint();
}

void Button::SetColors(const Color& normal, const Color& pressed, const Color& disabled) {
    _normal = normal;
    _pressedColor = pressed;
    _disabled = disabled;
    Tint();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = true;
    Tint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    Tint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (_interactable) onClick.Raise();
}

void Button::Tint() {
    Image* image = _image.get();
    if (!image) return;
    // Disabled outranks pressed, so a button re-enabled while still held goes back to the pressed
    // colour.
    image->SetColor(!_interactable ? _disabled : _pressed ? _pressedColor : _normal);
}

}  // namespace engine
