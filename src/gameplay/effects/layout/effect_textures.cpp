/*
 * Paints the effects' pictures pixel by pixel from distance and fall-off formulas and wraps the
 * bytes as textures. Paint walks the square and asks a lambda for brightness and alpha at each
 * point; the lambdas build their shapes from signed distances or radii and turn these into soft
 * alpha. Every public function keeps its result in a local static, so the painting runs on the
 * first call and later calls share the same texture. The two frames share one painter, as do the
 * two windows, and differ only in the strengths and reach passed in.
 */
#include "gameplay/effects/layout/effect_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace gameplay::layout {

namespace {

struct Texel {
    float value = 1;  // brightness of the white
    float alpha = 0;
};

float SmoothStep(float edge0, float edge1, float x) {
    // The edges may be given in falling order, which turns the ramp round: SmoothStep(1, 0.7,
    // 0.85) gives t = -0.15 / -0.3 = 0.5 and returns 0.5. They must differ, or this divides by
    // zero.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Clamping comes before the scaling, so a sum above 1 saturates at 255 instead of wrapping in the
// byte; 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Paints a square picture from a function of the point (−1..1 on both axes, y up).
std::shared_ptr<engine::Texture> Paint(int size, const std::string& name,
                                       const std::function<Texel(float, float)>& at) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples are taken at pixel centres, so the picture is symmetric: at size 64 the
            // first column is at -0.984 and the last at 0.984. Rows are stored from the top down,
            // hence the flipped sign for v.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2;
            const Texel t = at(u, v);
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = px[1] = px[2] = Byte(t.value);
            px[3] = Byte(t.alpha);
        }
    return engine::Texture::FromPixels(size, size, engine::PixelFormat::Rgba8, pixels, {}, engine::AlphaMode::Straight,
                                       name);
}

