/*
 * Works out how much danger the acting seat poses to each enemy piece after each face of the die.
 * A table built at compile time gives the landing for a local position and face, and LandingOn
 * turns it to the enemy's seat and prices it. A constructor settles power-ups, enemies and
 * landings first, then ReadPositions turns the targets into counts and cell masks. Danger is then
 * counts times prices, but with a fireball owned the targets are walked one by one, because the
 * cells in between matter.
 */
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
    // Bits past the ring's end are cut off by RING and come back at cell 0 through the shift: with
    // 48 cells, start 46 and length 4 give 46, 47, 0 and 1. The modulo admits a start of 48, which
    // callers reach with cell + 1, and length 0 gives an empty mask.
    const CellMask run = ((CellMask{1} << length) - 1) << (start % COMMON_PATH_SIZE);
    return (run & RING) | (run >> COMMON_PATH_SIZE);
}

// A cell counted on past the end of the ring, by less than a full turn.
constexpr int WrapCell(int cell) { return cell >= COMMON_PATH_SIZE ? cell - COMMON_PATH_SIZE : cell; }

int LocalAfterRoll(int local, int die) { return die == 6 && local == JAIL_POSITION ? 0 : local + die; }

// Per local position and face, where a piece of yellow lands: the landing is the same for every seat up to the
// turn of the ring.
struct LandingOfFace {
    int newLocal = -1;  // -1 when the face does not move the piece onto the ring
    int yellowCell = 0;
    int progress = 0;  // progress score of the new position
    int rank = 0;      // segment rank of the new position
};
using LandingTable = std::array<std::array<LandingOfFace, FACES>, NOT_IN_PLAY + 1>;

constexpr LandingTable MakeLandingTable() {
    LandingTable table{};
    for (int local = 0; local <= NOT_IN_PLAY; ++local) {
        for (int die = 1; die <= FACES; ++die) {
            if (!BotRules::CanMove(local, die)) continue;
            const int newLocal = die == 6 && local == JAIL_POSITION ? 0 : local + die;
            const int cell = RingCell(0, newLocal);
            // A landing off the ring keeps the default newLocal of -1, so readers skip it just
            // like a face that cannot move.
            if (cell < 0) continue;
            table[static_cast<std::size_t>(local)][static_cast<std::size_t>(die - 1)] = {
                newLocal, cell, BotRules::ProgressScore(newLocal), newLocal / 12};
        }
    }
    return table;
}

constexpr LandingTable LANDINGS = MakeLandingTable();

// The prices are rounded down per target, before any counting: a value of 100 gives perRoll 16 and
// perRollAfterSix 2, so three targets with the exact number add 48, not 50. Keep that order, or
// the sums shift.
Landing LandingOn(const LandingOfFace& of, int turn, int enemyMultiplier, BotRules::ThreateningPowerUps owned) {
    Landing landing;
    landing.newLocal = of.newLocal;
    // Each seat's ring is yellow's turned by 12 cells per seat: yellow cell 40 for seat 2 is 40 +
    // 24 = 64, which wraps to 16.
    landing.cell = WrapCell(of.yellowCell + turn);
    const int value = of.progress * enemyMultiplier;
    landing.value = value;
    landing.perRoll = value / 6;
    landing.perRollAfterSix = value / 36;
    // Without a fireball in play each target threatens through at most one power-up, a kamikaze on a start cell
    // or a teleport elsewhere, always worth value * rank.
    const bool startCell = BotRules::IsSafeCell(landing.cell);
    if (startCell ? owned.kamikaze : owned.teleport)
        landing.perPowerUp = std::max(0, value * of.rank - LudoBot::USE_POWER_UP_THRESHOLD);
    return landing;
}

}  // namespace

// Adding with 1 and then -1 for the same seat and position restores every count, which lets a
// ThreatCounts hold just a difference. The touched bits stay set even when counts cancel; that
// costs a lookup but changes no result.
void ThreatCounts::Add(int seat, int local, int sign) {
    const auto delta = static_cast<std::int8_t>(sign);
    const int cell = RingCell(seat, local);
    const int landing = BotRules::TeleportLanding(seat, local);
    if (cell >= 0) {
        onCell[static_cast<std::size_t>(cell)] =
            static_cast<std::int8_t>(onCell[static_cast<std::size_t>(cell)] + delta);
        touched |= Bit(cell);
    }
    if (landing >= 0) {
        auto& count = teleportsTo[static_cast<std::size_t>(landing)];
        count = static_cast<std::int8_t>(count + delta);
        touched |= Bit(landing);
    }
    // The steps start one past the origin and wrap: exactFrom 45 with exactReach 6 marks 46, 47,
    // 0, 1, 2 and 3. A reach of 0 marks nothing.
    const BotRules::RollReach reach = BotRules::ReachOfRolls(seat, local);
    for (int step = 1; step <= reach.exactReach; ++step) {
        const int at = WrapCell(reach.exactFrom + step);
        auto& count = exactRolls[static_cast<std::size_t>(at)];
        count = static_cast<std::int8_t>(count + delta);
        touched |= Bit(at);
    }
    for (int step = 1; step <= reach.afterSixReach; ++step) {
        const int at = WrapCell(reach.afterSixFrom + step);
        auto& count = rollsAfterSix[static_cast<std::size_t>(at)];
        count = static_cast<std::int8_t>(count + delta);
        touched |= Bit(at);
    }
}

