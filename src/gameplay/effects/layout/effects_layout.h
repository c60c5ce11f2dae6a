#pragma once
// Builds the game scene's effects and hands them to the registry: the turn ring round the board, the
// fireball, the board's bursts and puffs, the lit windows of the city, and on the interface canvas the
// power-up announcement, the chosen die face and the template of the icon that flies to an avatar.

#include "engine/platform/resources.h"
#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// `world` holds the board (whose middle is its origin); `canvas` is the scene's interface canvas. The
// registry's backdrop (`GamePlayBackground`) gets the windows when it is set. `theme` must outlive the scene.
void BuildGameEffects(engine::Node& world, engine::Node& canvas, const ui::Theme& theme,
                      const engine::Resources& resources, GamePlayAssetsManager& registry);

}  // namespace gameplay::layout
