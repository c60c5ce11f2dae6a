#pragma once
// The mixer's private side of a source: what the audio thread plays, and the few values it publishes back.
// Main-thread changes arrive as commands; the main thread frees anything a voice pointed at only after the
// audio thread has applied the command that let go of it.

#include <atomic>
#include <cstdint>
#include <functional>

namespace engine {

class AudioClip;
class AudioStream;

// Fills or adds to a block of `frames` interleaved frames of `channels` samples, on the audio thread.
using MixCallback = std::function<void(float* interleaved, int frames, int channels)>;

struct MixerVoice {
    // Audio thread only.
    const AudioClip* clip = nullptr;
    AudioStream* stream = nullptr;
    const MixCallback* callback = nullptr;
    bool playing = false;
    bool loop = false;
    float volume = 1;      // target
    float rampVolume = 1;  // applied at the end of the last block; moves to `volume` over the next
    float pitch = 1;
    uint32_t serial = 0;                     // of the start or stop being played
    double position = 0;                     // frames into an in-memory clip, or past `from` in a stream
    uint64_t streamed = 0;                   // frames taken from the stream
    float from[2] = {0, 0}, to[2] = {0, 0};  // the two stream frames being interpolated
    bool drained = false;                    // the stream's last frame has moved into `from`
    MixerVoice* prev = nullptr;
    MixerVoice* next = nullptr;

    // Published for the main thread.
    std::atomic<uint32_t> appliedSerial{0};  // the last start or stop the audio thread took
    std::atomic<uint32_t> endedSerial{0};    // the last start that played to its end
    std::atomic<double> time{0};             // seconds into the clip
};

struct MixerCommand {
    enum class Kind : uint8_t { Add, Remove, Params, Start, Halt };
    Kind kind = Kind::Params;
    MixerVoice* voice = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Start and Halt.
    uint32_t serial = 0;
    const AudioClip* clip = nullptr;
    AudioStream* stream = nullptr;
    const MixCallback* callback = nullptr;
    double startFrame = 0;
};

}  // namespace engine
