// Outgoing frames, byte for byte: marker, type code, size field, payload encodings and checksum widths.

#include <gtest/gtest.h>

#include <string>

#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace net {
namespace {

using F = RequestFactory;

// One row of the table: `built` is the frame PackageFormatter::make returns, `expected` the same
// frame written out by hand. Because the expected side is not computed, a change to marker, byte
// order, size field or checksum shows up as a difference. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct FrameCase {
    const char* name;
    Bytes built;
    Bytes expected;
};

class WireFrameBytes : public ::testing::TestWithParam<FrameCase> {};

TEST_P(WireFrameBytes, AreExact) { EXPECT_EQ(GetParam().built, GetParam().expected); }

// A frame is the marker FF FD FD FF, the type code, a four-byte size when there is a text or raw
// bytes ask for it, the payload, and the checksum. The checksum adds up the bytes after the
// marker, size field included, and is written high byte first. In CreateRoom the size is 1 + 2 + 4
// + 1 = 8, and 0x2B + 8 + 1 + 1 + 0xF4 + 7 + 0x39 = 0x169 ends the frame as 01 69. EmptyRollTheDie
// has nothing after its type code, not even a checksum.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireFrameBytes,
    ::testing::Values(
        FrameCase{"EmptyRollTheDie", PackageFormatter::make(F::ROLL_THE_DIE), {0xFF, 0xFD, 0xFD, 0xFF, 0x8C}},
        FrameCase{"PingHi",
                  PackageFormatter::make(F::PING, std::string_view("hi")),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x11, 0x00, 0x00, 0x00, 0x02, 0x68, 0x69, 0x00, 0xE4}},
        FrameCase{"EmotionIcon",
                  PackageFormatter::make(F::EMOTION_ICON, std::uint8_t{5}, std::uint8_t{2}),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x21, 0x05, 0x02, 0x00, 0x28}},
        // An empty text keeps its size field, and the fixed fields before the text count in it.
        FrameCase{"EmptyText",
                  PackageFormatter::make(F::PING, std::string_view()),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11}},
        FrameCase{"IdentifyWithEmptyText",
                  PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION, std::string_view()),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x04, 0x00, 0x00, 0x00, 0x01, 0x14, 0x00, 0x19}},
        FrameCase{"DoubleIsLittleEndian",
                  PackageFormatter::make(std::uint8_t{117}, 1000.0),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x75, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x8F, 0x40, 0x01, 0x84}},
        FrameCase{"RoomIdIsBigEndian",
                  PackageFormatter::make(F::ENTER_ROOM, std::uint32_t{123456}, std::uint8_t{3}),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x02, 0x00, 0x01, 0xE2, 0x40, 0x03, 0x01, 0x28}},
        FrameCase{"CreateRoom",
                  PackageFormatter::make(F::CREATE_ROOM, std::uint8_t{1}, std::uint16_t{500}, std::uint32_t{7},
                                         std::string_view("9")),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x2B, 0x00, 0x00, 0x00, 0x08, 0x01, 0x01, 0xF4, 0x00, 0x00, 0x00, 0x07, 0x39,
                   0x01, 0x69}},
        FrameCase{
            "ProcessPurchase",
            PackageFormatter::make(F::PROCESS_PURCHASE, std::uint8_t{2}, std::uint32_t{0x01020304},
                                   std::string_view("s")),
            {0xFF, 0xFD, 0xFD, 0xFF, 0x53, 0x00, 0x00, 0x00, 0x06, 0x02, 0x01, 0x02, 0x03, 0x04, 0x73, 0x00, 0xD8}},
        FrameCase{"FacebookFriend",
                  PackageFormatter::make(F::FACEBOOK_FRIEND_UINT64, std::uint64_t{0x0102030405060708}),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x71, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x95}},
        FrameCase{
            "FiveShorts",
            PackageFormatter::make(std::uint8_t{79}, std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3},
                                   std::uint16_t{4}, std::uint16_t{0x0105}),
            {0xFF, 0xFD, 0xFD, 0xFF, 0x4F, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x01, 0x05, 0x00, 0x5F}},
        // No package of the system is built so, but the rule gives one summed byte a 1-byte checksum.
        FrameCase{"RawEmptyWithoutSize",
                  PackageFormatter::make(std::uint8_t{139}, std::span<const std::uint8_t>(), false),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x8B, 0x8B}},
        FrameCase{"RawWithSize",
                  PackageFormatter::make(F::PLAYER_MICROPHONE_OPUS, Bytes{0xFF, 0xFD}, true),
                  {0xFF, 0xFD, 0xFD, 0xFF, 0x91, 0x00, 0x00, 0x00, 0x02, 0xFF, 0xFD, 0x02, 0x8F}}),
    [](const auto& p) { return std::string(p.param.name); });

