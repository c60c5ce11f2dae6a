// The weighted piece chooser and its cell helpers.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "rules/bots/shared_smart_bot.h"
#include "rules/bots/smart_bot_decision.h"
#include "rules/bots/smart_bot_game_utils.h"

using LudoBot::SmartBot::ChosenReason;
using LudoBot::SmartBot::GameUtils;
using LudoBot::SmartBot::SeatPositions;
using LudoBot::SmartBot::SmartBotDecision;

namespace {

using Pieces = std::array<std::uint8_t, 16>;
// In this suite position 52 means jailed and 51 means home, while ring positions run from 0 to 47,
// counted from the seat's own start.
constexpr std::uint8_t JAIL = 52;
constexpr std::uint8_t HOME = 51;
constexpr int TWO_TO_WIN = 2;
constexpr int FOUR_TO_WIN = 4;
constexpr int HARD = 2;

// Every piece in jail, then the listed (seat, piece, local position) placed.
struct Placement {
    int seat, piece;
    std::uint8_t at;
};
// Starting from an all-jail board means a test lists only the pieces that matter, and an empty
// list gives a board with everybody jailed. Seat and piece must both be 0 to 3 because the index
// is not checked. If a piece is listed twice, the later placement wins.
Pieces Board(std::initializer_list<Placement> placements) {
    Pieces pieces;
    pieces.fill(JAIL);
    for (auto [seat, piece, at] : placements) pieces[static_cast<std::size_t>(4 * seat + piece)] = at;
    return pieces;
}

// Regroups the flat array into the per-seat form that IsEnemyNearBase takes. Flat index 6, for
// example, becomes seat 1, piece 2.
SeatPositions BySeat(const Pieces& pieces) {
    SeatPositions positions{};
    for (std::size_t i = 0; i < 16; ++i) positions[i / 4][i % 4] = pieces[i];
    return positions;
}

}  // namespace

TEST(SmartBotCells, SharedIndexesAndQuarters) {
    // Each seat's start lies 12 cells after the previous one on a ring of 48, so seat 2 at local
    // 30 gives 30 + 24 = 54, which wraps to 6.
    EXPECT_EQ(GameUtils::getGlobalTablePos(2, 30), 6);
    EXPECT_EQ(GameUtils::getInvGlobalTablePos(2, 6), 30);
    EXPECT_EQ(GameUtils::getGlobalTablePos(1, 49), 49) << "off the ring a position passes unchanged";
    EXPECT_EQ(GameUtils::getGlobalTablePos(7, 1), 37) << "a seat above 3 counts as 3";
    for (std::uint8_t seat = 0; seat < 4; ++seat) {
        for (std::uint8_t p = 0; p < 48; ++p) {
            // The round trip has to survive the wrap as well: seat 3 at local 47 maps to shared
            // 35, and 35 - 36 + 48 brings back 47.
            EXPECT_EQ(GameUtils::getInvGlobalTablePos(seat, GameUtils::getGlobalTablePos(seat, p)), p)
                << "seat " << int{seat} << " position " << int{p};
        }
    }
    // The pairs sit on the edges of the 12-cell quarters, and 255 is the answer for an index off
    // the ring.
    struct {
        std::uint8_t index, quarter;
    } quarters[] = {{0, 0}, {11, 0}, {12, 1}, {35, 2}, {47, 3}, {48, 255}, {52, 255}};
    for (auto [index, quarter] : quarters) EXPECT_EQ(GameUtils::getSegment(index), quarter) << int{index};
}

TEST(SmartBotCells, WhatCanMove) {
    struct {
        std::uint8_t position, die;
        bool jailAllowed, movable;
    } cases[] = {
        {45, 6, false, true},  // exactly home
        {46, 6, false, false}, {52, 6, true, true}, {52, 6, false, false}, {52, 5, true, false}, {53, 1, true, false},
    };
    // A move may reach 51 but not pass it, so 45 + 6 is allowed and 46 + 6 is not. A jailed piece
    // needs both a six and the jail flag.
    for (auto [position, die, jailAllowed, movable] : cases) {
        EXPECT_EQ(GameUtils::CanBeMoved(position, die, jailAllowed), movable)
            << int{position} << " + " << int{die} << (jailAllowed ? " jail allowed" : "");
    }
    // The same limit holds here: 40 + 11 lands exactly on 51, while 41 + 11 overshoots.
    EXPECT_TRUE(GameUtils::CanBeTeleported(40, 11));
    EXPECT_FALSE(GameUtils::CanBeTeleported(41, 11));
    EXPECT_TRUE(GameUtils::isHeavenPathCell(51));
    EXPECT_FALSE(GameUtils::IsOnBoard(51));
    EXPECT_EQ(GameUtils::GetDieNumberFromState(29), 6);
}

