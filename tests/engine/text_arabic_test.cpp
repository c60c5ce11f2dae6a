/*
 * Checks the layout of Arabic text: joined letter forms, right-to-left order, mixing with Latin,
 * wrapping and text that is already in visual order. Most tests lay out a short string, find
 * glyphs by their byte offset in the UTF-8 source and compare glyph ids or x positions. Offsets
 * therefore count bytes, markup included: an Arabic letter takes two and a presentation form
 * three.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/text_layout.h"
#include "text_test_fonts.h"

namespace engine {
namespace {

using text_test::GameStyle;
using text_test::GlyphsAt;
using text_test::kWideBox;

// "بيت" (house): beh, yeh and teh, all joined.
constexpr std::string_view kHouse = "\u0628\u064A\u062A";

// The checked access makes an offset that has no glyph fail the test instead of reading past the
// end.
float XOf(const TextLayout& layout, std::uint32_t offset) { return GlyphsAt(layout, offset).at(0).x; }

TEST(TextArabic, LettersOfAWordTakeTheirJoinedForms) {
    const TextLayout word = Layout(GameStyle(), kHouse, kWideBox);
    ASSERT_EQ(word.glyphs.size(), 3u);
    for (std::uint32_t letter = 0; letter < 3; ++letter) {
        // Letter n starts at byte 2n, so letter 1 is bytes 2 and 3. Laid out by itself it takes
        // its isolated form, which must differ from the glyph used inside the word.
        const TextLayout alone = Layout(GameStyle(), kHouse.substr(letter * 2, 2), kWideBox);
        ASSERT_EQ(alone.glyphs.size(), 1u);
        EXPECT_NE(GlyphsAt(word, letter * 2).at(0).glyph, alone.glyphs[0].glyph) << "letter " << letter;
    }
}

TEST(TextArabic, AWordRunsRightToLeft) {
    const TextLayout layout = Layout(GameStyle(), kHouse, kWideBox);
    EXPECT_GT(XOf(layout, 0), XOf(layout, 2));
    EXPECT_GT(XOf(layout, 2), XOf(layout, 4));
    EXPECT_TRUE(layout.lines[0].rightToLeft);
}

TEST(TextArabic, LamAlefBecomesOneLigature) {
    const TextLayout layout = Layout(GameStyle(), "\u0644\u0627", kWideBox);
    // Two letters give one glyph. Glyph 0 is the font's missing-glyph entry, so a nonzero id shows
    // that the ligature was really found.
    ASSERT_EQ(layout.glyphs.size(), 1u);
    EXPECT_NE(layout.glyphs[0].glyph, 0u);
}

TEST(TextArabic, LatinInsideArabicKeepsItsOwnOrder) {
    // "in Ludo game" with the Latin name in the middle: the paragraph runs right to left, the name left to right.
    const std::string text = "\u0641\u064A Ludo \u0644\u0639\u0628\u0629";
    const TextLayout layout = Layout(GameStyle(), text, kWideBox);
    // Two letters and a space fill bytes 0 to 4, so L is at 5 and o at 8; after the space at 9 the
    // next Arabic word starts at 10. From the right edge the order is 0, 8, 5, 10.
    const float arabicStart = XOf(layout, 0), l = XOf(layout, 5), o = XOf(layout, 8), arabicEnd = XOf(layout, 10);
    EXPECT_GT(arabicStart, o);
    EXPECT_LT(l, o);
    EXPECT_GT(l, arabicEnd);
}

TEST(TextArabic, ArabicInsideLatinRunsRightToLeftInPlace) {
    const std::string text = "play \u0628\u064A\u062A now";
    const TextLayout layout = Layout(GameStyle(), text, kWideBox);
    // The first strong letter is Latin, so the paragraph runs left to right. The Arabic word
    // occupies bytes 5 to 10, and its first letter still stands to the right of its last, at 9.
    EXPECT_FALSE(layout.lines[0].rightToLeft);
    EXPECT_LT(XOf(layout, 0), XOf(layout, 9));
    EXPECT_GT(XOf(layout, 5), XOf(layout, 9));
    EXPECT_LT(XOf(layout, 5), XOf(layout, 12));
}

TEST(TextArabic, AWrappedParagraphReadsFromTheTopLineDown) {
    // Six words; the box holds about three of them.
    const std::string text =
        "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 \u0641\u064A \u0644\u0639\u0628\u0629 "
        "\u0627\u0644\u0644\u0648\u062F\u0648 "
        "\u0627\u0644\u064A\u0648\u0645";
    TextStyle style = GameStyle(24);
    style.horizontal = HorizontalAlign::Right;
    // Taking the width from the measured text keeps the wrap at two lines whatever the font's
    // metrics are: 60% cannot hold everything, but leaves room for the rest on a second line.
    const float width = MeasureText(style, text).width * 0.6f;
    const TextLayout layout = Layout(style, text, {0, 0, width, 1000});
    ASSERT_EQ(layout.lines.size(), 2u);
    const TextLine& top = layout.lines[0];
    EXPECT_EQ(top.sourceBegin, 0u);
    EXPECT_LT(top.sourceEnd, layout.lines[1].sourceBegin);
    EXPECT_LE(top.width, width);
    // The first word starts at the right edge of the top line; the second word stands to its left.
    const PositionedGlyph first = GlyphsAt(layout, 0).at(0);
    EXPECT_EQ(first.y, top.baseline);
    for (std::uint32_t g = top.firstGlyph; g < top.firstGlyph + top.glyphCount; ++g)
        EXPECT_LE(layout.glyphs[g].x, first.x);
    // The first word has five letters, ten bytes, and a space, so the second begins at byte 11.
    EXPECT_LT(XOf(layout, 11), first.x);
    EXPECT_NEAR(top.left + top.width, width, 0.01f);
}

TEST(TextArabic, VisualTextIsDrawnAsGivenAndMatchesShapedLogicalText) {
    // The same word already shaped and reversed for display: teh final, yeh medial, beh initial.
    const std::string visual = "\uFE96\uFEF4\uFE91";
    TextStyle style = GameStyle();
    style.order = TextOrder::Visual;
    const TextLayout drawn = Layout(style, visual, kWideBox);
    const TextLayout shaped = Layout(GameStyle(), kHouse, kWideBox);
    ASSERT_EQ(drawn.glyphs.size(), 3u);
    // Visual text is not reordered, so later offsets lie further right, the reverse of logical
    // Arabic.
    EXPECT_LT(XOf(drawn, 0), XOf(drawn, 3));
    EXPECT_LT(XOf(drawn, 3), XOf(drawn, 6));
    // Glyphs are stored from left to right in both layouts, so equal indices name the same letter
    // even though the source orders are opposite.
    for (std::size_t g = 0; g < 3; ++g) {
        EXPECT_EQ(drawn.glyphs[g].glyph, shaped.glyphs[g].glyph);
        EXPECT_NEAR(drawn.glyphs[g].x, shaped.glyphs[g].x, 0.01f);
    }
}

TEST(TextArabic, AZeroWidthNoBreakSpaceBesideALigatureIsDropped) {
    TextStyle style = GameStyle();
    style.order = TextOrder::Visual;
    const TextLayout layout = Layout(style, "\uFEFB\uFEFF \uFEFF\uFEFB", kWideBox);
    // What remains is ligature, space, ligature. The dropped character sits at byte 3, right after
    // the three bytes of the first ligature.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(GlyphsAt(layout, 3).size(), 0u);
    EXPECT_EQ(layout.glyphs[0].glyph, layout.glyphs[2].glyph);
}

TEST(TextArabic, AColourChangeInsideAWordKeepsTheLettersJoined) {
    const TextLayout plain = Layout(GameStyle(), kHouse, kWideBox);
    const TextLayout coloured = Layout(GameStyle(), "\u0628<color=red>\u064A</color>\u062A", kWideBox);
    ASSERT_EQ(coloured.glyphs.size(), 3u);
    for (std::size_t g = 0; g < 3; ++g) EXPECT_EQ(coloured.glyphs[g].glyph, plain.glyphs[g].glyph);
    // The opening tag is 11 bytes and follows a two-byte letter, so the coloured letter is at 2 +
    // 11 = 13.
    EXPECT_EQ(GlyphsAt(coloured, 13).at(0).color, (TextColor{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
