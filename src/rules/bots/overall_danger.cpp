// The danger of the acting side: what the enemies' next rolls and power-ups threaten to its pieces. It is asked
// for twice per candidate move, so the enemies are read once into cells and masks, and what
// CalculateDangerForPiece would rebuild per enemy (owned power-ups, a fireball's obstacles) is built once.

#include <algorithm>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/score_utils.h"
#include "rules/bots/side_danger.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

constexpr std::uint64_t RING = (std::uint64_t{1} << COMMON_PATH_SIZE) - 1;

// The cells strictly between `from` and `to`, going forward.
std::uint64_t CellsBetween(int from, int to) {
    const int length = BotRules::CellsAhead(from, to) - 1;
    if (length <= 0) return 0;
    const std::uint64_t run = ((std::uint64_t{1} << length) - 1) << ((from + 1) % COMMON_PATH_SIZE);
    return (run & RING) | (run >> COMMON_PATH_SIZE);
}

}  // namespace

const SeatThreats& ThreatsOfEverySeat(const std::array<int, 32>& powerUps) {
    struct Last {
        bool read = false;
        std::array<int, 32> powerUps;
        SeatThreats threats;
    };
    thread_local Last last;
    if (last.read && last.powerUps == powerUps) return last.threats;
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        const OwnedPowerUps owned = GameUtilsAI::GetAvailablePowerUps(seat, powerUps);
        last.threats[static_cast<std::size_t>(seat)] =
            BotRules::FindThreateningPowerUps(std::span<const int>(owned.begin(), owned.size()));
    }
    last.powerUps = powerUps;
    last.read = true;
    return last.threats;
}

// As GetUniqueGlobalPositionsPerPlayer keeps them: the first piece of each seat on each cell. Values are left
// out, since the danger only reads where the enemies stand.
SideDanger::SideList SideDanger::UniquePieces(const GameState& state, bool friendlySide, int seat) {
    SideList pieces;
    for (int other = 0; other < PLAYERS_COUNT; ++other) {
        if (BotRules::SameSide(state.GameType, other, seat) != friendlySide) continue;
        std::uint64_t seen = 0;  // bit cell + 1, so that the jail has one
        for (int id = 0; id < PIECES_COUNT; ++id) {
            const int local = state.Position(other, id);
            const bool offBoard = (local >= HEAVEN_PATH_START && local <= HEAVEN_POSITION) || local == NOT_IN_PLAY;
            if (offBoard) continue;
            const int cell = RingCell(other, local);
            const std::uint64_t bit = std::uint64_t{1} << (cell + 1);
            if ((seen & bit) != 0) continue;
            seen |= bit;
            pieces.push_back({other, id, local, cell});
        }
    }
    return pieces;
}

SideDanger::SideDanger(const GameState& state)
    : _state(state),
      _threats(ThreatsOfEverySeat(state.PowerUps)),
      _enemies(UniquePieces(state, false, state.ActingPlayer)) {
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        const SidePiece& enemy = _enemies[i];
        if (enemy.cell >= 0) _enemyCells |= CellMask{1} << enemy.cell;
        const BotRules::ThreateningPowerUps owned = _threats[static_cast<std::size_t>(enemy.seat)];
        _fireballAround |= owned.fireball;
        if (owned.Any()) _armed.push_back(static_cast<std::uint8_t>(i));
        const BotRules::RollReach reach = BotRules::ReachOfRolls(enemy.seat, enemy.local);
        for (int step = 1; step <= reach.exactReach; ++step)
            ++_exactRolls[static_cast<std::size_t>((reach.exactFrom + step) % COMMON_PATH_SIZE)];
        for (int step = 1; step <= reach.afterSixReach; ++step)
            ++_rollsAfterSix[static_cast<std::size_t>((reach.afterSixFrom + step) % COMMON_PATH_SIZE)];
    }
    ReadFriends();
}

