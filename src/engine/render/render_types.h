#pragma once
// Small value types shared by the 2D and 3D drawing code: a colour, a screen rectangle and a texture-space
// rectangle.

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A straight (not premultiplied) colour, components 0..1. The renderer premultiplies when it draws.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xRRGGBBAA, the way colours are written in the game's data ("C1FAB7FF").
    static constexpr Color FromRgba32(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xFFu) / 255.0f, static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgba & 0xFFu) / 255.0f};
    }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    [[nodiscard]] constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    [[nodiscard]] glm::vec4 ToVec4() const { return {r, g, b, a}; }
    // Packed as bytes r, g, b, a in memory order (the vertex format of the sprite batch).
    [[nodiscard]] std::uint32_t ToPackedRgba() const;
    // Component-wise blend from `a` to `b`.
    [[nodiscard]] static Color Lerp(const Color& from, const Color& to, float t);

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle in screen pixels: (x, y) is the top-left corner, y grows downward.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }
    // The overlap of two rectangles (empty, with zero size, when they do not meet).
    [[nodiscard]] constexpr Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A region of a texture in normalised coordinates. v = 0 is the top row of the image (textures are stored as
// their files are read, top row first).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    friend constexpr bool operator==(const UvRect&, const UvRect&) = default;
};

}  // namespace engine
