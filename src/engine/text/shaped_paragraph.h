#pragma once
// One paragraph (the text between two line breaks) cut into runs of one direction, script and font, each shaped
// by HarfBuzz. Advances are kept in ems, so the same shaping serves every size that shrink-to-fit tries.

#include <cstdint>
#include <vector>

#include "engine/text/bidi.h"
#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace engine {

struct ShapedGlyph {
    std::uint32_t glyph;
    std::uint32_t cluster;            // index in the paragraph of the cluster's first character
    float advance, offsetX, offsetY;  // ems; y up
};

struct ShapedRun {
    std::uint32_t begin, end;              // paragraph characters [begin, end)
    std::uint32_t firstGlyph, glyphCount;  // glyphs in display order, left to right
    const FontFace* face;
    bool embolden;
    bool rightToLeft;
};

class ShapedParagraph {
public:
    // Shapes text.chars[begin, end); the style gives the fonts, the order and the direction.
    ShapedParagraph(const StyledText& text, std::size_t begin, std::size_t end, const TextStyle& style);

    std::size_t Begin() const { return _begin; }
    std::size_t Size() const { return _size; }
    const BidiParagraph& Bidi() const { return _bidi; }
    const std::vector<ShapedRun>& Runs() const { return _runs; }
    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }

private:
    void Shape(const std::vector<std::uint32_t>& codePoints, ShapedRun run, std::uint32_t script);

    std::size_t _begin, _size;
    BidiParagraph _bidi;
    std::vector<ShapedRun> _runs;
    std::vector<ShapedGlyph> _glyphs;
};

}  // namespace engine
