// The die's skins and faces. A skin never changes the mesh's shape, only where its vertices sample the skin
// texture: the body's vertices sample one fill colour, the pips' one pip colour, and the picture faces one
// picture of the face grid (or, on the all-faces mesh, one strip of six pictures). The unskinned mesh points
// every body vertex at fill (0, 0), every pip at pip colour 0 and every picture at picture 0 (mirrored, as the
// art is laid out), and the skin moves them by whole cells.
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "ui/dice/die_view.h"

namespace ui {

namespace {

constexpr std::string_view LOG_SOURCE = "DieView";

// The all-faces designs whose strips lie elsewhere than the mesh's own (design 39's, the hearts).
constexpr int ALL_FACES_STARS = 40;
constexpr int ALL_FACES_CLOVERS = 41;
constexpr int ALL_FACES_PAWS = 51;

struct Euler {
    float x, y, z;
};
// The die's rotation for faces 1..6.
constexpr std::array<Euler, 6> FACE_EULER = {{
    {-90, 0, 0},
    {0, 0, 0},
    {-180, 180, -90},
    {0, 0, -90},
    {-180, 0, 0},
    {90, 0, 0},
}};

}  // namespace

const std::array<int, 53> DieView::faces_dots = {
    0,  0,  0,  0,  0,  0, 0, 0, 0, 0, 0,  0,  0, 0, 0,  0,  0,  0,  0, 0, 0,  0,  0,  0,  18, 12, 11,
    10, 13, 14, 17, 29, 5, 3, 9, 7, 6, 16, 15, 4, 3, 21, 22, 23, 24, 2, 6, 20, 25, 12, 26, 27, 28,
};

const std::array<DieView::FillCell, 56> DieView::dots_fill_colour = {{
    {0, 0}, {0, 0}, {5, 0}, {2, 0}, {3, 0}, {5, 0}, {7, 0}, {0, 1}, {2, 0}, {1, 1}, {6, 1}, {1, 1}, {4, 1}, {2, 0},
    {3, 1}, {4, 0}, {6, 0}, {2, 1}, {5, 1}, {0, 0}, {0, 2}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {2, 1}, {2, 2}, {3, 2},
    {4, 2}, {5, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
}};

DieView::SkinChoice DieView::ChooseSkin(int grid) {
    if (grid <= 38) return {DieType::FACE_SIX, grid};
    if (grid <= 41 || grid == 51) return {DieType::ALL_FACES, grid};
    if (grid <= 50) return {DieType::FACE_SIX, grid - 3};
    if (grid <= 56) return {DieType::FACE_SIX, grid - 4};
    return {DieType::DOTS, grid - 57};
}

std::vector<glm::vec2> DieView::SkinnedUVs(DieType kind, int subIndex, std::span<const glm::vec2> uvs) {
    const bool faceKind = kind == DieType::FACE_ONE || kind == DieType::FACE_SIX;
    // Face offsets, and the fill index that also picks the pip colour.
    float bu = 0, bv = 0;
    int fill = subIndex;
    if (faceKind) {
        if (subIndex >= 0 && static_cast<std::size_t>(subIndex) < faces_dots.size()) {
            const int column = subIndex % 16, row = subIndex / 16;  // cells of a 16-wide grid
            bu = static_cast<float>(column) * FILL_COL16;
            bv = static_cast<float>(row) * FILL_COL16;
            fill = faces_dots[static_cast<std::size_t>(subIndex)];
        } else {
            fill = -1;
        }
    }
    float fu = 0, fv = 0, du = 0, dv = 0;
    if (fill >= 0 && static_cast<std::size_t>(fill) < dots_fill_colour.size()) {
        const FillCell cell = dots_fill_colour[static_cast<std::size_t>(fill)];
        fu = static_cast<float>(cell.column) * FILL_COL8;
        fv = static_cast<float>(cell.row) * FILL_ROW128;
        const int column = fill % 32, row = fill / 32;  // cells of a 32-wide grid
        du = static_cast<float>(column) * DOT_COL32;
        dv = static_cast<float>(row) * DOT_COL32;
    } else {
        engine::Log::Warning(LOG_SOURCE, "gridIndex is higher than fill list");
    }

    std::vector<glm::vec2> out;
    out.reserve(uvs.size());
    for (const glm::vec2 uv : uvs) {
        const float u = uv.x, v = uv.y;
        if (kind == DieType::ALL_FACES && v < faces_area) {
            switch (subIndex) {
                case ALL_FACES_PAWS:
                    out.emplace_back(u - 0.125f, v + FILL_COL16);
                    break;
                case ALL_FACES_CLOVERS:
                    out.push_back(u - 0.75f < 0 ? glm::vec2(u + 0.25f, v + FILL_COL16) : glm::vec2(u - 0.75f, v));
                    break;
                case ALL_FACES_STARS:
                    out.emplace_back(u - 0.375f, v);
                    break;
                default:
                    out.push_back(uv);
                    break;
            }
        } else if (v > dots_area) {
            out.emplace_back(u + fu, v - fv);
        } else if (v > icons_area) {
            out.emplace_back(u + du, v - dv);
        } else {
            out.emplace_back(bu + 2 - u, icons_area - bv - v);
        }
    }
    return out;
}

glm::quat DieView::FaceRotation(int face) {
    const Euler& e = FACE_EULER[static_cast<std::size_t>((face - 1 + 6) % 6)];
    return engine::Transform::FromEulerDegrees({e.x, e.y, e.z});
}

}  // namespace ui
