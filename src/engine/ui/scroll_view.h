#pragma once
// A vertical scroll view: a content box moved up and down inside a viewport (which should carry a RectMask, and
// a raycast target so empty parts of the list can be dragged). Dragging moves the content with the finger; let
// go, it glides on and slows down (inertia); pulled past an end it stretches with growing resistance and
// springs back (elastic). The wheel scrolls too. All motion is stepped by the frame loop's fixed updates.
//
// The normalised position is 1 with the content's top at the viewport's top and 0 with the bottoms aligned.

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView final : public Component, public DragHandler, public ScrollHandler {
public:
    enum class Movement {
        Unrestricted,  // no ends
        Elastic,       // may be pulled past an end, then springs back
        Clamped,       // stops at the ends
    };

    // The viewport defaults to this node's box.
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetContent(RectTransform* content) { _content = content; }
    [[nodiscard]] RectTransform* content() const { return _content.get(); }
    [[nodiscard]] RectTransform* viewport() const;

    [[nodiscard]] Movement movement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }
    // Seconds (roughly) the content takes to spring back from past an end.
    [[nodiscard]] float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    [[nodiscard]] bool inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of the gliding speed kept after one second.
    [[nodiscard]] float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Canvas units per wheel notch.
    [[nodiscard]] float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    [[nodiscard]] float normalizedPosition() const;
    // Places the content (and stops any gliding). Values outside 0..1 pull past an end.
    void SetNormalizedPosition(float position);
    // Canvas units a second, positive moving the content up.
    [[nodiscard]] float velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }
    [[nodiscard]] bool isDragging() const { return _dragging; }

    // With the normalised position, whenever the content moves.
    Signal<float> onValueChanged;

    void OnInitializeDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void Update(float dt) override;

private:
    struct Bounds {
        float min = 0, max = 0;
        [[nodiscard]] float size() const { return max - min; }
    };
    // The viewport's and the content's vertical extents in the viewport's space.
    [[nodiscard]] Bounds ViewBounds() const;
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content must move (after moving by `delta`) to lie within its ends; 0 when it does.
    [[nodiscard]] float Offset(float delta) const;
    void SetContentY(float y);
    [[nodiscard]] bool LocalPointer(glm::vec2 screen, float& y) const;

    Handle<RectTransform> _viewport, _content;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 80;

    float _velocity = 0;
    bool _dragging = false;
    float _pointerStart = 0;  // viewport y where the drag began
    float _contentStart = 0;  // the content's anchored y then
    float _previousY = 0;
    std::optional<float> _previousNormalized;  // none before the first update
    bool _hasPrevious = false;
};

}  // namespace engine
