// The plain fear after one extra move of an enemy: the enemy's piece played on, captures made, and the danger
// of the enemies worked out again only where the move changed it.

#include "rules/bots/extra_move_fear.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "rules/bots/bot_rules.h"
#include "rules/bots/in_place.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

// The pieces as ProcessMove leaves them after `attacker` moved by `die`.
struct ExtraMovePieces {
    std::array<std::uint8_t, 16> pieces;
    std::uint32_t moved = 0;  // bit 4 * seat + id
    bool targetCaptured = false;
    bool reachedHomePath = false;
};

ExtraMovePieces PlayExtraMove(const FearBoard& board, const Piece& attacker, int die) {
    const GameState& state = board.state;
    ExtraMovePieces after{state.Pieces};
    const int seat = attacker.Seat();
    const int newLocal = die == 6 && attacker.Position == JAIL_POSITION ? 0 : attacker.Position + die;
    after.pieces[static_cast<std::size_t>(seat) * 4 + attacker.Id] = static_cast<std::uint8_t>(newLocal);
    after.moved = 1U << (4 * seat + attacker.Id);
    after.reachedHomePath = newLocal >= HEAVEN_PATH_START;
    const int cell = RingCell(seat, newLocal);
    if (BotRules::IsSafeCell(cell)) return after;
    std::uint32_t otherSide = 0;  // the slots of the seats not on the attacker's side
    for (int other = 0; other < PLAYERS_COUNT; ++other)
        if (!BotRules::SameSide(state.GameType, other, seat)) otherSide |= 0xFU << (4 * other);
    const std::uint32_t captured = board.slotsOnCell[static_cast<std::size_t>(cell)] & otherSide;
    for (std::uint32_t rest = captured; rest != 0; rest &= rest - 1)
        after.pieces[static_cast<std::size_t>(std::countr_zero(rest))] = JAIL_POSITION;
    after.moved |= captured;
    after.targetCaptured = (captured & (0xFU << (4 * board.acting))) != 0;
    return after;
}

// The plain fear of the enemies after an extra move, from their danger table: its sum, and its list when asked.
int PlainFearOf(const PieceList& enemies, const RollDanger& danger, PieceList* list) {
    const PlainFear fear(enemies, danger);
    if (list) *list = fear.List();
    return fear.sum;
}

// The plain fear after an extra move that captured targets, without a fireball in play. The captured pieces
// stood on one cell, so the targets lose one local position and may gain the jail; every danger moves by what
// that change of counts adds, and the pieces that moved are worked out again.
int FearAfterCapture(const FearBoard& board, const RollDanger& danger, const ExtraMovePieces& after, PieceList* list) {
    ThreatCounts change;
    bool jailedTarget = false;
    for (const Piece& target : board.targets) jailedTarget |= target.Position == JAIL_POSITION;
    for (int id = 0; id < PIECES_COUNT; ++id) {
        if ((after.moved & (1U << (4 * board.acting + id))) == 0) continue;
        change.Add(board.acting, board.state.Position(board.acting, id), -1);
        break;
    }
    if (!jailedTarget) change.Add(board.acting, JAIL_POSITION, 1);

    RollDanger rows;
    InPlace<PieceList> moved;  // the enemies where they stand now, only for the list
    if (list) moved.Emplace(board.enemies);
    for (std::size_t i = 0; i < board.enemies.size(); ++i) {
        Piece enemy = board.enemies[i];
        const int multiplier = board.multiplier[static_cast<std::size_t>(enemy.Seat())];
        const auto slot = static_cast<std::size_t>(enemy.Seat()) * 4 + enemy.Id;
        if ((after.moved & (1U << slot)) != 0) {
            enemy.Position = after.pieces[slot];
            const Landings landings = board.LandingsOf(enemy, multiplier);
            rows[i] =
                Plus(FearBoard::CountedDanger(landings, board.counts), FearBoard::CountedDanger(landings, change));
            if (moved) {
                (*moved)[i].Position = enemy.Position;
                (*moved)[i].Value = BotRules::PieceValue(enemy.Position, multiplier);
            }
        } else {
            rows[i] = Plus(danger[i], FearBoard::CountedDanger(board.enemyLandings[i], change));
        }
    }
    return PlainFearOf(moved ? *moved : board.enemies, rows, list);
}

