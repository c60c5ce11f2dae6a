// The room's life, its seats and the flow of turns.
#include <gtest/gtest.h>

#include "ludo_table.h"

using namespace ludo_test;

namespace {

// Indexed by seat number, so the only person sits at seat 2; a start that simply defaulted to seat
// 0 would show up.
constexpr std::array<Kind, 4> ONLY_SEAT_2{Kind::EMPTY, Kind::EMPTY, Kind::CONNECTED, Kind::EMPTY};

}  // namespace

// With nobody seated, neither preparing, starting nor a tick may leave IDLE or touch Counter. The
// status is checked after each call, so a failure shows which step opened the room.
TEST(Room, WithNoSeatTakenStaysIdle) {
    LudoLogic logic(Config({}, GameType::FREE_FOR_ALL_2_TO_WIN, 0));
    logic.PrepareForStartingNewGame();
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::IDLE);
    logic.StartGame();
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::IDLE);
    logic.processNewSecond();
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::IDLE);
    EXPECT_EQ(logic.GameState().Counter, 0);
}

// Runs the start sequence in order: preparing gives GAME_STARTING, then StartGame and one tick
// give the first fresh turn with Counter at 1. Seats 1 and 3 are empty, so one run shows what
// set-up does to taken and to free seats.
TEST(Room, SetUpJailsThePiecesAndGrantsWhatTheRulesAllow) {
    const auto rules = LudoLogicConfiguration::RULE_POWERUP_VIP | LudoLogicConfiguration::RULE_POWERUP_SKIP;
    LudoLogic logic(
        Config({Kind::CONNECTED, Kind::EMPTY, Kind::ARMY_BOT, Kind::EMPTY}, GameType::TWO_TEAMS_2_TO_WIN, rules), 3);
    logic.PrepareForStartingNewGame();
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::GAME_STARTING);
    logic.StartGame();
    logic.processNewSecond();

    const auto& state = logic.GameState();
    EXPECT_EQ(state.RoomStatus, Status::FRESH_TURN_DECISION);
    EXPECT_EQ(state.Counter, 1);
    EXPECT_TRUE(state.FreshTurn);
    // Either taken seat may begin, so the test does not depend on what seed 3 draws.
    EXPECT_TRUE(state.ActingPlayer == 0 || state.ActingPlayer == 2);
    EXPECT_EQ(state.GameType, GameType::TWO_TEAMS_2_TO_WIN);
    for (int seat : {0, 2}) {
        for (int id = 0; id < 4; ++id) EXPECT_EQ(state.Position(seat, id), JAIL);
        EXPECT_EQ(state.Slot(seat, 0), static_cast<int>(Domain::PowerUp::VipOption));
        // Slot order matters: the VIP option takes slot 0, the three skips fill 1 to 3, and slot 4
        // is still free.
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(state.Slot(seat, j), static_cast<int>(Domain::PowerUp::SkipMove));
        EXPECT_EQ(state.Slot(seat, 4), 0);
        // A mark lies strictly inside its seat's own stretch of twelve cells: 1 to 11 for seat 0,
        // 25 to 35 for seat 2. The first cell, 12 * seat, is ruled out.
        const int mark = state.QuestionMarks[static_cast<std::size_t>(seat)];
        EXPECT_GT(mark, 12 * seat);
        EXPECT_LT(mark, 12 * seat + 12) << "seat " << seat;
    }
    for (int seat : {1, 3}) {
        for (int id = 0; id < 4; ++id) EXPECT_EQ(state.Position(seat, id), OUT);
        EXPECT_EQ(state.QuestionMarks[static_cast<std::size_t>(seat)], NO_MARK);
        EXPECT_EQ(state.Slot(seat, 0), 0);
    }
}

// Seat 2 must begin under all eight seeds, as no other seat is taken. With nobody to pass to, the
// game ends and the seat stays the acting one, though no piece of its has left jail.
TEST(Room, ASingleSeatStartsAndWinsWhenItsTurnWouldPass) {
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        LudoLogic logic(Config(ONLY_SEAT_2, GameType::FREE_FOR_ALL_2_TO_WIN, 0), seed);
        logic.PrepareForStartingNewGame();
        logic.StartGame();
        logic.processNewSecond();
        // Stops the test here on failure, because the roll below is made for seat 2 and would be
        // refused if another seat were acting.
        ASSERT_EQ(logic.GameState().ActingPlayer, 2) << "seed " << seed;

        logic.AddDiceToDebugList(0);  // a one: every piece is in jail, so the move step passes
        ASSERT_TRUE(logic.ProcessPlayerDecision(2, Decision::ROLL_DIE, PieceChoice::NONE, 0));
        // The first tick follows the roll; the second makes the pass, which here ends the game.
        logic.processNewSecond();
        logic.processNewSecond();
        EXPECT_EQ(logic.CurrentRoomStatus(), Status::GAME_OVER);
        EXPECT_EQ(logic.GameState().ActingPlayer, 2);
    }
}

