#include "app/scenes/cover_fit.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace app {

void CoverFit::Fit() {
    engine::RectTransform& box = engine::RectTransform::Of(node());
    const engine::RectTransform* parent = box.ParentRect();
    if (!parent || aspect <= 0) return;
    const glm::vec2 area = parent->rect().size();
    if (area.x <= 0 || area.y <= 0) return;
    glm::vec2 size = area;
    if (area.x / area.y > aspect)
        size.y = area.x / aspect;  // wider than the picture: full width, top and bottom cut
    else
        size.x = area.y * aspect;  // taller: full height, the sides cut
    box.SetAnchors(focus, focus);
    box.SetPivot(focus);
    box.SetAnchoredPosition({0, 0});
    box.SetSizeDelta(size);
}

}  // namespace app
