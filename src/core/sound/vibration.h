#pragma once
// The phone's vibrator, behind a small interface: the platform layer installs its service; without one a
// vibration does nothing.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/vibrator.h"

namespace core {

using Vibrator = platform::Vibrator;

struct Vibration {
    // Null: back to no vibrator.
    static void SetVibrator(std::shared_ptr<Vibrator> vibrator);
    static bool HasVibrator();
    static void Vibrate(int milliseconds);
    // Offered beside the plain vibration; the game uses neither.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    static void Cancel();
};

}  // namespace core
