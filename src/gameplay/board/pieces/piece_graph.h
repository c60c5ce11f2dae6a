#pragma once
// The behaviour graph of one piece: it idles while its target is the step it shows; when the board gives it
// another target it waits until no power-up animation plays and no piece walks or celebrates, then runs the
// move to its end and idles again. A target changed during a move is handled by the next run, because the
// move compares the target with the step shown at its start.

#include <string_view>

#include "engine/graph/behaviour_graph.h"

namespace gameplay {

struct PieceGraph {
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view WAIT = "WaitForPowerups";
    static constexpr std::string_view MOVE = "Move";
};

engine::BehaviourGraph MakePieceGraph();

}  // namespace gameplay
