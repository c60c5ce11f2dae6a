// Rolls, moves, captures and question marks.
#include <gtest/gtest.h>

#include "ludo_table.h"

using namespace ludo_test;

// Home is local position 51 and an overshooting piece stays put: 45 + 6 = 51 arrives, while 46 + 6
// = 52 does not. 47 + 1 = 48 steps from the last ring cell onto the heaven path.
TEST(Moves, HomeNeedsTheExactCount) {
    struct {
        int from, die, to;
    } cases[] = {{45, 6, 51}, {46, 6, 46}, {50, 1, 51}, {50, 2, 50}, {47, 1, 48}};
    for (auto [from, die, to] : cases) {
        Table table;
        // The other three pieces are already home, so the outcome rests on piece 0 alone.
        table.Place(0, {from, HOME, HOME, HOME});
        table.TurnOf(0);
        table.RollAndMove(die, 0);
        EXPECT_EQ(table.Pieces(0)[0], to) << from << " + " << die;
        EXPECT_NE(table.Now(), Status::MOVE_PIECE) << "a seat that cannot move passes";
    }
}

TEST(Moves, APieceTheDieCannotMoveIsNotTaken) {
    Table table;
    // 46 + 6 = 52 overshoots, so a six can move piece 1 on the ring or bring pieces 2 and 3 out of
    // jail, but not piece 0.
    table.Place(0, {46, 10, JAIL, JAIL});
    table.TurnOf(0);
    table.Roll(6);
    EXPECT_EQ(LudoLogic::GetValidMoves(table.State(), 6), (std::vector{1, 2, 3}));
    // An illegal choice changes nothing and keeps the room waiting, so the legal choice after it
    // still counts for the same roll.
    table.Move(0);
    EXPECT_EQ(table.Now(), Status::MOVE_PIECE) << "waits for a legal piece";
    table.Move(2);
    EXPECT_EQ(table.Pieces(0), (std::array{46, 10, 0, JAIL}));
}

TEST(Moves, ASixAlwaysRollsAgainEvenWhenNothingMoves) {
    Table table;
    // No piece can use a six: 46 overshoots and the rest are home.
    table.Place(0, {46, HOME, HOME, HOME});
    table.TurnOf(0);
    for (int roll = 0; roll < 3; ++roll) {
        table.Roll(6);
        // No piece is chosen after the roll; the tick alone has to carry the seat past a move it
        // cannot make.
        table.Tick();
        ASSERT_EQ(table.Now(), Status::ROLL_AGAIN) << "roll " << roll;
        EXPECT_EQ(table.Acting(), 0);
        EXPECT_TRUE(table.State().RepeatTurn);
        EXPECT_EQ(table.State().ActionReason, 0u) << "a pass has no action";
    }
}

TEST(Moves, LeavingJailCapturesNothingOnTheStartCell) {
    Table table;
    // A seat's ring cell is (local position + 12 * seat) % 48, here (36 + 12) % 48 = 0. Green
    // therefore stands exactly where yellow's piece comes out.
    table.Place(1, {36, JAIL, JAIL, JAIL});  // ring cell 0, yellow's start
    table.TurnOf(0);
    table.RollAndMove(6, 3);
    EXPECT_EQ(table.Pieces(0)[3], 0);
    EXPECT_EQ(table.Pieces(1)[0], 36);
    EXPECT_EQ(table.Now(), Status::ROLL_AGAIN);
    // The fields are packed from the low bits up: 6 + (52 << 4) + (3 << 12) = 0x3346, with player
    // 0 adding nothing.
    EXPECT_EQ(table.State().ActionReason, 0x3346u) << "leaving jail: distance 6, position 52, player 0, id 3";
}

