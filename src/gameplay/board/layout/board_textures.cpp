/*
 * Fills pixel buffers in memory and uploads each as a 128-pixel RGBA texture with straight alpha,
 * and computes a shadow falloff as a plain function. The helpers work on floats from 0 to 1, and
 * Byte turns them into stored bytes last. The disc is made on the first call and kept for the
 * program's life, while a glyph is drawn anew on each call.
 */
#include "gameplay/board/layout/board_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace gameplay::layout {

namespace {

constexpr float SHADOW_CORNER = 0.22f;  // of the picture, before the fade
constexpr float SHADOW_FADE = 0.3f;     // of the picture, on each side
constexpr int DISC_SIZE = 128;
constexpr int GLYPH_SIZE = 128;

// The edges must differ, as their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Clamps before it scales, so values outside 0..1 cannot wrap; 0.5 gives 127.5, which rounds to
// 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Distance from (x, y) to a rounded square of half-side `half` and corner `corner`, centred on 0 (negative
// inside).
float RoundedSquareDistance(float x, float y, float half, float corner) {
    const float qx = std::abs(x) - (half - corner), qy = std::abs(y) - (half - corner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - corner;
}

}  // namespace

float SoftShadowAlpha(float u, float v) {
    const float half = 0.5f - SHADOW_FADE;
    // With a fade of 0.3 the half-side is 0.2 and the corner 0.22 * 0.4 = 0.088. At the middle of
    // the picture's side d is 0.388 - 0.088 = 0.3, just where the falloff reaches 0, so the shadow
    // is never cut off there.
    const float d = RoundedSquareDistance(u - 0.5f, v - 0.5f, half, SHADOW_CORNER * half * 2);
    // A soft falloff that stays dark near the shape and thins out towards the picture's edge.
    const float a = 1 - SmoothStep(-SHADOW_FADE * 0.35f, SHADOW_FADE, d);
    // Squaring thins the tail: on the shape's outline (d = 0) a is about 0.83 and the result about
    // 0.69.
    return a * a;
}

std::shared_ptr<engine::Texture> DiscTexture() {
    static std::shared_ptr<engine::Texture> made = [] {
        // Colour stays white even where alpha is 0, so filtering at the rim brings in no dark
        // fringe.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(DISC_SIZE * DISC_SIZE * 4), 255);
        const float radius = DISC_SIZE / 2.0f - 1.5f;
        for (int y = 0; y < DISC_SIZE; ++y)
            for (int x = 0; x < DISC_SIZE; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - DISC_SIZE / 2.0f,
                                           static_cast<float>(y) + 0.5f - DISC_SIZE / 2.0f);
                // The radius is 62.5, so alpha is full up to d = 62 and gone from d = 63: a rim
                // one pixel wide, with the outermost pixels clear.
                pixels[(static_cast<std::size_t>(y) * DISC_SIZE + x) * 4 + 3] = Byte(radius + 0.5f - d);
            }
        return engine::Texture::FromPixels(DISC_SIZE, DISC_SIZE, engine::PixelFormat::Rgba8, pixels, {},
                                           engine::AlphaMode::Straight, "disc");
    }();
    return made;
}

std::shared_ptr<engine::Texture> GlyphTexture(const engine::FontStack& fonts, char32_t glyph, engine::Color ink,
                                              engine::Color ground, float share) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(GLYPH_SIZE * GLYPH_SIZE * 4));
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = Byte(ground.r);
        pixels[i + 1] = Byte(ground.g);
        pixels[i + 2] = Byte(ground.b);
        pixels[i + 3] = Byte(ground.a);
    }
    // Without fonts, or when the atlas gives no page for the glyph, the picture is the ground
    // alone.
    if (!fonts.Empty()) {
        const engine::FontStack::Choice choice = fonts.FaceOf(fonts.EntryFor(glyph), true);
        engine::GlyphAtlas atlas(fonts.Library(), 256);
        const engine::AtlasGlyph& drawn =
            atlas.Glyph(choice.face->Id(), choice.face->GlyphIndex(glyph), share * GLYPH_SIZE, choice.embolden);
        if (drawn.page >= 0) {
            const engine::AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(drawn.page)];
            // Centres the glyph's bitmap, not its baseline. A bitmap larger than the picture gives
            // a negative offset, hence the bounds test in the loop.
            const int left = (GLYPH_SIZE - drawn.width) / 2, top = (GLYPH_SIZE - drawn.height) / 2;
            for (int y = 0; y < drawn.height; ++y)
                for (int x = 0; x < drawn.width; ++x) {
                    const int px = left + x, py = top + y;
                    if (px < 0 || py < 0 || px >= GLYPH_SIZE || py >= GLYPH_SIZE) continue;
                    const float cover =
                        page.pixels[static_cast<std::size_t>(drawn.y + y) * page.size + drawn.x + x] / 255.0f;
                    const auto i = (static_cast<std::size_t>(py) * GLYPH_SIZE + px) * 4;
                    const float under = pixels[i + 3] / 255.0f;
                    // Ink over ground in straight alpha: colours are weighted by coverage, then
                    // divided by the joint alpha. On a clear ground the colour is pure ink and
                    // alpha is the coverage; at half coverage on an opaque ground it is the mean
                    // of the two.
                    const float alpha = cover + under * (1 - cover);
                    auto mix = [&](float over, std::uint8_t below) {
                        const float b = below / 255.0f;
                        return alpha > 0 ? (over * cover + b * under * (1 - cover)) / alpha : 0.0f;
                    };
                    pixels[i] = Byte(mix(ink.r, pixels[i]));
                    pixels[i + 1] = Byte(mix(ink.g, pixels[i + 1]));
                    pixels[i + 2] = Byte(mix(ink.b, pixels[i + 2]));
                    pixels[i + 3] = Byte(alpha);
                }
        }
    }
    return engine::Texture::FromPixels(GLYPH_SIZE, GLYPH_SIZE, engine::PixelFormat::Rgba8, pixels, {},
                                       engine::AlphaMode::Straight, "glyph");
}

}  // namespace gameplay::layout
