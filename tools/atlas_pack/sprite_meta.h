#pragma once
// What an atlas index says about a sprite beyond its pixels: a 9-slice border and a pivot. They come from a
// sidecar text beside the sprite's drawing, `NAME.sprite`:
//
//   border 48 40 48 56   # 9-slice insets left top right bottom, in drawing units
//   pivot 0.5 1          # normalised, (0, 0) the top-left corner
//
// Both lines are optional; a sprite without a sidecar stretches whole and turns about its centre.

#include <array>
#include <filesystem>
#include <optional>

namespace tools {

struct SpriteMeta {
    std::optional<std::array<int, 4>> border;  // in sprite pixels once scaled
    std::optional<std::array<double, 2>> pivot;
};

// Reads `path` if it exists (no file: no border, no pivot). Border insets are multiplied by `scale`, the
// factor the drawing was rendered at, and rounded to whole pixels.
SpriteMeta ReadSpriteMeta(const std::filesystem::path& path, double scale);

}  // namespace tools
