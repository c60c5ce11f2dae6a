#pragma once
// A list of animators that a scene keeps as one value (the animators a menu section plays together).

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"

namespace ui {

using AnimatorList = std::vector<engine::Handle<engine::Animator>>;

}  // namespace ui
