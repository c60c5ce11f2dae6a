#pragma once
// The look of the board, built in code: a cream slab with rounded edges on a darker lip, white ring tiles, the
// seats' coloured start tiles with their stars, home paths and home tiles, four yards with raised rims and
// seat cushions, coloured wedges under a gold dais with the trophy in the middle, and soft shadows under every
// raised part and under the slab. Static parts of one kind share one mesh, so the whole board is a handful of
// draws.

#include "engine/scene/node.h"

namespace gameplay::layout {

struct BoardLook {
    // Heights over the slab's top (y = 0): a figure stands on a tile's top, a seated piece on its cushion.
    static constexpr float TILE_TOP = 0.16f;
    static constexpr float CUSHION_TOP = 0.2f;
    static constexpr float TILE = 0.9f;  // a tile's width, of a cell's
};

// Builds "BoardModel" under `parent`, in the board's space (see board_geometry.h).
engine::Node& BuildBoardModel(engine::Node& parent);

}  // namespace gameplay::layout
