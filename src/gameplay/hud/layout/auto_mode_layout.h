#pragma once
// Builds the auto-mode indicator: a gold pill with the "auto" notice that blinks while the game plays the local
// seat's turns by itself, and shows nothing otherwise. The registry switches it (SetAutoMode): its animator
// enabled means auto mode is on, and the blinking label follows it.

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// The indicator under `parent` (a canvas of the reference size), its top centre at `offset` from the top
// centre of the parent, switched off. The animator is the registry's `autoMode`.
engine::Animator& BuildAutoModeIndicator(engine::Node& parent, const ui::Theme& theme, glm::vec2 offset);

}  // namespace gameplay::layout
