#pragma once
// Where the interface effects of the game scene stand: points of the board seen through the board's camera,
// in the canvas units of an interface node's canvas (relative to the canvas's centre, what a box anchored at
// the centre needs as its anchored position).

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace gameplay::effects {

// The world position of seat `seat`'s die mat: its die's mat when the die is on the board, else the middle of
// the seat's jail (where the die sits). None without a board.
[[nodiscard]] std::optional<glm::vec3> DieMatPosition(int seat);

// `world` on the canvas of `uiNode`, through the registry's camera; none without a camera or a canvas.
[[nodiscard]] std::optional<glm::vec2> CanvasPointOf(const glm::vec3& world, const engine::Node& uiNode);

}  // namespace gameplay::effects
