#pragma once
// What scoring the candidates of one roll needs, whether it looks a roll further or not, and the search for
// the best candidate without looking further.

#include <optional>

#include "rules/bots/fear_estimate.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/side_danger.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo::MoveScoring {

// The fear in `scared` of the pieces that a move did not capture.
int SumOfFearLeavingOut(const PieceList& scared, const PieceList& captured);
// The danger of the moved piece after its move; a move that captures nothing leaves the enemies as they were.
int DangerAfterMove(const SideDanger& before, const MoveSimulation& sim);
// Fills the bot caches of the state where they are empty.
void FillCaches(GameState& gameState);
// The acting seat's pieces that may move, the first of each local position.
SeatPieces MovableCandidates(const GameState& gameState, int dieValue);

// The candidate that the full scoring would put first when it does not look ahead, with the same scores.
// `parent` holds the fear board of `gameState`.
std::optional<Piece> BestWithoutLookAhead(GameState& gameState, int dieValue, bool forKillOrHeaven, FearParent& parent);

}  // namespace LudoBot::Ludo::MoveScoring
