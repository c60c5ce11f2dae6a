#pragma once
// The sound output: opens the system's audio device (float stereo, 48000 Hz or what the device prefers) and
// runs the mixer on its audio thread. Without a device — none present, or the output not wanted — the game is
// silent but nothing else changes: sources still play and end, driven by `Update` from the frame loop, and a
// test can run the mixer itself with `MixForTest` and look at the samples.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

struct AudioDeviceOptions {
    int sampleRate = 48000;   // asked for; the device may grant another
    int bufferFrames = 1024;  // frames per audio-thread block
    bool output = true;       // false: no device, the mixer is driven by Update or MixForTest
    std::string driver{};     // an SDL audio driver ("dummy", "disk"); empty: the system's choice
};

class AudioDevice {
public:
    explicit AudioDevice(const AudioDeviceOptions& options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The output rate in frames per second; sources' mix callbacks are asked for blocks at this rate.
    [[nodiscard]] int SampleRate() const { return _mixer->SampleRate(); }
    [[nodiscard]] static constexpr int Channels() { return AudioMixer::kChannels; }
    // True when sound reaches a device; false when playback only keeps time.
    [[nodiscard]] bool HasOutput() const { return _deviceId != 0; }
    [[nodiscard]] AudioMixer& Mixer() { return *_mixer; }
    void SetMasterVolume(float volume) { _mixer->SetMasterVolume(volume); }

    // Once per frame on the main thread: frees what the audio thread let go of and logs stream errors; with no
    // output, also plays `seconds` of sound into nowhere, so sources advance and end as they would.
    void Update(double seconds);

    // With no output only (else empty): mixes `frames` frames now, on this thread, and returns them as
    // interleaved stereo.
    std::vector<float> MixForTest(int frames);

private:
    void OpenOutput(int rate, const AudioDeviceOptions& options);
    void MixNow(float* out, int frames);

    std::unique_ptr<AudioMixer> _mixer;
    uint32_t _deviceId = 0;  // SDL_AudioDeviceID; 0 = no output
    bool _sdlAudioInitialised = false;
    double _owedFrames = 0;  // fractional frames carried between Update calls without output
    std::vector<float> _discard;
};

}  // namespace engine
