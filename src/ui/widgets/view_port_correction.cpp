/*
 * Recomputes the camera's viewport at start and on every update, so it follows changes of layout
 * and screen size.
 */
#include "ui/widgets/view_port_correction.h"

#include "engine/input/input.h"

namespace ui {

engine::Rect ViewPortCorrection::ViewportFor(const engine::RectTransform& area, const engine::Camera* uicam,
                                             int screenWidth) {
    // Avoids dividing by zero below; the full view is used instead.
    if (screenWidth <= 0) return {0, 0, 1, 1};
    // Bottom-left and top-right.
    const auto corners = area.GetWorldCorners();
    glm::vec3 first = corners[0], third = corners[2];
    if (uicam) {
        first = uicam->WorldToScreenPoint(first);
        third = uicam->WorldToScreenPoint(third);
    }
    const float width = static_cast<float>(screenWidth);
    // Corners at x 480 and 1440 on a 1920 pixel screen give 0.25 and 0.75, hence a viewport
    // starting at 0.25 and 0.5 wide.
    const float left = first.x / width, right = third.x / width;
    return {left, 0, right - left, 1};
}

void ViewPortCorrection::Fit() {
    _screenWidth = engine::Input::Current().ScreenWidth();
    if (!cam || !MaskArea) return;
    cam->viewport = ViewportFor(*MaskArea, uicam.get(), _screenWidth);
}

}  // namespace ui
