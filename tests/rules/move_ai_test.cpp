/*
 * Checks which piece the bot moves for a given die, and the exact scores behind the choice, on
 * boards set by hand. The four numbers of a board are yellow's pieces, where 52 is a piece in jail
 * and 51 one at home. Some tests ask for the final action through GetNextMoveAction, others call
 * the scoring functions beneath it, and the two can disagree when a win is at hand. LogRecorder
 * listens to a log shared by the whole bot, so it should live only around the calls whose lines
 * are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot_test_board.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"

using namespace LudoBot::Ludo;
using namespace BotTestBoard;

namespace {

struct Decision {
    ActionType type;
    int id, distance, score;
};

// Takes the board by value, so the caller's copy stays unchanged. A null action becomes id -1, and
// an action that is not a MoveAction, such as leaving jail, reports distance 0.
Decision Decide(GameState state, int die) {
    const ActionPtr action = MoveAI::GetNextMoveAction(state, die, 0);
    if (!action) return {ActionType::PowerUp, -1, 0, 0};
    const auto* move = dynamic_cast<const MoveAction*>(action.get());
    return {action->Type(), action->ActingPiece()->Id, move ? move->Distance() : 0, action->ActingPiece()->MoveScore};
}

// Collects the bot log while it lives.
class LogRecorder {
public:
    LogRecorder()
        : _token(LudoBot::OnLogText().Subscribe([this](const std::string& line) { lines.push_back(line); })) {}
    // The listener holds a bare pointer to this object, so it has to go first; a later log line
    // would otherwise be written to a dead vector. A copy would share the token and end the
    // subscription early.
    ~LogRecorder() { LudoBot::OnLogText().Unsubscribe(_token); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    // Has to stay declared before _token: members are built in this order, and the subscription
    // made for _token writes here.
    std::vector<std::string> lines;

private:
    Event<const std::string&>::Token _token;
};

}  // namespace

TEST(MoveChoice, NothingToMoveWithoutASixFromJail) {
    GameState state = TwoToWin(ALL_IN_JAIL);
    EXPECT_EQ(MoveAI::GetNextMoveAction(state, 3, 0), nullptr);
    EXPECT_FALSE(MoveAI::CalculateBestPieceToMove(state, 3, true, false).has_value());
}

// Integer division drops the remainder, so the totals are 63 + 9 = 72, 12 + 16 = 28 and 500 + 70 +
// 1 = 571.
TEST(MoveChoice, SixWeighsLeavingJailAgainstTheRingWithTheNextRoll) {
    struct {
        Seat yellow;
        Decision expected;
    } cases[] = {
        {{10, 52, 52, 52}, {ActionType::OutOfJail, 1, 0, 63 + 58 / 6}},
        {{0, 52, 52, 52}, {ActionType::Move, 0, 6, 12 + 98 / 6}},
        {{42, 52, 52, 52}, {ActionType::Move, 0, 6, 500 + (312 + 111) / 6 + 1}},
    };
    for (const auto& c : cases) {
        const Decision got = Decide(TwoToWin(c.yellow), 6);
        EXPECT_EQ(got.type, c.expected.type) << c.yellow[0];
        EXPECT_EQ(got.id, c.expected.id) << c.yellow[0];
        EXPECT_EQ(got.distance, c.expected.distance) << c.yellow[0];
        EXPECT_EQ(got.score, c.expected.score) << c.yellow[0];
    }
}

// Results keep the order asked for, 6 before 3. A repeated die value throws and does not produce
// two entries.
TEST(MoveChoice, BestMovePerDieValueInTheAskedOrder) {
    GameState leave = TwoToWin({10, 52, 52, 52});
    const auto scores = MoveAI::CalculateBestMovesForDieValues(leave, std::vector<int>{6, 3}, true, false);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].first, 6);
    EXPECT_EQ(scores[0].second->Id, 1);
    EXPECT_EQ(scores[1].first, 3);
    EXPECT_EQ(scores[1].second->Id, 0);
    EXPECT_EQ(scores[1].second->MoveScore, 34 - 28 + 1);

    GameState ring = TwoToWin({42, 52, 52, 52});
    const auto second = MoveAI::CalculateBestMovesForDieValues(ring, std::vector<int>{6}, true, false);
    EXPECT_EQ(second[0].second->MoveScore, 500 + (312 + 111) / 6 + 1);
    EXPECT_THROW(MoveAI::CalculateBestMovesForDieValues(ring, std::vector<int>{2, 2}, true, false),
                 std::invalid_argument);
}

TEST(MoveChoice, PiecesOnOneCellAreScoredOnce) {
    LogRecorder log;
    const Decision got = Decide(TwoToWin({10, 10, 52, 52}), 3);
    EXPECT_EQ(got.id, 0);
    EXPECT_EQ(got.score, 34 - 28 + 1);
    ASSERT_EQ(log.lines.size(), 4u) << "one candidate, listed before and after sorting, then the decision";
    EXPECT_EQ(log.lines[0], "<font color=\"Yellow\">Die:3 score=7 player Yellow  piece 0 <BR/>\n</font>");
    EXPECT_EQ(log.lines[1], "CalculateBestPieceToMove...");
}

TEST(MoveChoice, EqualScoresGoToTheLowerId) {
    const Decision got = Decide(TwoToWin({3, 7, 52, 52}), 2);
    EXPECT_EQ(got.id, 0);
    EXPECT_EQ(got.score, 5);
}

// All four move by two, so the extra point depends on the cell: 0 and 12 give 4, their neighbours
// 1 and 13 give 5.
TEST(MoveChoice, LeavingAnOpenCellIsWorthOneMore) {
    struct {
        int from, score;
    } cases[] = {{0, 4}, {1, 5}, {12, 4}, {13, 5}};
    for (auto [from, score] : cases) {
        GameState state = TwoToWin({from, 52, 52, 52});
        EXPECT_EQ(MoveAI::CalculateBestPieceToMove(state, 2, true, false)->MoveScore, score) << from;
    }
}

// With the last argument true, a score of 0 means unscored, not poor. On the second board 46 + 3 =
// 49 qualifies and is scored, so piece 1 beats piece 0.
TEST(MoveChoice, KillOrHeavenLeavesOtherMovesUnscored) {
    GameState plain = TwoToWin({10, 20, 52, 52});
    const auto first = MoveAI::CalculateBestPieceToMove(plain, 3, true, true);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Id, 0);
    EXPECT_EQ(first->MoveScore, 0);
    EXPECT_EQ(first->DangerIncrease, 0);

    GameState homePath = TwoToWin({10, 46, 52, 52});
    const auto best = MoveAI::CalculateBestPieceToMove(homePath, 3, true, true);
    EXPECT_EQ(best->Id, 1);
    EXPECT_EQ(best->MoveScore, 501);
}

// By score alone piece 2 (46 to 48, 125501) beats piece 1 (125312). But 49 + 2 = 51 brings the
// second piece home, so GetNextMoveAction has to take piece 1 despite its lower score.
TEST(MoveChoice, AWinningMoveIsNeverPassedUp) {
    GameState state = TwoToWin({51, 49, 46, 52});
    const auto best = MoveAI::CalculateBestPieceToMove(state, 2, true, false);
    EXPECT_EQ(best->Id, 2);
    EXPECT_EQ(best->MoveScore, 125501);

    // Created after the direct call above, so only the lines from Decide are compared.
    LogRecorder log;
    const Decision got = Decide(TwoToWin({51, 49, 46, 52}), 2);
    EXPECT_EQ(got.type, ActionType::Move);
    EXPECT_EQ(got.id, 1);
    EXPECT_EQ(got.distance, 2);
    EXPECT_EQ(got.score, 125312);
    const std::vector<std::string> expected{
        "<font color=\"Yellow\">Die:2 score=125312 player Yellow  piece 1 <BR/>\n</font>",
        "<font color=\"Yellow\">Die:2 score=125501 player Yellow  piece 2 <BR/>\n</font>",
        "CalculateBestPieceToMove...",
        "<font color=\"Yellow\">Die:2 score=125501 player Yellow  piece 2 <BR/>\n</font>",
        "<font color=\"Yellow\">Die:2 score=125312 player Yellow  piece 1 <BR/>\n</font>",
        "<strong>Move decision (score=125312): player Yellow moved piece 1 from position 49 after rolling 2  "
        "</strong><BR/>\n",
    };
    EXPECT_EQ(log.lines, expected);
}

// An even pick between pieces 1 and 2 would pass all twenty rounds only about once in a million
// runs (2 to the power 20).
TEST(MoveChoice, RandomPlayStillTakesTheWin) {
    for (int i = 0; i < 20; ++i) {
        GameState state = TwoToWin({51, 49, 46, 52});
        const ActionPtr action = MoveAI::GetNextMoveAction(state, 2, 101);
        EXPECT_EQ(action->ActingPiece()->Id, 1);
    }
}

// Plants a danger total and a scared green piece that do not belong to this board. The score must
// still be 72, and the caller's state ends with a list that is present but empty.
TEST(BotFacade, NextActionStartsFromEmptyCaches) {
    GameState state = TwoToWin({10, 52, 52, 52});
    state.OverallDanger = 5000;
    PieceList stale;
    stale.push_back(Piece(Domain::Player::Green, 0, 20, 0));
    stale.back().FearScore = 1000;
    state.OverallScaredPieces = stale;
    const ActionPtr action = LudoBot::GetNextAction(state, 6, 0, 0, 0);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Type(), ActionType::OutOfJail);
    EXPECT_EQ(action->ActingPiece()->MoveScore, 63 + 58 / 6);
    EXPECT_EQ(state.OverallDanger, 0);
    EXPECT_TRUE(state.OverallScaredPieces->empty());
}

// The first check also relies on earlier tests having ended their subscriptions.
TEST(BotFacade, LogWrapsColourAndReachesOnlyListeners) {
    EXPECT_FALSE(LudoBot::IsLogging());
    {
        LogRecorder log;
        EXPECT_TRUE(LudoBot::IsLogging());
        LudoBot::WriteLog("seen", "Red");
        LudoBot::WriteLog("plain", "");
        // This call delivers nothing to the listener, so just the two written lines arrive.
        LudoBot::BufferLog("dropped", "Red");
        EXPECT_EQ(log.lines, (std::vector<std::string>{"<font color=\"Red\">seen</font>", "plain"}));
    }
    EXPECT_FALSE(LudoBot::IsLogging());
}
