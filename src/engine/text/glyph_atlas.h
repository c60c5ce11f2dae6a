#pragma once
// Glyph bitmaps rasterised on first use into 8-bit coverage pages. Each page counts its changes and keeps the
// rectangle touched since the renderer last took it, so only new glyphs are uploaded.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/shelf_packer.h"
#include "engine/text/text_layout.h"

namespace engine {

struct AtlasRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, [x0, x1) × [y0, y1)
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

struct AtlasPage {
    int size;
    std::vector<std::uint8_t> pixels;  // size × size, row by row, 0 = empty, 255 = covered
    std::uint64_t version = 0;         // grows with every glyph added
    AtlasRect dirty;                   // changed since the last TakeDirty
};

struct AtlasGlyph {
    int page = -1;                            // -1: nothing to draw (a space, or too large for a page)
    int x = 0, y = 0, width = 0, height = 0;  // the bitmap in its page
    int left = 0, top = 0;  // bitmap corner from the pen, at rasterSize; top counts up from the baseline
    int rasterSize = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Where to draw one glyph on screen (y down) and which part of its page to sample.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    int page;
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    // Larger glyphs are rasterised at this size and scaled up.
    static constexpr int kMaxRasterSize = 256;

    explicit GlyphAtlas(const FontLibrary& fonts, int pageSize = kDefaultPageSize);

    const AtlasGlyph& Glyph(FontId font, std::uint32_t glyph, float pixelSize, bool embolden);
    // None for a glyph with nothing to draw.
    std::optional<GlyphQuad> Quad(const PositionedGlyph& glyph);

    const std::vector<AtlasPage>& Pages() const { return _pages; }
    AtlasRect TakeDirty(std::size_t page);
    std::size_t CachedCount() const { return _cache.size(); }

private:
    AtlasGlyph Rasterise(FontId font, std::uint32_t glyph, int rasterSize, bool embolden);
    void Place(AtlasGlyph& entry, const std::uint8_t* bitmap, int pitch);

    const FontLibrary& _fonts;
    int _pageSize;
    std::vector<AtlasPage> _pages;
    std::vector<ShelfPacker> _packers;
    std::unordered_map<std::uint64_t, AtlasGlyph> _cache;
};

}  // namespace engine
