#include "engine/text/shelf_packer.h"

namespace engine {

std::optional<PackedSpot> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > _width || height > _height) return std::nullopt;
    // The lowest shelf that holds it, so small glyphs do not take rows meant for big ones; a tall shelf is used
    // only when no new row can open.
    Shelf* best = nullptr;
    Shelf* any = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height < height || shelf.used + width > _width) continue;
        if (any == nullptr || shelf.height < any->height) any = &shelf;
        if (shelf.height <= height + height / 2 + 1 && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    if (best == nullptr && _nextY + height <= _height) {
        _shelves.push_back({_nextY, height, 0});
        _nextY += height;
        best = &_shelves.back();
    }
    if (best == nullptr) best = any;
    if (best == nullptr) return std::nullopt;
    const PackedSpot spot{best->used, best->y};
    best->used += width;
    return spot;
}

}  // namespace engine
