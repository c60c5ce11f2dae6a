#pragma once
// Packs sprites into atlas pages. Each sprite is placed with `padding` pixels all round, filled by repeating
// its edge pixels outward, so bilinear filtering and the first mipmap levels sample the sprite's own edge
// rather than a neighbour. Pages are powers of two on each side, as small as fit, and more pages follow when
// one page of the largest size is full.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "atlas_pack/sprite_meta.h"

namespace tools {

struct SpriteImage {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top first
    SpriteMeta meta;
};

struct Placement {
    int page = 0;
    int x = 0, y = 0;  // the sprite's own top-left pixel on its page, padding excluded
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct PackedAtlas {
    std::vector<AtlasPage> pages;
    std::vector<Placement> placements;  // one per sprite, in the sprites' order
};

// Throws SourceError when a sprite cannot fit a page of `maxSize` even alone.
PackedAtlas PackSprites(std::span<const SpriteImage> sprites, int padding, int maxSize);

// The atlas index the renderer reads (see engine/render/atlas.h), pages named `<name>_<n>.png`.
std::string AtlasIndexJson(const std::string& name, std::span<const SpriteImage> sprites, const PackedAtlas& atlas);

}  // namespace tools
