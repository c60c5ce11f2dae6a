#pragma once
// The base of everything a canvas draws (images, labels): a colour, a raycast-target flag and a draw call
// into the sprite batch. Graphics draw in tree order; a graphic that is a raycast target takes the pointer
// where it lies on top (see event_system.h), whatever its colour, so a clear image still blocks.

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UiPainter;

class Graphic : public Component {
public:
    [[nodiscard]] const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The node's RectTransform (added if it has none).
    [[nodiscard]] RectTransform& rectTransform() const;

    // True when the screen point falls on the graphic (by default: inside its box).
    [[nodiscard]] virtual bool HitTest(glm::vec2 screen) const;
    // Records the graphic's quads. The painter has set the batch's transform for this node.
    virtual void Draw(UiPainter& painter) = 0;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color = Color::White();
    bool _raycastTarget;
    mutable Handle<RectTransform> _rect;
};

}  // namespace engine
