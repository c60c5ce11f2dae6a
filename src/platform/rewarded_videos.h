#pragma once
// The phone's rewarded-video service: a video that pays a reward when it is watched to its end. The service
// loads and caches videos by itself; the game asks whether one is ready, shows it and hears how it ended.

#include <string_view>

#include "engine/core/signal.h"

namespace platform {

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    // Configures the service and starts it with the application's key; false when the key is refused.
    virtual bool Initialise(std::string_view applicationKey) = 0;
    // A video is loaded and may be shown now.
    [[nodiscard]] virtual bool IsReady() const = 0;
    // Shows the loaded video full screen; does nothing when none is ready.
    virtual void Show() = 0;
    // Asks for a video to be loaded (the service also does this by itself).
    virtual void Cache() = 0;
    // One frame of the game: a service that plays on the game's own screen advances here.
    virtual void Update() {}

    engine::Signal<> onLoaded;    // a video became ready
    engine::Signal<> onFinished;  // the video shown was watched to its end
    engine::Signal<> onClosed;    // the video shown left the screen, finished or not (after onFinished)
};

}  // namespace platform
