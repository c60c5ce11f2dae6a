/*
 * Pins down the 42-byte form in which a game state travels, along with comparing, copying and
 * measuring it. ToArray packs the fields into bit groups, the constructor unpacks them, and
 * TryRead does the same but refuses bytes that no game could hold. The form loses some detail,
 * such as everything in a die value except its face, and comparison ignores the same part of a
 * die. A change to the layout must therefore keep writer, reader, checks and comparison in step.
 */
#include "rules/game_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace LudoBot::Ludo;
namespace R = Domain::GameStateCompareResult;

namespace {

// Nearly every field gets a value of its own, so that fields swapped or shifted in the byte form
// show up. The first die, 29, is larger than a face on purpose.
GameState SampleState() {
    GameState state;
    for (int i = 0; i < 16; ++i) state.Pieces[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 3 + 1);
    state.ActionReason = 0x1B46;
    state.ActingPlayer = 2;
    state.FreshTurn = true;
    state.Counter = 0xBEEF;
    state.QuestionMarks = {5, 17, 53, 40};
    for (int i = 0; i < 32; ++i) state.PowerUps[static_cast<std::size_t>(i)] = (i * 7) % 16;
    state.GameType = GameType::TWO_TEAMS_4_TO_WIN;
    state.RepeatTurn = true;
    state.DieValue = {29, 0, 13, 6};
    state.AllowBuyPowerUp = {4, 0, 1, 3};
    state.RoomStatus = LudoLogicCodes::RoomStatus::BUYING_POWERUP;
    return state;
}

}  // namespace

TEST(GameStateForm, RoundTripsEveryField) {
    const GameState state = SampleState();
    const auto bytes = state.ToArray();
    const GameState back(bytes);
    // Holds although the die went in as 29 and came back as 5, because dice are compared by face.
    EXPECT_TRUE(back.IsEqualTo(state));
    EXPECT_EQ(back.CompareTo(state), R::Equal);
    EXPECT_EQ(back.ActionReason, 0x1B46u);
    EXPECT_EQ(back.DieValue[0], 29 % 6) << "only the face travels";
    EXPECT_EQ(back.QuestionMarks[2], 53);
    EXPECT_EQ(back.PowerUps[31], (31 * 7) % 16);
}

