#pragma once
// A 2D texture: decoded from a PNG (or built from raw RGBA / 8-bit pixels) on the CPU, and uploaded to the GPU
// the first time the renderer binds it. So textures, sprites and atlases can be made and inspected with no
// window (tests, headless runs); only drawing needs GL.
//
// A texture read from a file lets go of its CPU copy once it is uploaded (the driver holds the pixels from
// then on) and decodes the file again whenever the pixels are wanted once more: read through `cpuPixels`,
// updated, halved, or uploaded anew into a new GL context. Textures made from memory keep their copy.
//
// Colour textures are kept premultiplied by alpha, so mipmaps and linear filtering blend transparent edges
// without dark fringes; the drawing shaders expect that. Single-channel textures (glyph coverage) are not
// premultiplied: they hold coverage that the text shader multiplies into its tint.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

enum class PixelFormat {
    Rgba8,   // 4 bytes a pixel, r g b a
    Alpha8,  // 1 byte a pixel: coverage or alpha
};

enum class TextureFilter {
    Trilinear,  // mipmapped, linear between levels: smooth edges at any scale (the default)
    Linear,     // no mipmaps (pages that change often, such as glyph pages)
    Nearest,
};

enum class TextureWrap { Clamp, Repeat };

struct TextureSettings {
    TextureFilter filter = TextureFilter::Trilinear;
    TextureWrap wrap = TextureWrap::Clamp;
};

// How the alpha of RGBA pixels handed to `FromPixels` is to be read.
enum class AlphaMode { Straight, Premultiplied };

class Texture : public Tracked {
public:
    // Reads an image file (PNG, or any format the decoder knows). Null, with an error logged, when the file
    // cannot be read or decoded.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, TextureSettings settings = {});
    // Decodes an image held in memory (a downloaded picture). Null, with an error logged, on failure.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, TextureSettings settings = {},
                                           std::string debugName = "memory");
    // Rows top first, `width × height × BytesPerPixel(format)` bytes. Straight RGBA is premultiplied here.
    static std::shared_ptr<Texture> FromPixels(int width, int height, PixelFormat format,
                                               std::span<const std::uint8_t> pixels, TextureSettings settings = {},
                                               AlphaMode alpha = AlphaMode::Straight, std::string debugName = "pixels");
    // A shared 1×1 opaque white texture (untextured quads and meshes sample it).
    static const std::shared_ptr<Texture>& White();

    Texture(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels, TextureSettings settings,
            std::string debugName);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] PixelFormat format() const { return _format; }
    [[nodiscard]] const TextureSettings& settings() const { return _settings; }
    [[nodiscard]] const std::string& debugName() const { return _debugName; }
    [[nodiscard]] static int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba8 ? 4 : 1; }

    // Replaces the rectangle [x, x+w) × [y, y+h). `pixels` points at the rectangle's first pixel inside a
    // larger image whose rows are `rowStride` pixels long (pass the page width to upload a dirty rect straight
    // from a page). Same format as the texture; RGBA must already be premultiplied. The CPU copy changes at
    // once; an uploaded texture is updated on the GPU too (the GL context must then be current).
    void Update(int x, int y, int w, int h, const std::uint8_t* pixels, int rowStride);

    // A copy of half the size (rounded down, at least 1 × 1), each pixel the mean of the 2 × 2 it covers: a
    // picture always drawn at half its size or less samples this one faster and looks the same.
    [[nodiscard]] std::shared_ptr<Texture> Halved() const;

    // The CPU copy of the pixels, rows top first. A file's texture that has let go of it decodes the file again
    // and keeps the copy until its next upload.
    [[nodiscard]] const std::vector<std::uint8_t>& cpuPixels() const;
    // True while the CPU copy is held (a file's texture lets go of it once uploaded).
    [[nodiscard]] bool holdsPixels() const { return !_pixels.empty(); }

    // Renderer side (GL context current): uploads if needed and binds to texture unit `unit`.
    void Bind(int unit) const;
    // The GL name, 0 while not uploaded.
    [[nodiscard]] unsigned glName() const { return _glName; }
    // Grows with every Update: whoever keeps a drawing of the texture compares it.
    [[nodiscard]] std::uint64_t version() const { return _version; }

private:
    void Upload() const;
    // Decodes the file again when the CPU copy was let go; a file that cannot be read any more leaves the
    // texture transparent (logged).
    void RestorePixels() const;

    std::filesystem::path _file;  // where a file's texture decodes its pixels again; empty for one made from memory

    int _width, _height;
    PixelFormat _format;
    TextureSettings _settings;
    std::string _debugName;
    mutable std::vector<std::uint8_t> _pixels;
    mutable unsigned _glName = 0;
    mutable std::uint64_t _glContext = 0;  // the GL context generation the name belongs to
    mutable bool _mipsStale = false;
    std::uint64_t _version = 1;
};

// Textures by file path, loaded once. `Clear` drops the cache's references (textures in use live on).
class TextureCache {
public:
    static std::shared_ptr<Texture> Get(const std::filesystem::path& path, TextureSettings settings = {});
    static void Clear();
    [[nodiscard]] static std::size_t Size();
};

}  // namespace engine
