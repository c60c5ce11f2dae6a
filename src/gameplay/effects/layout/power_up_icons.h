#pragma once
// How each power-up looks wherever the game shows one: a tile in the power-up's own colour with its pictogram,
// and the interface effects built from it: the announcement over a die mat, the chosen die face over a piece
// and the icon that flies to an avatar.

#include <optional>

#include "engine/platform/resources.h"
#include "engine/render/render_types.h"
#include "engine/scene/node.h"
#include "gameplay/effects/power_up_acquire_anim.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/effects/power_up_single_die_number.h"
#include "rules/domain.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// The kit's tile, white, tinted in a power-up's colour.
inline constexpr std::string_view POWERUP_TILE = "powerup_tile";

struct PowerUpLook {
    ui::Icon icon;
    engine::Color colour;
};
// The look of a power-up a seat can hold or play; none for the ids no seat ever shows.
[[nodiscard]] std::optional<PowerUpLook> LookOf(LudoBot::Ludo::Domain::PowerUp id);

// A tile `size` units wide with the power-up's pictogram, as a child of `parent` (centred, inactive), on a
// soft halo `halo` units across (none for 0).
engine::Node& BuildPowerUpIcon(engine::Node& parent, const ui::Theme& theme, LudoBot::Ludo::Domain::PowerUp id,
                               float size, float halo = 0);

// Under `canvas` (a screen canvas of the reference size), hidden until used.
PowerUpAnticipation& BuildPowerUpAnticipation(engine::Node& canvas, const ui::Theme& theme);
PowerUpSingleDieNumber& BuildPowerUpSingleDieNumber(engine::Node& canvas, const ui::Theme& theme,
                                                    const engine::Resources& resources);
// One flying icon under `parent` (the registry's template makes these).
PowerUpAcquireAnim& BuildPowerUpAcquireAnim(engine::Node& parent, const ui::Theme& theme);

}  // namespace gameplay::layout