// The result of ProcessPlayerDecision says whether a decision was taken, not whether it had an
// effect. Acceptance depends on the seat, on the room's status and, for a move, on a piece being
// named.
TEST(Decisions, OnlyTheActingSeatDecidesAndOnlyWhatTheStatusTakes) {
    Table table;
    table.TurnOf(1);
    EXPECT_FALSE(table.logic.ProcessPlayerDecision(0, Decision::ROLL_DIE, PieceChoice::NONE, 0));

    const auto counter = table.State().Counter;
    EXPECT_TRUE(table.Decide(Decision::MOVE, PieceChoice::MOVE_PIECE_A)) << "taken, but a fresh turn ignores it";
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);
    EXPECT_EQ(table.State().Counter, counter);

    // A six lets a jailed piece out, so naming piece A is a real move. The calls below run without
    // a tick between them, so each one meets the same MOVE_PIECE state.
    table.Roll(6);
    ASSERT_EQ(table.Now(), Status::MOVE_PIECE);
    EXPECT_FALSE(table.logic.ProcessPlayerDecision(1, Decision::MOVE, PieceChoice::NONE, 0));
    EXPECT_FALSE(table.logic.ProcessPlayerDecision(1, Decision::ROLL_DIE, PieceChoice::NONE, 0));
    EXPECT_FALSE(table.logic.ProcessPlayerDecision(2, Decision::MOVE, PieceChoice::MOVE_PIECE_A, 0));
    EXPECT_TRUE(table.logic.ProcessPlayerDecision(1, Decision::MOVE, PieceChoice::MOVE_PIECE_A, 0));
}

// Counter rises by two across the decision and the tick inside Roll. A four frees no jailed piece,
// yet the room still stops in MOVE_PIECE, because the pass waits for another tick.
TEST(Turns, AFreshTurnRollCountsTwiceAndWaitsForTheMove) {
    Table table;
    table.TurnOf(0);
    // Any nonzero value would do; it makes the clearing by the roll visible.
    table.State().ActionReason = 0x1234;
    const auto counter = table.State().Counter;
    table.Roll(4);
    EXPECT_EQ(table.Now(), Status::MOVE_PIECE);
    EXPECT_EQ(table.State().Counter, counter + 2);
    EXPECT_FALSE(table.State().FreshTurn);
    EXPECT_EQ(table.State().ActionReason, 0u);
    // The face comes back as 4, although Roll queued it as the zero-based 3.
    EXPECT_EQ(table.logic.GetActingPlayerDieNumber(), 4);
}

// Piece 0 goes from 10 to 16 on the six, which earns the same seat another roll, then to 18 on the
// two. The roll clears RepeatTurn, so the flag cannot carry over to seat 1.
TEST(Turns, AnExtraRollEndsWithTheTurnOfTheSeatThatEarnedIt) {
    Table table;
    table.Place(0, {10, JAIL, JAIL, JAIL});
    table.TurnOf(0);
    table.RollAndMove(6, 0);
    ASSERT_EQ(table.Now(), Status::ROLL_AGAIN);
    EXPECT_TRUE(table.State().RepeatTurn);
    EXPECT_EQ(table.Acting(), 0);

    table.Roll(2);
    EXPECT_FALSE(table.State().RepeatTurn) << "cleared by the roll";
    table.Move(0);
    EXPECT_EQ(table.Pieces(0)[0], 18);
    EXPECT_EQ(table.Acting(), 1);
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);
    EXPECT_TRUE(table.State().FreshTurn);
    EXPECT_FALSE(table.State().RepeatTurn);
}

// From seat 0 the turn has to step over seat 1, empty, and seat 2, abandoned.
TEST(Turns, EmptySeatsAreSkipped) {
    Table table({Kind::CONNECTED, Kind::EMPTY, Kind::ABANDONED, Kind::CONNECTED});
    table.TurnOf(0);
    table.Roll(1);
    table.Tick();  // nothing can move
    EXPECT_EQ(table.Acting(), 3);
}

