// Package records: what each computes from its parser, the errors it raises, and its name in log lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "net/wire/records.h"
#include "net/wire_support.h"

namespace net {
namespace {

using F = RequestFactory;
using wiretest::Dynamic;
using wiretest::Fixed;
using wiretest::ReadOne;

// One frame reader serves a whole test, so every package read in that test passes through the same
// reader. ReadOne clears its list of completed packages before each read, while its statuses and
// log lines keep piling up until the test ends.
class WireRecords : public ::testing::Test {
protected:
    wiretest::Reader<> reader;

    // P is the parser expected to complete the package and Record is the type built from it.
    // ReadOne throws if another parser took the package, so a wrong P ends the test there instead
    // of giving a record of nonsense. The record is returned by value, since ReadOne's reference
    // points into the reader.
    template <typename Record, typename P>
    Record Read(const Bytes& package) {
        return Record(ReadOne<P>(reader, package));
    }
};

// One row of input and its expected results, all indexed by die face from 0 to 5. A rank of 0
// belongs to the smallest counter and 5 to the largest.
struct DiceCase {
    std::array<std::uint16_t, 6> counters;
    std::array<std::uint8_t, 6> ranks;
    std::array<float, 6> percentages;
};

// Equal counters are ranked by position, the lower index first. In the first case both zeros
// (indexes 1 and 5) take ranks 0 and 1, the 1 takes rank 2, the two 3s take ranks 3 and 4, and the
// 5 takes rank 5. Shares are parts of the total, 12 here, so 3 becomes 0.25. With all counters at
// zero the shares must be 0, not the NaN that 0 / 0 would give.
TEST_F(WireRecords, DiceHistoryRanksAndShares) {
    const DiceCase cases[] = {
        {{3, 0, 3, 5, 1, 0}, {3, 0, 4, 5, 2, 1}, {0.25f, 0, 0.25f, 5 / 12.0f, 1 / 12.0f, 0}},
        {{0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
        {{0x0102, 1, 1, 1, 1, 1},
         {5, 0, 1, 2, 3, 4},
         {258 / 263.0f, 1 / 263.0f, 1 / 263.0f, 1 / 263.0f, 1 / 263.0f, 1 / 263.0f}},
    };
    for (const DiceCase& c : cases) {
        Bytes payload;
        // Counters travel high byte first. The case of 0x0102 guards that order: read correctly it
        // is 258 of a total of 263, while swapped bytes would give 513 and change the shares.
        for (std::uint16_t counter : c.counters) {
            payload.push_back(static_cast<std::uint8_t>(counter >> 8));
            payload.push_back(static_cast<std::uint8_t>(counter));
        }
        const auto history = Read<KelmDiceHistoryDTO, RequestDiceHistory>(Fixed(F::DICE_HISTORY, payload));
        EXPECT_EQ(history.dice, c.counters);
        EXPECT_EQ(history.rank, c.ranks);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(history.percentages[i], c.percentages[i]) << i;
    }
}

// A mask with one or more bits set gives the index of the lowest one: 40 is binary 101000, so the
// index is 3. An empty mask also gives 0, the same as mask 1, so the index alone can't tell the
// two apart. The last case covers the top bit, where signed shifts tend to go wrong.
TEST_F(WireRecords, AchievementIndexIsTheLowestSetBit) {
    const std::pair<std::uint32_t, int> cases[] = {{0, 0}, {1, 0}, {40, 3}, {0x80000000u, 31}};
    for (auto [mask, index] : cases) {
        const Bytes package = PackageFormatter::make(F::ACHIVEMENT_GROUP2_GRANTED, mask);
        const auto granted = Read<KelmAchievementGrantedGroup2TDO, RequestUint>(package);
        EXPECT_EQ(granted.achievement, mask);
        EXPECT_EQ(granted.index, index) << mask;
    }
}

// The 16-bit amount packs five counters of three bits each, the last one in the lowest bits: 419 =
// 6 * 64 + 4 * 8 + 3, which reads as 0, 0, 6, 4, 3. The packed value stays available as `amount`.
TEST_F(WireRecords, WildDiceCountersUnpackFromTheTop) {
    const auto hold = Read<KelmWildDiceHoldCountersDTO, RequestByteShort>(
        PackageFormatter::make(F::WILD_DICE_HOLD_COUNTERS, std::uint8_t{1}, std::uint16_t{419}));
    EXPECT_EQ(hold.slot, 1);
    EXPECT_EQ(hold.amount, 419);
    EXPECT_EQ(hold.counters, (std::array<std::uint8_t, 5>{0, 0, 6, 4, 3}));
}

// A package without payload is a valid answer meaning no room, so it must set `empty` and leave
// the other fields at their defaults instead of raising an error.
TEST_F(WireRecords, BasicRoom) {
    const auto none = Read<KelmPellicsBasicRoomInfoDTO, RequestPellicsBasicRoomInfo>(Dynamic(F::GET_ROOM_INFO, {}));
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.id, 0u);
    EXPECT_TRUE(none.friends_ids.empty());

    // The id comes first as four bytes, high byte first. The name and the friends' list are each
    // led by a length byte: 1 before "T" and 3 before "1,2", which is then split at the comma.
    const Bytes payload{0, 0, 0, 9, 0, 50, 1, 0, 3, 1, 'T', 3, '1', ',', '2'};
    const auto room =
        Read<KelmPellicsBasicRoomInfoDTO, RequestPellicsBasicRoomInfo>(Dynamic(F::GET_ROOM_INFO, payload));
    EXPECT_FALSE(room.empty);
    EXPECT_EQ(room.id, 9u);
    EXPECT_EQ(room.name, "T");
    EXPECT_EQ(room.friends_ids, (std::vector<std::string>{"1", "2"}));

    // A list of length 0 must give no friends at all. Splitting an empty text can easily yield one
    // empty id instead, which is what this guards against. The second pair of parentheses below
    // keeps the macro from splitting its argument at the template's comma.
    const Bytes noFriends{0, 0, 0, 9, 0, 50, 1, 0, 3, 1, 'T', 0};
    EXPECT_TRUE((Read<KelmPellicsBasicRoomInfoDTO, RequestPellicsBasicRoomInfo>(Dynamic(F::GET_ROOM_INFO, noFriends)))
                    .friends_ids.empty());
}

// The ids are filled in only if the error byte is 0 and the text has at least three parts; a
// fourth part is ignored. Two parts leave all three fields empty, not just the missing one, and an
// error drops the ids even when the text is complete. An unknown code such as 7 yields an empty
// error text and does not throw.
TEST_F(WireRecords, MarkAsRead) {
    struct Case {
        std::uint8_t error;
        const char* text;
        const char* errorText;
        const char* clientId;
        const char* messageId;
        const char* timeStamp;
    };
    const Case cases[] = {
        {0, "c|m|t|extra", "ok", "c", "m", "t"},
        {0, "c|m", "ok", "", "", ""},
        {1, "c|m|t", "ERROR_MSG_NOT_FOUND", "", "", ""},
        {2, "c|m|t", "ERROR_INTERNAL_ERROR", "", "", ""},
        {7, "c|m|t", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const auto read = Read<KelmMarkAsReadDTO, RequestByteAndString>(
            PackageFormatter::make(F::MARK_MESSAGE_AS_READ, c.error, std::string_view(c.text)));
        EXPECT_EQ(read.error_text, c.errorText) << c.text;
        EXPECT_EQ(read.client_id, c.clientId);
        EXPECT_EQ(read.message_id, c.messageId);
        EXPECT_EQ(read.time_stamp, c.timeStamp);
    }
}

// Four bytes with the high byte first, as the packages carry whole numbers: 300 becomes 0, 0, 1,
// 0x2C.
Bytes U32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// A row with the given whole score, `active` for follow rows.
Bytes ScoreRow(double score, bool followRow) {
    Bytes row{1, 'r'};
    // Scores go out low byte first, the opposite of the whole numbers made by U32. Shifting the
    // bit pattern keeps that order the same on any host, which copying the double's memory would
    // not.
    const auto bits = std::bit_cast<std::uint64_t>(score);
    for (int i = 0; i < 8; ++i) row.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    // Follow rows carry one more byte straight after the score. Leaving it out, or adding it to a
    // leaderboard row, would shift every field behind it.
    if (followRow) row.push_back(1);
    row.insert(row.end(), {'E', 'S'});
    const Bytes pokes = U32(0);
    row.insert(row.end(), pokes.begin(), pokes.end());
    row.push_back(0);
    return row;
}

// Takes rows of any type with a `score`, so the leaderboard's and the follow lists' different row
// types share it. The order of the rows is kept, as that is what the caller checks.
std::vector<double> Scores(const auto& rows) {
    std::vector<double> scores;
    for (const auto& row : rows) scores.push_back(row.score);
    return scores;
}

// The two lists sort in opposite directions: the leaderboard from highest to lowest, the followers
// from lowest to highest. The scores are sent as 5, 1, 3, which matches neither order, so a
// missing sort fails in both.
TEST_F(WireRecords, ListsAreSortedByScore) {
    Bytes board = wiretest::Concat({U32(1), U32(3), {4}});
    // The header bytes 0 and 3 must come out as an empty following list and three followers.
    Bytes follow{0, 3};
    for (double score : {5.0, 1.0, 3.0}) {
        board = wiretest::Concat({board, ScoreRow(score, false)});
        follow = wiretest::Concat({follow, ScoreRow(score, true)});
    }
    // The leaderboard announced a fourth row that never came: it is left out.
    const auto leaderboard = Read<KelmLeaderboardDTO, RequestLeaderboard>(Dynamic(F::LEADERBOARD, board));
    EXPECT_EQ(Scores(leaderboard.rows), (std::vector<double>{5, 3, 1}));
    const auto lists = Read<KelmFollowListsDTO, RequestFollowPlayerLists>(Dynamic(F::FOLLOW_LISTS, follow));
    EXPECT_EQ(Scores(lists.followers), (std::vector<double>{1, 3, 5}));
    EXPECT_TRUE(lists.following.empty());

    // The comparers accept null on either side and call the pair equal, so a caller may pass an
    // absent row.
    EXPECT_EQ(LeaderboardPositionsSorter::Compare(nullptr, &leaderboard.rows[0]), 0);
    EXPECT_EQ(FollowListsPositionsSorter::Compare(&lists.followers[0], nullptr), 0);
}

// A NaN compares false with everything, so a plain less-than over such scores is no valid ordering
// for std::sort, which may then step outside the rows. Every third of the 40 scores is NaN here,
// 14 in all. Only the number of rows is checked, since no order among them is promised.
TEST_F(WireRecords, ScoresThatAreNotNumbersStayWithinTheRows) {
    Bytes board = wiretest::Concat({U32(1), U32(40), {40}});
    for (int i = 0; i < 40; ++i) board = wiretest::Concat({board, ScoreRow(i % 3 == 0 ? std::nan("") : i, false)});
    const auto leaderboard = Read<KelmLeaderboardDTO, RequestLeaderboard>(Dynamic(F::LEADERBOARD, board));
    EXPECT_EQ(leaderboard.rows.size(), 40u);
}

// Both records come from the same reader, and the first is checked only after the second was read.
// A record that pointed into the parser's buffer instead of holding its own values would show 2 in
// place of 1.
TEST_F(WireRecords, GameOversKeepTheirOwnValues) {
    // Round brackets matter: they make 24 bytes of value 1, while braces would make two bytes, 24
    // and 1. As all bytes are equal, the 16-bit ticket counts read 0x0101 in either byte order.
    Bytes first(24, 1);
    Bytes second(24, 2);
    const auto a = Read<KelmGameOverDTO, RequestGameOver>(Fixed(F::GAMEOVER, first));
    const auto b = Read<KelmGameOverDTO, RequestGameOver>(Fixed(F::GAMEOVER, second));
    EXPECT_EQ(a.pack.winnerSlot, 1);
    EXPECT_EQ(a.pack.tickets_collected[3], 0x0101);
    EXPECT_EQ(b.pack.winnerSlot, 2);
    EXPECT_EQ(b.pack.tickets_collected[3], 0x0202);
}

// A state written by ToArray must survive the trip through a package unchanged, and bytes that
// form no valid state must raise DamagedPackage while the record is being built, so that no record
// with a broken state reaches its users.
TEST_F(WireRecords, GameStates) {
    LudoBot::Ludo::GameState state;
    state.Position(1, 2) = 17;
    state.Counter = 300;
    state.RoomStatus = LudoBot::Ludo::GameState::RoomStatusCode::MOVE_PIECE;
    const auto bytes = state.ToArray();
    const auto record =
        Read<KelmGameStateDTO, RequestGameStateArray>(Fixed(F::GAME_STATE, Bytes(bytes.begin(), bytes.end())));
    EXPECT_TRUE(record.state.IsEqualTo(state));
    EXPECT_EQ(record.ToString(), "139:KelmGameStateDTO");

    // No game holds a room status of 15.
    const Bytes damaged(42, 0xFF);
    // Confirms first that the state itself refuses these bytes, so the throw below is known to
    // come from the state and not from some other check.
    ASSERT_FALSE(LudoBot::Ludo::GameState::TryRead(damaged));
    EXPECT_THROW((Read<KelmGameStateDTO, RequestGameStateArray>(Fixed(F::GAME_STATE, damaged))), DamagedPackage);

    Bytes room(RequestPellicsRoomInfo::SEATS_AT, 0);
    // The first 18 bytes stay zero and the rest, up to where the seats begin, is filled with 0xFF,
    // so the room record has to apply the same check as the plain game state.
    std::fill(room.begin() + 18, room.end(), 0xFF);
    EXPECT_THROW((Read<KelmPellicsRoomInfoDTO, RequestPellicsRoomInfo>(Dynamic(F::ENTER_ROOM_GRANTED, room))),
                 DamagedPackage);
}

// The whole text must be a number that fits. Empty text, trailing letters and thousands separators
// are refused, and so is 99999999999, which is beyond the 2147483647 a 32-bit integer can hold. A
// lenient parse would have turned "12a" into 12.
TEST_F(WireRecords, OnlinePlayersCountMustBeANumber) {
    const auto count = Read<KelmOnlinePlayersDTO, RequestByteAndString>(
        PackageFormatter::make(F::GET_ONLINE_PLAYERS, std::uint8_t{1}, std::string_view("1234")));
    EXPECT_EQ(count.amount, 1234);
    for (const char* text : {"", "12a", "1,234", "99999999999"}) {
        const Bytes package = PackageFormatter::make(F::GET_ONLINE_PLAYERS, std::uint8_t{1}, std::string_view(text));
        EXPECT_THROW((Read<KelmOnlinePlayersDTO, RequestByteAndString>(package)), PackageError) << text;
    }
}

// The slot comes from the byte in front of the text, 2 here, and not from the leading 3 inside it.
// The raw text is kept beside the parsed seat, whose nickname is the fourth part and dice costume
// the sixth.
TEST_F(WireRecords, SeatRecordsReadTheSeatText) {
    const auto enter = Read<KelmPlayerEnterDTO, RequestByteAndString>(
        PackageFormatter::make(F::PLAYER_ENTER_ROOM, std::uint8_t{2}, std::string_view("3|55|AR|Leo|1|4")));
    EXPECT_EQ(enter.slot, 2);
    EXPECT_EQ(enter.raw, "3|55|AR|Leo|1|4");
    EXPECT_EQ(enter.data.nickname, "Leo");
    EXPECT_EQ(enter.data.dice_costume, 4);
}

// Handlers receive a pointer to the base and pick the record by dynamic cast, so records with the
// same payload still need distinct types.
TEST_F(WireRecords, RecordsOfOneShapeAreToldApartByType) {
    const PackagePtr leave =
        std::make_shared<KelmPlayerLeaveDTO>(ReadOne<Request1Byte>(reader, Fixed(F::PLAYER_LEAVE_ROOM, {2})));
    EXPECT_EQ(std::dynamic_pointer_cast<KelmPlayerDisconnectedDTO>(leave), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<KelmPlayerLeaveDTO>(leave), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<KelmPlayerLeaveDTO>(leave)->slot, 2);
    EXPECT_EQ(leave->ToString(), "13:KelmPlayerLeaveDTO");

    // Diamonds are coins under another name; experience is not.
    const PackagePtr diamonds = std::make_shared<KelmDiamondsDTO>(
        ReadOne<RequestByteAndDouble>(reader, Fixed(F::PLAYER_PROFILE_DOUBLE, {1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})));
    ASSERT_NE(std::dynamic_pointer_cast<KelmCoinsDTO>(diamonds), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<KelmCoinsDTO>(diamonds)->amount, 1.0);
    EXPECT_EQ(std::dynamic_pointer_cast<KelmXPDTO>(diamonds), nullptr);
    EXPECT_EQ(diamonds->getName(), "KelmDiamondsDTO");
}

// Log names are texts of their own and can differ from the class name, as the nickname and
// achievement records show. Unknown codes differ too: an error prints empty brackets, a rejected
// join prints the number. The microphone's 3 counts the bytes after the first one, and honesty's
// 300 is 0x012C.
TEST_F(WireRecords, NamesForTheLog) {
    const std::string names[] = {
        Read<KelmErrorDTO, Request1Byte>(Fixed(F::NOTIFY_ERROR, {3})).getName(),
        Read<KelmErrorDTO, Request1Byte>(Fixed(F::NOTIFY_ERROR, {14})).getName(),
        Read<KelmJoinGameRejectedDTO, Request1Byte>(Fixed(F::ENTER_ROOM_REJECTED, {4})).getName(),
        Read<KelmJoinGameRejectedDTO, Request1Byte>(Fixed(F::ENTER_ROOM_REJECTED, {99})).getName(),
        Read<KelmNicknameDTO, RequestString>(Dynamic(F::NICKNAME, {'N', 'o'})).GetDescription(),
        Read<KelmPlayerMicrophoneDTO, RequestByteArray>(Dynamic(F::PLAYER_MICROPHONE_OPUS, {1, 7, 7, 7})).getName(),
        Read<KelmHonestyDTO, RequestByteAndUint>(Fixed(F::PLAYER_PROFILE_UINT, {4, 0, 0, 1, 0x2C})).GetDescription(),
        Read<KelmWalletDTO, Request2Byte>(Fixed(F::PLAYER_PROFILE_BYTE, {12, 3})).GetDescription(),
        Read<KelmAchievementGrantedGroup1TDO, RequestUint>(Fixed(F::ACHIVEMENT_GROUP1_GRANTED, {0, 0, 0, 1})).getName(),
    };
    EXPECT_THAT(names,
                ::testing::ElementsAre("KelmErrorDTO(ALREADY_EXISTING)", "KelmErrorDTO()",
                                       "KelmJoinGameRejectedDTO(MAX_CAPACITY_REACHED)", "KelmJoinGameRejectedDTO(99)",
                                       "KelmNicknameUpdatedDTO(No):No", "KelmPlayerMicrophoneDTO(3)",
                                       "KelmHonestyDTO:300", "KelmWalletDTO:3", "KelmAchievementGrantedGroup1DTO"));
}

}  // namespace
}  // namespace net
