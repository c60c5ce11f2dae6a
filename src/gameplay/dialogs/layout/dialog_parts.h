#pragma once
// The parts the in-game dialogs share: a power-up tile (its face, pictogram, price pill and gold ring), a
// pictogram of the icon font, a picture, a grid cell, a pill with a coin and an amount, and the confetti over a
// dialog's veil.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/atlas.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/dialogs/confetti_burst.h"
#include "gameplay/dialogs/power_up_option.h"
#include "rules/domain.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/theme/theme.h"
#include "ui/widgets/layout/parts.h"

namespace gameplay::layout::dialog_parts {

// Cell (`column`, `row`) of a grid of `columns` × `rows` equal cells over `parent`.
engine::RectTransform& Cell(engine::Node& parent, std::string name, int column, int row, int columns, int rows);
// A pictogram of the icon font, centred in `box`.
inline engine::Label& Pictogram(engine::RectTransform& box, const ui::Theme& theme, ui::Icon icon, float size,
                                const engine::Color& color) {
    return ui::layout::IconText(box, theme, icon, size, color);
}
// A picture that keeps its shape and lets touches through. Without a sprite it stays ready to draw the one the
// dialog hands over when it shows (a worker, a die face).
engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite);
// The kit's dark pill, laid solid enough to read on a coloured tile: the kit draws it to let a scene show
// through, which on a tile would only muddy the tile's colour.
engine::Image& SolidPill(engine::RectTransform& box, const ui::Theme& theme);
// A dark pill with a coin on its left and an amount, centred at `anchor` of `parent` moved by `offset`.
struct CoinPill {
    engine::RectTransform& pill;
    engine::Label& amount;
};
CoinPill MakeCoinPill(engine::Node& parent, std::string name, const ui::Theme& theme, glm::vec2 size, glm::vec2 anchor,
                      glm::vec2 offset);
// A tile of power-up `id`, `size` big, centred in `parent`, with its price pill hanging under its foot.
PowerUpOption& PowerUpTile(engine::Node& parent, std::string name, const ui::Theme& theme,
                           LudoBot::Ludo::Domain::PowerUp id, glm::vec2 size);
// A shower of confetti over the whole dialog, between its veil and its window.
ConfettiBurst& Confetti(const ui::popup_layout::Frame& frame, const ui::Theme& theme, std::uint64_t seed);

}  // namespace gameplay::layout::dialog_parts
