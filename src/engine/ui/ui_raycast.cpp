/*
 * Finds the graphic under a point by walking node trees backwards, so what is drawn last is asked
 * first. RaycastUi goes through the canvases and HitIn descends recursively; the first hit ends
 * the whole search.
 */
#include "engine/ui/ui_raycast.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

UiHit HitIn(Node& node, glm::vec2 screen) {
    // Returns before the children are looked at, so the entire subtree is out.
    if (!node.activeSelf() || node.IsDestroyPending()) return {};
    const std::vector<Component*> components = node.Components();
    const auto* mask = node.GetComponent<RectMask>();
    // A mask that misses the point shuts out the children only; the node's own graphics are still
    // tested below.
    const bool clipped = mask && mask->isActiveAndEnabled() && !RectTransform::Of(node).ContainsWorldPoint(screen);
    if (!clipped) {
        const std::vector<Node*> children = node.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (UiHit hit = HitIn(**child, screen)) return hit;
    }
    // Reached only when no child was hit; components added later are asked first.
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* graphic = dynamic_cast<Graphic*>(*component);
        if (graphic && graphic->raycastTarget() && graphic->isActiveAndEnabled() && graphic->HitTest(screen))
            return {graphic, &node};
    }
    return {};
}

}  // namespace

UiHit RaycastUi(std::span<Canvas* const> canvases, glm::vec2 screen) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (UiHit hit = HitIn((*canvas)->node(), screen)) return hit;
    return {};
}

UiHit RaycastUi(glm::vec2 screen) {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    return RaycastUi(canvases, screen);
}

}  // namespace engine
