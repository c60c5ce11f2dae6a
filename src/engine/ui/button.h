#pragma once
// A plain button: a click signal, raised only while interactable, and an optional image tinted while pressed
// or disabled. The game's own buttons (sounds, press scale) build on PointerHandler directly.

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;

class Button final : public Component, public PointerHandler {
public:
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // The image whose colour shows the state, or none.
    void SetTargetImage(Image* image);
    void SetColors(const Color& normal, const Color& pressed, const Color& disabled);

    Signal<> onClick;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Tint();

    bool _interactable = true;
    bool _pressed = false;
    Handle<Image> _image;
    Color _normal = Color::White();
    Color _pressedColor = Color::FromRgba32(0xC8C8C8FF);
    Color _disabled = Color::FromRgba32(0xC8C8C880);
};

}  // namespace engine
