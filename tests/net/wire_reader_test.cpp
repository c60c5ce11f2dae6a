// The frame reader: where packages start and end, what it drops, and the two parser tables.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/wire/requests.h"
#include "net/wire_support.h"

namespace net {
namespace {

using F = RequestFactory;
using S = RequestProcessor::Status;
using wiretest::Concat;
using wiretest::Reader;

// A package of an empty kind is complete with its type code: it has neither size nor checksum.
const Bytes IDENTIFIED_PACKAGE{0xFF, 0xFD, 0xFD, 0xFF, 0x20};
const Bytes PING_HI = PackageFormatter::make(F::PING, std::string_view("hi"));

TEST(WireReader, EmptyPackageIsReadyOnItsTypeByte) {
    Reader reader;
    reader.feed(Concat({IDENTIFIED_PACKAGE, IDENTIFIED_PACKAGE}));
    // The reader records one status for each byte fed. Four marker bytes are READING and the fifth
    // is READY, and the second package starts afresh without a byte in between.
    EXPECT_EQ(reader.statuses, (std::vector<S>{S::READING, S::READING, S::READING, S::READING, S::READY, S::READING,
                                               S::READING, S::READING, S::READING, S::READY}));
    EXPECT_EQ(reader.ready, (std::vector<std::uint8_t>{F::IDENTIFIED, F::IDENTIFIED}));
}

TEST(WireReader, TextPackageIsReadyOnItsLastChecksumByte) {
    Reader reader;
    reader.feed(PING_HI);
    ASSERT_EQ(reader.ready.size(), 1u);
    EXPECT_EQ(reader.statuses.back(), S::READY);
    // The package has 4 + 1 + 4 + 2 + 2 = 13 bytes, so 12 of them leave the reader waiting.
    EXPECT_EQ(std::count(reader.statuses.begin(), reader.statuses.end(), S::READING), 12);
    // The finished parser stays reachable through `req` after READY. The cast to a reference
    // throws if the table chose a parser of another type.
    EXPECT_EQ(dynamic_cast<const RequestString&>(*reader.processor.req).utfString, "hi");
    EXPECT_TRUE(reader.processor.valid);
}

TEST(WireReader, SizeZeroHasAChecksumOfItsTypeCode) {
    Reader reader;
    // Five bytes are summed, the type code and the size field, so the checksum takes two bytes
    // although 0x11 would fit into one.
    const Bytes package{0xFF, 0xFD, 0xFD, 0xFF, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11};
    EXPECT_EQ(wiretest::ReadOne<RequestString>(reader, package).utfString, "");
}

// Each stream must yield exactly the listed packages; the log must name what it dropped.
struct StreamCase {
    const char* name;
    Bytes stream;
    std::vector<std::uint8_t> ready;
    const char* logged;  // a part of some log line, or nullptr for no log line
};

// The package is taken by value, so the shared PING_HI stays intact. The last byte is the low byte
// of the checksum: 0xE5 in place of 0xE4 is a sum off by one.
Bytes WithLastByte(Bytes package, std::uint8_t last) {
    package.back() = last;
    return package;
}

// A game state whose payload holds a whole IDENTIFIED package: the inner marker cuts the outer package.
Bytes StateHoldingAMarker() {
    Bytes state(42, 0);
    const Bytes inner{0xFF, 0xFD, 0xFD, 0xFF, 0x20};
    // The inner package fills bytes 10 to 14 of the 42. Once it has been read, the 27 state bytes
    // and the checksum that follow belong to no package and are skipped up to the next marker.
    std::copy(inner.begin(), inner.end(), state.begin() + 10);
    // No size field is written because the reader knows the length of a game state from its parser
    // table.
    return PackageFormatter::make(F::GAME_STATE, state, false);
}

class WireReaderStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(WireReaderStreams, YieldTheirPackages) {
    const StreamCase& c = GetParam();
    Reader reader;
    reader.feed(c.stream);
    EXPECT_EQ(reader.ready, c.ready);
    if (c.logged == nullptr) {
        // The message is evaluated only when the check fails, and then the log has a line, so
        // front() is never called on an empty log.
        EXPECT_TRUE(reader.log.empty()) << reader.log.front();
    } else {
        EXPECT_TRUE(std::any_of(reader.log.begin(), reader.log.end(), [&](const std::string& line) {
            return line.find(c.logged) != std::string::npos;
        })) << c.logged;
    }
}

// Two kinds of loss are told apart: unknown types and oversized packages are logged, while bad
// checksums, noise and packages cut short by a marker pass in silence. In MarkerInsideTheSizeField
// the four size bytes are FF FD FD FF, far above the limit, yet no "too large" may be logged: the
// marker has to be recognised before the size is judged. The good package at the end of each
// stream proves that the reader has recovered.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderStreams,
    ::testing::Values(
        StreamCase{"BadChecksumThenGood", Concat({WithLastByte(PING_HI, 0xE5), PING_HI}), {F::PING}, nullptr},
        StreamCase{"NoiseBeforeTheFirstMarker",
                   Concat({Bytes{0x00, 0xFF, 0xFD, 0xFD, 0x11, 0xFD, 0xFF, 0x42}, PING_HI}),
                   {F::PING},
                   nullptr},
        // The fifth byte is read as type 255 (no parser) and also begins the marker of the IDENTIFIED package.
        StreamCase{"Type255BeginsTheNextMarker",
                   {0xFF, 0xFD, 0xFD, 0xFF, 0xFF, 0xFD, 0xFD, 0xFF, 0x20},
                   {F::IDENTIFIED},
                   "TYPE: 255 NOT FOUND"},
        StreamCase{"UnknownTypeSkipsToTheNextMarker",
                   Concat({Bytes{0xFF, 0xFD, 0xFD, 0xFF, 0x06, 0x01, 0x02}, PING_HI}),
                   {F::PING},
                   ">>>>>>>>>>>>**************************** TYPE: 6 NOT FOUND"},
        StreamCase{
            "MarkerInsideAFixedPayload", Concat({StateHoldingAMarker(), PING_HI}), {F::IDENTIFIED, F::PING}, nullptr},
        StreamCase{"MarkerInsideTheSizeField",
                   Concat({Bytes{0xFF, 0xFD, 0xFD, 0xFF, 0x11}, IDENTIFIED_PACKAGE}),
                   {F::IDENTIFIED},
                   nullptr},
        // A size above 1 MiB drops the package after its fourth size byte; the payload is noise to skip.
        StreamCase{"OversizedDynamicPackage",
                   Concat({Bytes{0xFF, 0xFD, 0xFD, 0xFF, 0x11, 0x00, 0x10, 0x00, 0x01, 0x41, 0x42}, PING_HI}),
                   {F::PING},
                   "too large"},
        // A size larger than what follows eats the next package's start, and the marker restarts the reader.
        StreamCase{"SizeLargerThanWhatFollows",
                   Concat({Bytes{0xFF, 0xFD, 0xFD, 0xFF, 0x11, 0x00, 0x00, 0x01, 0x00, 0x41}, PING_HI}),
                   {F::PING},
                   nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WireReader, LargestDynamicPackagesAreRead) {
    Reader reader;
    // 65789 is the shortest text with a four-byte checksum, and the second length is the limit
    // itself, which must still be accepted.
    for (std::size_t length : {std::size_t{65789}, std::size_t{RequestProcessor::MAX_DYNAMIC_SIZE}}) {
        const std::string text(length, 'a');
        const Bytes package = PackageFormatter::make(F::SERVER_INFO_MESSAGE, std::string_view(text));
        EXPECT_EQ(wiretest::ReadOne<RequestString>(reader, package).utfString.size(), length);
    }
}

TEST(WireReader, ClientTableHas88CodesOver28Parsers) {
    RequestFactory table;
    std::set<const IRequest*> parsers;
    int codes = 0;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int type = 0; type <= 255; ++type) {
        IRequest* parser = table.pointToRequestObject(static_cast<std::uint8_t>(type));
        if (parser == nullptr) continue;
        ++codes;
        parsers.insert(parser);
        // Many codes share one parser object, so this holds only if the lookup itself stores the
        // code in the parser. A pointer kept from an earlier lookup may therefore report another
        // code later.
        EXPECT_EQ(parser->getTypeCode(), type);
    }
    EXPECT_EQ(codes, 88);
    EXPECT_EQ(parsers.size(), 28u);
    EXPECT_EQ(table.pointToRequestObject(F::GAME_STATE)->getTargetSize(), 42u);
    EXPECT_EQ(table.pointToRequestObject(F::DICE_HISTORY)->getSizeType(), RequestSizeType::FIXEDSIZE);
    // ENTER_ROOM is sent by the client and not received by it, so the client's table has no parser
    // for it.
    EXPECT_EQ(table.pointToRequestObject(F::ENTER_ROOM), nullptr);
}

TEST(WireReader, HostTableKnowsOnlyWhatTheClientSends) {
    RequestFactoryVirtualHost table;
    // The loop below checks all 256 codes against this set in both directions, so a new parser in
    // the host's table needs an entry here.
    const std::set<int> known{F::LEAVE_ROOM,   F::PLAYER_MADE_DECISION, F::PING,        F::CREATE_ROOM,
                              F::ROLL_THE_DIE, F::BUY_POWERUP,          F::DICE_HISTORY};
    for (int type = 0; type <= 255; ++type) {
        EXPECT_EQ(table.pointToRequestObject(static_cast<std::uint8_t>(type)) != nullptr, known.count(type) == 1)
            << type;
    }
    // The same code has a different shape in each direction: the host receives DICE_HISTORY as an
    // empty request, the client as a fixed-size answer. Reading with the wrong table would lose
    // the package boundaries.
    EXPECT_EQ(table.pointToRequestObject(F::DICE_HISTORY)->getSizeType(), RequestSizeType::EMPTY);
}

// What the client builds, the host's table reads back field for field.
TEST(WireReader, HostReadsTheClientsPackages) {
    Reader<RequestFactoryVirtualHost> host;
    EXPECT_EQ(host.feed(PackageFormatter::make(F::ROLL_THE_DIE)), S::READY);
    EXPECT_EQ(wiretest::ReadOne<Request1Byte>(host, PackageFormatter::make(F::BUY_POWERUP, std::uint8_t{9})).byteValue,
              9);
    const auto& decision = wiretest::ReadOne<Request3Byte>(
        host, PackageFormatter::make(F::PLAYER_MADE_DECISION, std::uint8_t{2}, std::uint8_t{3}, std::uint8_t{4}));
    EXPECT_EQ(decision.byteValue, 2);
    EXPECT_EQ(decision.byteValue2, 3);
    EXPECT_EQ(decision.byteValue3, 4);
    // 65537 is 0x00010001, which needs more than 16 bits. The text is the rest of the payload: the
    // size is 10, of which the fixed fields take 7.
    const auto& create = wiretest::ReadOne<RequestByteShortUintAndString>(
        host, PackageFormatter::make(F::CREATE_ROOM, std::uint8_t{1}, std::uint16_t{500}, std::uint32_t{65537},
                                     std::string_view("1,2")));
    EXPECT_EQ(create.byteValue, 1);
    EXPECT_EQ(create.shortValue, 500);
    EXPECT_EQ(create.uintValue, 65537u);
    EXPECT_EQ(create.utfString, "1,2");
    EXPECT_EQ(wiretest::ReadOne<RequestString>(host, PING_HI).utfString, "hi");
}

TEST(WireReader, ClientReadsTheHostsPackages) {
    Reader reader;
    Bytes state(42);
    // Each byte holds its own index, so a shifted or missing byte is noticed. The values end at 41
    // and so cannot form a marker inside the payload.
    for (std::size_t i = 0; i < state.size(); ++i) state[i] = static_cast<std::uint8_t>(i);
    const auto& read = wiretest::ReadOne<RequestGameStateArray>(reader, wiretest::Fixed(F::GAME_STATE, state));
    EXPECT_TRUE(std::equal(state.begin(), state.end(), read.bytes.begin()));
    const auto& streak = wiretest::ReadOne<RequestByteShort>(
        reader, PackageFormatter::make(F::DIE_STREAK, std::uint8_t{4}, std::uint16_t{0x0102}));
    EXPECT_EQ(streak.byteValue, 4);
    EXPECT_EQ(streak.ushortValue, 0x0102);
    // A negative value with a fraction checks the sign and exponent bytes, which come last on the
    // wire.
    const auto& profile = wiretest::ReadOne<RequestByteAndDouble>(
        reader, PackageFormatter::make(F::PLAYER_PROFILE_DOUBLE, std::uint8_t{3}, -2.5));
    EXPECT_EQ(profile.byteValue, 3);
    EXPECT_EQ(profile.doubleValue, -2.5);
}

}  // namespace
}  // namespace net
