/*
 * Compares the canvas's shape with the reference to choose the side its scaler matches.
 */
#include "app/scenes/canvas_fit.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace app {

void CanvasFit::Fit() {
    auto* scaler = node().GetComponent<engine::CanvasScaler>();
    auto* canvas = node().GetComponent<engine::Canvas>();
    if (!scaler || !canvas) return;
    const glm::vec2 screen = canvas->pixelSize();
    const glm::vec2 reference = scaler->referenceResolution();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Cross-multiplied ratios: 1920 × 1080 against 1080 × 1920 gives 3686400 > 1166400, so height
    // is matched.
    const bool widerThanReference = screen.x * reference.y > reference.x * screen.y;
    scaler->SetMatchWidthOrHeight(widerThanReference ? 1.0f : 0.0f);
}

}  // namespace app
