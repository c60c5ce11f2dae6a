#pragma once
// The seat avatars of the game scene: a dark card per seat with the player's picture in a rounded frame of
// the seat's colour, the name and progress on top, two rows of power-up badges under the name, the turn's
// clock along the bottom, and around it the turn frame, the coin counter, the name tag and the options
// panel. Two cards sit above the board and two below it (beside it on a landscape screen).

#include <array>

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "ui/avatar/player_avatar.h"
#include "ui/theme/theme.h"

namespace ui::layout {

// The card's size, and the narrowest it gets when the screen leaves less room at the board's sides.
inline constexpr glm::vec2 SeatCardSize{488, 188};
inline constexpr float SeatCardMinWidth = 440;

// Which edge of the screen a card sits at: the options open towards the board, the coin counter and the
// name tag hang off the other edge.
enum class SeatEdge { Top, Bottom };

// One seat's card filling `box` (SeatCardSize, or at least SeatCardMinWidth wide), for the seat colour
// `colour`. The avatar initialises itself when it starts.
PlayerAvatar& SeatAvatar(engine::RectTransform& box, const Theme& theme, PlayerAvatar::Colour colour, SeatEdge edge);
// The same card on a paper card or dialog, where the card's veil, made to darken a scene, would come out grey:
// veils under it bring it to the dark it has over the game.
PlayerAvatar& SeatAvatarOnPaper(engine::RectTransform& box, const Theme& theme, PlayerAvatar::Colour colour,
                                SeatEdge edge);

// The four seats' cards under `canvas` (a screen canvas at the reference size), indexed by seat, kept in
// the corners by SeatAvatarsPlacement.
std::array<PlayerAvatar*, 4> SeatAvatars(engine::Node& canvas, const Theme& theme);

}  // namespace ui::layout
