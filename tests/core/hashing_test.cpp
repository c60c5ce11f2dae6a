/*
 * Checks the MD5 and Base64 helpers of GameUtils against fixed digests, refused inputs and round
 * trips; the one-text, three-part and stream forms of MD5 all agree on the bytes of "abc".
 */
#include <gtest/gtest.h>

#include "core/game_utils.h"

using core::GameUtils;

TEST(Hashing, Md5OfKnownTexts) {
    EXPECT_EQ(GameUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameUtils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The second argument is hashed in front of the first: "b", "a", "c" gives the digest of
    // "abc", not of "bac".
    EXPECT_EQ(GameUtils::GetMD5Hash("b", "a", "c"), GameUtils::GetMD5Hash("abc"));
}

TEST(Hashing, PlainMd5SeesEachNonAsciiCharacterAsOneQuestionMark) {
    EXPECT_EQ(GameUtils::GetMD5Hash("Jos\xC3\xA9 \xF0\x9F\x98\x80!"), GameUtils::GetMD5Hash("Jos? ?!"));
    // The literal is split because a hex escape takes in as many hex digits as follow; joined up,
    // the "a" would become part of the escape.
    EXPECT_EQ(GameUtils::GetMD5Hash("\xFF"
                                    "a"),
              GameUtils::GetMD5Hash("?a"));
    // The keyed form hashes the UTF-8 bytes themselves.
    EXPECT_NE(GameUtils::GetMD5Hash("Jos\xC3\xA9", "", ""), GameUtils::GetMD5Hash("Jos?", "", ""));
}

TEST(Hashing, StreamMd5) {
    core::MemoryStream stream;
    EXPECT_EQ(GameUtils::GetFileMD5(stream), "");
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    GameUtils::addToMemoryStream(stream, abc);
    stream.position = 1;
    // The digest covers the whole stream although reading stood at 1, and the position is left at
    // the end, 3.
    EXPECT_EQ(GameUtils::GetFileMD5(stream), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(stream.position, 3u);
}

TEST(Hashing, Base64) {
    for (std::string_view text : {"", "f", "fo", "foo", "foob"}) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const std::string encoded = GameUtils::Base64Encode(bytes);
        EXPECT_EQ(GameUtils::Base64Decode(encoded), bytes) << encoded;
    }
    EXPECT_EQ(GameUtils::Base64Encode(std::vector<std::uint8_t>{'f', 'o'}), "Zm8=");
    for (std::string_view bad : {"Zm8", "Zm8*", "Z=m8", "===="}) EXPECT_FALSE(GameUtils::Base64Decode(bad)) << bad;
}
