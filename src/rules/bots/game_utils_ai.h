#pragma once
// How the bot reads a board: which pieces act, friends and enemies, cells, reaches and who can hit whom.
// Lists come out in the orders the scoring relies on, wherever a first element or a tie is taken.

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "rules/fixed_list.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

// One capture that an attacker could make with an exact roll.
struct KillingMove {
    Piece attacker;
    int distance = 0;
};
using KillingMoves = FixedList<KillingMove, 64>;
using OwnedPowerUps = FixedList<int, 8>;

namespace GameUtilsAI {

int GetTotalPiecesRequiredForWin(GameType gameType);  // 2 or 4
// callback(seat, piece id, local position, global position or -1) for every piece not on actingPlayer's side.
void ForAllEnemyPieces(const GameState& gameState, int actingPlayer,
                       const std::function<void(int, int, int, int)>& callback);
int GetGlobalPosition(int player, int localPosition);  // -1 from 48 up
std::optional<Piece> GetPiece(const GameState& state, int player, int pieceId);
void MovePiece(GameState& state, const Piece& piece, int distance);
void PutInPlayPiece(GameState& state, const Piece& piece);
bool IsValidMove(const GameState& state, const Piece& piece, int dieValue);
bool IsValidMove(int localPos, int dieValue);
bool IsPlayerAboutToWinNextTurn(int player, const GameState& state);
bool IsOnHeavenPath(int localPos);
bool IsSafeSquare(int globalPos);  // true off the ring (-1) as well
int GetSegmentRank(int localPosition);
int GetSegmentPosition(int localPosition);
bool IsEnemyApproaching(int globalPos, int enemyGlobalPos);
bool AreEnemyPlayers(GameType gameType, int piecePlayer, int player);
SeatPieces GetActingPieces(const GameState& gameState);
SeatPieces GetActingPiecesWithUniquePositions(const GameState& gameState);
PieceList GetAllPiecesForSide(const GameState& gameState, bool friendlySide, int evaluatedPlayer);
PieceList GetEnemyPieces(const GameState& gameState, int player);
PieceList GetFriendlyPieces(const GameState& gameState, int player);
PieceList GetUniqueGlobalPositionsPerPlayer(std::span<const Piece> pieces);
PieceList GetEnemiesWithUniqueGlobalPositions(const GameState& gameState, int player);
PieceList GetFriendlyWithUniqueGlobalPositions(const GameState& gameState, int player);
bool IsInKillingRange(int actingPos, int targetPos, int range);
OwnedPowerUps GetAvailablePowerUps(int player, const std::array<int, 32>& allPowerups);
KillingMoves GetKillingMoves(std::span<const Piece> uniqueAttackers, std::span<const Piece> uniqueTargets);

}  // namespace GameUtilsAI
}  // namespace LudoBot::Ludo
