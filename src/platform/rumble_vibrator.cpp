/*
 * Looks for a controller with rumble once, at construction, and holds it open until destruction.
 * Vibrate and Cancel act on that one handle, so a controller plugged in later is not picked up.
 */
#include "platform/rumble_vibrator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace platform {

namespace {
constexpr std::string_view LOG_SOURCE = "Vibrator";
constexpr Uint16 FULL_STRENGTH = 0xFFFF;
}  // namespace

RumbleVibrator::RumbleVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning(LOG_SOURCE, "no game controllers: {0}", SDL_GetError());
        return;
    }
    // Tells the destructor that the subsystem was started here and has to be released again.
    _subsystem = true;
    for (int index = 0; index < SDL_NumJoysticks() && _controller == nullptr; ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller != nullptr && SDL_GameControllerHasRumble(controller)) {
            _controller = controller;
            engine::Log::Info(LOG_SOURCE, "vibrating through {0}", SDL_GameControllerName(controller));
        } else if (controller != nullptr) {
            // This controller was opened just to ask about rumble, so its handle is returned
            // before the next index is tried.
            SDL_GameControllerClose(controller);
        }
    }
}

RumbleVibrator::~RumbleVibrator() {
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleVibrator::Vibrate(int milliseconds) {
    if (_controller == nullptr) {
        if (!_toldMissing) engine::Log::Info(LOG_SOURCE, "no controller with rumble: vibrations do nothing");
        _toldMissing = true;
        return;
    }
    // Without the clamp a negative length would wrap when made unsigned: -1 would become
    // 4294967295 milliseconds.
    SDL_GameControllerRumble(_controller, FULL_STRENGTH, FULL_STRENGTH, static_cast<Uint32>(std::max(0, milliseconds)));
}

void RumbleVibrator::Cancel() {
    if (_controller != nullptr) SDL_GameControllerRumble(_controller, 0, 0, 0);
}

}  // namespace platform
