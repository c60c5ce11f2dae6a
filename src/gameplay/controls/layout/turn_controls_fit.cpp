/*
 * Compares the canvas's pixel size with the last one fitted on each update, and places the parts
 * again only when the two differ.
 */
#include "gameplay/controls/layout/turn_controls_fit.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/screen_shape.h"

namespace gameplay::layout {

glm::vec2 TurnControlsFit::CanvasPixels() const {
    for (const engine::Node* at = &node(); at; at = at->parent())
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) return canvas->pixelSize();
    // Without a canvas above the node this equals the starting `_fitted`, so Update stays idle
    // until a canvas is found.
    return {0, 0};
}

void TurnControlsFit::Update(float /*dt*/) {
    if (CanvasPixels() != _fitted) Fit();
}

void TurnControlsFit::Fit() {
    const glm::vec2 pixels = CanvasPixels();
    _fitted = pixels;
    _landscape = ui::IsLandscape(pixels);
    for (const Part& part : parts) {
        engine::Node* placed = part.node.get();
        if (!placed) continue;
        const Place& place = _landscape ? part.landscape : part.portrait;
        auto& box = engine::RectTransform::Of(*placed);
        // Both anchors get the same point, so the box keeps its own size instead of stretching
        // with its parent.
        box.SetAnchors(place.anchor, place.anchor);
        box.SetPivot(place.pivot);
        box.SetAnchoredPosition(place.offset);
        box.SetLocalScale(place.scale);
    }
}

}  // namespace gameplay::layout
