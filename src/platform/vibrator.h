#pragma once
// The phone's vibrator.

#include <cstdint>
#include <span>

namespace platform {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
    // Alternating pause and vibration lengths in milliseconds; `repeat` is the index to loop from, or -1.
    virtual void VibratePattern(std::span<const std::int64_t> /*pattern*/, int /*repeat*/) {}
    virtual void Cancel() {}
};

}  // namespace platform
