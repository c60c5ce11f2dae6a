#pragma once
// Keeps the four seat cards around the board as the screen's shape changes: green and red above it, yellow
// and blue below it, each pair against the board's edge but clear of the top bar and the turn controls. A
// landscape screen puts the board in the middle and the cards in the columns at its sides, larger where a
// column has the room and narrowed where it is narrower than a card (down to SeatCardMinWidth).
//
// The board keeps the middle of the screen (the board camera frames it so): on a portrait screen a band
// across the middle, half the screen's height at most and less on a tall narrow screen, where the board's
// width decides; on a landscape one all but the columns at the sides.

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "ui/avatar/layout/seat_avatar_layout.h"

namespace ui::layout {

class SeatAvatarsPlacement final : public engine::Component {
public:
    // The least room, in canvas units, from the screen's top edge to the top cards (the top bar) and from the
    // bottom edge to the bottom cards (the turn controls).
    static constexpr float TOP_INSET = 236;
    static constexpr float BOTTOM_INSET = 216;
    // Between a card and the board, and between the two cards of a pair.
    static constexpr float GAP = 24;
    // The share of the screen's height the board takes on a portrait screen, and of its width each side
    // column takes on a landscape one.
    static constexpr float PORTRAIT_BOARD = 0.5f;
    static constexpr float LANDSCAPE_SIDE = 0.24f;
    // The tilted board's height on screen for each unit of the screen's width (portrait).
    static constexpr float BOARD_HEIGHT_PER_WIDTH = 0.74f;
    // How much larger than drawn a card may grow in a wide landscape column.
    static constexpr float LANDSCAPE_MAX_SCALE = 1.35f;

    [[nodiscard]] static SeatEdge EdgeOf(int seat) { return seat == 1 || seat == 2 ? SeatEdge::Top : SeatEdge::Bottom; }

    // Places the cards for the canvas as it is now.
    void Place();

    // By seat (yellow, green, red, blue).
    std::array<engine::Handle<engine::RectTransform>, 4> seats;

protected:
    void Update(float /*dt*/) override { Place(); }
};

}  // namespace ui::layout
