/*
 * Fits the four seat cards to the current canvas size. Place() first derives one width, one scale
 * and the edge distances for the screen's shape, then gives them to each card that exists,
 * mirrored by corner. It runs every frame and keeps no earlier result, so a resize needs no extra
 * call.
 */
#include "ui/avatar/layout/seat_avatars_placement.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "ui/theme/metrics.h"
#include "ui/theme/screen_shape.h"

namespace ui::layout {

void SeatAvatarsPlacement::Place() {
    const engine::Canvas* canvas = engine::Canvas::RootOf(node());
    const glm::vec2 size = canvas ? canvas->size() : glm::vec2(Metrics::CanvasWidth, Metrics::CanvasHeight);
    const bool landscape = ui::IsLandscape(size);
    float width = SeatCardSize.x;
    float scale = 1;
    // From the screen's side edge to the card, and from the top or bottom edge.
    float side = Metrics::ScreenMargin;
    float top = TOP_INSET, bottom = BOTTOM_INSET;
    if (landscape) {
        const float room = size.x * LANDSCAPE_SIDE - Metrics::ScreenMargin - GAP;
        // Scale and width never both leave their defaults: a room of 600 gives scale 1.23 at width
        // 488, a room of 460 gives scale 1 at width 460.
        scale = std::clamp(room / SeatCardSize.x, 1.0f, LANDSCAPE_MAX_SCALE);
        width = std::clamp(room, SeatCardMinWidth, SeatCardSize.x);
        side = std::max(Metrics::ScreenMargin, (size.x * LANDSCAPE_SIDE - width * scale) / 2);
    } else {
        // Against the board's band in the middle of the screen, where there is room for it.
        const float board = std::min(size.y * PORTRAIT_BOARD, size.x * BOARD_HEIGHT_PER_WIDTH);
        // On 1080 x 1920 the board takes 799, each band is 560, and the cards sit 348 from the
        // edge.
        const float band = (size.y - board) / 2;
        top = std::max(TOP_INSET, band - GAP - SeatCardSize.y);
        bottom = std::max(BOTTOM_INSET, band - GAP - SeatCardSize.y);
    }
    for (int seat = 0; seat < 4; ++seat) {
        engine::RectTransform* box = seats[static_cast<std::size_t>(seat)].get();
        if (!box) continue;
        const bool left = seat == 0 || seat == 1;
        const bool above = EdgeOf(seat) == SeatEdge::Top;
        const glm::vec2 corner{left ? 0.0f : 1.0f, above ? 1.0f : 0.0f};
        box->SetAnchors(corner, corner);
        // With the pivot in the anchored corner, scaling grows the card inwards and leaves its
        // edge distances unchanged.
        box->SetPivot(corner);
        box->SetSizeDelta({width, SeatCardSize.y});
        box->SetLocalScale(scale);
        box->SetAnchoredPosition({left ? side : -side, above ? -top : bottom});
    }
}

}  // namespace ui::layout
