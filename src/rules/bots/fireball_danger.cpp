// The threat of an enemy seat's power-ups to one piece, and the path a fireball takes.

#include <algorithm>

#include "rules/bots/bot_rules.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/powerup_ai.h"
#include "rules/fixed_list.h"

namespace LudoBot::Ludo {

using namespace Domain;
using GameUtilsAI::IsSafeSquare;

namespace {

using Obstacles = FixedList<int, 32>;

bool Contains(std::span<const int> cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// The braces fill the result by position, so the order fireball, kamikaze, teleport has to match
// the fields of ThreateningPowerUps.
BotRules::ThreateningPowerUps BotRules::FindThreateningPowerUps(std::span<const int> owned) {
    const auto owns = [&](PowerUp powerUp) { return Contains(owned, static_cast<int>(powerUp)); };
    return {owns(PowerUp::Fireball), owns(PowerUp::Kamikaze), owns(PowerUp::Teleport)};
}

// Walks the cells ahead of the shooter one by one. A false result can still set damagedGlobalPos:
// it then names the cell of the piece that stopped the fireball, while -1 means that nothing is
// hurt.
bool PowerUpAI::CanHitWithFireball(const Piece& shooter, const Piece& target,
                                   std::span<const int> allUniqueGlobalPositions, int& damagedGlobalPos) {
    damagedGlobalPos = -1;
    const int from = shooter.GlobalPosition();
    const int to = target.GlobalPosition();
    if (from < 0 || to < 0 || IsSafeSquare(to) || !BotRules::IsWithinReach(from, to, LudoBot::FIREBALL_RANGE))
        return false;
    // The walk starts one cell ahead, so the shooter's own cell in the list does not block it. On
    // a ring of 48 cells, a shooter on 45 reaches cell 2 at step 5, as 50 % 48 = 2.
    for (int step = 1; step <= LudoBot::FIREBALL_RANGE; ++step) {
        const int cell = (from + step) % COMMON_PATH_SIZE;
        // Tested before the obstacles, so the target's own cell may be in the list without
        // shielding it.
        if (cell == to) {
            damagedGlobalPos = to;
            return true;
        }
        if (Contains(allUniqueGlobalPositions, cell)) {
            // A piece on a start cell stops the fireball without being hurt.
            if (!IsSafeSquare(cell)) damagedGlobalPos = cell;
            return false;
        }
    }
    return false;
}

int PowerUpAI::CalculatePowerupDangerForPiece(const Piece& evaluatedPiece, std::span<const Piece> uniqueFriendlyPieces,
                                              std::span<const Piece> uniqueEnemyPieces, const Piece& enemyPiece,
                                              std::span<const int> availablePowerups) {
    const BotRules::ThreateningPowerUps owned = BotRules::FindThreateningPowerUps(availablePowerups);
    if (!owned.Any()) return 0;
    bool fireballReaches = false;
    if (owned.fireball && enemyPiece.Position != JAIL_POSITION) {
        // The piece's own cell does not stop the fireball; every other piece's cell does.
        Obstacles obstacles;
        for (const Piece& friendPiece : uniqueFriendlyPieces)
            if (!friendPiece.SameAs(evaluatedPiece)) obstacles.push_back(friendPiece.GlobalPosition());
        // Marks where the friends' cells end. An enemy cell is compared with these alone, so two
        // enemies on one cell add it twice, which does not matter to a membership test. Pieces off
        // the ring add -1, which no step of the walk can equal.
        const std::size_t friendCells = obstacles.size();
        for (const Piece& enemy : uniqueEnemyPieces) {
            const int cell = enemy.GlobalPosition();
            if (!std::any_of(obstacles.begin(), obstacles.begin() + friendCells, [&](int c) { return c == cell; }))
                obstacles.push_back(cell);
        }
        int damaged = -1;
        fireballReaches = CanHitWithFireball(enemyPiece, evaluatedPiece,
                                             std::span<const int>(obstacles.begin(), obstacles.size()), damaged);
    }
    return BotRules::PowerUpThreat(owned, evaluatedPiece.GlobalPosition(), evaluatedPiece.Position,
                                   evaluatedPiece.Value, enemyPiece.GlobalPosition(),
                                   BotRules::TeleportLanding(enemyPiece.Seat(), enemyPiece.Position), fireballReaches);
}

}  // namespace LudoBot::Ludo
