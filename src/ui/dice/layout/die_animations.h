#pragma once
// The die's animations: the roll on the die object (a crouch, a lift into a fast tumble that loops until the
// die has its value, a fall that lands flat with a squash and a little bounce), the shadow that shrinks and
// grows under it in step, and the turn arrows' pulse. Their state names and the bool "state" are DieView's;
// the events are SpinningEventHandler's.

#include <memory>

#include "engine/anim/animator_controller.h"

namespace ui::layout {

// Where the die rests and how far it flies, in the die view's own units.
struct DieMotion {
    float restHeight = 0;      // the die object's height at rest (the die's middle)
    float liftHeight = 1;      // how far above rest it tumbles
    float dieSize = 1;         // for the crouch and the bounce
    float shadowDiameter = 1;  // the shadow's scale at rest
    float arrowRadius = 1;     // the arrows' distance from the middle at the near end of their pulse
};

struct DieAnimations {
    std::shared_ptr<const engine::AnimatorController> die, shadow, arrows;
};

[[nodiscard]] DieAnimations BuildDieAnimations(const DieMotion& motion);

// The arrows' node names, in the order of their places round the die (far, right, near, left).
inline constexpr const char* ARROW_NODES[4] = {"Arrow0", "Arrow1", "Arrow2", "Arrow3"};

}  // namespace ui::layout
