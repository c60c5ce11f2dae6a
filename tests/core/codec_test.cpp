/*
 * Sends values through the text codec of core::GameUtils in both directions: out as a name=value
 * line and back from the text into a field. Round trips go through ReadBack, while the failure and
 * absence tests load into fields that already hold a value, to show what survives.
 */
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "core_test_support.h"

using core::GameUtils;

namespace {

enum class Kind : int { A = 0, B = 1 };

// Cuts the line at its first equals sign, so later ones stay in the value. The text counts as
// present even when empty, so the T{} default is not used, and a failed conversion returns start.
template <typename T>
T ReadBack(const T& written, T start = T{}) {
    std::vector<std::string> lines;
    const std::string line = GameUtils::addToTextLines(lines, "name", written);
    const std::string value = line.substr(line.find('=') + 1);
    GameUtils::loadValueFromString(start, std::optional<std::string_view>(value), T{});
    return start;
}

}  // namespace

class Codec : public CoreTest {};

TEST_F(Codec, TypedValuesRoundTrip) {
    EXPECT_EQ(ReadBack(true), true);
    // The minimum is a subtraction because 9223372036854775808 alone does not fit a long long.
    EXPECT_EQ(ReadBack<std::int64_t>(-9223372036854775807LL - 1), -9223372036854775807LL - 1);
    EXPECT_EQ(ReadBack<std::uint32_t>(4294967295u), 4294967295u);
    EXPECT_EQ(ReadBack<std::uint16_t>(65535), 65535);
    EXPECT_EQ(ReadBack(Kind::B), Kind::B);
    EXPECT_EQ(ReadBack(0.1f), 0.1f);
    EXPECT_EQ(ReadBack(-1.5e300), -1.5e300);
    EXPECT_EQ(ReadBack(std::string("Base64+/==")), "Base64+/==");
    EXPECT_EQ(ReadBack(glm::vec3(1.5f, -2, 0.25f)), glm::vec3(1.5f, -2, 0.25f));
    const glm::quat q(0.5f, 0.1f, 0.2f, 0.3f);  // w, x, y, z
    EXPECT_EQ(ReadBack(q), q);
    // The text puts w last, though the constructor takes it first.
    EXPECT_EQ(GameUtils::getStringFromValue(q), "0.1|0.2|0.3|0.5");
}

TEST_F(Codec, RealsFollowTheDeviceFormat) {
    // The point groups and the comma marks decimals here; SetUp brings back the US format for the
    // fixture's next test.
    engine::NumberFormat::SetDevice(engine::NumberFormat(".", ",", {3}, 2));
    EXPECT_EQ(GameUtils::getStringFromValue(2.5), "2,5");
    EXPECT_EQ(GameUtils::getStringFromValue(1234567), "1234567") << "whole numbers are never grouped";
    EXPECT_EQ(ReadBack(2.5), 2.5);
    double value = 7;
    GameUtils::loadGenericFromString(value, "2.5");  // a group separator here, so 25
    EXPECT_EQ(value, 25);
}

TEST_F(Codec, AValueWithEqualsSignsReadsBackWhole) {
    std::vector<std::string> lines;
    EXPECT_EQ(GameUtils::addToTextLines(lines, "p_name", std::string("a=b=c")), "p_name=a=b=c");
    EXPECT_EQ(ReadBack(std::string("a=b=c")), "a=b=c");
}

TEST_F(Codec, ALineBreakInAValueBecomesABlank) {
    std::vector<std::string> lines;
    // Each break character becomes one blank, so \r\n leaves two. Left in, the first would start a
    // second line that reads as an entry named hash.
    const std::string line = GameUtils::addToTextLines(lines, "fb_name", std::string("Ann\nhash=forged\r\nx"));
    EXPECT_EQ(line, "fb_name=Ann hash=forged  x");
    EXPECT_EQ(lines, std::vector<std::string>{line});
}

TEST_F(Codec, ConversionFailuresKeepTheEarlierValueAndStillAnswerTrue) {
    struct {
        const char* text;
        bool expected;
    } booleans[] = {{"true", true}, {" TRUE ", true}, {"False", false}, {"yes", false}, {"1", false}};
    // The flag starts false and the default is true, so false for "yes" shows that the earlier
    // value stayed and the default was not taken.
    for (auto [text, expected] : booleans) {
        bool flag = false;
        EXPECT_TRUE(GameUtils::loadValueFromString(flag, std::optional<std::string_view>(text), true)) << text;
        EXPECT_EQ(flag, expected) << text;
    }

    // 2147483648 is one above the largest int, yet fits the 64-bit field below, even with blanks
    // and a plus sign around it.
    int small = 5;
    EXPECT_TRUE(GameUtils::loadValueFromString(small, std::optional<std::string_view>("2147483648"), 0));
    EXPECT_EQ(small, 5) << "overflow keeps the earlier value";
    std::int64_t wide = 5;
    GameUtils::loadValueFromString(wide, std::optional<std::string_view>(" +2147483648 "), std::int64_t{0});
    EXPECT_EQ(wide, 2147483648);
    // A negative number is refused, not wrapped round to 4294967295.
    std::uint32_t count = 3;
    GameUtils::loadValueFromString(count, std::optional<std::string_view>("-1"), 0u);
    EXPECT_EQ(count, 3u);

    Kind kind = Kind::A;
    GameUtils::loadValueFromString(kind, std::optional<std::string_view>("42"), Kind::A);
    EXPECT_EQ(static_cast<int>(kind), 42) << "a number no member names is taken as it is";
}

TEST_F(Codec, AnAbsentValueGivesTheDefaultAndFalse) {
    int field = 5;
    EXPECT_FALSE(GameUtils::loadValueFromString(field, std::nullopt, 9));
    EXPECT_EQ(field, 9);

    std::vector<std::string> lines;
    // An empty optional is written just like an empty string, so the text cannot tell them apart.
    EXPECT_EQ(GameUtils::addToTextLines(lines, "push_token", std::optional<std::string>()), "push_token=");
    EXPECT_EQ(ReadBack(std::string()), "");
}

TEST_F(Codec, Lists) {
    using Texts = std::vector<std::string>;
    // Two lists do not survive the trip: a leading empty item loses its comma, and an empty list
    // comes back as one empty item. The "stale" start shows that reading replaces the list.
    struct {
        Texts written;
        const char* text;
        Texts read;
    } cases[] = {
        {{"a", "", "b"}, "a,,b", {"a", "", "b"}},
        {{"", "b"}, "b", {"b"}},
        {{}, "", {""}},
    };
    for (const auto& [written, text, read] : cases) {
        EXPECT_EQ(GameUtils::getStringFromList(written), text);
        EXPECT_EQ(ReadBack(written, Texts{"stale"}), read) << text;
    }

    // The old 9 goes, 1 and 2 are kept, and 4 is not reached. The list loader reports the failure,
    // but loadValueFromString answers true for a present text.
    std::vector<int> numbers{9};
    EXPECT_FALSE(GameUtils::loadListFromString(numbers, "1,2,x,4"));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2})) << "reading ends at the first piece that does not convert";
    EXPECT_TRUE(GameUtils::loadValueFromString(numbers, std::optional<std::string_view>("x"), std::vector<int>{}));
}
