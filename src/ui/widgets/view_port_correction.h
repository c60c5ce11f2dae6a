#pragma once
// Fits a camera's view to the width of an interface rectangle: the 3D view (a die on the profile tab, say)
// then draws only across the columns of the screen that the rectangle covers, at the full screen height,
// whatever the screen's shape.

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ui {

class ViewPortCorrection : public engine::Component {
public:
    // The normalised viewport that spans the columns of `area` on a screen `screenWidth` pixels wide. With
    // `uicam` the area's corners are mapped to the screen through it; without one, the area lies under a
    // screen canvas, where world space is screen pixels.
    [[nodiscard]] static engine::Rect ViewportFor(const engine::RectTransform& area, const engine::Camera* uicam,
                                                  int screenWidth);

    engine::Handle<engine::Camera> uicam;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::RectTransform> MaskArea;

protected:
    void Start() override { Fit(); }
    void Update(float) override { Fit(); }

private:
    void Fit();

    int _screenWidth = 0;
};

}  // namespace ui
