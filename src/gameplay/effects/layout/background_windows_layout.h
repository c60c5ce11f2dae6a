#pragma once
// Builds the lit windows of the city behind the board: one small glowing pane over each big window of the
// buildings beyond the roof, under the backdrop (whose unit quad the picture fills), switched on and off by
// BackgroundWindows and drawn together by WindowPanes.

#include "engine/scene/node.h"
#include "gameplay/effects/background_windows.h"

namespace gameplay::layout {

// Under `backdrop`, the node of the city picture's quad; `night` picks the evening light.
BackgroundWindows& BuildBackgroundWindows(engine::Node& backdrop, bool night);

}  // namespace gameplay::layout
