#pragma once
// One run of the game: checks what it needs, opens the window, the renderer and the sound, registers the
// scenes and steps the frame loop until the window closes or a quit signal arrives.

#include <chrono>

#include "app/command_line.h"

namespace app {

// The process's exit code: 0 after a clean end, non-zero (with one line on standard error) when the game
// could not start.
[[nodiscard]] int RunGame(const LaunchOptions& options, std::chrono::steady_clock::time_point processStart);

}  // namespace app
