/*
 * Lays out short texts with the real fonts of TestFonts and checks the geometry, sizes and font
 * choice that come back, without drawing anything. The tests start from GameStyle, adjust it where
 * needed, and hand it to Layout with a box or to MeasureText. A layout is read at two levels:
 * lines, which hold a byte range of the source and a range of glyph indices, and one flat glyph
 * array, whose entries point back to the source by byte offset. Many expectations compare one
 * result with another, so they depend little on exact font metrics.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text_layout.h"
#include "text_test_fonts.h"

namespace engine {
namespace {

using text_test::GameStyle;
using text_test::GlyphsAt;
using text_test::kWideBox;
using text_test::TestFonts;

// Words are separated by single spaces with none at either end, which lets the wrapping test
// rebuild the text by joining its lines with one space.
constexpr std::string_view kPangram = "the quick brown fox jumps over the lazy dog and keeps running far away";

// The offsets are bytes, so `source` must be the same text that was laid out. The result is a view
// into it and must not outlive it.
std::string_view LineText(std::string_view source, const TextLine& line) {
    return source.substr(line.sourceBegin, line.sourceEnd - line.sourceBegin);
}

// Checks wrapping from both sides: no line is too wide, and no line stops earlier than it had to.
TEST(TextWrap, BreaksAtSpacesWithinTheWidthAndAsLateAsPossible) {
    const TextStyle style = GameStyle(20);
    const TextLayout layout = Layout(style, kPangram, {0, 0, 150, 1000});
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const std::string_view text = LineText(kPangram, line);
        EXPECT_LE(line.width, 150) << text;
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        // The space at which a line broke belongs to neither line's range, so one is put back
        // before the comparison with the source.
        if (i > 0) joined += ' ';
        joined += text;
        if (i + 1 < layout.lines.size()) {
            // The next word would not have fitted on this line.
            const std::string_view next = LineText(kPangram, layout.lines[i + 1]);
            // If the next line is a single word, find returns npos and substr takes the whole
            // line.
            const std::string longer = std::string(text) + " " + std::string(next.substr(0, next.find(' ')));
            EXPECT_GT(MeasureText(style, longer).width, 150) << longer;
        }
        for (std::uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            // Glyph x is compared with the line's own extent; the small tolerance absorbs float
            // rounding at the left edge.
            EXPECT_GE(layout.glyphs[g].x, line.left - 0.01f);
            EXPECT_LT(layout.glyphs[g].x, line.left + line.width);
        }
    }
    EXPECT_EQ(joined, kPangram);
    EXPECT_TRUE(layout.fits);
}

TEST(TextWrap, AWordLongerThanTheLineBreaksInside) {
    const std::string word(40, 'w');
    const TextLayout layout = Layout(GameStyle(20), "go " + word + " now", {0, 0, 100, 1000});
    ASSERT_GE(layout.lines.size(), 4u);
    // The long word moves to a new line before it is broken, so "go" stands alone instead of
    // sharing its line with the first few letters. The view into the temporary string is valid
    // because the comparison ends within the same full expression.
    EXPECT_EQ(LineText("go " + word + " now", layout.lines.front()), "go");
    std::size_t letters = 0;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 100);
        EXPECT_GT(line.glyphCount, 0u);
        letters += line.glyphCount;
    }
    EXPECT_EQ(letters, 2 + word.size() + 3);  // every letter drawn once, no spaces at line ends
}

// The text has four lines: "\r\n" counts as one break, and "\n\n" leaves an empty line between
// "second" and "fourth". That empty line has no glyphs but keeps its height, so the lines below it
// still stack correctly.
TEST(TextWrap, LineBreaksInTheTextStartNewLinesAndNoWrapKeepsOneLineEach) {
    TextStyle style = GameStyle(20);
    style.wrap = false;
    const TextLayout layout = Layout(style, "first line that is long\r\nsecond\n\nfourth", {0, 0, 50, 1000});
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[2].glyphCount, 0u);
    EXPECT_GT(layout.lines[2].height, 0);
    // With wrapping off the line runs past the 50 wide box instead of breaking, and the overflow
    // is reported through `fits`.
    EXPECT_GT(layout.lines[0].width, 50);
    EXPECT_FALSE(layout.fits);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(layout.lines[i].top, layout.lines[i - 1].top + layout.lines[i - 1].height);
}

TEST(TextAlign, LinesSitWhereTheAlignmentSays) {
    const TextRect box{10, 20, 300, 200};
    struct {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float left, top;  // as fractions of the free space
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
    };
    for (auto [horizontal, vertical, left, top] : cases) {
        TextStyle style = GameStyle(20);
        style.horizontal = horizontal;
        style.vertical = vertical;
        const TextLayout layout = Layout(style, "centre me", box);
        ASSERT_EQ(layout.lines.size(), 1u);
        const TextLine& line = layout.lines[0];
        EXPECT_NEAR(line.left, box.x + left * (box.width - line.width), 0.01f);
        EXPECT_NEAR(line.top, box.y + top * (box.height - line.height), 0.01f);
        EXPECT_NEAR(layout.glyphs.front().x, line.left, 1.5f);  // the first letter's side bearing
        // A glyph's y is the baseline of its line, not the top of the letter.
        EXPECT_FLOAT_EQ(layout.glyphs.front().y, line.baseline);
    }
}

TEST(TextOverflow, TruncateDropsTheLinesBelowTheBox) {
    TextStyle style = GameStyle(20);
    const float lineHeight = MeasureText(style, "x").height;
    style.overflow = TextOverflow::Truncate;
    // Room for two and a half lines: the third would be cut through, so it is dropped whole.
    const TextLayout layout = Layout(style, "one\ntwo\nthree", {0, 0, 200, lineHeight * 2.5f});
    ASSERT_EQ(layout.lines.size(), 2u);
    // Dropping lines does not make the text count as fitting, so a caller can still tell that
    // something is missing.
    EXPECT_FALSE(layout.fits);
    // Byte 8 is the 't' of "three", after "one\n" and "two\n" with four bytes each.
    EXPECT_EQ(GlyphsAt(layout, 8).size(), 0u);
    EXPECT_NEAR(layout.bounds.height, lineHeight * 2, 0.01f);
}

TEST(TextSpacing, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextStyle style = GameStyle(20);
    const TextLayout single = Layout(style, "a\nb", kWideBox);
    style.lineSpacing = 1.5f;
    const TextLayout wide = Layout(style, "a\nb", kWideBox);
    // Compares distances between baselines rather than positions, so a shift of the first line
    // would not matter.
    EXPECT_NEAR(wide.lines[1].baseline - wide.lines[0].baseline,
                1.5f * (single.lines[1].baseline - single.lines[0].baseline), 0.01f);
}

// The result is checked as a true maximum: the chosen size fits, and one pixel more does not.
TEST(TextFit, ShrinkToFitPicksTheLargestSizeThatFits) {
    const TextRect box{0, 0, 220, 90};
    TextStyle style = GameStyle(30);
    style.bestFit = BestFit{8, 80};
    const TextLayout fitted = Layout(style, kPangram, box);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.usedSize, 80);
    EXPECT_GT(fitted.usedSize, 8);
    for (const PositionedGlyph& glyph : fitted.glyphs) EXPECT_EQ(glyph.pixelSize, fitted.usedSize);

    // These styles set no best fit, so the given size is used as it is and the answer comes from
    // plain layout, independent of the size search.
    TextStyle bigger = GameStyle(fitted.usedSize + 1);
    EXPECT_FALSE(Layout(bigger, kPangram, box).fits);
    TextStyle same = GameStyle(fitted.usedSize);
    EXPECT_TRUE(Layout(same, kPangram, box).fits);
}

TEST(TextFit, ShrinkToFitStopsAtItsBounds) {
    TextStyle style = GameStyle(30);
    style.bestFit = BestFit{10, 40};
    // The style asks for 30 but 40 is used: the search also grows text, up to the upper bound.
    EXPECT_EQ(Layout(style, "hi", {0, 0, 500, 500}).usedSize, 40);
    // When even the smallest size is too big, the layout is still made at the lower bound and
    // `fits` turns false.
    const TextLayout squeezed = Layout(style, kPangram, {0, 0, 20, 20});
    EXPECT_EQ(squeezed.usedSize, 10);
    EXPECT_FALSE(squeezed.fits);
}

// The bounds apply to the base size, and tagged sizes scale by the same factor. The base goes from
// 20 to 40, so the tagged 40 becomes 80, above the upper bound of 40. The 'b' is at byte 10, after
// "a" and the nine bytes of the tag.
TEST(TextFit, TaggedSizesShrinkInProportion) {
    TextStyle style = GameStyle(20);
    style.bestFit = BestFit{5, 40};
    const TextLayout layout = Layout(style, "a<size=40>b</size>", {0, 0, 1000, 1000});
    EXPECT_EQ(layout.usedSize, 40);
    EXPECT_EQ(GlyphsAt(layout, 10).at(0).pixelSize, 80);
}

TEST(TextMeasure, WidthGrowsWithTextAndHeightWithLines) {
    const TextStyle style = GameStyle(20);
    const TextSize one = MeasureText(style, "ab");
    const TextSize two = MeasureText(style, "abab");
    EXPECT_GT(one.width, 0);
    // A factor of 1.5 instead of 2 leaves room for spacing between the letters.
    EXPECT_GT(two.width, one.width * 1.5f);
    EXPECT_FLOAT_EQ(one.height, two.height);
    EXPECT_FLOAT_EQ(MeasureText(style, "ab\nab").height, 2 * one.height);
    EXPECT_EQ(MeasureText(style, "").width, 0);
    // An exact comparison: measuring with a width limit must wrap just as Layout does in a box of
    // that width.
    EXPECT_EQ(MeasureText(style, kPangram, 150).height, Layout(style, kPangram, {0, 0, 150, 1000}).bounds.height);
}

// The stack is tried in the order Quicksand, Noto Sans, Noto Sans Arabic. Quicksand was added
// without a bold partner, so bold is imitated with `embolden`; the other two switch to their bold
// file and leave that flag off.
TEST(TextFonts, EachCharacterTakesTheFirstFontOfTheStackThatHasIt) {
    const TestFonts& fonts = TestFonts::Get();
    struct {
        const char* text;
        FontId font;
        bool bold;
        FontId boldFont;
        bool embolden;
    } cases[] = {
        {"A", fonts.quicksand, false, fonts.quicksand, false},  {"A", fonts.quicksand, true, fonts.quicksand, true},
        {"Ж", fonts.notoSans, true, fonts.notoSansBold, false}, {"ب", fonts.arabic, true, fonts.arabicBold, false},
        {"\u0663", fonts.arabic, false, fonts.arabic, false},  // an Arabic-Indic digit
    };
    for (auto [text, font, bold, boldFont, embolden] : cases) {
        TextStyle style = GameStyle();
        style.bold = bold;
        const TextLayout layout = Layout(style, text, kWideBox);
        ASSERT_EQ(layout.glyphs.size(), 1u) << text;
        EXPECT_EQ(layout.glyphs[0].font, bold ? boldFont : font) << text;
        EXPECT_EQ(layout.glyphs[0].embolden, embolden) << text;
        // Glyph index 0 is the font's "missing character" glyph, so anything else means the font
        // really has the character.
        EXPECT_NE(layout.glyphs[0].glyph, 0u) << text;
    }
}

// Offsets are bytes: "Ludo " takes 0 to 4, the five Arabic letters take two bytes each from 5 to
// 14, the space is at 15 and the Cyrillic letter at 16. That space stays with the word before it,
// although the first font of the stack takes the Latin text.
TEST(TextFonts, MixedTextSwitchesFontsPerScriptAndKeepsSpacesWithTheirWords) {
    const TestFonts& fonts = TestFonts::Get();
    const std::string text = "Ludo مرحبا Ж";
    const TextLayout layout = Layout(GameStyle(), text, kWideBox);
    EXPECT_EQ(GlyphsAt(layout, 0).at(0).font, fonts.quicksand);
    EXPECT_EQ(GlyphsAt(layout, 5).at(0).font, fonts.arabic);
    EXPECT_EQ(GlyphsAt(layout, 15).at(0).font, fonts.arabic);  // the space after the Arabic word
    EXPECT_EQ(GlyphsAt(layout, 16).at(0).font, fonts.notoSans);
    for (const PositionedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.glyph, 0u);
}

}  // namespace
}  // namespace engine
