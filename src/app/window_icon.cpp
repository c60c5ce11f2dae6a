/*
 * Loads a picture, turns its pixels back to straight alpha in a copy and hands them to SDL as the
 * window's icon.
 */
#include "app/window_icon.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace app {

bool SetWindowIcon(engine::Window& window, const std::filesystem::path& picture) {
    auto texture = engine::Texture::Load(picture, {engine::TextureFilter::Linear});
    if (!texture || texture->format() != engine::PixelFormat::Rgba8) return false;
    // Textures keep their pixels premultiplied; the window system wants straight alpha.
    std::vector<std::uint8_t> pixels = texture->cpuPixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Alpha 0 would divide by zero, and 255 leaves the colour as it is. Otherwise a stored 64
        // under alpha 128 becomes 64 * 255 / 128 = 127.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>(pixels[i + c] * 255u / alpha);
    }
    // The surface borrows the vector's memory, so `pixels` has to outlive it; a row is four bytes
    // per pixel without padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture->width(), texture->height(), 32,
                                                              texture->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(window.sdlWindow(), surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace app
