#pragma once
// The desktop's vibrator: the rumble of the first game controller that has one. Without such a controller
// a vibration does nothing (and says so once in the log).

#include <SDL.h>

#include "platform/vibrator.h"

namespace platform {

class RumbleVibrator final : public Vibrator {
public:
    RumbleVibrator();
    ~RumbleVibrator() override;
    RumbleVibrator(const RumbleVibrator&) = delete;
    RumbleVibrator& operator=(const RumbleVibrator&) = delete;

    [[nodiscard]] bool HasRumble() const { return _controller != nullptr; }
    void Vibrate(int milliseconds) override;
    void Cancel() override;

private:
    SDL_GameController* _controller = nullptr;
    bool _subsystem = false;
    bool _toldMissing = false;
};

}  // namespace platform
