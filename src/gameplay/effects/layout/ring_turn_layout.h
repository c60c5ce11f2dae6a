#pragma once
// Builds the turn ring: centred on the board, it holds a glowing line round yellow's yard (with a soft halo
// that breathes), so that turning it by quarters brings the glow round each seat's yard in turn. It is
// invisible until the first turn gives it a colour.

#include "engine/scene/node.h"
#include "gameplay/effects/board_ring_turn.h"

namespace gameplay::layout {

// `parent` is the board's space (the board's middle at its origin).
BoardRingTurn& BuildBoardRingTurn(engine::Node& parent);

}  // namespace gameplay::layout
