/*
 * Draws a glyph with FreeType the first time it is asked for, copies its coverage into a page and
 * caches where it went. Quad looks glyphs up through Glyph, which on a miss runs Rasterise and
 * then Place. The packer and the page at one index describe the same square, so the two vectors
 * must grow together.
 */
#include "engine/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// A free column and row after each bitmap, so filtering never reads a neighbour.
constexpr int kPadding = 1;

// The fields must not overlap: the glyph has bits 0 to 31, embolden bit 32, the size starts at bit
// 33 and the font at bit 48. A size of at most 256 ends at bit 41.
std::uint64_t Key(FontId font, std::uint32_t glyph, int rasterSize, bool embolden) {
    return (std::uint64_t{static_cast<std::uint16_t>(font)} << 48) | (static_cast<std::uint64_t>(rasterSize) << 33) |
           (std::uint64_t{embolden} << 32) | glyph;
}

// 12.4 gives 12, 0.3 rounds to 0 and is raised to 1, and 300 is cut to 256. Quad scales the
// difference away.
int RasterSize(float pixelSize) {
    return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, GlyphAtlas::kMaxRasterSize);
}

}  // namespace

GlyphAtlas::GlyphAtlas(const FontLibrary& fonts, int pageSize) : _fonts(fonts), _pageSize(pageSize) {}

const AtlasGlyph& GlyphAtlas::Glyph(FontId font, std::uint32_t glyph, float pixelSize, bool embolden) {
    const int rasterSize = RasterSize(pixelSize);
    const std::uint64_t key = Key(font, glyph, rasterSize, embolden);
    if (auto found = _cache.find(key); found != _cache.end()) return found->second;
    // Failures are cached too, with page -1, so they are not tried again. The returned reference
    // survives later insertions, because unordered_map does not move its elements.
    return _cache.emplace(key, Rasterise(font, glyph, rasterSize, embolden)).first->second;
}

std::optional<GlyphQuad> GlyphAtlas::Quad(const PositionedGlyph& glyph) {
    const AtlasGlyph& entry = Glyph(glyph.font, glyph.glyph, glyph.pixelSize, glyph.embolden);
    if (entry.page < 0) return std::nullopt;
    // Makes up for the rounding and the size cap: 12.4 drawn from 12 scales by 1.033, and 512
    // drawn from 256 by 2.
    const float scale = glyph.pixelSize / static_cast<float>(entry.rasterSize);
    const float x0 = glyph.x + static_cast<float>(entry.left) * scale;
    const float y0 = glyph.y - static_cast<float>(entry.top) * scale;
    return GlyphQuad{x0,
                     y0,
                     x0 + static_cast<float>(entry.width) * scale,
                     y0 + static_cast<float>(entry.height) * scale,
                     entry.u0,
                     entry.v0,
                     entry.u1,
                     entry.v1,
                     entry.page};
}

AtlasRect GlyphAtlas::TakeDirty(std::size_t page) {
    const AtlasRect dirty = _pages.at(page).dirty;
    _pages[page].dirty = {};
    return dirty;
}

AtlasGlyph GlyphAtlas::Rasterise(FontId font, std::uint32_t glyph, int rasterSize, bool embolden) {
    AtlasGlyph entry;
    entry.rasterSize = rasterSize;
    FT_Face face = _fonts.Face(font).FreeTypeFace();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(rasterSize)) != 0) return entry;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0) return entry;
    // Must sit between load and render, while the slot still holds an outline to thicken.
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return entry;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return entry;
    entry.width = static_cast<int>(bitmap.width);
    entry.height = static_cast<int>(bitmap.rows);
    entry.left = face->glyph->bitmap_left;
    entry.top = face->glyph->bitmap_top;
    // The bitmap belongs to the face's glyph slot and the next load overwrites it, so it is copied
    // out now.
    Place(entry, bitmap.buffer, bitmap.pitch);
    return entry;
}

void GlyphAtlas::Place(AtlasGlyph& entry, const std::uint8_t* bitmap, int pitch) {
    const int w = entry.width + kPadding, h = entry.height + kPadding;
    std::optional<PackedSpot> spot;
    std::size_t page = 0;
    for (; page < _packers.size() && !spot; ++page) spot = _packers[page].Insert(w, h);
    if (spot) {
        // The loop steps once more after the insert that succeeded, so step back to that page.
        --page;
    } else {
        // Padding counts here: a 1024 page takes bitmaps up to 1023 wide. Returning leaves page at
        // -1.
        if (w > _pageSize || h > _pageSize) return;
        _packers.emplace_back(_pageSize, _pageSize);
        _pages.push_back(
            {_pageSize, std::vector<std::uint8_t>(static_cast<std::size_t>(_pageSize) * _pageSize), 0, {}});
        page = _pages.size() - 1;
        spot = _packers[page].Insert(w, h);
    }

    AtlasPage& target = _pages[page];
    for (int row = 0; row < entry.height; ++row) {
        // A negative pitch means the bottom row comes first in memory. With height 3 and pitch -8,
        // row 0 is read from byte 16.
        const std::uint8_t* source = pitch >= 0 ? bitmap + static_cast<std::ptrdiff_t>(row) * pitch
                                                : bitmap + static_cast<std::ptrdiff_t>(entry.height - 1 - row) * -pitch;
        std::memcpy(&target.pixels[static_cast<std::size_t>(spot->y + row) * _pageSize + spot->x], source,
                    static_cast<std::size_t>(entry.width));
    }
    entry.page = static_cast<int>(page);
    entry.x = spot->x;
    entry.y = spot->y;
    const auto size = static_cast<float>(_pageSize);
    entry.u0 = static_cast<float>(entry.x) / size;
    entry.v0 = static_cast<float>(entry.y) / size;
    entry.u1 = static_cast<float>(entry.x + entry.width) / size;
    entry.v1 = static_cast<float>(entry.y + entry.height) / size;

    AtlasRect& dirty = target.dirty;
    const AtlasRect added{entry.x, entry.y, entry.x + entry.width, entry.y + entry.height};
    // Grows to the box around both: (0,0)-(10,12) and (11,0)-(19,9) become (0,0)-(19,12).
    dirty = dirty.Empty() ? added
                          : AtlasRect{std::min(dirty.x0, added.x0), std::min(dirty.y0, added.y0),
                                      std::max(dirty.x1, added.x1), std::max(dirty.y1, added.y1)};
    ++target.version;
}

}  // namespace engine
