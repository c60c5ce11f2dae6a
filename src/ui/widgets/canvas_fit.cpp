/*
 * Reapplies the match on waking and every frame, so a rotated or resized screen needs no
 * notification.
 */
#include "ui/widgets/canvas_fit.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace ui {

float CanvasFit::MatchFor(glm::vec2 screen, glm::vec2 reference) {
    // Aspect ratios compared by cross-multiplying, without division: 1920 × 1080 against 1080 ×
    // 1920 gives 3686400 > 1166400, so 1.
    const bool widerThanReference = screen.x * reference.y > reference.x * screen.y;
    return widerThanReference ? 1.0f : 0.0f;
}

void CanvasFit::Fit() {
    auto* scaler = node().GetComponent<engine::CanvasScaler>();
    auto* canvas = node().GetComponent<engine::Canvas>();
    if (!scaler || !canvas) return;
    const glm::vec2 screen = canvas->pixelSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    scaler->SetMatchWidthOrHeight(MatchFor(screen, scaler->referenceResolution()));
}

}  // namespace ui
