#pragma once
// Lays out a text in a box: tags, fallback fonts, bidi, shaping, wrapping, alignment and shrink-to-fit. The
// result is a list of glyphs placed on their baselines, ready for the atlas and a sprite batch.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/text_style.h"

namespace engine {

struct PositionedGlyph {
    FontId font;
    std::uint32_t glyph;
    float x, y;       // the pen position on the baseline
    float pixelSize;  // the em size to draw the glyph at
    TextColor color;
    bool embolden;               // synthetic bold: the font has no bold face
    std::uint32_t sourceOffset;  // byte in the source text of the glyph's first character
};

struct TextLine {
    float left, top, width, height, baseline;
    std::uint32_t firstGlyph, glyphCount;
    std::uint32_t sourceBegin, sourceEnd;  // the bytes of the source text on this line, trailing spaces excluded
    bool rightToLeft;                      // the direction of the line's paragraph
};

struct TextLayout {
    std::vector<PositionedGlyph> glyphs;  // line by line, each line left to right
    std::vector<TextLine> lines;
    float usedSize = 0;  // the base size, after shrink-to-fit
    TextRect bounds;     // the union of the kept lines' boxes
    bool fits = true;    // every line within the box's width, and all lines within its height
};

TextLayout Layout(const TextStyle& style, std::string_view text, TextRect box);

struct TextSize {
    float width = 0, height = 0;
};

// The size the text takes, wrapped at maxWidth when the style wraps.
TextSize MeasureText(const TextStyle& style, std::string_view text,
                     float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