// Piece 1 goes from 49 to 51, home, as the second piece there, which is enough in this game type.
// The turn is not handed on, so ActingPlayer still names the winner.
TEST(Turns, TheSeatWithTwoPiecesHomeWinsWhenItsTurnWouldPass) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_2_TO_WIN);
    table.Place(2, {HOME, 49, JAIL, JAIL});
    table.TurnOf(2);
    table.RollAndMove(2, 1);
    EXPECT_EQ(table.Now(), Status::GAME_OVER);
    EXPECT_EQ(table.Acting(), 2);
    EXPECT_TRUE(table.Logged("GAMEOVER winner player = 2"));
}

// 45 + 6 = 51, so one six both wins and would earn a roll. The win has to be settled first, or the
// room would stand in ROLL_AGAIN with the game already decided.
TEST(Turns, WinningWithASixEndsTheGameBeforeTheExtraRoll) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_2_TO_WIN);
    table.Place(1, {HOME, 45, JAIL, JAIL});
    table.TurnOf(1);
    table.RollAndMove(6, 1);
    EXPECT_EQ(table.Now(), Status::GAME_OVER);
    EXPECT_EQ(table.Acting(), 1);
}

// AttachPlayer returns the seat index, or -1 when it refuses. Each accepted seat raises Counter by
// one, even the hot-swapped one that leaves the room idle.
TEST(Seats, AttachingBeforeTheGame) {
    LudoLogic logic(Config({}, GameType::FREE_FOR_ALL_2_TO_WIN, 0));
    EXPECT_EQ(logic.AttachPlayer(Kind::HOT_SWAPPED, 1), 1);
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::IDLE) << "a hot-swapped seat does not open the room";
    EXPECT_EQ(logic.GameState().Counter, 1);

    EXPECT_EQ(logic.AttachPlayer(Kind::CONNECTED, 3), 3);
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::WAITING_FOR_PLAYERS);
    EXPECT_EQ(logic.GetPlayerType(3), Kind::CONNECTED);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(logic.GameState().Position(3, id), JAIL);
    EXPECT_EQ(logic.GameState().Counter, 2);

    // Seat 1 is already held by the hot-swapped player. Seat 0 is free, so there it is the kind
    // that is refused, and 4 and -1 lie just outside the seats 0 to 3.
    const struct {
        Kind kind;
        int index;
    } refused[] = {
        {Kind::TIMEOUT_BOT, 1}, {Kind::EMPTY, 0}, {Kind::ABANDONED, 0}, {Kind::CONNECTED, 4}, {Kind::CONNECTED, -1}};
    for (const auto& [kind, index] : refused) EXPECT_EQ(logic.AttachPlayer(kind, index), -1) << PlayerTypeName(kind);
    EXPECT_EQ(logic.GameState().Counter, 2);
    EXPECT_EQ(logic.GetPlayerType(1), Kind::HOT_SWAPPED);
}

// Before a game the seat left behind becomes EMPTY, not ABANDONED as during play. The room keeps
// waiting while seat 1 is taken and turns idle when the last player goes.
TEST(Seats, DetachingBeforeTheGameEmptiesTheSeat) {
    LudoLogic logic(Config({}, GameType::FREE_FOR_ALL_2_TO_WIN, 0));
    EXPECT_FALSE(logic.DetachPlayer(0)) << "an idle room has nobody to detach";
    logic.AttachPlayer(Kind::CONNECTED, 0);
    logic.AttachPlayer(Kind::CONNECTED, 1);
    EXPECT_TRUE(logic.DetachPlayer(0));
    EXPECT_EQ(logic.GetPlayerType(0), Kind::EMPTY);
    EXPECT_EQ(logic.GameState().Position(0, 0), OUT);
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::WAITING_FOR_PLAYERS);
    EXPECT_TRUE(logic.DetachPlayer(1));
    EXPECT_EQ(logic.CurrentRoomStatus(), Status::IDLE);
}

// A person on seat 1 and a bot on seat 2 remain, so the game goes on. Leaving and the change of
// turn together raise Counter by one, not two.
TEST(Seats, DetachingTheActingSeatPassesTheTurn) {
    Table table({Kind::CONNECTED, Kind::CONNECTED, Kind::ARMY_BOT, Kind::EMPTY});
    table.Give(0, {Domain::PowerUp::SkipMove});
    table.TurnOf(0);
    const auto counter = table.State().Counter;
    EXPECT_TRUE(table.logic.DetachPlayer(0));
    EXPECT_EQ(table.logic.GetPlayerType(0), Kind::ABANDONED);
    EXPECT_EQ(table.Pieces(0), (std::array{OUT, OUT, OUT, OUT}));
    EXPECT_EQ(table.CountHeld(0, Domain::PowerUp::SkipMove), 0);
    EXPECT_EQ(table.Acting(), 1);
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);
    EXPECT_EQ(table.State().Counter, counter + 1);
}