// The board keeps a reference to the state, so the state must outlive it. Members are initialised
// in the order the class declares them, and targets and enemies read acting and multiplier, so
// those two must stay declared first.
FearBoard::FearBoard(const GameState& gameState)
    : state(gameState),
      acting(gameState.ActingPlayer),
      multiplier(BotRules::ValueMultipliers(gameState)),
      targets(BotRules::WithUniquePositions(
          BotRules::ActingPieces(gameState, multiplier[static_cast<std::size_t>(acting)]))),
      enemies(BotRules::PiecesOfSide(gameState, false, acting, multiplier)),
      enemyUnique(GameUtilsAI::GetUniqueGlobalPositionsPerPlayer(enemies)) {
    const OwnedPowerUps ownedIds = GameUtilsAI::GetAvailablePowerUps(acting, gameState.PowerUps);
    // Must be set before LandingsOf, which prices power-ups by it, and before ReadPositions, which
    // builds obstacles only for a fireball.
    owned = BotRules::FindThreateningPowerUps(std::span<const int>(ownedIds.begin(), ownedIds.size()));
    enemyIndex.fill(-1);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemyIndex[static_cast<std::size_t>(enemies[i].Seat()) * 4 + enemies[i].Id] = static_cast<int>(i);
        enemyLandings[i] = LandingsOf(enemies[i], multiplier[static_cast<std::size_t>(enemies[i].Seat())]);
    }
    ReadPositions();
}

// Valid only when parent.SameEnemiesAs(gameState) holds, since the copied landings already contain
// the enemies' multipliers and the owned power-ups. Counts, slotsOnCell and obstacles are not
// copied: they depend on the acting seat's pieces and start empty for ReadPositions.
FearBoard::FearBoard(const GameState& gameState, const FearBoard& parent)
    : state(gameState),
      acting(parent.acting),
      multiplier(parent.multiplier),
      enemies(parent.enemies),
      enemyUnique(parent.enemyUnique),
      owned(parent.owned),
      enemyIndex(parent.enemyIndex),
      enemyLandings(parent.enemyLandings) {
    auto& actingMultiplier = multiplier[static_cast<std::size_t>(acting)];
    actingMultiplier = BotRules::ValueMultiplier(gameState, acting);
    targets = BotRules::WithUniquePositions(BotRules::ActingPieces(gameState, actingMultiplier));
    ReadPositions();
}

bool FearBoard::SameEnemiesAs(const GameState& other) const {
    if (other.ActingPlayer != acting || other.GameType != state.GameType) return false;
    // Every seat but the acting one is compared, team mates included, because the derived board
    // also takes over their multipliers.
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        if (seat == acting) continue;
        for (int id = 0; id < PIECES_COUNT; ++id)
            if (other.Position(seat, id) != state.Position(seat, id)) return false;
    }
    // Slots are compared in place, so the same power-ups in swapped slots count as a difference.
    for (int slot = 0; slot < POWERUP_COUNT; ++slot)
        if (other.Slot(acting, slot) != state.Slot(acting, slot)) return false;
    return true;
}

// Everything here is added to what is there, so it must run once per board, on empty members.
void FearBoard::ReadPositions() {
    for (std::size_t slot = 0; slot < state.Pieces.size(); ++slot) {
        // The slot number splits into seat and id: slot 13 is seat 3, id 1.
        const int cell = RingCell(static_cast<int>(slot) / PIECES_COUNT, state.Pieces[slot]);
        if (cell >= 0) slotsOnCell[static_cast<std::size_t>(cell)] |= static_cast<std::uint16_t>(1U << slot);
    }
    for (const Piece& target : targets) {
        const int cell = target.GlobalPosition();
        _threats.push_back(
            {cell, BotRules::TeleportLanding(acting, target.Position), target.Position != JAIL_POSITION});
        if (cell >= 0) _targetCells |= Bit(cell);
        counts.Add(acting, target.Position, 1);
    }
    // Has to follow the loop above, as ObstaclesFor reads the finished _targetCells.
    if (owned.fireball) obstacles = ObstaclesFor(enemies);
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
        // Read before the seat's bit is set below, so that only the first piece of a seat on a
        // cell is listed.
        listed[i] = (seats & seat) == 0;
        seats |= seat;
        cells |= Bit(cell);
    }
    Obstacles result{};
    for (std::size_t i = 0; i < enemyPieces.size(); ++i) {
        const int cell = enemyPieces[i].GlobalPosition();
        CellMask others = cells;
        // An enemy's own cell is cleared only for the listed piece of the one seat there. With two
        // pieces of one seat alone on cell 10, the first finds 10 free and the second finds it
        // blocked. A target on the cell blocks it again in the next step.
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
    // Only the cells strictly between are tested: from cell 46 at distance 4 these are 47, 0 and
    // 1. At distance 1 the range is empty and nothing can block.
    return (cellsInTheWay & CellRange(from + 1, distance - 1)) == 0;
}

