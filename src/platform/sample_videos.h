#pragma once
// The desktop's rewarded videos: no ad network, only a sample of a few seconds that the game's own screen
// shows, labelled as a sample. It is always ready while none plays, pays when watched to its end and not when
// closed early. Time comes from the engine's clock, so a test steps it.

#include <chrono>
#include <memory>

#include "engine/core/clock.h"
#include "platform/rewarded_videos.h"
#include "platform/video_screen.h"

namespace platform {

class SampleVideos final : public RewardedVideos {
public:
    static constexpr std::chrono::seconds SAMPLE_LENGTH{5};
    // The application key the service takes: 48 lower-case hexadecimal digits.
    static constexpr std::size_t KEY_LENGTH = 48;
    [[nodiscard]] static bool IsValidKey(std::string_view key);

    // The screen may be set later (the interface is built after the services); without one the sample
    // plays unseen.
    void SetScreen(std::shared_ptr<VideoScreen> screen) { _screen = std::move(screen); }

    bool Initialise(std::string_view applicationKey) override;
    [[nodiscard]] bool IsReady() const override { return _initialised && !_playing; }
    void Show() override;
    void Cache() override {}
    void Update() override;

    [[nodiscard]] bool Playing() const { return _playing; }
    // The player's close button.
    void CloseEarly();

private:
    void End(bool finished);

    std::shared_ptr<VideoScreen> _screen;
    bool _initialised = false;
    bool _playing = false;
    engine::Clock::SteadyTime _started{};
    // Lets the screen's close button outlive this service harmlessly.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
