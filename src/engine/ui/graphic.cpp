/*
 * Finds the node's RectTransform when the cached handle is empty, then hit-tests screen points
 * against that same box.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (!_rect) _rect = RectTransform::Of(node());
    return *_rect;
}

bool Graphic::HitTest(glm::vec2 screen) const { return rectTransform().ContainsWorldPoint(screen); }

}  // namespace engine