SideDanger::SideDanger(const GameState& state, const SideDanger& before)
    : _state(state),
      _threats(before._threats),
      _enemies(before._enemies),
      _enemyCells(before._enemyCells),
      _fireballAround(before._fireballAround),
      _exactRolls(before._exactRolls),
      _rollsAfterSix(before._rollsAfterSix),
      _armed(before._armed) {
    ReadFriends();
}

void SideDanger::ReadFriends() {
    // The friendly pieces only matter as obstacles in a fireball's path.
    if (_fireballAround) _friends = UniquePieces(_state, true, _state.ActingPlayer);
}

bool SideDanger::SameEnemiesAs(const GameState& other) const {
    const int acting = _state.ActingPlayer;
    if (other.ActingPlayer != acting || other.GameType != _state.GameType || other.PowerUps != _state.PowerUps)
        return false;
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        if (seat == acting) continue;
        for (int id = 0; id < PIECES_COUNT; ++id)
            if (other.Position(seat, id) != _state.Position(seat, id)) return false;
    }
    return true;
}

int SideDanger::To(const Piece& piece) const {
    const int cell = piece.GlobalPosition();
    // A piece off the ring can be hit neither by a roll nor by a power-up.
    if (cell < 0) return 0;
    // Every listed piece but the piece itself stops a fireball aimed at it.
    CellMask obstacles = _enemyCells;
    for (const SidePiece& friendPiece : _friends) {
        const bool itself = friendPiece.seat == piece.Seat() && friendPiece.id == piece.Id;
        if (!itself && friendPiece.cell >= 0) obstacles |= CellMask{1} << friendPiece.cell;
    }
    // The ordinary rolls of every enemy at once.
    int danger = 0;
    if (!BotRules::IsSafeCell(cell)) {
        const auto at = static_cast<std::size_t>(cell);
        danger = _exactRolls[at] * (piece.Value / 6) + _rollsAfterSix[at] * (piece.Value / 36);
    }
    for (const std::uint8_t armed : _armed) {
        const SidePiece& enemy = _enemies[armed];
        const BotRules::ThreateningPowerUps owned = _threats[static_cast<std::size_t>(enemy.seat)];
        bool fireballReaches = false;
        if (owned.fireball && enemy.local != JAIL_POSITION && enemy.cell >= 0 && !BotRules::IsSafeCell(cell) &&
            BotRules::IsWithinReach(enemy.cell, cell, LudoBot::FIREBALL_RANGE)) {
            fireballReaches = (obstacles & CellsBetween(enemy.cell, cell)) == 0;
        }
        danger += BotRules::PowerUpThreat(owned, cell, piece.Position, piece.Value, enemy.cell,
                                          BotRules::TeleportLanding(enemy.seat, enemy.local), fireballReaches);
    }
    return danger;
}

int SideDanger::Sum(std::span<const Piece> pieces) const {
    int danger = 0;
    for (const Piece& piece : pieces) danger += To(piece);
    return danger;
}

int ScoreUtils::CalculateOverallDanger(const GameState& gameState,
                                       std::optional<std::span<const Piece>> piecesToConsider) {
    const int seat = gameState.ActingPlayer;
    SeatPieces onRing;
    if (!piecesToConsider) {
        const int multiplier = BotRules::ValueMultiplier(gameState, seat);
        for (int id = 0; id < PIECES_COUNT; ++id) {
            const int local = gameState.Position(seat, id);
            if (local < COMMON_PATH_SIZE)
                onRing.emplace_back(static_cast<Player>(seat), id, local, BotRules::PieceValue(local, multiplier));
        }
        piecesToConsider = std::span<const Piece>(onRing.begin(), onRing.size());
    }
    const bool anyOnRing = std::any_of(piecesToConsider->begin(), piecesToConsider->end(),
                                       [](const Piece& piece) { return piece.GlobalPosition() >= 0; });
    if (!anyOnRing) return 0;
    return SideDanger(gameState).Sum(*piecesToConsider);
}

}  // namespace LudoBot::Ludo
