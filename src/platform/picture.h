#pragma once
// A picture as the phone's services hand it over: straight-alpha RGBA pixels, rows from the top.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // None (with a log line) for a file that cannot be read or decoded.
    static std::optional<Picture> Load(const std::filesystem::path& file);
    // The picture as a JPEG of `quality` 1 to 100; empty for an empty picture.
    [[nodiscard]] std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;
};

}  // namespace platform
