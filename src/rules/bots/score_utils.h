#pragma once
// Turns positions into numbers: a cell's progress score, a seat's win progress, a piece's value, its danger,
// the danger of the acting side and the fear of its enemies. Signed 32-bit arithmetic, truncating division.

#include <array>
#include <optional>
#include <span>

#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo::ScoreUtils {

int GetProgressScore(int progress);
int GetWinProgress(const GameState& gameState, int player);
int CalculatePieceValue(const GameState& gameState, int localPos, int player);
int CalculateDangerForPiece(const Piece& actingPiece, std::span<const Piece> uniqueFriendlyPieces,
                            std::span<const Piece> uniqueEnemyPieces, const std::array<int, 32>& allPowerups);
// Without a piece list: the acting seat's pieces on the ring.
int CalculateOverallDanger(const GameState& gameState, std::optional<std::span<const Piece>> piecesToConsider);
PieceList CalculateOverallFear(const GameState& gameState, bool processExtraMoves);
int CalculateMoveScore(int bonusScore, int currentDanger, int futureDanger, int futureFear, int currentFear);
int CalculateDangerScoreForMove(int currentDanger, int futureDanger);
// Throws std::out_of_range naming "powerUp" for an id above 12.
int GetPowerUpImportance(int powerUp);

}  // namespace LudoBot::Ludo::ScoreUtils
