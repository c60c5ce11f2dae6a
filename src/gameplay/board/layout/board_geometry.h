#pragma once
// Where everything of the board lies. The board is a 13 × 13 grid in its own space: one cell is one unit, the
// top of the playing surface is y = 0, and the grid's middle is the origin, with columns growing along +x and
// rows growing towards the camera (−z). Each seat owns one quarter, turned a quarter round from the previous
// seat: yellow bottom left, then clockwise green, red and blue.
//
// The ring runs clockwise: yellow starts at the bottom of the left column of the bottom arm and walks up to
// the middle, where the inner corner of the centre is a ring cell, then out along the left arm. Each quarter
// holds twelve ring cells, so seat s starts on shared index 12 s. A seat's home path is the middle column of
// its arm, from the outer end towards the centre: three cells and then its home cell.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gameplay::BoardGeometry {

inline constexpr int GRID = 13;
inline constexpr int RING_CELLS = 48;
inline constexpr int CELLS_PER_QUARTER = 12;
inline constexpr int HOME_CELLS = 4;  // three home-path cells and the home cell
inline constexpr float CELL = 1.0f;   // distance between neighbouring cell centres

// A grid square as offsets from the middle square: dx to the right, dy towards the camera.
struct GridOffset {
    int dx = 0, dy = 0;
    friend constexpr bool operator==(const GridOffset&, const GridOffset&) = default;
};

// The quarter turn that carries one seat's quarter onto the next seat's.
constexpr GridOffset NextQuarter(GridOffset at) { return {-at.dy, at.dx}; }
constexpr GridOffset Turned(GridOffset at, int quarters) {
    for (int i = 0; i < (quarters & 3); ++i) at = NextQuarter(at);
    return at;
}

// The square of ring cell `index` (0..47, counted from yellow's start).
constexpr GridOffset RingSquare(int index) {
    // Yellow's quarter: up the left column of the bottom arm, the centre's corner, out along the left arm, and
    // the end of that arm.
    constexpr GridOffset yellowQuarter[CELLS_PER_QUARTER] = {{-1, 6}, {-1, 5}, {-1, 4}, {-1, 3}, {-1, 2}, {-1, 1},
                                                             {-2, 1}, {-3, 1}, {-4, 1}, {-5, 1}, {-6, 1}, {-6, 0}};
    const int wrapped = ((index % RING_CELLS) + RING_CELLS) % RING_CELLS;
    return Turned(yellowQuarter[wrapped % CELLS_PER_QUARTER], wrapped / CELLS_PER_QUARTER);
}

// The square of home cell `j` (0..2 the home path, 3 the home cell) of `seat`.
constexpr GridOffset HomeSquare(int seat, int j) { return Turned({0, 5 - j}, seat); }

// The middle of a seat's yard (its jail), and the four seats in it.
constexpr GridOffset YardMiddle(int seat) { return Turned({-4, 4}, seat); }
inline constexpr float YARD_SIZE = 5 * CELL;
inline constexpr float JAIL_SPACING = 2.3f * CELL;  // between the seats of a yard, both ways: the die sits between

[[nodiscard]] inline glm::vec3 ToBoard(GridOffset at, float height = 0) {
    return {static_cast<float>(at.dx) * CELL, height, -static_cast<float>(at.dy) * CELL};
}
[[nodiscard]] inline glm::vec3 RingPosition(int index) { return ToBoard(RingSquare(index)); }
[[nodiscard]] inline glm::vec3 HomePosition(int seat, int j) { return ToBoard(HomeSquare(seat, j)); }
[[nodiscard]] inline glm::vec3 YardPosition(int seat) { return ToBoard(YardMiddle(seat)); }
// Piece i's seat in the yard of `seat`: a 2 × 2 block, in reading order as the camera sees it.
[[nodiscard]] inline glm::vec3 JailPosition(int seat, int piece) {
    const float half = JAIL_SPACING / 2;
    return YardPosition(seat) + glm::vec3(piece % 2 == 0 ? -half : half, 0, piece < 2 ? half : -half);
}

// The turn that makes a figure on a cell face along `direction` (its forward, +z, turned onto it).
[[nodiscard]] glm::quat Facing(glm::vec3 direction);
// A ring cell faces the next ring cell; a home cell faces the centre; a jail seat faces the camera.
[[nodiscard]] glm::quat RingFacing(int index);
[[nodiscard]] glm::quat HomeFacing(int seat);
[[nodiscard]] glm::quat JailFacing();

// Star cells: each seat's start (a safe cell). The question marks stand on ring cells only.
constexpr bool IsStartCell(int index) { return index % CELLS_PER_QUARTER == 0; }
// The seat whose start is `index`, or -1.
constexpr int StartSeat(int index) { return IsStartCell(index) ? index / CELLS_PER_QUARTER : -1; }

}  // namespace gameplay::BoardGeometry
