/*
 * Arranges sprites on as few sizes of page as they need and describes the result as JSON.
 * PackSprites turns each sprite into a rectangle widened by its padding, looks for the smallest
 * page that takes all that are waiting, copies the pixels over and repeats with whatever is left.
 * AtlasIndexJson then pairs sprites and placements by index, so it must be given the same sprites
 * in the same order. Input that cannot be placed ends in a SourceError.
 */
#include "atlas_pack/packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/text_source.h"

namespace tools {

namespace {

// Page sizes to try, smallest first: squares and 2:1 oblongs with power-of-two sides.
std::vector<std::pair<int, int>> PageSizes(int maxSize) {
    // For a maxSize of 256 the list is 64x64, 128x64, 128x128, 256x128, 256x256. The last entry is
    // the largest square, which PackSprites relies on as its fallback.
    std::vector<std::pair<int, int>> sizes;
    for (int side = 64; side <= maxSize; side *= 2) {
        sizes.emplace_back(side, side);
        if (side * 2 <= maxSize) sizes.emplace_back(side * 2, side);
    }
    return sizes;
}

// Packs as many of `rects` as fit a page of `width × height`; true when all did.
bool TryPage(std::vector<stbrp_rect>& rects, int width, int height) {
    // One node per pixel of width lets the library place rectangles at any column; with fewer it
    // may have to round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    for (auto& rect : rects) rect.was_packed = 0;
    // The places and flags are written into rects itself, so they describe the latest try. After a
    // failed one, was_packed still tells which rectangles got a place.
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies the sprite onto the page at (x, y) and repeats its outermost pixels `padding` times outward.
void Blit(AtlasPage& page, const SpriteImage& sprite, int x, int y, int padding) {
    // With a padding of 2 and a height of 10, rows -2 and -1 repeat row 0, and rows 10 and 11
    // repeat row 9. Filtering at the sprite's edge then blends with its own colour instead of a
    // neighbour's. The caller must leave this margin free around (x, y).
    for (int row = -padding; row < sprite.height + padding; ++row) {
        const int sourceRow = std::clamp(row, 0, sprite.height - 1);
        for (int column = -padding; column < sprite.width + padding; ++column) {
            const int sourceColumn = std::clamp(column, 0, sprite.width - 1);
            const auto* from = &sprite.rgba[static_cast<std::size_t>((sourceRow * sprite.width + sourceColumn) * 4)];
            auto* to = &page.rgba[static_cast<std::size_t>(((y + row) * page.width + x + column) * 4)];
            std::copy(from, from + 4, to);
        }
    }
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

// Keeps four significant digits and drops trailing zeros: 0.5 stays 0.5 and a third becomes
// 0.3333.
std::string Decimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

}  // namespace

PackedAtlas PackSprites(std::span<const SpriteImage> sprites, int padding, int maxSize) {
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& sprite = sprites[i];
        const int width = sprite.width + 2 * padding, height = sprite.height + 2 * padding;
        if (width > maxSize || height > maxSize)
            throw SourceError(sprite.name + " (" + std::to_string(sprite.width) + "x" + std::to_string(sprite.height) +
                              ") does not fit a page of " + std::to_string(maxSize));
        // The id carries the sprite's index, because positions in waiting shift once some sprites
        // have gone onto a page.
        waiting.push_back({static_cast<int>(i), width, height, 0, 0, 0});
    }

    PackedAtlas atlas;
    atlas.placements.resize(sprites.size());
    const auto sizes = PageSizes(maxSize);
    while (!waiting.empty()) {
        long long area = 0;
        for (const auto& rect : waiting) area += static_cast<long long>(rect.w) * rect.h;
        auto [width, height] = sizes.back();
        for (const auto& [w, h] : sizes) {
            // A page smaller than the total area cannot hold everything, so the costlier try is
            // skipped: an area of 5000 passes over 64x64 (4096) and starts at 128x64 (8192).
            if (static_cast<long long>(w) * h < area) continue;
            if (TryPage(waiting, w, h)) {
                width = w;
                height = h;
                break;
            }
        }
        // Either everything fitted (the last try left every rect packed) or the largest page takes what it can.
        if (width == sizes.back().first && height == sizes.back().second) TryPage(waiting, width, height);

        AtlasPage page{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 0)};
        const int pageIndex = static_cast<int>(atlas.pages.size());
        std::vector<stbrp_rect> left;
        for (const auto& rect : waiting) {
            if (!rect.was_packed) {
                left.push_back(rect);
                continue;
            }
            const auto& sprite = sprites[static_cast<std::size_t>(rect.id)];
            // The placement points at the sprite's own first pixel, inside the padding.
            atlas.placements[static_cast<std::size_t>(rect.id)] = {pageIndex, rect.x + padding, rect.y + padding};
            Blit(page, sprite, rect.x + padding, rect.y + padding, padding);
        }
        // A sprite can pass the check against maxSize and still fit no page: a maxSize of 1000
        // gives pages of at most 512. Without this the loop would add empty pages for ever.
        if (left.size() == waiting.size()) throw SourceError("the packer placed nothing on a new page");
        atlas.pages.push_back(std::move(page));
        waiting = std::move(left);
    }
    return atlas;
}

std::string AtlasIndexJson(const std::string& name, std::span<const SpriteImage> sprites, const PackedAtlas& atlas) {
    std::string json = "{\n  \"pages\": [";
    // These names must match the files the caller writes for the pages: name, underscore, index.
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        json += (i ? ", " : "") + Quoted(name + "_" + std::to_string(i) + ".png");
    json += "],\n  \"sprites\": [\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& sprite = sprites[i];
        const auto& place = atlas.placements[i];
        json += "    {\"name\": " + Quoted(sprite.name) + ", \"page\": " + std::to_string(place.page) +
                ", \"rect\": [" + std::to_string(place.x) + ", " + std::to_string(place.y) + ", " +
                std::to_string(sprite.width) + ", " + std::to_string(sprite.height) + "]";
        // Border and pivot are written when the sprite has them; otherwise the key is absent, and
        // a reader must cope with that.
        if (const auto& b = sprite.meta.border)
            json += ", \"border\": [" + std::to_string((*b)[0]) + ", " + std::to_string((*b)[1]) + ", " +
                    std::to_string((*b)[2]) + ", " + std::to_string((*b)[3]) + "]";
        if (const auto& p = sprite.meta.pivot)
            json += ", \"pivot\": [" + Decimal((*p)[0]) + ", " + Decimal((*p)[1]) + "]";
        // JSON allows no comma after the last entry.
        json += i + 1 < sprites.size() ? "},\n" : "}\n";
    }
    return json + "  ]\n}\n";
}

}  // namespace tools
