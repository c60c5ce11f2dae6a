/*
 * Plays a timed sample: Show notes the start, Update compares the clock with it, and End closes
 * the screen and raises the signals. A sample reaches its end only through Update, so that has to
 * run each frame.
 */
#include "platform/sample_videos.h"

#include <algorithm>

#include "engine/core/log.h"

namespace platform {

namespace {
constexpr std::string_view LOG_SOURCE = "SampleVideos";
}  // namespace

bool SampleVideos::IsValidKey(std::string_view key) {
    return key.size() == KEY_LENGTH &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool SampleVideos::Initialise(std::string_view applicationKey) {
    if (!IsValidKey(applicationKey)) {
        engine::Log::Error(LOG_SOURCE, "the video key is not {0} lower-case hexadecimal digits; no videos", KEY_LENGTH);
        return false;
    }
    // A repeated call with a valid key succeeds again but does not announce a video twice.
    const bool first = !_initialised;
    _initialised = true;
    engine::Log::Info(LOG_SOURCE, "sample videos only: this build has no video network");
    if (first) onLoaded.Raise();
    return true;
}

void SampleVideos::Show() {
    if (!IsReady()) return;
    _playing = true;
    _started = engine::Clock::Current().Steady();
    if (_screen) {
        // The callback holds a raw `this`, so it checks `_alive` first. Capturing the shared
        // pointer itself would keep the flag alive and defeat the check.
        std::weak_ptr<bool> alive = _alive;
        _screen->Open(std::chrono::duration<double>(SAMPLE_LENGTH).count(), [this, alive] {
            if (!alive.expired()) CloseEarly();
        });
    }
}

void SampleVideos::Update() {
    if (!_playing) return;
    const std::chrono::duration<double> played = engine::Clock::Current().Steady() - _started;
    // After 2 of the 5 seconds this is 0.4.
    const double fraction = played / std::chrono::duration<double>(SAMPLE_LENGTH);
    if (fraction >= 1) {
        End(true);
        return;
    }
    if (_screen) _screen->Progress(std::max(0.0, fraction));
}

void SampleVideos::CloseEarly() {
    if (_playing) End(false);
}

void SampleVideos::End(bool finished) {
    // Cleared before the screen closes, so a close tap arriving from then on finds nothing playing
    // and cannot end the sample twice.
    _playing = false;
    if (_screen) _screen->Close();
    if (finished) onFinished.Raise();
    onClosed.Raise();
    onLoaded.Raise();  // the sample is ready again at once
}

}  // namespace platform