TEST(Seats, TheLastPersonLeftWins) {
    Table table({Kind::CONNECTED, Kind::EMPTY, Kind::CONNECTED, Kind::EMPTY});
    table.TurnOf(0);
    EXPECT_TRUE(table.logic.DetachPlayer(0));
    EXPECT_EQ(table.Now(), Status::GAME_OVER);
    EXPECT_EQ(table.Acting(), 2);

    const auto counter = table.State().Counter;
    // Once the game is over, false does not mean that nothing happened: the seat is emptied, but
    // Counter stays as it was.
    EXPECT_FALSE(table.logic.DetachPlayer(2));
    EXPECT_EQ(table.State().Counter, counter);
    EXPECT_EQ(table.logic.GetPlayerType(2), Kind::EMPTY);
}

// With bots still seated, the last person's leaving suspends the game and gives no win.
TEST(Seats, ARoomOfBotsWaitsForAPersonAndResumes) {
    Table table({Kind::CONNECTED, Kind::ARMY_BOT, Kind::ARMY_BOT, Kind::EMPTY});
    table.TurnOf(1);
    // Set by hand to differ from a fresh turn, so the last check proves that the interrupted
    // status is restored and no new turn begun.
    table.State().RoomStatus = Status::MOVE_PIECE;
    EXPECT_TRUE(table.logic.DetachPlayer(0));
    EXPECT_EQ(table.Now(), Status::INSUFICIENT_PLAYERS);
    table.Tick();
    EXPECT_EQ(table.Now(), Status::INSUFICIENT_PLAYERS) << "the bots do not play alone";

    EXPECT_EQ(table.logic.AttachPlayer(Kind::TIMEOUT_BOT, 3), 3);
    EXPECT_EQ(table.Now(), Status::INSUFICIENT_PLAYERS) << "a time-out bot does not bring the room back";
    EXPECT_EQ(table.logic.AttachPlayer(Kind::CONNECTED, 0), 0);
    EXPECT_EQ(table.Now(), Status::MOVE_PIECE);
}

// Every value checked below is first made different from its reset state where the fixture has not
// done so already. Counter is the exception: it carries on into the next game.
TEST(Seats, ResetPreparesTheNextGame) {
    Table table({Kind::CONNECTED, Kind::CONNECTED, Kind::ABANDONED, Kind::EMPTY});
    table.Place(0, {3, HOME, JAIL, 20});
    table.Give(1, {Domain::PowerUp::Fireball});
    table.State().AllowBuyPowerUp = {1, 2, 0, 0};
    table.State().DieValue = {3, 4, 0, 0};
    const auto counter = table.State().Counter;
    table.logic.Reset();

    const auto& state = table.State();
    EXPECT_EQ(table.logic.GetPlayerType(2), Kind::EMPTY);
    EXPECT_EQ(table.Pieces(0), (std::array{JAIL, JAIL, JAIL, JAIL}));
    EXPECT_EQ(table.Pieces(2), (std::array{OUT, OUT, OUT, OUT}));
    EXPECT_EQ(state.Slot(1, 0), 0);
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(state.QuestionMarks[s], NO_MARK);
        // Seats 2 and 3 held 0 here, so Reset writes the value for every seat, not just for those
        // that had rolled.
        EXPECT_EQ(state.DieValue[s], 5);
        EXPECT_EQ(state.AllowBuyPowerUp[s], 0);
    }
    EXPECT_EQ(state.RoomStatus, Status::WAITING_FOR_PLAYERS);
    EXPECT_EQ(state.Counter, counter);
}

// SetPause does not change the status itself; the next tick does, both into the break and out of
// it.
TEST(Pause, HoldsTheRoomOnlyBetweenDecisions) {
    Table table;
    table.TurnOf(0);
    table.logic.SetPause(true);
    table.Tick();
    EXPECT_EQ(table.Now(), Status::BREAK_TIME);
    EXPECT_FALSE(table.logic.ProcessPlayerDecision(0, Decision::ROLL_DIE, PieceChoice::NONE, 0));
    table.Tick();
    EXPECT_EQ(table.Now(), Status::BREAK_TIME);

    table.logic.SetPause(false);
    table.Tick();
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);

    // The room is still in its fresh turn here, so the roll is accepted, and the tick that follows
    // inside Decide does not start the break.
    table.logic.SetPause(true);
    table.logic.AddDiceToDebugList(2);
    ASSERT_TRUE(table.Decide(Decision::ROLL_DIE));
    EXPECT_EQ(table.Now(), Status::MOVE_PIECE) << "a decision made in the same tick wins over the pause";
}
