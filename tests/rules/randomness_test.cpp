/*
 * Checks the ticket pile behind the die, then the ranges and repeatability of the seeded
 * generators. The pile tests pass Draw an entry index of their own choosing, so their results are
 * exact and need no seed. The DiceRNG test works through static calls on shared state, so it sets
 * the seed itself before each run of draws.
 */
#include "rules/randomness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace LudoBot::Ludo;

namespace {

std::array<int, 6> TicketsPerFace(const DiePile& pile) {
    std::array<int, 6> counts{};
    for (auto face : pile.Entries()) counts[face]++;
    return counts;
}

}  // namespace

TEST(DiePile, FirstDrawMovesFiveTicketsOffTheFace) {
    DiePile pile;
    pile.initializePile();
    ASSERT_EQ(pile.size(), 144);
    EXPECT_EQ(pile.Draw(2), 2);  // entry 2 holds face index 2
    const auto& entries = pile.Entries();
    EXPECT_EQ(entries[2], 3);
    EXPECT_EQ(entries[8], 4);
    EXPECT_EQ(entries[14], 5);
    EXPECT_EQ(entries[20], 0);
    EXPECT_EQ(entries[26], 1);
    EXPECT_EQ(entries[32], 2) << "the sixth ticket stays";
    // Each of the other five faces gains one ticket, 24 + 1 = 25, while face 2 drops to 24 - 5 =
    // 19.
    EXPECT_EQ(TicketsPerFace(pile), (std::array<int, 6>{25, 25, 19, 25, 25, 25}));
}

TEST(DiePile, AFaceWithFewTicketsLosesThemAllAndIsStillDrawn) {
    DiePile pile;
    pile.initializePile();
    int index = 0;
    // Drain face 0 to fewer than five tickets.
    for (int draw = 0; draw < 4; ++draw) {
        const auto& entries = pile.Entries();
        index = static_cast<int>(std::find(entries.begin(), entries.end(), 0) - entries.begin());
        EXPECT_EQ(pile.Draw(index), 0);
    }
    // Four draws took five tickets each: 24 - 20 = 4, one short of a full move for the next draw.
    EXPECT_EQ(TicketsPerFace(pile)[0], 4);
    const auto& entries = pile.Entries();
    index = static_cast<int>(std::find(entries.begin(), entries.end(), 0) - entries.begin());
    EXPECT_EQ(pile.Draw(index), 0);
    EXPECT_EQ(TicketsPerFace(pile)[0], 0);
    EXPECT_EQ(pile.size(), 144);
}

TEST(Randomness, RangesExcludeTheirTop) {
    Randomness rng(7);
    for (int i = 0; i < 2000; ++i) {
        const int r = rng.randomRange(1, 12);
        EXPECT_GE(r, 1);
        EXPECT_LT(r, 12);
        const int k = rng.randomInt(4);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 4);
        const double d = rng.random();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        const int face = rng.randomDie();
        EXPECT_GE(face, 0);
        EXPECT_LT(face, 6);
    }
}

TEST(Randomness, SameSeedSameDice) {
    Randomness a(99), b(99);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(a.randomDie(), b.randomDie());
}

TEST(DiceRNG, ReseedingRestartsThePile) {
    DiceRNG::setSeed(5);
    std::array<int, 20> first{};
    for (auto& f : first) f = DiceRNG::randomDie();
    // The first twenty draws have changed the pile, so the pile has to start over along with the
    // generator.
    DiceRNG::setSeed(5);
    for (int f : first) EXPECT_EQ(DiceRNG::randomDie(), f);
}
