#pragma once
// The phone's vibrator, behind a small interface: the platform layer installs its service; without one a
// vibration does nothing.

#include <memory>

namespace core {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

struct Vibration {
    // Null: back to no vibrator.
    static void SetVibrator(std::shared_ptr<Vibrator> vibrator);
    static bool HasVibrator();
    static void Vibrate(int milliseconds);
};

}  // namespace core
