#pragma once
// Aims the board's camera so that the whole board fills a chosen part of the screen, whatever the screen's
// shape: a tilted view from the near side, moved back until the board's corners fit the area and shifted
// until it sits in the area's middle. Portrait screens keep room above and below for the seats and the turn
// controls; landscape screens (ui::IsLandscape) keep room at the sides.

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace gameplay::layout {

class BoardCameraFit final : public engine::Component {
public:
    // Degrees the camera looks down from the horizontal.
    float pitch = 50;
    // The box to keep in view, in world space.
    glm::vec3 boundsMin{-7, -1, -7}, boundsMax{7, 1, 7};
    // The screen area for the board, normalised with the origin at the bottom left.
    engine::Rect portraitArea{0.03f, 0.25f, 0.94f, 0.5f};
    engine::Rect landscapeArea{0.24f, 0.04f, 0.52f, 0.88f};

    // Places the camera now for its current screen size.
    void Fit();
    [[nodiscard]] bool IsLandscape() const;

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override;

private:
    glm::ivec2 _fittedFor{0, 0};
};

}  // namespace gameplay::layout