// Without a text, these frames are 4 marker bytes, 1 type byte, the fields and 2 checksum bytes,
// so 7 plus the field widths: a byte and a double give 7 + 9 = 16. The width of a field comes from
// its C++ type, which is why the arguments are typed constants and not bare literals.
TEST(WireFrame, FixedShapesHaveTheirLengths) {
    const std::uint8_t t = 1;
    const std::uint8_t b = 1;
    const std::uint16_t s = 1;
    EXPECT_EQ(PackageFormatter::make(t, b).size(), 8u);
    EXPECT_EQ(PackageFormatter::make(t, b, b).size(), 9u);
    EXPECT_EQ(PackageFormatter::make(t, b, b, b).size(), 10u);
    EXPECT_EQ(PackageFormatter::make(t, b, b, b, b).size(), 11u);
    EXPECT_EQ(PackageFormatter::make(t, b, b, b, b, b).size(), 12u);
    EXPECT_EQ(PackageFormatter::make(t, b, b, b, b, s).size(), 13u);
    EXPECT_EQ(PackageFormatter::make(t, b, b, s).size(), 11u);
    EXPECT_EQ(PackageFormatter::make(t, b, s).size(), 10u);
    EXPECT_EQ(PackageFormatter::make(t, std::uint32_t{1}).size(), 11u);
    EXPECT_EQ(PackageFormatter::make(t, b, 1.0).size(), 16u);
    // The text brings in the size field: 4 + 1 + 4, and 3 for the byte and the short, make the 12.
    EXPECT_EQ(PackageFormatter::make(t, b, s, std::string_view("abc")).size(), 12u + 3 + 2);
}

// The checksum grows a byte when 255 times the number of summed bytes no longer fits: text payloads of 252
// and 253 bytes (257 and 258 summed bytes) sit on either side.
TEST(WireFrame, ChecksumWidthFollowsTheSummedLength) {
    // The second pair is the next step of the same rule: 65788 letters mean 65793 summed bytes,
    // and 255 * 65793 = 0xFFFFFF just fills three bytes.
    for (std::size_t length : {252u, 253u, 65788u, 65789u}) {
        // The width follows the largest sum that many bytes could have, not the actual one. 253
        // bytes of 0x7F add up to well under 65536, yet the frame must still carry three checksum
        // bytes, the first of them zero.
        const std::string text(length, '\x7F');
        const Bytes package = PackageFormatter::make(F::SEND_TEXT, std::string_view(text));
        const std::size_t width = length <= 252 ? 2 : length <= 65788 ? 3 : 4;
        // The 9 bytes are marker, type code and size field. This is an ASSERT because the indexing
        // below relies on the length.
        ASSERT_EQ(package.size(), 9 + length + width) << length;
        const std::uint32_t size = (package[5] << 24) | (package[6] << 16) | (package[7] << 8) | package[8];
        EXPECT_EQ(size, length);
        std::uint32_t sum = F::SEND_TEXT + (size >> 24) + ((size >> 16) & 0xFF) + ((size >> 8) & 0xFF) + (size & 0xFF) +
                            0x7Fu * static_cast<std::uint32_t>(length);
        std::uint32_t written = 0;
        for (std::size_t i = package.size() - width; i < package.size(); ++i) written = written * 256 + package[i];
        EXPECT_EQ(written, sum) << length;
    }
}

TEST(WireFrame, CheckSumSizeBoundaries) {
    // The pairs sit on both sides of each step: 255 * 1 fits one byte, 255 * 257 = 65535 fits two,
    // 255 * 65793 fits three. The last pair shows that the width stops at 4, however many bytes
    // are summed.
    const std::pair<std::uint32_t, std::uint8_t> cases[] = {{0, 0},   {1, 1},     {2, 2},     {257, 2},
                                                            {258, 3}, {65793, 3}, {65794, 4}, {0xFFFFFFFF, 4}};
    for (auto [summed, width] : cases) EXPECT_EQ(PackageFormatter::calculateCheckSumSize(summed), width) << summed;
}

TEST(WireFrame, AddCheckSumWritesOnlyTheWidthsItKnows) {
    // The two 0xAA bytes are the room for the checksum: they are overwritten and must not count in
    // the sum. Neither does the marker, so what remains is 0x10 + 0x20 = 0x30.
    Bytes bytes{0xFF, 0xFD, 0xFD, 0xFF, 0x10, 0x20, 0xAA, 0xAA};
    PackageFormatter::addCheckSum(bytes, 2);
    EXPECT_EQ(bytes[6], 0x00);
    EXPECT_EQ(bytes[7], 0x30);
    Bytes untouched = bytes;
    // The buffer is long enough for five bytes, so it is the width alone that makes the call do
    // nothing.
    PackageFormatter::addCheckSum(untouched, 5);
    EXPECT_EQ(untouched, bytes);
    Bytes tiny{0x01};
    PackageFormatter::addCheckSum(tiny, 4);  // shorter than its checksum: left alone
    EXPECT_EQ(tiny, Bytes{0x01});
}

}  // namespace
}  // namespace net