TEST(SmartBotAct, SixWithEveryPieceJailedAnswersTheFirstAtOnce) {
    SmartBotDecision bot;
    // Only seats 1 and 3 have a piece out, so seats 0 and 2 both meet the all-jailed case.
    const Pieces pieces = Board({{1, 0, 3}, {3, 2, 40}});
    for (int seat : {0, 2}) {
        EXPECT_EQ(bot.Act(seat, 6, pieces, TWO_TO_WIN, HARD, true), 0);
        EXPECT_EQ(bot.chosen_reason[0], ChosenReason::ALL_IN_JAIL);
        EXPECT_EQ(bot.chosen_reason[1], ChosenReason::DEFAULT) << "nothing else was weighed";
    }
}

TEST(SmartBotAct, EasyTakesTheFirstPieceThatCanMove) {
    SmartBotDecision bot;
    // Piece 0 is jailed and piece 1 home; piece 3 could capture, which the hard chooser takes.
    const Pieces pieces = Board({{0, 1, HOME}, {0, 2, 30}, {0, 3, 10}, {1, 0, 1}});
    EXPECT_EQ(bot.Act(0, 3, pieces, TWO_TO_WIN, SmartBotDecision::PLAYER_TYPE_CPU_EASY, true), 2);
    // Piece 3 moves from 10 to 13, where green's piece at local 1 stands (1 + 12 = 13).
    EXPECT_EQ(bot.Act(0, 3, pieces, TWO_TO_WIN, HARD, true), 3);
}

TEST(SmartBotAct, CaptureBeatsEverythingButACertainChoice) {
    SmartBotDecision bot;
    // Yellow's piece 0 at 10 captures green's piece at shared 13 with a three.
    struct {
        const char* story;
        Pieces pieces;
        int gameType, expected;
        ChosenReason reason;
    } cases[] = {
        {"against reaching a start cell", Board({{0, 0, 10}, {0, 1, 21}, {1, 0, 1}}), TWO_TO_WIN, 0,
         ChosenReason::KILL_OPPONENT},
        {"against a move home that is not the last", Board({{0, 0, 10}, {0, 1, 48}, {1, 0, 1}}), FOUR_TO_WIN, 0,
         ChosenReason::KILL_OPPONENT},
        {"against the second piece home", Board({{0, 0, 10}, {0, 1, 48}, {0, 2, HOME}, {1, 0, 1}}), TWO_TO_WIN, 1,
         ChosenReason::MOVE_TO_WIN_EXPRESS},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bot.Act(0, 3, c.pieces, c.gameType, HARD, true), c.expected) << c.story;
        // Reasons are stored per piece, so this also fails when the right piece was picked on
        // other grounds.
        EXPECT_EQ(bot.chosen_reason[static_cast<std::size_t>(c.expected)], c.reason) << c.story;
    }
}

TEST(SmartBotAct, LandingOnAnOwnPieceTriplesTheValueBeforeTheSecondSelection) {
    SmartBotDecision bot;
    // Both pieces are worth the default; piece 0 would land on piece 1.
    EXPECT_EQ(bot.Act(0, 3, Board({{0, 0, 5}, {0, 1, 8}}), TWO_TO_WIN, HARD, true), 1);
    // Piece 0 would go from 5 to 8, onto piece 1. It loses to a piece left at the default, so a
    // tripled value counts against a piece. These values must be read before the next Act on the
    // same bot.
    EXPECT_DOUBLE_EQ(bot.chosen[0], 3 * SmartBotDecision::CHOSEN_DEFAULT);
    EXPECT_DOUBLE_EQ(bot.chosen[1], SmartBotDecision::CHOSEN_DEFAULT);

    EXPECT_EQ(bot.Act(0, 3, Board({{0, 0, 5}, {0, 1, 10}}), TWO_TO_WIN, HARD, true), 0) << "no own piece there";
}

