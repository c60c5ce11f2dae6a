/*
 * Wires the three states into a closed loop.
 */
#include "gameplay/board/pieces/piece_graph.h"

#include "gameplay/board/pieces/kavrex_actions.h"
#include "gameplay/board/pieces/kavrex_conditions.h"

namespace gameplay {

engine::BehaviourGraph MakePieceGraph() {
    engine::BehaviourGraph graph;
    graph.State(PieceGraph::IDLE);
    graph.State(PieceGraph::WAIT).Do<kavrex::Actions::WaitForPowerupsAnimations>();
    graph.State(PieceGraph::MOVE).Do<kavrex::Actions::MoveCharacterAnimated>();
    graph.Transition(PieceGraph::IDLE, PieceGraph::WAIT).When<kavrex::Conditions::HasTargetChanged>();
    // Only leaving IDLE has a condition; this edge and the next have none, so how long WAIT and
    // MOVE last is up to their actions.
    graph.Transition(PieceGraph::WAIT, PieceGraph::MOVE);
    graph.Transition(PieceGraph::MOVE, PieceGraph::IDLE);
    return graph;
}

}  // namespace gameplay
