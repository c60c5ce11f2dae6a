#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include <string>

#include "engine/text/arabic_display.h"
#include "text_test_fonts.h"

namespace engine {
namespace {

// "بيت" (house): beh, yeh, teh, all joined. "سلام" (peace): seen, lam-alef, meem.
constexpr std::string_view kHouse = "\u0628\u064A\u062A";
constexpr std::string_view kPeace = "\u0633\u0644\u0627\u0645";
// Visual order, left to right: teh final, yeh medial, beh initial.
constexpr std::u32string_view kHouseShown = U"\uFE96\uFEF4\uFE91";
// Meem alone, the lam-alef ligature in its final form, seen initial; no U+FEFF left behind.
constexpr std::u32string_view kPeaceShown = U"\uFEE1\uFEFC\uFEB3";

std::u32string CodePoints(std::string_view utf8) { return utf8::utf8to32(utf8); }
std::string Utf8(std::u32string_view chars) { return utf8::utf32to8(chars); }

std::u32string Shown(std::string_view logical, DisplayShaping options = {}) {
    return CodePoints(ShapeForDisplay(logical, options));
}

TEST(ArabicDisplay, WordsTakeTheirJoinedFormsInDisplayOrder) {
    EXPECT_EQ(Shown(kHouse), kHouseShown);
    EXPECT_EQ(Shown(kPeace), kPeaceShown);
}

TEST(ArabicDisplay, EachLineIsReorderedOnItsOwn) {
    const std::string text = std::string(kHouse) + "\n" + std::string(kPeace);
    EXPECT_EQ(Shown(text), std::u32string(kHouseShown) + U"\n" + std::u32string(kPeaceShown));
}

TEST(ArabicDisplay, LatinRunsAndNumbersKeepTheirReadingOrder) {
    // Read right to left: the word at the right edge, then what follows it, each run in its own order.
    const std::string house(kHouse);
    const std::u32string shown(kHouseShown);
    struct {
        std::string logical;
        bool indicDigits;
        std::u32string visual;
    } cases[] = {
        {house + " 12", false, U"12 " + shown},
        {house + " 12", true, U"\u0661\u0662 " + shown},
        {house + " Ludo 12", false, U"Ludo 12 " + shown},  // a number after a Latin word belongs to it
        {house + " Ludo 12", true, U"\u0661\u0662 Ludo " + shown},
        {"Ludo " + house, false, shown + U" Ludo"},
    };
    for (const auto& [logical, indicDigits, visual] : cases) {
        const DisplayShaping options{.arabicIndicDigits = indicDigits, .direction = TextDirection::RightToLeft};
        EXPECT_EQ(Shown(logical, options), visual) << logical;
    }
}

TEST(ArabicDisplay, DiacriticsFollowTheirLettersAndBracketsStayReadable) {
    // Beh with a fatha: the mark still comes after its letter in the visual string.
    EXPECT_EQ(Shown("\u0628\u064E\u064A\u062A"), U"\uFE96\uFEF4\uFE91\u064E");
    // Mirrored in the right-to-left run, so the drawn text still opens on the right.
    EXPECT_EQ(Shown("(" + std::string(kHouse) + ")"), U"(" + std::u32string(kHouseShown) + U")");
}

TEST(ArabicDisplay, TagsStayAroundTheCharactersTheyStyle) {
    const DisplayShaping rtl{.direction = TextDirection::RightToLeft};
    EXPECT_EQ(ShapeForDisplay("<b>" + std::string(kHouse) + "</b>", rtl), "<b>" + Utf8(kHouseShown) + "</b>");
    EXPECT_EQ(ShapeForDisplay(std::string(kHouse) + " <color=#FF0000>Ludo</color> 7", rtl),
              "<color=#FF0000>Ludo</color> 7 " + Utf8(kHouseShown));
    // A tag left open on one line still styles the next.
    EXPECT_EQ(ShapeForDisplay("<b>" + std::string(kHouse) + "\n" + std::string(kPeace) + "</b>", rtl),
              "<b>" + Utf8(kHouseShown) + "</b>\n<b>" + Utf8(kPeaceShown) + "</b>");
    // Digits inside a tag are not the text's digits.
    EXPECT_EQ(ShapeForDisplay("<size=40>5</size>", {.arabicIndicDigits = true}), "<size=40>\u0665</size>");
}

TEST(ArabicDisplay, ShapedTextIsLeftAlone) {
    const DisplayShaping arabic{.arabicIndicDigits = true, .direction = TextDirection::RightToLeft};
    // The last one ends in a hamza, which joins nothing and keeps its own code point.
    for (std::string text :
         {std::string(kHouse) + " Ludo 12 " + std::string(kPeace), std::string("\u0625\u0644\u063A\u0627\u0621")}) {
        const std::string once = ShapeForDisplay(text, arabic);
        EXPECT_TRUE(IsShapedForDisplay(CodePoints(once))) << text;
        EXPECT_EQ(ShapeForDisplay(once, arabic), once) << text;
    }
    EXPECT_FALSE(IsShapedForDisplay(CodePoints(kHouse)));
}

TEST(ArabicDisplay, TextWithoutRightToLeftLettersIsUnchanged) {
    for (std::string_view text : {"", "Loading 50%", "v1.75", "a\nb", "x < y > z"})
        EXPECT_EQ(ShapeForDisplay(text), text);
}

TEST(ArabicDisplay, ShapedTextDrawnAsGivenHasAGlyphForEveryForm) {
    TextStyle visual = text_test::GameStyle();
    visual.order = TextOrder::Visual;
    for (std::string_view word : {kHouse, kPeace}) {
        const TextLayout logical = Layout(text_test::GameStyle(), word, text_test::kWideBox);
        const TextLayout shown = Layout(visual, ShapeForDisplay(word), text_test::kWideBox);
        // As many glyphs as the engine's own shaping makes (the lam-alef is one), none missing, left to right.
        ASSERT_EQ(shown.glyphs.size(), logical.glyphs.size()) << word;
        for (std::size_t i = 0; i < shown.glyphs.size(); ++i) {
            EXPECT_NE(shown.glyphs[i].glyph, 0u) << word;
            if (i > 0) {
                EXPECT_LT(shown.glyphs[i - 1].x, shown.glyphs[i].x) << word;
            }
        }
    }
}

}  // namespace
}  // namespace engine
