#pragma once
// The phone's vibrator, behind a small interface: the platform layer installs its service; without one a
// vibration does nothing.

#include <cstdint>
#include <memory>
#include <span>

namespace core {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
    // Alternating pause and vibration lengths in milliseconds; `repeat` is the index to loop from, or -1.
    virtual void VibratePattern(std::span<const std::int64_t> /*pattern*/, int /*repeat*/) {}
    virtual void Cancel() {}
};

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
