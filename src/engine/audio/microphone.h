#pragma once
// Records from a microphone into a one-second looping mono buffer, as voice chat expects: the capture keeps
// overwriting the oldest second, the game reads what was written since it last looked, wrapping at the end.
// Capture arrives on a system thread; the buffer is guarded by a mutex that both sides hold only to copy.

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/capture_backend.h"

namespace engine {

class Microphone {
public:
    Microphone();  // the system's microphones
    explicit Microphone(std::unique_ptr<CaptureBackend> backend);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    [[nodiscard]] std::vector<std::string> Devices() const;
    // The desktop asks no permission; these keep a phone-shaped caller simple.
    [[nodiscard]] bool HasPermission() const { return true; }
    void RequestPermission() {}
    // The capture rates a device takes; both 0 means any rate, which is always so here (SDL converts).
    struct RateRange {
        int min = 0;
        int max = 0;
    };
    [[nodiscard]] RateRange Rates(const std::string& /*device*/) const { return {}; }

    // Starts recording from `device` (empty: the default) into a one-second loop at `rate` (clamped to
    // 8000..192000, then what the device grants). Restarts a running capture. Without a microphone logs why
    // and returns false.
    bool Start(const std::string& device, int rate);
    void Stop();
    [[nodiscard]] bool IsRecording() const;
    // Samples a second, which is also the length of the loop; 0 when not recording.
    [[nodiscard]] int Frequency() const;
    // Where the next sample will be written, 0..Frequency()-1.
    [[nodiscard]] int Position() const;
    // Copies out.size() samples starting at `from`, wrapping at the end of the loop. Zeros when not recording.
    void Read(int from, std::span<float> out) const;

private:
    void Write(std::span<const float> samples);

    std::unique_ptr<CaptureBackend> _backend;
    mutable std::mutex _mutex;  // guards _ring and _position
    std::vector<float> _ring;
    int _position = 0;
    bool _recording = false;  // main thread only
};

}  // namespace engine