// Nothing is clamped, so negative counts work and the danger of a change can be added to an
// earlier danger. With perRoll 16 and perRollAfterSix 2, one exact roll and two after a six give
// 20; a change of -1 exact roll adds -16, leaving 4.
int FearBoard::CountedDanger(const Landing& landing, const ThreatCounts& threatCounts) {
    if (landing.cell < 0) return 0;
    const auto at = static_cast<std::size_t>(landing.cell);
    // A start cell is safe from rolls; the targets standing on it are counted instead of visited.
    if (BotRules::IsSafeCell(landing.cell)) return threatCounts.onCell[at] * landing.perPowerUp;
    return threatCounts.exactRolls[at] * landing.perRoll + threatCounts.rollsAfterSix[at] * landing.perRollAfterSix +
           threatCounts.teleportsTo[at] * landing.perPowerUp;
}

Landings FearBoard::LandingsOf(const Piece& enemy, int enemyMultiplier) const {
    Landings landings{};
    if (enemy.Position < 0 || enemy.Position > NOT_IN_PLAY) return landings;
    const auto& faces = LANDINGS[static_cast<std::size_t>(enemy.Position)];
    for (std::size_t face = 0; face < FACES; ++face)
        if (faces[face].newLocal >= 0)
            landings[face] = LandingOn(faces[face], 12 * enemy.Seat(), enemyMultiplier, owned);
    return landings;
}

DangerRow FearBoard::CountedDanger(const Landings& landings, const ThreatCounts& threatCounts) {
    DangerRow row{};
    for (std::size_t face = 0; face < FACES; ++face) {
        const Landing& landing = landings[face];
        // Cells that the counts leave alone add nothing.
        if (landing.cell >= 0 && (threatCounts.touched & Bit(landing.cell)) != 0)
            row[face] = CountedDanger(landing, threatCounts);
    }
    return row;
}

DangerRow FearBoard::DangerAfterRolls(const Landings& landings, CellMask cellsInTheWay) const {
    if (!owned.fireball) return CountedDanger(landings, counts);
    DangerRow row{};
    for (std::size_t face = 0; face < FACES; ++face) {
        const Landing& landing = landings[face];
        const int cell = landing.cell;
        // A face without a landing has cell -1 and must take this branch too, since the code below
        // indexes with the cell; CountedDanger then returns 0. Fireballs do not reach start cells,
        // so the counts suffice there.
        if (BotRules::IsSafeCell(cell)) {
            row[face] = CountedDanger(landing, counts);
            continue;
        }
        const auto at = static_cast<std::size_t>(cell);
        // teleportsTo is left out because PowerUpThreat below receives each target's teleport
        // landing.
        int danger = counts.exactRolls[at] * landing.perRoll + counts.rollsAfterSix[at] * landing.perRollAfterSix;
        for (const Threat& threat : _threats) {
            const bool reaches = threat.canShoot && FireballReaches(threat.cell, cell, cellsInTheWay);
            danger += BotRules::PowerUpThreat(owned, cell, landing.newLocal, landing.value, threat.cell,
                                              threat.teleportLanding, reaches);
        }
        row[face] = danger;
    }
    return row;
}

// The piece need not stand where the enemy list has it: FearAfterExtraMove passes a copy with a
// new position. Only its seat and position are read, not its Value.
DangerRow FearBoard::DangerAfterRolls(const Piece& enemy, CellMask cellsInTheWay) const {
    const int enemyMultiplier = multiplier[static_cast<std::size_t>(enemy.Seat())];
    if (owned.fireball) return DangerAfterRolls(LandingsOf(enemy, enemyMultiplier), cellsInTheWay);
    // The landings of LandingsOf, each counted as it is made.
    DangerRow row{};
    if (enemy.Position < 0 || enemy.Position > NOT_IN_PLAY) return row;
    const auto& faces = LANDINGS[static_cast<std::size_t>(enemy.Position)];
    for (std::size_t face = 0; face < FACES; ++face)
        if (faces[face].newLocal >= 0)
            row[face] = CountedDanger(LandingOn(faces[face], 12 * enemy.Seat(), enemyMultiplier, owned), counts);
    return row;
}

RollDanger FearBoard::DangerOfEveryRoll() const {
    RollDanger danger{};
    // Rows past the last enemy stay 0.
    for (std::size_t i = 0; i < enemies.size(); ++i) danger[i] = DangerAfterRolls(enemyLandings[i], obstacles[i]);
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
            // Blocked paths are included as well, since a piece moving away may open them. A
            // target on cell 10 and a landing on 14 give 11, 12 and 13.
            if (distance >= 1 && distance <= LudoBot::FIREBALL_RANGE) paths |= CellRange(threat.cell + 1, distance - 1);
        }
    }
    return paths;
}

}  // namespace LudoBot::Ludo
