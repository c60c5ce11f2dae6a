#pragma once
// The look of the board, built in code: a cream slab with rounded edges on a darker lip, white ring tiles, the
// seats' coloured start tiles with their stars, home paths and home tiles, four yards with raised rims and
// seat cushions, coloured wedges under a gold dais with the trophy in the middle, and soft shadows under every
// raised part and under the slab. The raised parts are one mesh and the slab with its lip another, which wears
// the raised parts' shadows baked into a light map; with the trophy and the shadow under the slab, the board
// is four draws.

#include <array>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace gameplay::layout {

struct BoardLook {
    // Heights over the slab's top (y = 0): a figure stands on a tile's top, a seated piece on its cushion.
    static constexpr float TILE_TOP = 0.16f;
    static constexpr float CUSHION_TOP = 0.2f;
    static constexpr float TILE = 0.9f;  // a tile's width, of a cell's
    // The render queue of the board's opaque meshes: after what stands on them (figures, marks, dice), so the
    // board's pixels those hide are skipped.
    static constexpr int BOARD_QUEUE = 500;
};

// Builds "BoardModel" under `parent`, in the board's space (see board_geometry.h).
engine::Node& BuildBoardModel(engine::Node& parent);
// Four corners of a square on the slab's top, in the model's space, counter-clockwise seen from above: the
// board is opaque over all of it, so whatever lies behind it there is never seen.
std::array<glm::vec3, 4> BoardTopOutline();

}  // namespace gameplay::layout