TEST(Captures, OnlyWhereTheMoveEndsAndNeverOnStartCellsOrTeamMates) {
    // Yellow's piece 0 moves; green's and red's piece 0 stand at the given local positions.
    struct {
        const char* story;
        GameType type;
        // Positions are local to each seat. In the first case yellow lands on 20 + 3 = 23, where
        // green (11 + 12) and red ((47 + 24) % 48) both stand.
        int from, die, green, red;
        int greenAfter, redAfter;
        // No die here is a six, so an extra roll can come only from a capture.
        bool rollsAgain;
    } cases[] = {
        {"two enemy seats on the cell", GameType::FREE_FOR_ALL_4_TO_WIN, 20, 3, 11, 47, JAIL, JAIL, true},
        {"a team mate is spared", GameType::TWO_TEAMS_4_TO_WIN, 20, 3, 11, 47, JAIL, 47, true},
        {"passed over, not hit", GameType::FREE_FOR_ALL_4_TO_WIN, 20, 3, 10, 46, 10, 46, false},
        {"a start cell is safe", GameType::FREE_FOR_ALL_4_TO_WIN, 20, 4, 12, 0, 12, 0, false},
        {"the heaven path is off the ring", GameType::FREE_FOR_ALL_4_TO_WIN, 46, 3, 37, 25, 37, 25, false},
    };
    // In the start cell case all three meet on ring cell 24, red's start. In the last one yellow
    // reaches local 49 while green and red stand on ring cell 1, which is 49 % 48: they would be
    // hit if the heaven path were wrapped back onto the ring.
    for (const auto& c : cases) {
        Table table(FOUR_PERSONS, c.type);
        table.Place(0, {c.from, JAIL, JAIL, JAIL});
        table.Place(1, {c.green, JAIL, JAIL, JAIL});
        table.Place(2, {c.red, JAIL, JAIL, JAIL});
        table.TurnOf(0);
        table.RollAndMove(c.die, 0);
        EXPECT_EQ(table.Pieces(0)[0], c.from + c.die) << c.story;
        EXPECT_EQ(table.Pieces(1)[0], c.greenAfter) << c.story;
        EXPECT_EQ(table.Pieces(2)[0], c.redAfter) << c.story;
        EXPECT_EQ(table.Now() == Status::ROLL_AGAIN, c.rollsAgain) << c.story;
    }
}

TEST(QuestionMarks, TheHeavenPathHoldsNone) {
    Table table;
    table.Place(0, {46, JAIL, JAIL, JAIL});
    // The mark lies on ring cell 1, the cell that 46 + 3 = 49 would wrap to. The fourth entry
    // keeps the board from being bare, so the roll puts out no new marks.
    table.State().QuestionMarks = {1, NO_MARK, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    table.RollAndMove(3, 0);
    EXPECT_EQ(table.Pieces(0)[0], 49);
    EXPECT_EQ(table.State().QuestionMarks[0], 1);
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 0);
    EXPECT_EQ(table.Acting(), 1);
}

TEST(QuestionMarks, ACaptureThatCollectsWithoutASixEarnsNoExtraRoll) {
    Table table;
    table.Place(0, {20, JAIL, JAIL, JAIL});
    // Green's piece and the mark share the cell yellow reaches with 20 + 3, so one move both
    // captures and collects.
    table.Place(1, {11, JAIL, JAIL, JAIL});  // ring cell 23
    table.State().QuestionMarks = {NO_MARK, 23, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    const auto counter = table.State().Counter;
    table.RollAndMove(3, 0);
    // A capture alone would roll again, but collecting opens the buying instead, and the next
    // lines show that the extra roll is not made up afterwards.
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP);
    EXPECT_EQ(table.Pieces(1)[0], JAIL);
    EXPECT_EQ(table.State().QuestionMarks[1], NO_MARK);
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 1);
    EXPECT_EQ(table.State().Counter, counter + 3);

    // Declining does not move the turn by itself; the tick after it does, and that adds the fourth
    // step to the counter.
    EXPECT_TRUE(table.logic.BuyPowerUp(0, LudoLogic::DO_NOT_BUY));
    table.Tick();
    EXPECT_EQ(table.Acting(), 1);
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 1) << "what is not spent stays owed";
    EXPECT_EQ(table.State().Counter, counter + 4);
}

TEST(QuestionMarks, TheLastPurchaseAfterASixRollsAgain) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_4_TO_WIN, LudoLogicConfiguration::RULE_POWERUP_FIREBALL);
    table.Place(1, {4, JAIL, JAIL, JAIL});
    table.State().QuestionMarks = {NO_MARK, 22, NO_MARK, PARKED_MARK};
    table.TurnOf(1);
    table.RollAndMove(6, 0);  // 4 + 6 = 10, ring cell 22
    ASSERT_EQ(table.Now(), Status::BUYING_POWERUP);
    // Read after buying has opened, so the single step expected below belongs to the closing
    // purchase.
    const auto counter = table.State().Counter;
    EXPECT_TRUE(table.logic.BuyPowerUp(1, static_cast<int>(Domain::PowerUp::Fireball)));
    // No tick is needed: spending the last purchase owed ends the buying at once, and the six that
    // led here still earns its roll.
    EXPECT_EQ(table.Now(), Status::ROLL_AGAIN);
    EXPECT_EQ(table.Acting(), 1);
    EXPECT_EQ(table.State().Counter, counter + 1);
    EXPECT_EQ(table.CountHeld(1, Domain::PowerUp::Fireball), 1);
}

