#pragma once
// Builds the achievement toast: a paper card with a gold medal and the achievement's name and description,
// that pops in, stays three seconds and shrinks away, removing itself at the end. The turn controls make one
// from the registry's template for every achievement won.

#include "engine/scene/node.h"
#include "gameplay/hud/achievement.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// A toast under `parent` (a canvas of the reference size), centred on its anchored position. `theme` must
// outlive it.
Achievement& BuildAchievementToast(engine::Node& parent, const ui::Theme& theme);

}  // namespace gameplay::layout
