#pragma once
// The bot's choice of a piece after a roll: simulate each candidate move, score the simulated state, look one
// roll further after a six or a capture, and take the best score (the first on a tie).

#include <optional>
#include <span>
#include <utility>

#include "rules/actions.h"
#include "rules/fixed_list.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

// A move played out on a copy of the state, with its immediate gains.
struct MoveSimulation {
    GameState future;
    int bonusScore = 0;
    bool extraMove = false;
    PieceList killedPieces;
    Piece newPiece;
};

// Best piece per die value, in the order the values were asked for.
using BestMovesForDieValues = FixedList<std::pair<int, std::optional<Piece>>, 6>;

namespace MoveAI {

MoveSimulation ProcessMove(const GameState& gameState, const Piece& actingPiece, int dieValue);
int CalculateNormalDangerForPiece(const Piece& actingPiece, const Piece& enemyPiece);

// Both fill and reuse the bot caches of `gameState`.
ActionPtr GetNextMoveAction(GameState& gameState, int dieValue, int randomPlay);
std::optional<Piece> CalculateBestPieceToMove(GameState& gameState, int dieValue, bool processExtraMove,
                                              bool forKillOrHeaven);
// The values must be distinct.
BestMovesForDieValues CalculateBestMovesForDieValues(GameState& gameState, std::span<const int> numbers,
                                                     bool processExtraMove, bool forKillOrHeaven);

}  // namespace MoveAI
}  // namespace LudoBot::Ludo
