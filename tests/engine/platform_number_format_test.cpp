/*
 * Checks how numbers become text and text becomes numbers under a given set of separators. The
 * fixed en-US format covers rounding, patterns and refused input, while two made-up locales show
 * that separators taken from a std::locale work in both directions. The last test swaps the
 * device's format, which is shared state.
 */
#include <gtest/gtest.h>

#include <locale>

#include "engine/platform/number_format.h"

namespace {

// A locale that groups with "." and writes decimals with ",", as many European ones do.
struct CommaDecimals : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    // A byte of value 3, not the digit "3": groups of three, the last size repeating to the left.
    std::string do_grouping() const override { return "\3"; }
};

// A narrow no-break space between groups: a separator of three bytes in UTF-8.
struct SpaceGroups : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'\u202F'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(NumberFormat, EnUsGroupsAndRoundsHalvesAwayFromZero) {
    const auto& en = engine::NumberFormat::EnUS();
    // 0.125 and 2.5 are exact in binary, so they are true halves; rounding to even would give 0.12
    // and 2. 1.005 is stored slightly below the half and goes down. A value that rounds to zero
    // loses its minus, and 999.5 carries into a new group.
    struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234567.891, 2, "1,234,567.89"},
        {999999, 0, "999,999"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.001, 2, "0.00"},
        {1.005, 2, "1.00"},
        {999.995, 2, "1,000.00"},
        {999.5, 0, "1,000"},
        {12, 0, "12"},
    };
    for (auto [value, decimals, text] : cases) EXPECT_EQ(en.FormatNumber(value, decimals), text) << value;
    EXPECT_EQ(en.FormatNumber(1234.5), "1,234.50");
}

TEST(NumberFormat, DigitPatterns) {
    const auto& en = engine::NumberFormat::EnUS();
    EXPECT_EQ(en.FormatPattern(1.0, "#,##0.0000"), "1.0000");
    EXPECT_EQ(en.FormatPattern(1234.56789, "#,##0.0000"), "1,234.5679");
    EXPECT_EQ(en.FormatPattern(1.03125, "#,##0.0000"), "1.0313");  // an exact half
    // "#" prints no digit for a zero whole part, where "0" would; a pattern without a comma does
    // not group.
    EXPECT_EQ(en.FormatPattern(0.5, "#.##"), ".5");
    EXPECT_EQ(en.FormatPattern(1234.0, "0"), "1234");
    // Written as a subtraction because 9223372036854775808 does not fit a long long. The lowest
    // value has no positive counterpart, so negating it would overflow.
    EXPECT_EQ(en.FormatGrouped(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, ALocalesSeparatorsRoundTrip) {
    // The locale takes ownership of the facet and deletes it.
    const auto comma = engine::NumberFormat::FromLocale(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(comma.FormatNumber(1234567.5), "1.234.567,50");
    EXPECT_EQ(comma.FormatRoundTrip(0.1), "0,1");
    EXPECT_EQ(*comma.ParseDouble(" -1.234,5 "), -1234.5);
    EXPECT_FALSE(comma.ParseDouble("1,2,3"));
    for (double value : {0.1, -3.25e-7, 123456.789, 1e21}) {
        EXPECT_EQ(*comma.ParseDouble(comma.FormatRoundTrip(value)), value) << value;
        // Narrowed before formatting, so the text must give back exactly that float.
        EXPECT_EQ(*comma.ParseFloat(comma.FormatRoundTrip(static_cast<float>(value))), static_cast<float>(value));
    }

    const auto spaced = engine::NumberFormat::FromLocale(std::locale(std::locale::classic(), new SpaceGroups));
    EXPECT_EQ(spaced.FormatNumber(1234567.0, 0), "1\u202F234\u202F567");
    EXPECT_EQ(*spaced.ParseDouble("1\u202F234,5"), 1234.5);
}

TEST(NumberFormat, TextThatIsNoNumber) {
    const auto& en = engine::NumberFormat::EnUS();
    // "1 2" fails because a space does not group in en-US, and "1e" because its exponent has no
    // digits.
    for (std::string_view text : {"", " ", "abc", "1.2.3", "1e", "--1", "1 2", ".", "0x10"}) {
        EXPECT_FALSE(en.ParseDouble(text)) << text;
    }
    EXPECT_EQ(*en.ParseDouble("+1,000.25"), 1000.25);
    EXPECT_EQ(*en.ParseDouble("2.5E3"), 2500);
}

TEST(NumberFormat, TheDeviceFormatCanBeReplaced) {
    engine::NumberFormat::SetDevice(engine::NumberFormat(" ", ",", {3}, 2));
    EXPECT_EQ(engine::NumberFormat::Device().FormatNumber(1234.5), "1 234,50");
    // Set back so that later tests in the same process do not format with these separators.
    engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
    EXPECT_EQ(engine::NumberFormat::Device().FormatNumber(1234.5), "1,234.50");
}
