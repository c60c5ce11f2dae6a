#pragma once
// Builds the fireball: a glowing ball of fire hovering over the cells, with a trail of flame and sparks and an
// orange light that washes over the tiles it passes, and the burst it makes when it hits.

#include "engine/scene/node.h"
#include "gameplay/effects/fireball.h"

namespace gameplay::layout {

Fireball& BuildFireball(engine::Node& parent);

}  // namespace gameplay::layout
