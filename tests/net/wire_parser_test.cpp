// Payload parsers: fixed fields, texts, seats, rooms and the row lists, fed through the client's reader.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/wire/package_errors.h"
#include "net/wire/requests.h"
#include "net/wire_support.h"

namespace net {
namespace {

using F = RequestFactory;
using wiretest::Dynamic;
using wiretest::Fixed;
using wiretest::Reader;
using wiretest::ReadOne;

// A length byte and the text.
Bytes Text(std::string_view text) {
    // The length has a single byte, so a text of 256 bytes or more would get a wrong length here;
    // the texts passed in must stay shorter.
    Bytes bytes(text.size() + 1);
    bytes[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) { return wiretest::Concat(parts); }

// Most significant byte first, the order of the integers on the wire: 300 becomes 00 00 01 2C.
Bytes U32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// 1000.0, least significant byte first.
const Bytes THOUSAND{0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x8F, 0x40};

// Feeds whole packages through the client's parser table, so a test covers the framing as well as
// the fields. GoogleTest builds a new fixture for each test, but within one test the reader and
// its parsers are used again. That lets a test send two packages of one kind and see whether
// values of the first survive; results are therefore checked before the next package of the same
// kind is read.
class WireParser : public ::testing::Test {
protected:
    Reader<> reader;
};

TEST_F(WireParser, FixedFieldsAreBigEndianAndDoublesLittleEndian) {
    // The byte is 7 and the next four bytes are 0x0000012C = 300.
    const auto& pot = ReadOne<RequestByteAndUint>(reader, Fixed(F::TABLE_POT, {0x07, 0x00, 0x00, 0x01, 0x2C}));
    EXPECT_EQ(pot.byteValue, 7);
    EXPECT_EQ(pot.uintValue, 300u);
    const auto& coins =
        ReadOne<RequestByteAndDouble>(reader, Fixed(F::PLAYER_PROFILE_DOUBLE, Join({{0x00}, THOUSAND})));
    EXPECT_EQ(coins.byteValue, 0);
    EXPECT_EQ(coins.doubleValue, 1000.0);
    // The text has no length of its own: it is whatever the payload still holds after the eight
    // bytes of the double.
    const auto& online = ReadOne<RequestDoubleAndString>(reader, Dynamic(F::FRIEND_ONLINE, Join({THOUSAND, {'x'}})));
    EXPECT_EQ(online.doubleValue, 1000.0);
    EXPECT_EQ(online.utfString, "x");
}

TEST_F(WireParser, FieldsArriveInTheOrderTheirParserLists) {
    // The u32 comes first on the wire although the byte is declared first.
    RequestUintAndByte uintFirst;
    // Driven by hand, without a frame reader, a parser needs reset() before its first byte;
    // populate() then takes the payload one byte at a time.
    uintFirst.reset();
    for (std::uint8_t b : Bytes{0x00, 0x00, 0x01, 0x2C, 7}) uintFirst.populate(b);
    EXPECT_EQ(uintFirst.uintValue, 300u);
    EXPECT_EQ(uintFirst.byteValue, 7);
    // The target size counts payload bytes only: four for the integer and one for the byte.
    EXPECT_EQ(uintFirst.getTargetSize(), 5u);

    const auto& dice = ReadOne<Request5Short>(
        reader, Fixed(F::REVEAL_ALL_DICE, {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x01, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(dice.shortValue1, 1);
    EXPECT_EQ(dice.shortValue3, 3);
    EXPECT_EQ(dice.shortValue4, 256);
    EXPECT_EQ(dice.shortValue5, 65535);
}

TEST_F(WireParser, TextPayloadEndingInsideADoubleLeavesItAtZero) {
    // This full package comes first on purpose: it leaves 1000.0 behind, so a parser that kept its
    // old value would be caught by the check for zero below.
    EXPECT_EQ(ReadOne<RequestDoubleAndString>(reader, Dynamic(F::FRIEND_ONLINE, THOUSAND)).doubleValue, 1000.0);
    // Three of its eight bytes: no value from part of them, and none left from the package before.
    const auto& cut = ReadOne<RequestDoubleAndString>(reader, Dynamic(F::FRIEND_ONLINE, {0x00, 0x40, 0x8F}));
    EXPECT_EQ(cut.doubleValue, 0.0);
    EXPECT_EQ(cut.utfString, "");
}

TEST_F(WireParser, GameOverReadsEveryField) {
    // The 24 bytes follow the order of the checks below: two bytes, two shorts, two bytes, the pot
    // as four bytes, four positions, four shorts for the tickets. Nearly all values differ, so
    // swapped fields or a wrong byte order cannot pass unnoticed.
    const Bytes payload{1, 2, 0x01, 0x02, 0x03, 0x04, 5,    6,    0x00, 0x00, 0x10, 0x00,
                        9, 8, 7,    6,    0x00, 0x01, 0x00, 0x02, 0x01, 0x00, 0xFF, 0xFF};
    const auto& over = ReadOne<RequestGameOver>(reader, Fixed(F::GAMEOVER, payload));
    EXPECT_EQ(over.mode, 1);
    EXPECT_EQ(over.totalPlayersBuyIn, 2);
    EXPECT_EQ(over.buyin, 0x0102);
    EXPECT_EQ(over.extraRollsCounter, 0x0304);
    EXPECT_EQ(over.slot, 5);
    EXPECT_EQ(over.winnerSlot, 6);
    EXPECT_EQ(over.pot, 0x1000u);
    EXPECT_EQ(over.position, (std::array<std::uint8_t, 4>{9, 8, 7, 6}));
    EXPECT_EQ(over.tickets_collected, (std::array<std::uint16_t, 4>{1, 2, 256, 65535}));
}

TEST_F(WireParser, TextsAreDecodedOnlyWhenSealed) {
    EXPECT_EQ(ReadOne<RequestString>(reader, Dynamic(F::NICKNAME, {})).utfString, "");
    // A byte that begins no UTF-8 sequence reads as U+FFFD.
    EXPECT_EQ(ReadOne<RequestString>(reader, Dynamic(F::NICKNAME, {'a', 0xC0, 'b'})).utfString,
              "a\xEF\xBF\xBD"
              "b");
    const auto& endpoint =
        ReadOne<RequestShortAndString>(reader, Dynamic(F::SWITCH_SERVER_ENDPOINT, {0x1F, 0x90, 'h'}));
    // 0x1F90 is 8080; the text starts right after the short.
    EXPECT_EQ(endpoint.shortValue, 8080);
    EXPECT_EQ(endpoint.utfString, "h");

    // Fed by hand, a text parser has no text before its seal.
    RequestByteAndString parser;
    // seal() marks the end of the payload. A text may be cut inside a UTF-8 sequence until then,
    // so the parser decodes it once, at the seal, while fixed fields are filled byte by byte.
    parser.reset();
    for (std::uint8_t b : Bytes{5, 'o', 'k'}) parser.populate(b);
    EXPECT_EQ(parser.utfString, "");
    parser.seal();
    EXPECT_EQ(parser.byteValue, 5);
    EXPECT_EQ(parser.utfString, "ok");
}

TEST(WireSeatText, ReadsItsFields) {
    // The parts between the bars are type, id, country, nickname, a fifth one that is not checked
    // here, and the costume. An id such as 123456 makes the seat a Facebook account; "abc" and "0"
    // below do not.
    const RequestPlayerSlot full("3|123456|ES|Ana|0|2");
    EXPECT_EQ(full.type, 3);
    EXPECT_EQ(full.id, "123456");
    EXPECT_TRUE(full.isFacebookAccount);
    EXPECT_EQ(full.country_code, "ES");
    EXPECT_EQ(full.nickname, "Ana");
    EXPECT_EQ(full.dice_costume, 2);

    const RequestPlayerSlot typeOnly("3");
    EXPECT_EQ(typeOnly.type, 3);
    // A seat with a type but no id still counts as empty, so IsEmpty() says nothing about the
    // type.
    EXPECT_TRUE(typeOnly.IsEmpty());
    EXPECT_EQ(typeOnly.dice_costume, 0);

    EXPECT_FALSE(RequestPlayerSlot("2|abc").isFacebookAccount);
    EXPECT_FALSE(RequestPlayerSlot("2|0").isFacebookAccount);
    EXPECT_EQ(RequestPlayerSlot("1|a|b|c|d").dice_costume, 0);  // five parts: no costume
}

TEST(WireSeatText, NumbersOutsideAByteAreErrors) {
    // The type and the costume must both be whole numbers from 0 to 255. The empty text throws as
    // well, although a seat of length zero in a room package is simply an empty seat: the two
    // cases must be kept apart when reading a room.
    for (const char* text : {"", "x|1", "256|1", "-1|1", "3|1|ES|A|0|256", "3|1|ES|A|0|two"}) {
        EXPECT_THROW(RequestPlayerSlot{text}, PackageError) << text;
    }
}

Bytes RoomHeader() {
    // These fields take 4 + 5 + 4 + 4 + 1 = 18 bytes: id, then slot, status, buy-in and access
    // flag, then rules, pot and total buy-in.
    Bytes header = Join({U32(123456), {2, 6, 0x01, 0xF4, 1}, U32(0x0000000F), U32(900), {4}});
    // Must come before the write to header[18], since until now the last index is 17. It also pads
    // the header up to the place where the seats begin.
    header.resize(RequestPellicsRoomInfo::SEATS_AT, 0);  // a zeroed game state
    // Index 18 is the first byte after the fields, which the test reads back as state_bytes[0].
    header[18] = 0x11;
    return header;
}

TEST_F(WireParser, RoomInformation) {
    // Each zero is the length byte of a seat without text, so the four bytes stand for four empty
    // seats.
    const auto& emptySeats =
        ReadOne<RequestPellicsRoomInfo>(reader, Dynamic(F::ENTER_ROOM_GRANTED, Join({RoomHeader(), {0, 0, 0, 0}})));
    EXPECT_EQ(emptySeats.ID, 123456u);
    EXPECT_EQ(emptySeats.slot, 2);
    EXPECT_EQ(emptySeats.status, 6);
    EXPECT_EQ(emptySeats.buyin, 500);
    EXPECT_TRUE(emptySeats.public_access);
    EXPECT_EQ(emptySeats.rules, 15u);
    EXPECT_EQ(emptySeats.pot, 900u);
    EXPECT_EQ(emptySeats.total_player_buyin, 4);
    EXPECT_EQ(emptySeats.state_bytes[0], 0x11);
    for (const RequestPlayerSlot& seat : emptySeats.slots) EXPECT_TRUE(seat.IsEmpty());

    // Seats in order, empty ones as a zero length; a fifth seat record is ignored.
    const auto& seated = ReadOne<RequestPellicsRoomInfo>(
        reader, Dynamic(F::NEWGAME_STARTED,
                        Join({RoomHeader(), Text("3|7|ES|Ana|0|2"), {0}, Text("2|bot"), {0}, Text("3|9")})));
    // Seats keep their places: the zero lengths at the second and fourth place must not let
    // "2|bot" move up to slots[1].
    EXPECT_EQ(seated.slots[0].nickname, "Ana");
    EXPECT_TRUE(seated.slots[1].IsEmpty());
    EXPECT_EQ(seated.slots[2].id, "bot");
    EXPECT_TRUE(seated.slots[3].IsEmpty());
}

TEST_F(WireParser, RoomSeatWithBadNumbersIsAnErrorWhileReading) {
    // The type "x" is no number. The error leaves through feed() itself, so code that feeds bytes
    // from the network has to be ready for PackageError there, not only when it uses the fields.
    const Bytes package = Dynamic(F::GET_ROOM_STATE, Join({RoomHeader(), Text("x|1")}));
    EXPECT_THROW(reader.feed(package), PackageError);
}

TEST_F(WireParser, BasicRoomInformation) {
    // An answer without any payload is valid and means that there is no room; `empty` tells it
    // apart from a room whose fields are zero.
    EXPECT_TRUE(ReadOne<RequestPellicsBasicRoomInfo>(reader, Dynamic(F::GET_ROOM_INFO, {})).empty);

    // The 0 after the five bytes is the length of the name. An empty name still takes its length
    // byte, otherwise "1,2" would be read as the name.
    const auto& room = ReadOne<RequestPellicsBasicRoomInfo>(
        reader, Dynamic(F::GET_EXISTING_ROOM, Join({U32(42), {0x00, 0x64, 3, 1, 2}, {0}, Text("1,2")})));
    EXPECT_FALSE(room.empty);
    EXPECT_EQ(room.id, 42u);
    EXPECT_EQ(room.buyin, 100);
    EXPECT_EQ(room.status, 3);
    EXPECT_EQ(room.mode, 1);
    EXPECT_EQ(room.total_players, 2);
    EXPECT_EQ(room.name, "");
    EXPECT_EQ(room.facebook_ids, "1,2");
}

// id, score, [active,] country, pokes, nickname.
Bytes Row(std::string_view id, const Bytes& score, std::optional<std::uint8_t> active, std::string_view nickname) {
    Bytes row = Join({Text(id), score});
    // Follow lists carry the flag and leaderboards do not. Rows have no marker for it, so a flag
    // in the wrong kind of list would shift all later fields by one byte.
    if (active) row.push_back(*active);
    // The country is always two bytes without a length. 0xD1 is not ASCII on purpose: taken as one
    // character it is U+00D1, which is C3 91 in UTF-8, whereas a decoder for UTF-8 input would
    // reject it.
    return Join({row, {'E', 0xD1}, U32(77), Text(nickname)});
}

TEST_F(WireParser, LeaderboardRows) {
    // The count byte is 0 although a row follows: the count decides, and the row is ignored.
    const auto& none = ReadOne<RequestLeaderboard>(
        reader, Dynamic(F::LEADERBOARD, Join({U32(5), U32(100), {0}, Row("a", THOUSAND, {}, "x")})));
    EXPECT_EQ(none.position, 5u);
    EXPECT_EQ(none.total, 100u);
    EXPECT_TRUE(none.rows.empty());

    // Three rows announced, two sent.
    const auto& two = ReadOne<RequestLeaderboard>(
        reader,
        Dynamic(F::LEADERBOARD, Join({U32(1), U32(2), {3}, Row("a", THOUSAND, {}, "Ann"), Row("", THOUSAND, {}, "")})));
    // The count is an upper limit only: the list ends with the payload, without an error and
    // without a made-up third row. The second row has an empty id and nickname and is kept all the
    // same.
    ASSERT_EQ(two.rows.size(), 2u);
    EXPECT_EQ(two.rows[0].id, "a");
    EXPECT_EQ(two.rows[0].score, 1000.0);
    EXPECT_EQ(two.rows[0].country_code, "E\xC3\x91");  // each byte one character
    EXPECT_EQ(two.rows[0].pokes, 77u);
    EXPECT_EQ(two.rows[0].nickname, "Ann");
    EXPECT_EQ(two.rows[1].id, "");
    EXPECT_EQ(two.rows[1].nickname, "");
}

TEST_F(WireParser, FollowLists) {
    // Each list starts with two bytes, its kind (0 for followers, 1 for following) and its number
    // of rows. The kind may appear again, as here, where an empty following list comes before one
    // with a row.
    const auto& lists = ReadOne<RequestFollowPlayerLists>(
        reader, Dynamic(F::FOLLOW_LISTS, Join({{0, 1},
                                               Row("abc|2021-05-01", THOUSAND, 1, "A"),  // followers
                                               {1, 0},                                   // none followed
                                               {1, 1},
                                               Row("a|b|c", THOUSAND, 0, "B"),
                                               Row("surplus", THOUSAND, 0, "C")})));
    ASSERT_EQ(lists.followers.size(), 1u);
    // An id of exactly two parts is split at the bar into id and creation date. The three parts of
    // "a|b|c" below are not, so that id stays whole and has no date.
    EXPECT_EQ(lists.followers[0].id, "abc");
    EXPECT_EQ(lists.followers[0].create_date, "2021-05-01");
    EXPECT_TRUE(lists.followers[0].active);
    EXPECT_EQ(lists.followers[0].pokes, 77u);
    // The count said one row, so "surplus" does not appear.
    ASSERT_EQ(lists.following.size(), 1u);
    EXPECT_EQ(lists.following[0].id, "a|b|c");
    EXPECT_EQ(lists.following[0].create_date, "");
    EXPECT_FALSE(lists.following[0].active);

    // A package with one list leaves the other empty, whatever the previous package held.
    const auto& only =
        ReadOne<RequestFollowPlayerLists>(reader, Dynamic(F::FOLLOW_LISTS, Join({{1, 1}, Row("z", THOUSAND, 1, "Z")})));
    EXPECT_TRUE(only.followers.empty());
    ASSERT_EQ(only.following.size(), 1u);
}

TEST_F(WireParser, PublicProfile) {
    Bytes counters;
    // Each counter holds its own position from 1 to 9, so a field read from the wrong place shows
    // where it was taken from.
    for (std::uint32_t i = 1; i <= 9; ++i) counters = Join({counters, U32(i)});
    // The two 9s between the locale and the system name must be stepped over, or the length of
    // "android" would be misread. The 0xAA after the nickname is surplus and changes nothing.
    const Bytes payload = Join(
        {{1}, Text("p1"), THOUSAND, {'E', 'S'}, counters, {'e', 's'}, {9, 9}, Text("android"), Text("Pat"), {0xAA}});
    const auto& profile = ReadOne<RequestPublicPlayerProfile>(reader, Dynamic(F::GET_PLAYER_INFO, payload));
    EXPECT_EQ(profile.active, 1);
    EXPECT_EQ(profile.id, "p1");
    EXPECT_EQ(profile.score, 1000.0);
    EXPECT_EQ(profile.country_code, "ES");
    EXPECT_EQ(profile.likes, 1u);
    EXPECT_EQ(profile.total_friends, 7u);
    EXPECT_EQ(profile.create_date, 8u);
    EXPECT_EQ(profile.last_update, 9u);
    EXPECT_EQ(profile.locale_code, "es");
    EXPECT_EQ(profile.os, "android");
    EXPECT_EQ(profile.nickname, "Pat");

    // A shorter profile leaves what it does not reach empty.
    const auto& shorter = ReadOne<RequestPublicPlayerProfile>(reader, Dynamic(F::GET_PLAYER_INFO, {0, 0}));
    EXPECT_EQ(shorter.id, "");
    EXPECT_EQ(shorter.nickname, "");
    EXPECT_EQ(shorter.likes, 0u);
}

TEST_F(WireParser, VoiceFrames) {
    // The payload after the first byte is kept raw. It holds bytes that are not valid UTF-8, half
    // a marker and a final zero, and none of them may be changed, cut off or taken for the start
    // of a package.
    const auto& voice = ReadOne<RequestByteArray>(reader, Dynamic(F::PLAYER_MICROPHONE_OPUS, {2, 0xFF, 0xFD, 0x00}));
    EXPECT_EQ(voice.byteValue, 2);
    EXPECT_EQ(voice.bytes, (Bytes{0xFF, 0xFD, 0x00}));
}

TEST(WireHistoricDecision, FaceAndSlot) {
    RequestHistoricDecision decision;
    // The slot is in the low three bits and the face above them, stored as one less than its
    // number: 44 >> 3 = 5 is SIX, and 44 & 7 = 4 is the slot. With 3 the face bits are 0, which is
    // ONE.
    decision.data = (5 << 3) | 0x04;
    EXPECT_EQ(decision.getDieFace(), DieFace::SIX);
    EXPECT_EQ(decision.getSlot(), 4);
    decision.data = 3;
    EXPECT_EQ(decision.getDieFace(), DieFace::ONE);
    EXPECT_EQ(decision.getSlot(), 3);
    // numToDieFace() takes the real number of the face, so 0 is invalid here although 0 in the
    // packed form means ONE.
    EXPECT_EQ(Dice::numToDieFace(0), DieFace::INVALID);
    EXPECT_EQ(Dice::numToDieFace(6), DieFace::SIX);
}

}  // namespace
}  // namespace net
