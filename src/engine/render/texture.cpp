/*
 * Turns image files or raw bytes into pixels in main memory, and hands them to GL when the texture
 * is first bound. `_pixels`, `_file` and `_glName` are the shared state: the CPU copy is let go
 * only when `_file` can supply it again, so code that reads `_pixels` calls RestorePixels first. A
 * GL name counts only while the context it was made in is live; otherwise Bind uploads anew. The
 * cache at the end shares file textures by path and settings.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {

namespace {

constexpr std::string_view kLog = "Texture";

// Scales r, g and b by alpha in place; the +127 rounds to the nearest value. For colour 200 at
// alpha 128: (25600 + 127) / 255 = 100. Opaque pixels would come out unchanged, so they are
// skipped.
void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

// The decoder's RGBA pixels, premultiplied, moved into a vector (the decoder's buffer is freed).
std::vector<std::uint8_t> TakeDecoded(stbi_uc* decoded, int width, int height) {
    std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    Premultiply(pixels);
    return pixels;
}

GLint MinFilter(TextureFilter filter) {
    switch (filter) {
        case TextureFilter::Trilinear:
            return GL_LINEAR_MIPMAP_LINEAR;
        case TextureFilter::Linear:
            return GL_LINEAR;
        case TextureFilter::Nearest:
            return GL_NEAREST;
    }
    // Reached only by a value that is none of the enumerators.
    return GL_LINEAR;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels, TextureSettings settings,
                 std::string debugName)
    : _width(width),
      _height(height),
      _format(format),
      _settings(settings),
      _debugName(std::move(debugName)),
      _pixels(std::move(pixels)) {
    // Trims or zero-fills to the exact size, because glTexImage2D later reads that many bytes from
    // the vector whatever its length.
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                   static_cast<std::size_t>(BytesPerPixel(format)));
}

Texture::~Texture() {
    // A name from a context that is gone must not be deleted: a newer context may have given the
    // same number to another texture.
    if (_glName && gl::IsLive(_glContext)) glDeleteTextures(1, &_glName);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, TextureSettings settings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(kLog, "cannot open image {0}", path.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto texture = Decode(bytes, settings, path.string());
    // Set only after a successful decode. It is what allows Upload to free the CPU copy; a texture
    // from Decode alone has no file and keeps its pixels.
    if (texture) texture->_file = path;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, TextureSettings settings,
                                         std::string debugName) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks for 4 channels whatever the image holds, so the buffer is width ×
    // height × 4 bytes; `channels` only reports the source's own count.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        Log::Error(kLog, "cannot decode image {0}: {1}", debugName, stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels = TakeDecoded(decoded, width, height);
    return std::make_shared<Texture>(width, height, PixelFormat::Rgba8, std::move(pixels), settings,
                                     std::move(debugName));
}

const std::vector<std::uint8_t>& Texture::cpuPixels() const {
    RestorePixels();
    return _pixels;
}

void Texture::RestorePixels() const {
    // Nothing to do while the copy is held, and nothing to decode for a texture made from memory.
    if (!_pixels.empty() || _file.empty()) return;
    const auto expected = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) *
                          static_cast<std::size_t>(BytesPerPixel(_format));
    std::ifstream in(_file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0, height = 0, channels = 0;
    // A file that is missing or empty gives no bytes and goes straight to the failure path.
    stbi_uc* decoded = bytes.empty() ? nullptr
                                     : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                                             &height, &channels, 4);
    // The size must still match: `_width` and `_height` are fixed, and the copy is indexed and
    // uploaded by them. A file replaced by one of another size is treated as unreadable.
    if (decoded && width == _width && height == _height) {
        _pixels = TakeDecoded(decoded, width, height);
        return;
    }
    if (decoded) stbi_image_free(decoded);
    Log::Error(kLog, "cannot decode {0} again ({1}x{2} wanted): it shows transparent", _file.string(), _width, _height);
    // The zeros make the copy non-empty, so the file is not tried again until an upload has let go
    // of them.
    _pixels.assign(expected, 0);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, PixelFormat format,
                                             std::span<const std::uint8_t> pixels, TextureSettings settings,
                                             AlphaMode alpha, std::string debugName) {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(BytesPerPixel(format));
    // The signs need their own test, as the size test alone can be fooled: -1 × -1 wraps round to
    // 1, so `expected` would be just 4 bytes for RGBA.
    if (width <= 0 || height <= 0 || pixels.size() < expected) {
        Log::Error(kLog, "{0}: {1}x{2} needs {3} bytes, got {4}", debugName, width, height, expected, pixels.size());
        return nullptr;
    }
    // Bytes past `expected` are ignored.
    std::vector<std::uint8_t> copy(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(expected));
    if (format == PixelFormat::Rgba8 && alpha == AlphaMode::Straight) Premultiply(copy);
    return std::make_shared<Texture>(width, height, format, std::move(copy), settings, std::move(debugName));
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call and shared from then on.
    static const std::shared_ptr<Texture> white = [] {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        return FromPixels(1, 1, PixelFormat::Rgba8, pixel, {TextureFilter::Linear, TextureWrap::Repeat},
                          AlphaMode::Premultiplied, "white");
    }();
    return white;
}

void Texture::Update(int x, int y, int w, int h, const std::uint8_t* pixels, int rowStride) {
    // A rectangle that is empty or reaches outside the texture is dropped whole, not clipped, and
    // the version stays as it was.
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > _width || y + h > _height) return;
    // Must come before `_file` is cleared: without the path a copy already let go could not be
    // brought back, and the memcpy below would write into an empty vector.
    RestorePixels();
    _file.clear();  // the pixels are no longer the file's: the copy stays
    ++_version;
    const int bpp = BytesPerPixel(_format);
    for (int row = 0; row < h; ++row) {
        // In a texture 100 pixels wide with 4 bytes a pixel, row 1 of a rectangle at (10, 2) lands
        // at (3 × 100 + 10) × 4 = 1240. The source advances by `rowStride` pixels a row instead.
        std::memcpy(&_pixels[(static_cast<std::size_t>(y + row) * _width + x) * bpp],
                    pixels + static_cast<std::size_t>(row) * rowStride * bpp, static_cast<std::size_t>(w) * bpp);
    }
    if (!_glName || !gl::IsLive(_glContext)) return;  // the next Bind uploads the whole CPU copy
    glBindTexture(GL_TEXTURE_2D, _glName);
    // GL otherwise takes rows as padded to 4 bytes, which would skew single-channel images whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowStride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, _format == PixelFormat::Rgba8 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pixels);
    // The row length is context-wide state; left set, it would garble later uploads that expect
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 was replaced. Bind rebuilds the smaller levels, so several updates between two
    // binds cost one rebuild.
    _mipsStale = _settings.filter == TextureFilter::Trilinear;
}

std::shared_ptr<Texture> Texture::Halved() const {
    // Remembers whether the copy is absent because the GPU holds it, so that the one decoded here
    // can be freed again below. With no live GL texture it is kept for the next upload.
    const bool letGo = _pixels.empty() && _glName && gl::IsLive(_glContext);
    RestorePixels();
    const int w = std::max(1, _width / 2), h = std::max(1, _height / 2);
    const int bpp = BytesPerPixel(_format);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                   static_cast<std::size_t>(bpp));
    // Clamping matters when a side is 1 pixel: that side stays 1, and the second sample, at 1,
    // reads pixel 0 again. With an odd side such as 5 the half has 2 pixels and the last column or
    // row is not read.
    const auto at = [&](int x, int y, int c) {
        x = std::min(x, _width - 1);
        y = std::min(y, _height - 1);
        return static_cast<unsigned>(_pixels[(static_cast<std::size_t>(y) * _width + x) * bpp + c]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < bpp; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // The +2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 = 11. Colours
                // are premultiplied, so a plain mean needs no weighting by alpha.
                half[(static_cast<std::size_t>(y) * w + x) * bpp + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    if (letGo) std::vector<std::uint8_t>().swap(_pixels);
    return std::make_shared<Texture>(w, h, _format, std::move(half), _settings, _debugName + " (half)");
}

void Texture::Upload() const {
    // A new context may need the pixels after an earlier upload let go of them.
    RestorePixels();
    glGenTextures(1, &_glName);
    _glContext = gl::ContextGeneration();
    glBindTexture(GL_TEXTURE_2D, _glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const bool rgba = _format == PixelFormat::Rgba8;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, _width, _height, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, _pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(_settings.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    _settings.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = _settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A mipmapping filter needs the full chain of levels; without it the texture is incomplete and
    // samples as black.
    if (_settings.filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    _mipsStale = false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (!_file.empty()) std::vector<std::uint8_t>().swap(_pixels);  // the file holds them for whoever asks again
}

void Texture::Bind(int unit) const {
    // The unit is chosen before the upload, since Upload binds to the active unit; that is why the
    // early return below still leaves the texture bound.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!_glName || !gl::IsLive(_glContext)) {
        Upload();
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _glName);
    if (_mipsStale) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _mipsStale = false;
    }
}

namespace {
// Filter and wrap belong to the key because they are set on the GL texture itself: one file asked
// for with two settings gives two textures.
struct CacheKey {
    std::string path;
    int filter, wrap;
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison holds no pointer to write as nullptr
    auto operator<=>(const CacheKey&) const = default;
};
std::map<CacheKey, std::shared_ptr<Texture>>& Cache() {
    static std::map<CacheKey, std::shared_ptr<Texture>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::filesystem::path& path, TextureSettings settings) {
    // Normalising is purely textual: "a/./b.png" and "a/b.png" share an entry, but a relative and
    // an absolute path to one file do not.
    const CacheKey key{path.lexically_normal().string(), static_cast<int>(settings.filter),
                       static_cast<int>(settings.wrap)};
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto texture = Texture::Load(path, settings);
    // A failed load is not remembered, so the next call tries the file again.
    if (texture) cache.emplace(key, texture);
    return texture;
}

// A path asked for after this is loaded afresh, even if someone still holds the earlier texture.
void TextureCache::Clear() { Cache().clear(); }

std::size_t TextureCache::Size() { return Cache().size(); }

}  // namespace engine