TEST(QuestionMarks, ASeatIsOwedFourPurchasesAtMost) {
    Table table;
    table.Place(0, {20, JAIL, JAIL, JAIL});
    table.State().QuestionMarks = {NO_MARK, 23, NO_MARK, PARKED_MARK};
    // Yellow already stands at the limit, so the mark it lands on at 23 must leave the number at 4
    // and log the refusal.
    table.State().AllowBuyPowerUp[0] = 4;
    table.TurnOf(0);
    table.RollAndMove(3, 0);
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 4);
    EXPECT_TRUE(table.Logged("Player 0 can not buy more than 4 power-ups."));
}

TEST(QuestionMarks, ReplenishOnlyWhenTheBoardIsBareAndNobodyIsArmed) {
    using P = Domain::PowerUp;
    struct {
        const char* story;
        std::array<std::uint8_t, 4> marks;
        std::array<std::uint8_t, 4> owed;
        // Empty braces fill both slots with the enum's zero value. The power-ups of all seats are
        // counted together: one important one still allows new marks, two prevent them, whether in
        // one seat or spread over two.
        std::array<P, 2> greenSlots, redSlots;
        bool replenished;
    } cases[] = {
        {"bare board", {NO_MARK, NO_MARK, NO_MARK, NO_MARK}, {}, {}, {}, true},
        {"one important power-up", {NO_MARK, NO_MARK, NO_MARK, NO_MARK}, {}, {P::Fireball}, {}, true},
        {"skips and vips do not count",
         {NO_MARK, NO_MARK, NO_MARK, NO_MARK},
         {},
         {P::SkipMove, P::VipOption},
         {P::SkipMove},
         true},
        {"a mark still on the board", {NO_MARK, NO_MARK, 30, NO_MARK}, {}, {}, {}, false},
        {"a purchase still owed", {NO_MARK, NO_MARK, NO_MARK, NO_MARK}, {0, 0, 0, 1}, {}, {}, false},
        {"two in one seat", {NO_MARK, NO_MARK, NO_MARK, NO_MARK}, {}, {P::Teleport, P::Kamikaze}, {}, false},
        {"two over two seats", {NO_MARK, NO_MARK, NO_MARK, NO_MARK}, {}, {P::DieNumber}, {P::AllOnBoard}, false},
    };
    for (const auto& c : cases) {
        Table table({Kind::CONNECTED, Kind::CONNECTED, Kind::CONNECTED, Kind::EMPTY});
        table.State().QuestionMarks = c.marks;
        table.State().AllowBuyPowerUp = c.owed;
        for (int j = 0; j < 2; ++j) {
            table.State().Slot(1, j) = static_cast<int>(c.greenSlots[static_cast<std::size_t>(j)]);
            table.State().Slot(2, j) = static_cast<int>(c.redSlots[static_cast<std::size_t>(j)]);
        }
        table.TurnOf(0);
        // New marks are put out as part of the first roll of a turn, so the roll has to come
        // before the marks are read.
        table.Roll(2);
        const auto& marks = table.State().QuestionMarks;
        if (!c.replenished) {
            EXPECT_EQ(marks, c.marks) << c.story;
            continue;
        }
        for (int seat = 0; seat < 3; ++seat) {
            const int mark = marks[static_cast<std::size_t>(seat)];
            // A seat's mark falls within its own twelve cells but not on its start cell: seat 1
            // gets 13 to 23, never 12.
            EXPECT_TRUE(mark > 12 * seat && mark < 12 * seat + 12) << c.story << ": seat " << seat << " at " << mark;
        }
        EXPECT_EQ(marks[3], NO_MARK) << c.story << ": an empty seat gets none";
    }
}

