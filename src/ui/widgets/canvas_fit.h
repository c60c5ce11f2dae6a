#pragma once
// Keeps the whole reference canvas (1080 × 1920) on any screen: the canvas scaler on the same node matches
// the width on screens narrower than the reference and the height on wider ones, so the canvas only ever grows
// past the reference along one side and nothing laid out for 1080 × 1920 falls off, in portrait or landscape.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace ui {

class CanvasFit final : public engine::Component {
public:
    // The scaler's match (0: by width, 1: by height) that keeps `reference` whole on a screen of `screen`.
    [[nodiscard]] static float MatchFor(glm::vec2 screen, glm::vec2 reference);

    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

}  // namespace ui
