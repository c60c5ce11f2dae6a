/*
 * Turns anchors, pivot, size delta and anchored position into a box and a Transform position, and
 * back. Queries that depend on the layout go through Resolve, which asks the parent for its rect
 * and so climbs to the topmost RectTransform or a root canvas before it writes this node's x and
 * y. Resolve and the position setters share _seenWrites, which tells the layout's own writes from
 * direct ones, so each of them stores the counter again when it is done. Children are not touched;
 * they catch up at their own next query.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

// Interpolates between the anchors' two corners at the pivot. With a parent running from -100 to
// 100 on one axis, anchors 0 and 1 and a pivot of 0.25, low is -100, high is 100 and the reference
// is -50. Equal anchors make low and high the same, so the pivot drops out.
glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    const glm::vec2 low = parent.min() + _anchorMin * parent.size();
    const glm::vec2 high = parent.min() + _anchorMax * parent.size();
    return low + (high - low) * _pivot;
}

glm::vec2 RectTransform::Resolve() const {
    Transform& transform = node().transform();
    if (const Canvas* canvas = node().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        // A root canvas covers the screen: its centre at the screen's, its units scaled to pixels.
        const float scale = canvas->scaleFactor();
        _anchorMin = _anchorMax = _pivot = glm::vec2(0.5f);
        _sizeDelta = canvas->size();
        _anchoredPosition = canvas->pixelSize() * 0.5f;
        transform.SetLocalPosition({_anchoredPosition, transform.localPosition().z});
        transform.SetLocalScale({scale, scale, 1});
        transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Taken after the write above, which would otherwise count as a direct move.
        _seenWrites = transform.positionWrites();
        return _sizeDelta;
    }
    const RectTransform* parent = ParentRect();
    // Without a parent the rectangle is empty at the origin: the anchors have no effect and the
    // size is the size delta alone.
    const UiRect parentRect = parent ? parent->rect() : UiRect{};
    const glm::vec2 reference = AnchorReference(parentRect);
    const glm::vec3 current = transform.localPosition();
    // Moved directly (an animator, a script) since the layout last looked: that position wins.
    if (transform.positionWrites() != _seenWrites) _anchoredPosition = glm::vec2(current) - reference;
    const glm::vec2 xy = reference + _anchoredPosition;
    // Skipping an equal position keeps repeated queries from writing; z passes through unchanged.
    if (xy != glm::vec2(current)) transform.SetLocalPosition({xy, current.z});
    _seenWrites = transform.positionWrites();
    // With a parent 400 wide, anchors 0.25 and 0.75 and a size delta of -20, the width is 0.5 *
    // 400 - 20 = 180.
    return (_anchorMax - _anchorMin) * parentRect.size() + _sizeDelta;
}

glm::vec2 RectTransform::anchoredPosition() const {
    Resolve();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    _anchoredPosition = position;
    _seenWrites = node().transform().positionWrites();  // supersedes any direct write not yet taken over
}

void RectTransform::Stretch() {
    _anchorMin = glm::vec2(0);
    _anchorMax = glm::vec2(1);
    _sizeDelta = glm::vec2(0);
    SetAnchoredPosition(glm::vec2(0));
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0);
    // With anchors 0 and 1 in a parent 400 wide, a size of 300 is stored as -100. Only the
    // difference is kept, so the box still follows the parent: at 500 wide it becomes 400.
    _sizeDelta = size - (_anchorMax - _anchorMin) * parentSize;
}

glm::vec3 RectTransform::localPosition() const {
    Resolve();
    return node().transform().localPosition();
}

void RectTransform::SetLocalPosition(const glm::vec3& position) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 reference = AnchorReference(parent ? parent->rect() : UiRect{});
    SetAnchoredPosition(glm::vec2(position) - reference);
    Transform& transform = node().transform();
    transform.SetLocalPosition(position);
    // SetAnchoredPosition stored the counter before this write, so it has to be stored once more.
    _seenWrites = transform.positionWrites();
}

glm::vec3 RectTransform::localScale() const { return node().transform().localScale(); }

void RectTransform::SetLocalScale(const glm::vec3& scale) { node().transform().SetLocalScale(scale); }

float RectTransform::localRotation() const {
    const glm::quat q = node().transform().localRotation();
    // A turn by an angle about z has z = sin(half) and w = cos(half). For 90 degrees both are
    // about 0.707, atan2 gives 45 and doubling restores 90.
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

void RectTransform::SetLocalRotation(float degrees) {
    node().transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

UiRect RectTransform::rect() const {
    const glm::vec2 size = Resolve();
    // The pivot is the local origin: a 100 wide box with a pivot of 0.25 runs from -25 to 75.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::mat4 RectTransform::LocalToWorld() const {
    Resolve();  // resolves every RectTransform above too
    return node().transform().WorldMatrix();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const UiRect box = rect();
    const glm::mat4 world = LocalToWorld();
    const auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0, 1)); };
    return {at(box.x, box.y), at(box.x, box.yMax()), at(box.xMax(), box.yMax()), at(box.xMax(), box.y)};
}

UiRect RectTransform::WorldBounds() const {
    const auto corners = GetWorldCorners();
    // Starting from a real corner rather than zero keeps the origin out of a box that lies away
    // from it.
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::WorldToLocal(glm::vec2 world, glm::vec2& local) const {
    // The interface is flat: only the x/y part of the matrix matters.
    const glm::mat4 m = LocalToWorld();
    const glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    const float det = glm::determinant(linear);
    // The determinant is the area scale of x and y; a zero scale on either axis has no inverse.
    // `local` is left unwritten then.
    if (std::abs(det) < 1e-12f) return false;
    local = glm::inverse(linear) * (world - glm::vec2(m[3]));
    return true;
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
    glm::vec2 local;
    // The order matters: `local` holds a value only once WorldToLocal has returned true.
    return WorldToLocal(world, local) && rect().Contains(local);
}

RectTransform* RectTransform::ParentRect() const {
    for (Node* up = node().parent(); up; up = up->parent())
        if (auto* found = up->GetComponent<RectTransform>()) return found;
    return nullptr;
}

RectTransform& RectTransform::Of(Node& node) {
    // May change the node: a caller that only wants to look should use GetComponent, which adds
    // nothing.
    if (auto* found = node.GetComponent<RectTransform>()) return *found;
    return node.AddComponent<RectTransform>();
}

RectTransform& AddRectChild(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).AddComponent<RectTransform>();
}

}  // namespace engine
