/*
 * Checks the way from raw source bytes to styled glyphs, in three stages that can be tested apart.
 * DecodeUtf8 turns bytes into code points, ParseRichText also takes out the tags and gives each
 * remaining character a style, and Layout carries those styles on to the glyphs. Source byte
 * offsets survive all stages, which is how the tests find the glyph of a given letter. The last
 * test sends random input through the whole chain and checks only the consistency of the result.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "text_test_fonts.h"

namespace engine {
namespace {

using text_test::GameStyle;
using text_test::GlyphsAt;
using text_test::kWideBox;

const SpanStyle kBase{{255, 255, 255, 255}, 20, false};

TEST(TextTags, TagsSetColourSizeAndBoldUntilClosed) {
    const StyledText text = ParseRichText("a<color=#FF8000>b<size=40>c<b>d</b></size></color>e", kBase, true);
    ASSERT_EQ(text.chars, U"abcde");
    // Styles are stored in a table, and `styleOf` holds one index into it per character.
    auto style = [&](std::size_t i) { return text.styles[text.styleOf[i]]; };
    EXPECT_EQ(style(0), kBase);
    EXPECT_EQ(style(1), (SpanStyle{{255, 128, 0, 255}, 20, false}));
    EXPECT_EQ(style(2), (SpanStyle{{255, 128, 0, 255}, 40, false}));
    // Tags nest: each one changes a single property and inherits the rest, so 'd' is orange, 40
    // and bold at once.
    EXPECT_EQ(style(3), (SpanStyle{{255, 128, 0, 255}, 40, true}));
    EXPECT_EQ(style(4), kBase);
    EXPECT_EQ(text.offsets[4], 50u);  // offsets point into the source, past the tags
}

// Three-digit colours double each digit, so "#abc" means AA BB CC. Alpha is 255 unless an
// eight-digit value gives it. Names may be quoted and ignore case.
TEST(TextTags, ColourForms) {
    struct {
        const char* value;
        TextColor color;
    } cases[] = {
        {"#102030", {0x10, 0x20, 0x30, 255}}, {"#10203040", {0x10, 0x20, 0x30, 0x40}},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}},    {"red", {255, 0, 0, 255}},
        {"\"White\"", {255, 255, 255, 255}},  {"grey", {128, 128, 128, 255}},
    };
    for (auto [value, color] : cases) {
        const StyledText text = ParseRichText(std::string("<color=") + value + ">x", kBase, true);
        ASSERT_EQ(text.chars, U"x") << value;
        EXPECT_EQ(text.styles[text.styleOf[0]].color, color) << value;
    }
}

// A rejected tag must lose no characters and change no style, so the expected text is simply the
// decoded source.
TEST(TextTags, WhatIsNotAWellFormedTagStaysAsWritten) {
    const char* cases[] = {
        "<color=#GG0000>x",
        "<color=#12345>x",
        "<colour=red>x",
        "<color=rouge>x",
        "<size=0>x",
        "<size=abc>x",
        "<size=2000>x",
        "</b>x",
        "</color>x",
        "<b x",
        "a<b",
        "<<b>",
        "<>",
        "<b/>",
        "<i>x</i>",
    };
    for (const char* source : cases) {
        const StyledText text = ParseRichText(source, kBase, true);
        const DecodedText plain = DecodeUtf8(source);
        if (std::string_view(source) == "<<b>") {
            // The first '<' stays as text, while the "<b>" after it is consumed and has no
            // character left to make bold.
            EXPECT_EQ(text.chars, U"<") << source;  // the second '<' opens a good tag
            continue;
        }
        EXPECT_EQ(text.chars, plain.chars) << source;
        for (std::uint32_t s : text.styleOf) EXPECT_EQ(text.styles[s], kBase) << source;
    }
}

TEST(TextTags, TagsAreLiteralWhenRichTextIsOff) {
    EXPECT_EQ(ParseRichText("<b>x</b>", kBase, false).chars, U"<b>x</b>");
}

// Byte offsets count the tags too: 'b' is at 12 after "a" and the eleven bytes of "<color=red>",
// 'c' at 30 and 'd' at 41.
TEST(TextTags, TagsReachTheGlyphs) {
    TextStyle style = GameStyle(20);
    const TextLayout layout = Layout(style, "a<color=red>b</color><size=40>c</size><b>d</b>", kWideBox);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    const PositionedGlyph a = GlyphsAt(layout, 0).at(0);
    const PositionedGlyph b = GlyphsAt(layout, 12).at(0);
    const PositionedGlyph c = GlyphsAt(layout, 30).at(0);
    const PositionedGlyph d = GlyphsAt(layout, 41).at(0);
    EXPECT_EQ(a.color, (TextColor{255, 255, 255, 255}));
    EXPECT_EQ(b.color, (TextColor{255, 0, 0, 255}));
    EXPECT_EQ(a.pixelSize, 20);
    EXPECT_EQ(c.pixelSize, 40);
    // The primary font has no bold face, so bold is synthesised.
    EXPECT_FALSE(a.embolden);
    EXPECT_TRUE(d.embolden);
    EXPECT_EQ(d.font, text_test::TestFonts::Get().quicksand);
}

// Each byte that cannot be decoded gives its own U+FFFD, so the cut-off sequence of two bytes
// gives two and the surrogate of three bytes gives three. The literal with \xFF is split because
// the 'b' would otherwise be read as part of the hex escape.
TEST(TextUtf8, InvalidBytesBecomeReplacementCharacters) {
    struct {
        std::string source;
        std::u32string chars;
    } cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE2\x82", U"\uFFFD\uFFFD"},            // a cut-off euro sign
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE2\x82\xAC\xF0\x9F\x8E\xB2", U"\u20AC\U0001F3B2"},
    };
    for (const auto& [source, chars] : cases) EXPECT_EQ(DecodeUtf8(source).chars, chars);
}

TEST(TextUtf8, ReplacementCharacterIsDrawnWithAFontThatHasIt) {
    const TextLayout layout = Layout(GameStyle(),
                                     "a\xFF"
                                     "b",
                                     kWideBox);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    const PositionedGlyph replacement = GlyphsAt(layout, 1).at(0);
    const FontFace& face = text_test::TestFonts::Get().library.Face(replacement.font);
    EXPECT_NE(replacement.glyph, 0u);
    // A nonzero index could still be some other character's glyph, so it is compared with the
    // chosen font's own index for U+FFFD.
    EXPECT_EQ(replacement.glyph, face.GlyphIndex(kReplacementCharacter));
}

TEST(TextUtf8, RandomBytesLayOutWithoutTrouble) {
    // Random bytes mixed with pieces of tags, Arabic, marks and line breaks, so every stage sees odd input.
    const char* pieces[] = {
        "<b>",          "</b>",   "<color=", "#FF0000>", "</color>", "<size=", "30>", "\u0628\u064A\u062A",
        "\u0644\u0627", "\u064B", "\u0663",  "\uFEFF",   "\u200C",   "\u202E", " ",   "  ",
        "\n",           "\r",     "Ludo",    "\xD8",     "\xE2\x82"};
    // A fixed seed makes the same 3000 inputs come up on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string source;
        for (unsigned n = random() % 24; n > 0; --n) {
            // Half the parts are single raw bytes, which may be zero or break a sequence; the
            // others are whole pieces, since random bytes alone would hardly ever form a tag.
            if (random() % 2 == 0) {
                source += static_cast<char>(random() % 256);
            } else {
                source += pieces[random() % std::size(pieces)];
            }
        }
        TextStyle style = GameStyle(18);
        if (round % 3 == 0) style.bestFit = BestFit{6, 40};
        style.horizontal = static_cast<HorizontalAlign>(round % 3);
        const TextLayout layout = Layout(style, source, {0, 0, 80, 60});
        std::size_t glyphs = 0;
        for (const TextLine& line : layout.lines) {
            // The lines must divide the glyph array without gaps or overlaps: if the first line
            // has 3 glyphs, the second starts at index 3. The total after the loop shows that no
            // glyph is left outside a line.
            EXPECT_EQ(line.firstGlyph, glyphs);
            EXPECT_LE(line.sourceBegin, line.sourceEnd);
            EXPECT_LE(line.sourceEnd, source.size());
            glyphs += line.glyphCount;
        }
        EXPECT_EQ(glyphs, layout.glyphs.size());
        // Strictly less, because the offset must name an existing byte. An empty source passes
        // only if it gives no glyphs.
        for (const PositionedGlyph& glyph : layout.glyphs) EXPECT_LT(glyph.sourceOffset, source.size());
    }
}

}  // namespace
}  // namespace engine