// The plain fear after an extra move into the home path, without a fireball in play: the piece leaves the
// enemy list, and its seat's other pieces change value when the seat's win progress steps up.
int FearAfterReachingHomePath(const FearBoard& board, const RollDanger& danger, const Piece& attacker,
                              const ExtraMovePieces& after, PieceList* list) {
    GameState state(board.state);
    state.Pieces = after.pieces;
    const int seat = attacker.Seat();
    const int multiplier = BotRules::ValueMultiplier(state, seat);
    const bool revalued = multiplier != board.multiplier[static_cast<std::size_t>(seat)];
    PieceList enemies;
    RollDanger rows;
    for (std::size_t i = 0; i < board.enemies.size(); ++i) {
        Piece enemy = board.enemies[i];
        if (enemy.SameAs(attacker)) continue;
        if (revalued && enemy.Seat() == seat) {
            enemy.Value = BotRules::PieceValue(enemy.Position, multiplier);
            rows[enemies.size()] = FearBoard::CountedDanger(board.LandingsOf(enemy, multiplier), board.counts);
        } else {
            rows[enemies.size()] = danger[i];
        }
        enemies.push_back(enemy);
    }
    return PlainFearOf(enemies, rows, list);
}

}  // namespace

// The plain fear after an extra move: its sum, and its list when asked for. When the move captures none of the
// acting seat's pieces and changes no seat's win progress, only the pieces that moved, and those whose fireball
// paths the move opened or blocked, need their danger worked out again.
int FearAfterExtraMove(const FearBoard& board, const PlainFear& before, const Piece& attacker, int die,
                       PieceList* list) {
    const ExtraMovePieces after = PlayExtraMove(board, attacker, die);
    if (!board.owned.fireball) {
        if (after.targetCaptured) return FearAfterCapture(board, before.danger, after, list);
        if (after.reachedHomePath) return FearAfterReachingHomePath(board, before.danger, attacker, after, list);
    }
    if (after.targetCaptured || after.reachedHomePath) {
        GameState state(board.state);
        state.Pieces = after.pieces;
        const FearBoard afterBoard(state);
        const RollDanger danger = afterBoard.DangerOfEveryRoll();
        const PlainFear fear(afterBoard.enemies, danger);
        if (list) *list = fear.List();
        return fear.sum;
    }

    // The moved pieces keep their places in the enemy list; a captured team mate of the acting seat is in
    // neither list and does not count.
    struct Changed {
        std::size_t index;
        DangerRow row;
    };
    std::array<Changed, 16> changedRows;  // filled up to `changedCount`
    std::size_t changedCount = 0;
    for (std::uint32_t rest = after.moved; rest != 0; rest &= rest - 1) {
        const auto slot = static_cast<std::size_t>(std::countr_zero(rest));
        if (board.enemyIndex[slot] < 0) continue;
        const auto i = static_cast<std::size_t>(board.enemyIndex[slot]);
        Piece moved = board.enemies[i];
        moved.Position = after.pieces[slot];
        changedRows[changedCount++] = {i, board.DangerAfterRolls(moved, 0)};
    }
    const std::span<const Changed> changed(changedRows.data(), changedCount);

    if (!board.owned.fireball && !list) {
        std::array<int, FACES> faceSum = before.faceSum;
        for (const auto& [i, row] : changed)
            for (std::size_t face = 0; face < FACES; ++face) faceSum[face] += row[face] - before.danger[i][face];
        Faces counted{};
        for (std::size_t face = 0; face < FACES; ++face) counted[face] = faceSum[face] < NO_ALTERNATIVE_SUM;
        if (counted == before.counted) {
            int sum = before.sum;
            for (const auto& [i, row] : changed)
                sum += PlainFear::PieceFear(row, counted) - PlainFear::PieceFear(before.danger[i], counted);
            return sum;
        }
    }

    PieceList enemies = board.enemies;
    for (Piece& enemy : enemies) {
        const auto slot = static_cast<std::size_t>(enemy.Seat()) * 4 + enemy.Id;
        if ((after.moved & (1U << slot)) == 0) continue;
        enemy.Position = after.pieces[slot];
        enemy.Value = BotRules::PieceValue(enemy.Position, board.multiplier[static_cast<std::size_t>(enemy.Seat())]);
    }
    RollDanger danger = before.danger;
    for (const auto& [i, row] : changed) danger[i] = row;
    if (board.owned.fireball) {
        const FearBoard::Obstacles obstacles = board.ObstaclesFor(enemies);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const auto slot = static_cast<std::size_t>(enemies[i].Seat()) * 4 + enemies[i].Id;
            const bool pathChanged = ((board.obstacles[i] ^ obstacles[i]) & board.FireballPaths(enemies[i])) != 0;
            if ((after.moved & (1U << slot)) != 0 || pathChanged)
                danger[i] = board.DangerAfterRolls(enemies[i], obstacles[i]);
        }
    }
    const PlainFear fear(enemies, danger);
    if (list) *list = fear.List();
    return fear.sum;
}

}  // namespace LudoBot::Ludo
