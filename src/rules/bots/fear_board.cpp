#include "rules/bots/fear_board.h"

#include <algorithm>
#include <bit>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"

namespace LudoBot::Ludo {

using namespace Domain;
using CellMask = FearBoard::CellMask;

namespace {

constexpr CellMask RING = (CellMask{1} << COMMON_PATH_SIZE) - 1;

constexpr CellMask Bit(int cell) { return CellMask{1} << cell; }

// `length` cells from `start` on, across the end of the ring.
constexpr CellMask CellRange(int start, int length) {
    const CellMask run = ((CellMask{1} << length) - 1) << (start % COMMON_PATH_SIZE);
    return (run & RING) | (run >> COMMON_PATH_SIZE);
}

int LocalAfterRoll(int local, int die) { return die == 6 && local == JAIL_POSITION ? 0 : local + die; }

}  // namespace

FearBoard::FearBoard(const GameState& gameState)
    : state(gameState),
      acting(gameState.ActingPlayer),
      multiplier(BotRules::ValueMultipliers(gameState)),
      targets(BotRules::WithUniquePositions(
          BotRules::ActingPieces(gameState, multiplier[static_cast<std::size_t>(acting)]))),
      enemies(BotRules::PiecesOfSide(gameState, false, acting, multiplier)),
      enemyUnique(GameUtilsAI::GetUniqueGlobalPositionsPerPlayer(enemies)) {
    const OwnedPowerUps ownedIds = GameUtilsAI::GetAvailablePowerUps(acting, gameState.PowerUps);
    owned = BotRules::FindThreateningPowerUps(std::span<const int>(ownedIds.begin(), ownedIds.size()));
    for (const Piece& target : targets) {
        const int cell = target.GlobalPosition();
        const int landing = BotRules::TeleportLanding(acting, target.Position);
        _threats.push_back({cell, landing, target.Position != JAIL_POSITION});
        if (cell >= 0) {
            _targetCells |= Bit(cell);
            ++_targetsOnCell[static_cast<std::size_t>(cell)];
        }
        if (landing >= 0) ++_teleportsToCell[static_cast<std::size_t>(landing)];
        const BotRules::RollReach reach = BotRules::ReachOfRolls(acting, target.Position);
        for (int step = 1; step <= reach.exactReach; ++step)
            ++_exactRolls[static_cast<std::size_t>((reach.exactFrom + step) % COMMON_PATH_SIZE)];
        for (int step = 1; step <= reach.afterSixReach; ++step)
            ++_rollsAfterSix[static_cast<std::size_t>((reach.afterSixFrom + step) % COMMON_PATH_SIZE)];
    }
    if (owned.fireball) obstacles = ObstaclesFor(enemies);
    enemyIndex.fill(-1);
    for (std::size_t i = 0; i < enemies.size(); ++i)
        enemyIndex[static_cast<std::size_t>(4 * enemies[i].Seat() + enemies[i].Id)] = static_cast<int>(i);
}

FearBoard::Obstacles FearBoard::ObstaclesFor(const PieceList& enemyPieces) const {
    // The enemies listed once per cell and seat, as the first such piece in the list, and the acting seat's
    // pieces.
    std::array<unsigned, COMMON_PATH_SIZE> seatsOnCell{};
    std::array<bool, 16> listed{};
    CellMask cells = 0;
    for (std::size_t i = 0; i < enemyPieces.size(); ++i) {
        const int cell = enemyPieces[i].GlobalPosition();
        if (cell < 0) continue;
        const unsigned seat = 1U << enemyPieces[i].Seat();
        auto& seats = seatsOnCell[static_cast<std::size_t>(cell)];
        listed[i] = (seats & seat) == 0;
        seats |= seat;
        cells |= Bit(cell);
    }
    Obstacles result{};
    for (std::size_t i = 0; i < enemyPieces.size(); ++i) {
        const int cell = enemyPieces[i].GlobalPosition();
        CellMask others = cells;
        if (cell >= 0 && listed[i] && std::popcount(seatsOnCell[static_cast<std::size_t>(cell)]) == 1)
            others &= ~Bit(cell);
        result[i] = others | _targetCells;
    }
    return result;
}

bool FearBoard::FireballReaches(int from, int to, CellMask cellsInTheWay) const {
    if (from < 0 || BotRules::IsSafeCell(to)) return false;
    const int distance = BotRules::CellsAhead(from, to);
    if (distance < 1 || distance > LudoBot::FIREBALL_RANGE) return false;
    return (cellsInTheWay & CellRange(from + 1, distance - 1)) == 0;
}

int FearBoard::DangerAfterRoll(const Piece& enemy, int die, CellMask cellsInTheWay) const {
    if (!BotRules::CanMove(enemy.Position, die)) return 0;
    const int newLocal = LocalAfterRoll(enemy.Position, die);
    const int value = BotRules::PieceValue(newLocal, multiplier[static_cast<std::size_t>(enemy.Seat())]);
    const int cell = RingCell(enemy.Seat(), newLocal);

    // The ordinary rolls of every target at once: each adds value / 6 or value / 36.
    int danger = 0;
    if (!BotRules::IsSafeCell(cell)) {
        const auto at = static_cast<std::size_t>(cell);
        danger = _exactRolls[at] * (value / 6) + _rollsAfterSix[at] * (value / 36);
    }
    if (!owned.Any()) return danger;

    // Without a fireball in play each target threatens through at most one power-up, a kamikaze on a start cell
    // or a teleport elsewhere, always worth value * rank: count the targets instead of visiting them.
    if (!owned.fireball || BotRules::IsSafeCell(cell)) {
        if (cell < 0) return danger;
        const int beyondBar = std::max(0, value * (newLocal / 12) - LudoBot::USE_POWER_UP_THRESHOLD);
        const auto at = static_cast<std::size_t>(cell);
        if (BotRules::IsSafeCell(cell)) return danger + (owned.kamikaze ? _targetsOnCell[at] * beyondBar : 0);
        return danger + (owned.teleport ? _teleportsToCell[at] * beyondBar : 0);
    }
    for (const Threat& threat : _threats) {
        const bool reaches = owned.fireball && threat.canShoot && FireballReaches(threat.cell, cell, cellsInTheWay);
        danger += BotRules::PowerUpThreat(owned, cell, newLocal, value, threat.cell, threat.teleportLanding, reaches);
    }
    return danger;
}

DangerRow FearBoard::DangerAfterRolls(const Piece& enemy, CellMask cellsInTheWay) const {
    DangerRow row{};
    for (int die = 1; die <= FACES; ++die)
        row[static_cast<std::size_t>(die - 1)] = DangerAfterRoll(enemy, die, cellsInTheWay);
    return row;
}

RollDanger FearBoard::DangerOfEveryRoll() const {
    RollDanger danger{};
    for (std::size_t i = 0; i < enemies.size(); ++i) danger[i] = DangerAfterRolls(enemies[i], obstacles[i]);
    return danger;
}

CellMask FearBoard::FireballPaths(const Piece& enemy) const {
    CellMask paths = 0;
    for (int die = 1; die <= FACES; ++die) {
        if (!BotRules::CanMove(enemy.Position, die)) continue;
        const int cell = RingCell(enemy.Seat(), LocalAfterRoll(enemy.Position, die));
        if (BotRules::IsSafeCell(cell)) continue;
        for (const Threat& threat : _threats) {
            if (!threat.canShoot || threat.cell < 0) continue;
            const int distance = BotRules::CellsAhead(threat.cell, cell);
            if (distance >= 1 && distance <= LudoBot::FIREBALL_RANGE) paths |= CellRange(threat.cell + 1, distance - 1);
        }
    }
    return paths;
}

}  // namespace LudoBot::Ludo