TEST(GameStateForm, FreshStateIsZerosButTheGameType) {
    GameState state;
    state.GameType = GameType::TWO_TEAMS_2_TO_WIN;
    const auto bytes = state.ToArray();
    EXPECT_EQ(bytes[0], 2);
    for (std::size_t i = 1; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(GameStateForm, ExtremeValuesRoundTrip) {
    GameState state;
    // 53 is the highest position and 15 the highest power-up that the form takes, in six and four
    // bits.
    state.Pieces.fill(53);
    state.QuestionMarks.fill(53);
    state.PowerUps.fill(15);
    EXPECT_TRUE(GameState(state.ToArray()).IsEqualTo(state));
}

TEST(GameStateForm, KnownLayout) {
    GameState state;
    state.ActingPlayer = 3;
    state.Counter = 0x0102;
    state.RoomStatus = LudoLogicCodes::RoomStatus::MOVE_PIECE;
    state.ActionReason = 0xA0123456;  // bits 27-24 (the 0) are not carried
    state.DieValue = {1, 2, 3, 4};
    state.QuestionMarks = {1, 2, 3, 4};
    state.Pieces[0] = 52;
    state.PowerUps[0] = 9;
    state.PowerUps[1] = 12;
    const auto b = state.ToArray();
    // Bytes 1 and 2 hold the counter, high byte first. Byte 3 joins the top four bits of the
    // action reason, 0xA, with the room status, 6.
    EXPECT_EQ(b[0], 0x30);
    EXPECT_EQ(b[1], 0x01);
    EXPECT_EQ(b[2], 0x02);
    EXPECT_EQ(b[3], 0xA6);
    EXPECT_EQ(b[4], 0x12);
    EXPECT_EQ(b[5], 0x34);
    EXPECT_EQ(b[6], 0x56);
    // Two dice share a byte, three bits each.
    EXPECT_EQ(b[7], (1 << 3) | 2);
    EXPECT_EQ(b[9], (1 << 2) | 0);   // qm0 = 1, top bits of qm1 = 0
    EXPECT_EQ(b[10], (2 << 4) | 0);  // low bits of qm1, top of qm2
    EXPECT_EQ(b[11], (3 << 6) | 4);
    // Sixteen positions of six bits fill bytes 14 to 25. The power-ups follow from byte 26, two to
    // a byte with the first in the high half.
    EXPECT_EQ(b[14], 52 << 2);
    EXPECT_EQ(b[26], 0x9C);
}

TEST(GameStateForm, TryReadRefusesWhatNoGameHolds) {
    const auto good = SampleState().ToArray();
    EXPECT_TRUE(GameState::TryRead(good).has_value());
    // One byte short of the full form.
    EXPECT_FALSE(GameState::TryRead(std::span(good).first(41)).has_value());

    struct Case {
        const char* what;
        std::size_t byte;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"piece 54", 14, 54 << 2}, {"question mark 63", 9, 0xFC},       {"status 12", 3, 0x0C},
        {"face 6", 7, 6 << 3},     {"five owed purchases", 12, 5 << 3},
    };
    // Each case changes a single field of good bytes and keeps the neighbour's bits through the
    // mask, so a refusal can only come from that field. Byte 9, for instance, keeps its low two
    // bits, which belong to the second question mark.
    for (const auto& c : cases) {
        auto bytes = good;
        if (c.byte == 3)
            bytes[3] = static_cast<std::uint8_t>((bytes[3] & 0xF0) | c.value);
        else if (c.byte == 9)
            bytes[9] = static_cast<std::uint8_t>((bytes[9] & 0x03) | c.value);
        else if (c.byte == 14)
            bytes[14] = static_cast<std::uint8_t>((bytes[14] & 0x03) | c.value);
        else
            bytes[c.byte] = static_cast<std::uint8_t>((bytes[c.byte] & 0x07) | c.value);
        EXPECT_FALSE(GameState::TryRead(bytes).has_value()) << c.what;
    }
}

TEST(GameStateCompare, DiceCompareByFaceAndFlagsCombine) {
    GameState a = SampleState();
    GameState b = a;
    // 29 and 23 both show face 5.
    b.DieValue[0] = static_cast<std::uint8_t>(a.DieValue[0] - 6);
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_EQ(a.CompareTo(b) & R::DifferentPlayerDiceValues, 0u);

    b.Counter++;
    EXPECT_EQ(a.CompareTo(b), R::DifferentCounter);
    b.Pieces[3]++;
    // Each kind of difference has its own bit, so a later one adds to the earlier ones.
    EXPECT_EQ(a.CompareTo(b), R::DifferentCounter | R::DifferentPiecesPositions);
    EXPECT_FALSE(a.IsEqualTo(b));
}

// A copy is usually changed into another position, for which remembered danger and fear would be
// wrong. Equality doesn't look at these caches.
TEST(GameStateCopy, LeavesTheBotCachesBehind) {
    GameState a = SampleState();
    a.OverallDanger = 42;
    a.OverallScaredPieces = PieceList{};
    const GameState b(a);
    EXPECT_FALSE(b.OverallDanger.has_value());
    EXPECT_FALSE(b.OverallScaredPieces.has_value());
    EXPECT_TRUE(b.IsEqualTo(a));
}

TEST(GameStateProgress, MeanOfAllOrOfTheBestTwo) {
    GameState state;
    // Home counts as 1 and jail as 0, so the mean of all four is 0.5 and that of the best two is
    // 1. The team game with four to win also goes by the best two.
    state.Position(1, 0) = 51;
    state.Position(1, 1) = 51;
    state.Position(1, 2) = 52;
    state.Position(1, 3) = 52;
    state.GameType = GameType::FREE_FOR_ALL_4_TO_WIN;
    EXPECT_FLOAT_EQ(state.GetPlayerProgress(1), 0.5f);
    for (auto type : {GameType::FREE_FOR_ALL_2_TO_WIN, GameType::TWO_TEAMS_2_TO_WIN, GameType::TWO_TEAMS_4_TO_WIN}) {
        state.GameType = type;
        EXPECT_FLOAT_EQ(state.GetPlayerProgress(1), 1.0f);
    }
}

TEST(GameStateProgress, ImportantPowerUpsAreThoseAboveSkip) {
    GameState state;
    state.PowerUps[0] = 1;
    state.PowerUps[1] = 2;
    // Slots 9 and 31 belong to other seats than slot 0, so the count covers the whole table: 8 and
    // 12 count, 1 and 2 don't.
    state.PowerUps[9] = 8;
    state.PowerUps[31] = 12;
    EXPECT_EQ(state.HowManyImportantPowerupsOwnByPlayers(), 2);
}
