// The bot's remembered answers must be the answers it would work out: never another position's answer that
// shares a table slot, never an answer of a position that differs in a field the scoring reads, and never an
// answer worked out with a fear cache other than the one on the state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "bot_test_board.h"
#include "rules/bots/bot_memo.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/score_utils.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;
using namespace BotTestBoard;

namespace {

struct Position {
    GameState state;
    int face;
};

// Positions met by four army bots with every power-up allowed, at each move decision.
std::vector<Position> PositionsFromGames() {
    std::vector<Position> positions;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        LudoLogicConfiguration config;
        config.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
        config.PlayerSlots.fill(PlayerType::ARMY_BOT);
        config.rules = 127;
        LudoLogic logic(config, seed);
        logic.PrepareForStartingNewGame();
        logic.StartGame();
        for (int tick = 0; tick < 20000 && logic.CurrentRoomStatus() != LudoLogic::RoomStatus::GAME_OVER; ++tick) {
            if (logic.CurrentRoomStatus() == LudoLogic::RoomStatus::MOVE_PIECE)
                positions.push_back({GameState(logic.GameState()), logic.GetActingPlayerDieNumber()});
            logic.processNewSecond();
        }
    }
    return positions;
}

struct Scored {
    int id, moveScore, dangerIncrease;
    bool operator==(const Scored&) const = default;
};

// On a copy with empty caches, as the facade hands states to the bot.
std::optional<Scored> BestMove(const GameState& state, int die, bool lookAhead = true) {
    GameState copy(state);
    const auto best = MoveAI::CalculateBestPieceToMove(copy, die, lookAhead, false);
    if (!best) return std::nullopt;
    return Scored{best->Id, best->MoveScore, best->DangerIncrease};
}

std::optional<Scored> BestMoveWorkedOut(const GameState& state, int die, bool lookAhead = true) {
    const BotMemo::Bypass bypass;
    return BestMove(state, die, lookAhead);
}

struct Fear {
    int slot, position, value, fear;
    bool operator==(const Fear&) const = default;
};

std::vector<Fear> FearOf(const GameState& state) {
    std::vector<Fear> fears;
    for (const Piece& piece : ScoreUtils::CalculateOverallFear(state, true))
        fears.push_back({4 * piece.Seat() + piece.Id, piece.Position, piece.Value, piece.FearScore});
    return fears;
}

std::vector<Fear> FearWorkedOut(const GameState& state) {
    const BotMemo::Bypass bypass;
    return FearOf(state);
}

// Groups of positions with distinct keys that share a slot of the table, each group at least two strong.
template <typename Table, typename MakeKey>
std::vector<std::vector<Position>> SharingASlot(const std::vector<Position>& positions, MakeKey makeKey) {
    std::map<std::size_t, std::vector<Position>> bySlot;
    std::map<std::size_t, std::vector<decltype(makeKey(positions.front()))>> keys;
    for (const Position& position : positions) {
        const auto key = makeKey(position);
        const std::size_t slot = Table::SlotOf(key);
        auto& seen = keys[slot];
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        bySlot[slot].push_back(position);
    }
    std::vector<std::vector<Position>> groups;
    for (auto& [slot, group] : bySlot)
        if (group.size() >= 2) groups.push_back(group);
    return groups;
}

}  // namespace

TEST(BotMemo, PositionsSharingASlotKeepTheirOwnFear) {
    const auto groups = SharingASlot<BotMemo::FearTable>(
        PositionsFromGames(), [](const Position& p) { return BotMemo::MakeFearKey(p.state, true); });
    ASSERT_GE(groups.size(), 20U);
    int differing = 0;
    for (const auto& group : groups) {
        differing += FearWorkedOut(group[0].state) != FearWorkedOut(group[1].state) ? 1 : 0;
        // Each position in turn pushes the one before it out of the slot; the second round meets them again.
        for (int round = 0; round < 2; ++round)
            for (const Position& position : group) EXPECT_EQ(FearOf(position.state), FearWorkedOut(position.state));
    }
    EXPECT_GE(differing, 10) << "the colliding positions should mostly differ in their fear";
}

TEST(BotMemo, PositionsSharingASlotKeepTheirOwnMoves) {
    const auto groups = SharingASlot<BotMemo::MoveTable>(
        PositionsFromGames(), [](const Position& p) { return BotMemo::MakeMoveKey(p.state, p.face, true, false); });
    ASSERT_GE(groups.size(), 20U);
    for (const auto& group : groups)
        for (int round = 0; round < 2; ++round)
            for (const Position& p : group) EXPECT_EQ(BestMove(p.state, p.face), BestMoveWorkedOut(p.state, p.face));
}

// Yellow to move with a 2: its pieces on 30 and 44, green's on its home path and on 21, the others in jail.
TEST(BotMemo, AFieldTheScoringReadsMakesAnotherAnswer) {
    const GameState base = TwoToWin({30, 44, 52, 52}, {49, 21, 52, 52});
    struct {
        const char* change;
        void (*apply)(GameState&);
    } changes[] = {
        {"a question mark where yellow's piece lands", [](GameState& s) { s.QuestionMarks[0] = 46; }},
        {"green owns a teleport", [](GameState& s) { s.Slot(1, 0) = static_cast<int>(Domain::PowerUp::Teleport); }},
        {"yellow owns a fireball", [](GameState& s) { s.Slot(0, 0) = static_cast<int>(Domain::PowerUp::Fireball); }},
        {"green to move", [](GameState& s) { s.ActingPlayer = 1; }},
        {"four pieces to win", [](GameState& s) { s.GameType = GameType::FREE_FOR_ALL_4_TO_WIN; }},
        {"green's piece a step further", [](GameState& s) { s.Position(1, 1) = 22; }},
    };
    for (const auto& [change, apply] : changes) {
        GameState changed(base);
        apply(changed);
        const bool movesDiffer = BestMoveWorkedOut(changed, 2) != BestMoveWorkedOut(base, 2);
        ASSERT_TRUE(movesDiffer || FearWorkedOut(changed) != FearWorkedOut(base)) << change;
        // The base answers are remembered first; the changed position must not be mistaken for the base.
        EXPECT_EQ(FearOf(base), FearWorkedOut(base)) << change;
        EXPECT_EQ(FearOf(changed), FearWorkedOut(changed)) << change;
        for (const bool lookAhead : {true, false}) {
            EXPECT_EQ(BestMove(base, 2, lookAhead), BestMoveWorkedOut(base, 2, lookAhead)) << change;
            EXPECT_EQ(BestMove(changed, 2, lookAhead), BestMoveWorkedOut(changed, 2, lookAhead)) << change;
        }
    }
}

TEST(BotMemo, AFearCacheThatIsNotTheStatesOwnIsUsedAsItStands) {
    const GameState base = TwoToWin({30, 44, 52, 52}, {49, 21, 52, 52});
    ASSERT_TRUE(BestMove(base, 3).has_value());

    const auto scoreWithCache = [&](bool workedOut) {
        GameState cached(base);
        PieceList scared;
        scared.push_back(Piece(Domain::Player::Green, 0, 49, 3178));
        scared.back().FearScore = 600;
        cached.OverallScaredPieces = scared;
        std::optional<BotMemo::Bypass> bypass;
        if (workedOut) bypass.emplace();
        return MoveAI::CalculateBestPieceToMove(cached, 3, true, false)->MoveScore;
    };
    ASSERT_NE(scoreWithCache(true), BestMoveWorkedOut(base, 3)->moveScore);
    EXPECT_EQ(scoreWithCache(false), scoreWithCache(true));
}
