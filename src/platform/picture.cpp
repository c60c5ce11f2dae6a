/*
 * Converts between image files, RGBA pixels in memory and JPEG bytes through stb. Both directions
 * count four bytes per pixel.
 */
#include "platform/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace platform {

namespace {
constexpr std::string_view LOG_SOURCE = "Picture";
constexpr int RGBA = 4;
}  // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Asking for RGBA makes stb convert to four channels, so `channels` tells what the file held
    // and must not size the buffer.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, RGBA);
    if (pixels == nullptr) {
        engine::Log::Error(LOG_SOURCE, "cannot read the picture {0}: {1}", file.string(), stbi_failure_reason());
        return std::nullopt;
    }
    Picture picture{width, height, {pixels, pixels + static_cast<std::size_t>(width) * height * RGBA}};
    stbi_image_free(pixels);
    return picture;
}

std::vector<std::uint8_t> Picture::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> jpeg;
    // The encoder trusts the dimensions, so a shorter buffer would be read past its end: 2 by 3
    // pixels need exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * RGBA) return jpeg;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    // The encoder delivers its output in chunks, so a failure midway can leave a partial JPEG to
    // drop.
    if (!stbi_write_jpg_to_func(append, &jpeg, width, height, RGBA, rgba.data(), quality)) jpeg.clear();
    return jpeg;
}

}  // namespace platform