// Distance to a rounded rectangle of half extents (hx, hy) and corner r, centred (negative inside).
float RoundedRect(float x, float y, float hx, float hy, float r) {
    // q is the offset from the inner rectangle left after taking the corner radius off. With
    // confetti's 0.78, 0.46 and 0.2, the point (0.78, 0) has qx = 0.2 and qy = -0.26, so the
    // result is 0.2 + 0 - 0.2 = 0, on the outline; the centre gives -0.26 - 0.2 = -0.46. The
    // radius must not exceed either half extent.
    const float qx = std::abs(x) - (hx - r), qy = std::abs(y) - (hy - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a shape at signed distance d, anti-aliased over about `pixel` (in picture units).
float Cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<engine::Texture> ConfettiTexture() {
    static const auto made = Paint(64, "confetti", [](float x, float y) {
        return Texel{1, Cover(RoundedRect(x, y, 0.78f, 0.46f, 0.2f), 2.0f / 64)};
    });
    return made;
}

std::shared_ptr<engine::Texture> SparkleTexture() {
    static const auto made = Paint(64, "sparkle", [](float x, float y) {
        // Four thin rays that taper to points, over a small bright disc and a faint halo.
        const float ax = std::abs(x), ay = std::abs(y);
        constexpr float pixel = 2.0f / 64;
        // The horizontal ray's half-thickness is 0.16 at the centre and shrinks as a power of the
        // distance, to about 0.035 halfway out and to nothing at the edge. The next line is the
        // same ray with the axes swapped.
        const float across = Cover(ay - 0.16f * std::pow(std::max(0.0f, 1 - ax), 2.2f), pixel);
        const float along = Cover(ax - 0.16f * std::pow(std::max(0.0f, 1 - ay), 2.2f), pixel);
        const float ray = std::max(across, along);
        const float r = std::hypot(x, y);
        const float core = Cover(r - 0.2f, pixel);
        const float halo = 0.35f * std::pow(std::max(0.0f, 1 - r), 3.0f);
        // The parts are joined by taking the largest, not the sum, so the rays do not brighten
        // where they cross the disc.
        return Texel{1, std::clamp(std::max({ray, core, halo}), 0.0f, 1.0f)};
    });
    return made;
}

std::shared_ptr<engine::Texture> RingTexture() {
    static const auto made = Paint(128, "ring", [](float x, float y) {
        const float r = std::hypot(x, y);
        // A bell curve centred on radius 0.84: 0.07 to either side the alpha has dropped to about
        // 0.37, and at the picture's edge it is below 0.01, so the ring is not cut off.
        const float band = std::exp(-std::pow((r - 0.84f) / 0.07f, 2.0f));
        // A weak wash that rises from radius 0.5 to the band and falls away by 0.98; the second
        // ramp has its edges reversed for that. At 0.84 it adds 0.25 to a full band, which is why
        // the sum is clamped.
        const float inner = 0.25f * SmoothStep(0.5f, 0.84f, r) * SmoothStep(0.98f, 0.84f, r);
        return Texel{1, std::clamp(band + inner, 0.0f, 1.0f)};
    });
    return made;
}

std::shared_ptr<engine::Texture> PuffTexture() {
    static const auto made = Paint(64, "puff", [](float x, float y) {
        // Five round lobes make the cloud; its top catches the light.
        constexpr std::array<std::array<float, 3>, 5> lobes = {{{0.0f, 0.12f, 0.52f},
                                                                {-0.42f, -0.1f, 0.4f},
                                                                {0.42f, -0.08f, 0.42f},
                                                                {-0.18f, -0.36f, 0.38f},
                                                                {0.22f, -0.34f, 0.38f}}};
        float d = 10;
        // The smallest distance to the circles is the distance to their union. The starting 10 is
        // larger than any distance inside the picture, so the first lobe replaces it.
        for (const auto& lobe : lobes) d = std::min(d, std::hypot(x - lobe[0], y - lobe[1]) - lobe[2]);
        // The rim is soft over 0.14 units: opaque from 0.08 inside the outline, clear from 0.06
        // outside it.
        const float alpha = SmoothStep(0.06f, -0.08f, d);
        // Brightness runs from 0.78 at y = -0.5 and below to 1 at y = 0.6 and above, so a
        // particle's tint comes out darker at the bottom of the cloud.
        const float shade = 0.78f + 0.22f * SmoothStep(-0.5f, 0.6f, y);
        return Texel{shade, alpha};
    });
    return made;
}

std::shared_ptr<engine::Texture> BlobTexture() {
    static const auto made = Paint(64, "blob", [](float x, float y) {
        return Texel{1, SmoothStep(1.0f, 0.7f, std::hypot(x, y))};
    });
    return made;
}

std::shared_ptr<engine::Texture> GlowTexture() {
    static const auto made = Paint(64, "glow", [](float x, float y) {
        // The corners lie up to about 1.4 from the centre. Without the limit the squared fall-off
        // would turn positive again there and leave a faint tint in them.
        const float r = std::min(1.0f, std::hypot(x, y));
        const float fall = 1 - r;
        // Drops faster than a straight line: halfway out it is 0.25 * 0.7 = 0.175.
        return Texel{1, fall * fall * (0.4f + 0.6f * fall)};
    });
    return made;
}

namespace {

std::shared_ptr<engine::Texture> PaintGlowFrame(const char* name, float lineStrength, float haloStrength,
                                                float outside) {
    return Paint(256, name, [=](float x, float y) {
        const float d = RoundedRect(x, y, GlowFrame::LINE_HALF, GlowFrame::LINE_HALF, GlowFrame::ROUNDING);
        const float line = lineStrength * std::exp(-std::pow(d / 0.045f, 2.0f));
        // The halo reaches further outside the line than inside it, where the seat's pieces sit.
        const float reach = d > 0 ? outside : 0.07f;
        // The halo falls to about 0.37 of its strength over one reach. For the turn glow that is
        // 0.75 down to 0.28 at 0.2 outside the line, but already at 0.07 inside it.
        const float halo = haloStrength * std::exp(-std::abs(d) / reach);
        // The border lies only 0.26 outside the line, where the turn glow's halo is still about
        // 0.2. This ramp takes the last tenth of the picture down to zero so that no square edge
        // shows.
        const float edge = SmoothStep(1.0f, 0.9f, std::max(std::abs(x), std::abs(y)));
        return Texel{1, std::clamp((line + halo) * edge, 0.0f, 1.0f)};
    });
}

}  // namespace

std::shared_ptr<engine::Texture> GlowFrameTexture() {
    static const auto made = PaintGlowFrame("turn_glow", 1, 0.75f, 0.2f);
    return made;
}

std::shared_ptr<engine::Texture> GlowFrameHaloTexture() {
    // A line strength of 0 removes the line and leaves the halo at full strength, with a shorter
    // outer reach than the turn glow's.
    static const auto made = PaintGlowFrame("turn_glow_halo", 0, 1, 0.13f);
    return made;
}

namespace {

std::shared_ptr<engine::Texture> PaintWindow(const char* name, float glowStrength) {
    return Paint(64, name, [=](float x, float y) {
        constexpr float half = WindowGlow::PANE;
        const float d = RoundedRect(x, y, half, half, 0.18f);
        const float pane = Cover(d, 2.5f / 64);
        // Inside the pane the distance is held at 0, so the glow is flat there and hidden by the
        // pane's full alpha in the max below. Outside it fades, from 0.45 at the outline to about
        // 0.17 at 0.14 away.
        const float glow = glowStrength * std::exp(-std::max(d, 0.0f) / 0.14f);
        return Texel{1, std::max(pane, glow)};
    });
}

}  // namespace

std::shared_ptr<engine::Texture> WindowGlowTexture() {
    static const auto made = PaintWindow("window_glow", 0.45f);
    return made;
}

std::shared_ptr<engine::Texture> WindowPaneTexture() {
    // With no glow strength the max leaves just the pane, the same size and shape as the lit one,
    // so the two pictures can be swapped in place.
    static const auto made = PaintWindow("window_pane", 0);
    return made;
}

}  // namespace gameplay::layout
