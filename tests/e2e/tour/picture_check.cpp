/*
 * Decodes an image file and counts its distinct colours, stopping early once the cap is reached.
 */
#include "e2e/tour/picture_check.h"

#include <stb_image.h>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace tour {

namespace {

// Counting stops here: enough to tell a screen from a blank one.
constexpr std::size_t COLOUR_CAP = 4096;

}  // namespace

std::optional<PictureFacts> ReadPicture(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 3 makes stb_image deliver RGB whatever the file holds, which the 3-byte stride
    // below relies on; `channels` gets the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 3),
                                                     stbi_image_free);
    if (!pixels || width <= 0 || height <= 0) return std::nullopt;

    std::unordered_set<std::uint32_t> seen;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count && seen.size() < COLOUR_CAP; ++i) {
        const stbi_uc* p = pixels.get() + 3 * i;
        // Packs a pixel into one key: (1, 2, 3) becomes 0x010203.
        seen.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
    return PictureFacts{width, height, static_cast<int>(seen.size())};
}

}  // namespace tour