TEST(QuestionMarks, ARollAgainNeverReplenishes) {
    Table table;
    table.Place(0, {10, JAIL, JAIL, JAIL});
    // The parked mark stops the first roll from replenishing, so the board can be made bare later,
    // between the six and the extra roll.
    table.State().QuestionMarks = {NO_MARK, NO_MARK, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    table.RollAndMove(6, 0);
    ASSERT_EQ(table.Now(), Status::ROLL_AGAIN);
    table.State().QuestionMarks[3] = NO_MARK;
    table.Roll(2);
    EXPECT_EQ(table.Now(), Status::MOVE_PIECE);
    EXPECT_EQ(table.State().QuestionMarks, (std::array<std::uint8_t, 4>{NO_MARK, NO_MARK, NO_MARK, NO_MARK}));
}

TEST(QuestionMarks, AnExtraRollDoesNotOutliveTheSeatThatEarnedIt) {
    // Yellow collects with a six and leaves while buying; green then collects with a three.
    Table table;
    table.Place(0, {4, JAIL, JAIL, JAIL});
    table.Place(1, {5, JAIL, JAIL, JAIL});
    table.State().QuestionMarks = {10, 20, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    table.RollAndMove(6, 0);
    ASSERT_EQ(table.Now(), Status::BUYING_POWERUP);
    // Yellow leaves with the extra roll from its six still unclaimed.
    table.logic.DetachPlayer(0);
    ASSERT_EQ(table.Acting(), 1);

    table.RollAndMove(3, 0);  // 5 + 3 = 8, ring cell 20
    ASSERT_EQ(table.Now(), Status::BUYING_POWERUP);
    // Green's three earns nothing extra. If yellow's claim had survived, this purchase would give
    // green a roll instead of passing the turn to seat 2.
    table.logic.BuyPowerUp(1, static_cast<int>(Domain::PowerUp::Experience));
    EXPECT_EQ(table.Acting(), 2);
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION);
}

TEST(QuestionMarks, ResetDropsAPendingExtraRoll) {
    Table table;
    table.Place(0, {4, JAIL, JAIL, JAIL});
    table.State().QuestionMarks = {10, NO_MARK, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    table.RollAndMove(6, 0);
    ASSERT_EQ(table.Now(), Status::BUYING_POWERUP);
    // Reset comes while the six's extra roll is waiting for the buying to end.
    table.logic.Reset();

    table.Place(0, {20, JAIL, JAIL, JAIL});
    table.State().QuestionMarks = {NO_MARK, 23, NO_MARK, PARKED_MARK};
    table.TurnOf(0);
    table.RollAndMove(3, 0);
    ASSERT_EQ(table.Now(), Status::BUYING_POWERUP);
    // The second game collects with a three, so a claim left over from before the reset would show
    // as seat 0 keeping the turn.
    table.logic.BuyPowerUp(0, static_cast<int>(Domain::PowerUp::Experience));
    EXPECT_EQ(table.Acting(), 1);
}

TEST(Moves, ARecordedMoveTheBoardCannotTakePassesTheTurn) {
    // A replayed seat whose recorded move does not fit the board: the piece stays and the turn goes on.
    const MoveAction overshoot(Piece(Domain::Player::Yellow, 0, 46, 0), 6);
    // The record has piece 1 on cell 20, but in its case below that piece is in jail.
    const MoveAction moveFromJail(Piece(Domain::Player::Yellow, 1, 20, 0), 6);
    const OutOfJailAction leaveFromTheRing(Piece(Domain::Player::Yellow, 0, JAIL, 0));
    struct {
        const char* story;
        std::array<int, 4> pieces;
        const ILudoAction* recorded;
    } cases[] = {
        {"past home", {46, JAIL, JAIL, JAIL}, &overshoot},
        {"a jailed piece walked as if on the ring", {10, JAIL, JAIL, JAIL}, &moveFromJail},
        {"a ring piece sent back to its start", {10, JAIL, JAIL, JAIL}, &leaveFromTheRing},
    };
    for (const auto& c : cases) {
        Table table;
        auto config = table.logic.GetConfiguration();
        config.DebugPlayFromRecordedState = true;
        table.logic.SetConfig(config);
        std::uint32_t code = 0;
        ASSERT_TRUE(LudoLogic::SerializeAction(c.recorded, 0, code));
        // The callback hands out one entry a request, in this order. Only two are stocked, and
        // front() on an empty vector is undefined, so one Roll and one Tick must not ask for a
        // third.
        std::vector<std::uint32_t> decisions{0, code};  // the roll, then the move
        table.logic.DebugGetNextDecision = [&decisions] {
            const auto next = decisions.front();
            decisions.erase(decisions.begin());
            return next;
        };
        table.Place(0, c.pieces);
        table.TurnOf(0);
        table.Roll(6);
        table.Tick();
        EXPECT_EQ(table.Pieces(0), c.pieces) << c.story;
        EXPECT_EQ(table.State().ActionReason, 0u) << c.story;
        EXPECT_EQ(table.Now(), Status::ROLL_AGAIN) << c.story << ": a six still rolls again";
        // Searched through the whole log, because other lines may follow the error.
        EXPECT_TRUE(std::any_of(table.log.begin(), table.log.end(), [](const std::string& line) {
            return line.starts_with("ERROR: illegal move action");
        })) << c.story;
    }
}
