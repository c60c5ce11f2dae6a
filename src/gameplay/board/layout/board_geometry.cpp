/*
 * Turns board directions into level rotations, so that figures stay upright.
 */
#include "gameplay/board/layout/board_geometry.h"

#include "engine/render/camera.h"

namespace gameplay::BoardGeometry {

glm::quat Facing(glm::vec3 direction) {
    direction.y = 0;
    // A zero or vertical direction has no heading and cannot be normalized, so it gives the
    // identity rotation.
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    return engine::LookRotation(glm::normalize(direction), {0, 1, 0});
}

glm::quat RingFacing(int index) { return Facing(RingPosition(index + 1) - RingPosition(index)); }

glm::quat HomeFacing(int seat) { return Facing(-HomePosition(seat, 0)); }

glm::quat JailFacing() { return Facing({0, 0, -1}); }

}  // namespace gameplay::BoardGeometry
