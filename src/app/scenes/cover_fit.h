#pragma once
// Sizes a picture's box to cover its parent's box whatever the screen's shape, keeping the picture's
// proportions: the parts that do not fit are cut, nothing is squashed. `focus` is the point of the picture
// (fractions, y up) that stays put, so a tall city scene shown in landscape keeps its skyline.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace app {

class CoverFit final : public engine::Component {
public:
    // Width over height of the picture.
    float aspect = 1;
    glm::vec2 focus{0.5f, 0.5f};

    // Resizes now (also done before the first frame and at every step, so a window resize follows).
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

}  // namespace app
