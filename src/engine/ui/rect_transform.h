#pragma once
// A node's box in the interface: anchors in its parent's rectangle, a pivot, a size and an anchored position,
// in canvas units with y growing upward. The parent rectangle is that of the nearest ancestor with a
// RectTransform; a root canvas drives its own (see canvas.h), so world space under a screen canvas is screen
// pixels with the origin at the bottom-left, like touch positions.
//
// The node's Transform keeps the rotation, the scale and the z position; its x and y are derived from the
// anchored position whenever the box is computed. A direct write to the Transform's x and y is taken over as a
// new anchored position the next time, so either way of moving a node works. Nothing is cached between
// queries, so a box never goes stale when a parent or the screen changes.

#include <array>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Node;

// An axis-aligned rectangle in a node's local space, y up: (x, y) is the bottom-left corner.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr glm::vec2 min() const { return {x, y}; }
    [[nodiscard]] constexpr glm::vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr glm::vec2 size() const { return {width, height}; }
    [[nodiscard]] constexpr glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform final : public Component {
public:
    // Anchors are fractions of the parent rectangle: equal anchors pin the pivot to a point, different ones
    // stretch the box with the parent. Defaults: anchored at the parent's centre, centred pivot, 100 × 100.
    [[nodiscard]] glm::vec2 anchorMin() const { return _anchorMin; }
    [[nodiscard]] glm::vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    // The point of the box that sits at the anchored position and that rotation and scale turn about;
    // (0, 0) bottom-left, (1, 1) top-right.
    [[nodiscard]] glm::vec2 pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    // The pivot's offset from the anchor reference point (the anchors' box, interpolated at the pivot).
    [[nodiscard]] glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The box's size minus the size of the anchors' box (for anchors at one point: the size itself).
    [[nodiscard]] glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }

    // Fills the parent: anchors (0, 0)–(1, 1), no size delta, at the anchors' centre.
    void Stretch();
    // Sets the size along both axes for the current anchors (the size delta that gives it).
    void SetSize(glm::vec2 size);

    // The pivot relative to the parent's pivot, in the parent's units (z from the Transform).
    [[nodiscard]] glm::vec3 localPosition() const;
    void SetLocalPosition(const glm::vec3& position);
    // Shorthands for the node's Transform.
    [[nodiscard]] glm::vec3 localScale() const;
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, 1}); }
    // Rotation about the z axis in degrees, counter-clockwise.
    [[nodiscard]] float localRotation() const;
    void SetLocalRotation(float degrees);

    // The box in local space, relative to the pivot.
    [[nodiscard]] UiRect rect() const;
    // The box's corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec3, 4> GetWorldCorners() const;
    // The axis-aligned box around the world corners (screen pixels under a screen canvas).
    [[nodiscard]] UiRect WorldBounds() const;
    // Local space → world space (the node's Transform matrix, with x and y brought up to date).
    [[nodiscard]] glm::mat4 LocalToWorld() const;
    // A world (screen) point in this node's local space, or none when the box is squashed to nothing.
    [[nodiscard]] bool WorldToLocal(glm::vec2 world, glm::vec2& local) const;
    // The world point lies inside the box.
    [[nodiscard]] bool ContainsWorldPoint(glm::vec2 world) const;

    // The nearest ancestor's RectTransform, or nullptr.
    [[nodiscard]] RectTransform* ParentRect() const;

    // The RectTransform of `node`, added when it has none.
    static RectTransform& Of(Node& node);

private:
    // Brings the Transform's x and y (and, for a root canvas, its scale) up to date; returns the size.
    glm::vec2 Resolve() const;
    [[nodiscard]] glm::vec2 AnchorReference(const UiRect& parent) const;

    // Mutable because a root canvas sets its own from the screen whenever it is read.
    mutable glm::vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    mutable glm::vec2 _sizeDelta{100.0f};
    mutable std::uint32_t _seenWrites = 0;  // the Transform's position-write count when the layout last looked
};

// Creates a child node of `parent` with a RectTransform and returns the RectTransform (its node is `node()`).
RectTransform& AddRectChild(Node& parent, std::string name);

}  // namespace engine
