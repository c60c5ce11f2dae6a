#pragma once
// The avatar's animations, built once and shared by every avatar: the turn frame's breathing, the turn
// clock running down (with a tick over its last seconds), the options panel popping up, and the follow
// flash. Each names the parts it moves by their node names below the animator's node.

#include <memory>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace ui::avatar_layout {

// Seconds the turn clock runs for, and the last seconds it ticks through.
inline constexpr float TURN_SECONDS = 15;
inline constexpr int TICKING_SECONDS = 5;

// The moving part of the clock and of the flash (children of the animators' nodes).
inline constexpr std::string_view CLOCK_FILL = "Fill";
inline constexpr std::string_view FLASH_GLOW = "Glow";

// On the turn frame itself.
std::shared_ptr<const engine::AnimatorController> TurnFrameController();
// On the clock's node: its CLOCK_FILL shortens from full to nothing and turns from `calm` to `hurry`.
std::shared_ptr<const engine::AnimatorController> ClockController();
// On the options panel itself.
std::shared_ptr<const engine::AnimatorController> OptionsController();
// On the flash's node: its FLASH_GLOW shows, pulses three times and goes.
std::shared_ptr<const engine::AnimatorController> FlashController();

}  // namespace ui::avatar_layout
