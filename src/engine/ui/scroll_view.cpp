/*
 * Converts drags, wheel steps and elapsed time into one number, the content's anchored y.
 * ViewBounds and ContentBounds measure both boxes in the viewport's space, Offset derives from
 * them how far the content is past an end, and the handlers and Update correct their new y with it
 * before SetContentY stores it. Drag events place the content directly, while Update measures the
 * resulting speed into _velocity and uses it for gliding once the drag is over. Update also
 * reports changes of the normalised position, so listeners hear of a move at the next step, not
 * inside the event.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Moves `current` toward `target` like a critically damped spring that takes about `smoothTime` seconds;
// `velocity` carries the spring's speed from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has gone beyond the target on the far side from where it started.
    // Stopping there keeps the spring from swinging back and forth.
    if ((target - current > 0) == (output > target)) {  // overshot
        output = target;
        velocity = 0;
    }
    return output;
}

// The distance the content follows a pull of `overStretch` past an end: less and less the further it goes,
// never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // With a view of 100, a pull of 30 gives (1 - 1 / 1.165) * 100, about 14; a pull of 300 gives
    // about 62. The sign of the pull is kept.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

constexpr float kStopSpeed = 1;  // canvas units a second below which gliding stops

}  // namespace

RectTransform* ScrollView::viewport() const {
    if (RectTransform* set = _viewport.get()) return set;
    // Falls back when no viewport was set or its handle yields none; Of adds a RectTransform to
    // this node if it lacks one.
    return &RectTransform::Of(node());
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const UiRect box = viewport()->rect();
    return {box.y, box.yMax()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    const RectTransform* content = _content.get();
    const RectTransform* view = viewport();
    Bounds bounds{0, 0};
    bool first = true;
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        glm::vec2 local;
        // Corners are skipped when the viewport has no usable inverse; if all are, the bounds stay
        // 0 to 0 until the padding below.
        if (!view->WorldToLocal(glm::vec2(corner), local)) continue;
        bounds.min = first ? local.y : std::min(bounds.min, local.y);
        bounds.max = first ? local.y : std::max(bounds.max, local.y);
        first = false;
    }
    // Content shorter than the view counts as filling it, placed by its pivot (a short list stays at the top).
    const float excess = ViewBounds().size() - bounds.size();
    if (excess > 0) {
        // With a view of 100, content of 40 and a pivot of 1, the whole excess of 60 goes below,
        // so the top edge still decides the position.
        const float pivot = content->pivot().y;
        bounds.min -= excess * pivot;
        bounds.max += excess * (1 - pivot);
    }
    return bounds;
}

float ScrollView::Offset(float delta) const {
    if (_movement == Movement::Unrestricted) return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    // If the view's top is 100 and the content's top would be 70, this is 30, the way up. A bottom
    // edge 20 above the view's gives -20, the way down. Both gaps cannot open together, since
    // ContentBounds is at least as tall as the view.
    const float belowTop = view.max - (content.max + delta);
    const float aboveBottom = view.min - (content.min + delta);
    if (belowTop > 0.001f) return belowTop;
    if (aboveBottom < -0.001f) return aboveBottom;
    return 0;
}

void ScrollView::SetContentY(float y) {
    RectTransform* content = _content.get();
    const glm::vec2 at = content->anchoredPosition();
    if (at.y != y) content->SetAnchoredPosition({at.x, y});
}

bool ScrollView::LocalPointer(glm::vec2 screen, float& y) const {
    glm::vec2 local;
    if (!viewport()->WorldToLocal(screen, local)) return false;
    y = local.y;
    return true;
}

float ScrollView::normalizedPosition() const {
    if (!_content) return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (content.size() <= view.size() + 0.001f) return 1;  // it all shows: at the top
    // With a view from 0 to 100 and content from -200 to 100 this is 200 / 200 = 1, the top;
    // content from 0 to 300 gives 0.
    return (view.min - content.min) / (content.size() - view.size());
}

void ScrollView::SetNormalizedPosition(float position) {
    if (!_content) return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.size() - view.size();
    // With 200 units hidden and a view starting at 0, position 0.5 wants the content's bottom at
    // -100; delta is the way there from where it is now.
    const float delta = (view.min - position * hidden) - content.min;
    if (std::abs(delta) > 0.01f) SetContentY(_content->anchoredPosition().y + delta);
    _velocity = 0;
}

void ScrollView::OnInitializeDrag(const PointerEventData&) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    // LocalPointer fills _pointerStart itself. On failure no drag starts, and OnDrag then ignores
    // its events.
    if (!_content || !LocalPointer(event.position, _pointerStart)) return;
    _contentStart = _content->anchoredPosition().y;
    _dragging = true;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    float pointer = 0;
    if (!_dragging || !_content || !LocalPointer(event.position, pointer)) return;
    const float current = _content->anchoredPosition().y;
    // Computed from the start of the drag rather than the last event, so rounding and the rubber
    // resistance do not add up.
    float y = _contentStart + (pointer - _pointerStart);
    const float offset = Offset(y - current);
    y += offset;
    // The line above put y exactly at the end; this lets it out again by the damped distance. For
    // a pull of 30 in a view of 100, y ends about 14 past the end instead of 30.
    if (_movement == Movement::Elastic && offset != 0) y -= RubberDelta(offset, ViewBounds().size());
    SetContentY(y);
}

void ScrollView::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollView::OnScroll(const PointerEventData& event) {
    if (!_content) return;
    const float current = _content->anchoredPosition().y;
    float y = current - event.scrollDelta.y * _scrollSensitivity;  // the wheel away from the user shows what is above
    y += Offset(y - current);
    SetContentY(y);
}

void ScrollView::Update(float dt) {
    RectTransform* content = _content.get();
    if (!content || dt <= 0) return;
    const float offset = Offset(0);
    if (!_dragging && (offset != 0 || _velocity != 0)) {
        float y = content->anchoredPosition().y;
        if (_movement == Movement::Elastic && offset != 0) {
            // y + offset is the end that was passed. _velocity goes in and out, so a glide that
            // runs past an end flows into the spring without a jump.
            y = SmoothDamp(y, y + offset, _velocity, _elasticity, dt);
            if (std::abs(_velocity) < kStopSpeed) _velocity = 0;
        } else if (_inertia) {
            // The power makes the decay independent of the step length: at 0.135, a speed of 1000
            // is 135 after one second, however many steps that took.
            _velocity *= std::pow(_decelerationRate, dt);
            if (std::abs(_velocity) < kStopSpeed) _velocity = 0;
            y += _velocity * dt;
        } else {
            _velocity = 0;
        }
        // The content has not been moved yet, so the argument is this step's movement, not the
        // total.
        if (_movement == Movement::Clamped) y += Offset(y - content->anchoredPosition().y);
        SetContentY(y);
    }
    const float y = content->anchoredPosition().y;
    if (_dragging && _inertia) {
        // The finger's speed, smoothed over a few steps so one jerky step does not fling the list.
        const float speed = _hasPrevious ? (y - _previousY) / dt : 0;
        // At a step of 0.02 s a fifth of the gap is closed; from 0.1 s on the new speed is taken
        // whole.
        _velocity += (speed - _velocity) * std::min(1.0f, dt * 10);
    }
    _previousY = y;
    _hasPrevious = true;
    const float normalized = normalizedPosition();
    // The first update only records a value, so setting up the view raises no signal.
    const bool changed = _previousNormalized && *_previousNormalized != normalized;
    _previousNormalized = normalized;
    if (changed) onValueChanged.Raise(normalized);
}

}  // namespace engine