TEST(SmartBotVip, UsedWheneverEveryPieceIsJailed) {
    SmartBotDecision bot;
    for (int seat = 0; seat < 4; ++seat) {
        for (int gameType : {TWO_TO_WIN, FOUR_TO_WIN}) {
            EXPECT_TRUE(bot.ShouldUseVIP(seat, Board({}), gameType)) << "seat " << seat;
        }
    }
    EXPECT_FALSE(bot.ShouldUseVIP(0, Board({{0, 0, 3}, {0, 1, 4}, {0, 2, 5}, {0, 3, HOME}}), TWO_TO_WIN))
        << "nothing jailed";
}

TEST(SmartBotNearBase, NeedsAJailedPieceAndEnoughEnemiesAroundTheStart) {
    // Green's piece at local 37 is shared 1, one cell past yellow's start.
    EXPECT_TRUE(SmartBotDecision::IsEnemyNearBase(0, BySeat(Board({{1, 0, 37}}))));
    // The enemy is still one cell past the start, so only the missing jailed piece can turn the
    // answer to false.
    EXPECT_FALSE(
        SmartBotDecision::IsEnemyNearBase(0, BySeat(Board({{0, 0, 5}, {0, 1, 6}, {0, 2, 7}, {0, 3, 8}, {1, 0, 37}}))))
        << "no jailed piece";
    // Two own pieces stand on the start against one enemy nearby, although pieces 2 and 3 are
    // still jailed.
    EXPECT_FALSE(SmartBotDecision::IsEnemyNearBase(0, BySeat(Board({{0, 0, 0}, {0, 1, 0}, {1, 0, 37}}))))
        << "fewer enemies than own pieces on the start";
    // Local 36 for green is 36 + 12 = 48, which wraps to shared 0, yellow's start.
    EXPECT_FALSE(SmartBotDecision::IsEnemyNearBase(0, BySeat(Board({{1, 0, 36}}))))
        << "an enemy on the start cell itself";
}

TEST(SmartBotNearBase, CountsEnemiesSixCellsEitherSideOfTheStart) {
    // Each seat, each enemy seat, each enemy position: near exactly when the enemy is 1-6 cells after the start
    // or 1-6 before it (local 42-47 of the seat).
    for (int seat = 0; seat < 4; ++seat) {
        for (int enemy = 0; enemy < 4; ++enemy) {
            if (enemy == seat) continue;
            for (std::uint8_t at = 0; at <= 53; ++at) {
                // Distance forward from the seat's start to the enemy. Adding 96, two full laps,
                // keeps the sum positive before the remainder without changing it; seat 0 with
                // enemy 1 at 37 gives 145 % 48 = 1.
                const int relative = (at + 12 * enemy - 12 * seat + 96) % 48;
                const bool near = at < 48 && ((relative >= 1 && relative <= 6) || relative >= 42);
                // The seat's own four pieces stay jailed on each board, so the enemy's distance
                // alone decides the result.
                EXPECT_EQ(SmartBotDecision::IsEnemyNearBase(seat, BySeat(Board({{enemy, 0, at}}))), near)
                    << "seat " << seat << " enemy " << enemy << " at " << int{at};
            }
        }
    }
}

TEST(SmartBotNearBase, DangerRangeRunsForwardRoundTheRing) {
    struct {
        int behind, ahead, steps;
        bool inRange;
    } cases[] = {
        {10, 13, 6, true},  {10, 16, 6, true},  {10, 17, 6, false}, {10, 10, 6, false},  {45, 2, 6, true},
        {13, 10, 6, false}, {10, 22, 12, true}, {48, 50, 6, false}, {40, 48, 12, false},
    };
    // The range covers 1 to `steps` cells ahead, so sharing a cell does not count. From 45 to 2 is
    // five steps across the wrap, while 13 to 10 would be 45 steps forward. An index of 48 or more
    // is out of range even when the plain difference is small, as with 40 and 48.
    for (auto [behind, ahead, steps, inRange] : cases) {
        EXPECT_EQ(SmartBotDecision::InDangerRange(behind, ahead, steps), inRange) << behind << " -> " << ahead;
    }
}

TEST(SmartBotShared, TheClassWideChooserKeepsTheLastCallsScratchState) {
    const Pieces pieces = Board({{0, 0, 5}, {0, 1, 8}});
    EXPECT_EQ(SmartBot::SmartBotDecision::Act(0, 3, pieces, TWO_TO_WIN, HARD, true), 1);
    // Act was called without an object here, so its working values are read back through Shared().
    // Piece 0 carries the tripled value because 5 + 3 lands on piece 1.
    EXPECT_DOUBLE_EQ(SmartBot::SmartBotDecision::Shared().chosen[0], 3 * SmartBotDecision::CHOSEN_DEFAULT);
}
