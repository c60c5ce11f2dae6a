#pragma once
// Where the die's skin texture keeps what (the drawing is assets/dice/die_skins.svg, 1024 × 1024), in the
// texture coordinates of the game's meshes (u right, v down from the top row). The skin rule of DieView
// moves the unskinned coordinates below by whole cells:
//
//   v 0      .. 1/16    the all-faces strips: hearts (design 39) at u 0.625..1, stars (40) at 0.25..0.625,
//   v 1/16   .. 1/8     clovers (41) wrapping from the right end of this row to u 0..0.25 of the first, paws (51)
//                       at u 0.5..0.875; each six pictures of faces 1 to 6, left to right
//   v 0.625  .. 0.875   the face pictures, 16 a row of 1/16 × 1/16, picture 0 in the bottom row's first cell,
//                       pictures 16.. in the row above it
//   v 0.875  .. 0.9375  the pip colours, 32 a row of 1/32 × 1/32, colour 0 in the lower row's first cell
//   v 0.9375 .. 1       the body colours, 8 columns of 1/8 × 8 rows of 1/128, fill (0, 0) the bottom row's
//                       first cell

#include <string_view>

#include <glm/glm.hpp>

#include "ui/dice/die_view.h"

namespace ui::layout::DieArt {

// The baked texture (a resource name).
inline constexpr std::string_view SKINS_TEXTURE = "dice/die_skins.png";
inline constexpr float TEXTURE_SIZE = 1024;
inline constexpr float TEXEL = 1.0f / TEXTURE_SIZE;

// Where the unskinned mesh samples: the middle of fill (0, 0), of pip colour 0, and picture 0 of the face grid
// (mirrored both ways: the rule turns u into 2 − u and v into 0.875 − v).
inline constexpr glm::vec2 BODY_UV{DieView::FILL_COL8 / 2, 1 - DieView::FILL_ROW128 / 2};
inline constexpr glm::vec2 PIP_UV{DieView::DOT_COL32 / 2, DieView::dots_area - DieView::DOT_COL32 / 2};
inline constexpr float PICTURE_U_LEFT = 2;  // the picture's left edge before mirroring
inline constexpr float PICTURE_V_TOP = DieView::FILL_COL16;
// The hearts' strip, face 1 first.
inline constexpr float ALL_FACES_U = 0.625f;

}  // namespace ui::layout::DieArt
