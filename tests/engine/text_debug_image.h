#pragma once
// Test-only: draws a layout into an RGB picture straight from the glyph atlas, to look at or to check where
// the ink lands. Set LUDO_TEXT_PNG to a folder to have the picture tests save what they draw.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine::text_test {

struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> ink;  // the highest coverage drawn at each pixel

    Picture(int w, int h, std::uint8_t grey)
        : width(w), height(h), rgb(static_cast<std::size_t>(w * h * 3), grey), ink(static_cast<std::size_t>(w * h)) {}

    void FillRect(TextRect rect, TextColor color) {
        for (int y = std::max(0, static_cast<int>(rect.y));
             y < std::min(height, static_cast<int>(rect.y + rect.height)); ++y)
            for (int x = std::max(0, static_cast<int>(rect.x));
                 x < std::min(width, static_cast<int>(rect.x + rect.width)); ++x) {
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
                p[0] = color.r, p[1] = color.g, p[2] = color.b;
            }
    }
};

// Nearest sampling; enough at the sizes the atlas rasterises for.
inline void Draw(Picture& picture, const TextLayout& layout, GlyphAtlas& atlas) {
    for (const PositionedGlyph& glyph : layout.glyphs) {
        const std::optional<GlyphQuad> quad = atlas.Quad(glyph);
        if (!quad) continue;
        const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(quad->page)];
        const float w = quad->x1 - quad->x0, h = quad->y1 - quad->y0;
        for (int y = static_cast<int>(std::floor(quad->y0)); y < static_cast<int>(std::ceil(quad->y1)); ++y) {
            for (int x = static_cast<int>(std::floor(quad->x0)); x < static_cast<int>(std::ceil(quad->x1)); ++x) {
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
                const float u = quad->u0 + (quad->u1 - quad->u0) * ((static_cast<float>(x) + 0.5f - quad->x0) / w);
                const float v = quad->v0 + (quad->v1 - quad->v0) * ((static_cast<float>(y) + 0.5f - quad->y0) / h);
                const int px = std::clamp(static_cast<int>(u * static_cast<float>(page.size)), 0, page.size - 1);
                const int py = std::clamp(static_cast<int>(v * static_cast<float>(page.size)), 0, page.size - 1);
                const int coverage = page.pixels[static_cast<std::size_t>(py * page.size + px)];
                const auto at = static_cast<std::size_t>(y * picture.width + x);
                picture.ink[at] = std::max(picture.ink[at], static_cast<std::uint8_t>(coverage));
                const std::uint8_t channels[3] = {glyph.color.r, glyph.color.g, glyph.color.b};
                for (int c = 0; c < 3; ++c) {
                    std::uint8_t& out = picture.rgb[at * 3 + static_cast<std::size_t>(c)];
                    out = static_cast<std::uint8_t>((channels[c] * coverage + out * (255 - coverage)) / 255);
                }
            }
        }
    }
}

}  // namespace engine::text_test
