#pragma once
// Packs rectangles into a fixed-size area in rows ("shelves"). Glyphs of one size have nearly one height, so
// rows waste little and insertion is a short scan.

#include <optional>
#include <vector>

namespace engine {

struct PackedSpot {
    int x, y;
};

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    // None when the area has no room left for it.
    std::optional<PackedSpot> Insert(int width, int height);

private:
    struct Shelf {
        int y, height, used;
    };

    int _width, _height;
    int _nextY = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
