#pragma once
// Clips the node's descendants to the node's box, for drawing and for the pointer alike: what lies outside is
// neither drawn nor hit. The clip is the axis-aligned screen box around the node's corners (a scissor), so a
// rotated mask clips to its bounds. Masks nest: a descendant is clipped by every enabled mask above it.

#include "engine/scene/component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
