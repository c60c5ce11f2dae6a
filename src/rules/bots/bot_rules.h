#pragma once
// The rules that the bot's analysis applies in its inner loops: how far a cell lies ahead of another, who sides
// with whom, what a piece is worth, and what an enemy's rolls and power-ups threaten.

#include <algorithm>
#include <array>
#include <span>

#include "rules/bots/ludo_bot.h"
#include "rules/domain.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo::BotRules {

// Cells from `from` forward to `to` on the ring of 48, 0 to 47.
constexpr int CellsAhead(int from, int to) {
    const int d = (to - from) % Domain::COMMON_PATH_SIZE;
    return d < 0 ? d + Domain::COMMON_PATH_SIZE : d;
}

// `to` lies 1 to `reach` cells ahead of `from`; an empty reach (0 or less) holds nothing.
constexpr bool IsWithinReach(int from, int to, int reach) {
    const int d = CellsAhead(from, to);
    return d >= 1 && d <= reach;
}

constexpr bool IsSafeCell(int cell) { return cell < 0 || cell % 12 == 0; }

// A move of `die` from `local` is possible: out of jail with a six, elsewhere no further than home.
constexpr bool CanMove(int local, int die) {
    return (local == Domain::JAIL_POSITION && die == 6) || local + die < Domain::JAIL_POSITION;
}

// Free-for-all: only the seat itself; teams: seats of equal parity.
constexpr bool SameSide(GameType type, int seat, int other) {
    return IsTeamGame(type) ? (seat - other) % 2 == 0 : seat == other;
}

// The progress score of a local position; from 44 on the home stretch is worth a jump of 62 or so per cell.
constexpr int ProgressScore(int p) {
    if (p == Domain::JAIL_POSITION) return 0;
    if (p <= 23) return 2 * p + 8;
    if (p <= 35) return 3 * p - 15;
    if (p <= 43) return 4 * p - 50;
    return 4 * p - 50 + (1250 * p - 53750) / 20;
}

// A piece is worth its progress score times this, which steps up as its seat nears victory: 1 below a win
// progress of 96, 2 from 96, 7 at 662.
constexpr int ValueMultiplier(int winProgress) { return 1 + (25 * winProgress) / 2400; }
int ValueMultiplier(const GameState& gameState, int seat);
std::array<int, 4> ValueMultipliers(const GameState& gameState);
constexpr int PieceValue(int localPos, int multiplier) { return ProgressScore(localPos) * multiplier; }

// The lists of GameUtilsAI with the seats' multipliers worked out beforehand.
SeatPieces ActingPieces(const GameState& gameState, int multiplier);
SeatPieces WithUniquePositions(const SeatPieces& pieces);
PieceList PiecesOfSide(const GameState& gameState, bool friendlySide, int evaluatedPlayer,
                       const std::array<int, 4>& multipliers);

// The cells an enemy's next ordinary roll reaches: `exactReach` cells after `exactFrom` with the exact number,
// and `afterSixReach` cells after `afterSixFrom` with a six and then the exact number. An enemy off the ring
// counts as jailed: it needs a six to come out onto its start cell first.
struct RollReach {
    int exactFrom = -1;
    int exactReach = 0;
    int afterSixFrom = -1;
    int afterSixReach = 0;
};

constexpr RollReach ReachOfRolls(int enemySeat, int enemyLocal) {
    constexpr int lastRingCell = Domain::COMMON_PATH_SIZE - 1;
    if (enemyLocal >= Domain::HEAVEN_PATH_START) return {-1, 0, Domain::RingCell(enemySeat, 0), 6};
    const int from = Domain::RingCell(enemySeat, enemyLocal);
    RollReach reach{from, std::min(6, lastRingCell - enemyLocal)};
    if (enemyLocal + 6 < Domain::COMMON_PATH_SIZE)
        reach = {from, reach.exactReach, (from + 6) % Domain::COMMON_PATH_SIZE,
                 std::min(6, lastRingCell - (enemyLocal + 6))};
    return reach;
}

// What an enemy's next ordinary rolls threaten on `targetCell` for a piece worth `value`: value / 6 for the
// exact number, value / 36 for a six and then the exact number.
constexpr int OrdinaryRollThreat(int targetCell, int value, int enemySeat, int enemyLocal) {
    if (IsSafeCell(targetCell)) return 0;
    const RollReach reach = ReachOfRolls(enemySeat, enemyLocal);
    int threat = 0;
    if (IsWithinReach(reach.exactFrom, targetCell, reach.exactReach)) threat += value / 6;
    if (IsWithinReach(reach.afterSixFrom, targetCell, reach.afterSixReach)) threat += value / 36;
    return threat;
}

// The owned power-ups that can hurt a piece from a distance.
struct ThreateningPowerUps {
    bool fireball = false;
    bool kamikaze = false;
    bool teleport = false;
    [[nodiscard]] constexpr bool Any() const { return fireball || kamikaze || teleport; }
};
ThreateningPowerUps FindThreateningPowerUps(std::span<const int> owned);

// Where a teleport takes a piece, or -1 off the ring.
constexpr int TeleportLanding(int seat, int local) { return Domain::RingCell(seat, local + LudoBot::TELEPORT_RANGE); }

// The power-up threat of an enemy on `enemyCell` (-1 off the ring) to a piece worth `value` at `local`, on
// `cell`, given whether a fireball's path from the enemy is clear. Only what exceeds the bar for using a
// power-up counts.
constexpr int PowerUpThreat(ThreateningPowerUps owned, int cell, int local, int value, int enemyCell,
                            int enemyTeleportLanding, bool fireballReaches) {
    const int rank = local / 12;
    int threat = owned.fireball && fireballReaches ? value : 0;
    if (owned.kamikaze && IsSafeCell(cell) && enemyCell >= 0 && enemyCell == cell) threat += value * rank;
    if (owned.teleport && enemyTeleportLanding >= 0 && enemyTeleportLanding == cell && !IsSafeCell(cell))
        threat += value * rank;
    return std::max(0, threat - LudoBot::USE_POWER_UP_THRESHOLD);
}

}  // namespace LudoBot::Ludo::BotRules
