#pragma once
// Mixes every playing source into the output's float stereo blocks on the audio thread. Sources talk to it
// from the main thread through a command list that the audio thread swaps out under a lock it only tries
// (it never waits for the main thread); nothing is allocated or freed on the audio thread once the lists
// have grown to their working size. A master volume and a soft limiter sit at the end of the chain.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer_voice.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kBlockFrames = 512;  // the longest piece mixed at once; longer requests are split
    static constexpr float kMaxPitch = 16;

    // `streamOnThread`: fill streamed clips from a loader thread (a real device) or only when asked.
    AudioMixer(int sampleRate, bool streamOnThread);
    // Every source made on this mixer must be gone first, and the audio thread must have left Mix for good.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    void SetMasterVolume(float volume);  // clamped to 0..1
    [[nodiscard]] float MasterVolume() const { return _master.load(std::memory_order_relaxed); }

    // Audio thread (or the one thread driving a device with no output): writes `frames` stereo frames.
    void Mix(float* out, int frames);

    // Main thread: frees what the audio thread has let go of.
    void CollectRetired();
    AudioStreamer& Streamer() { return _streamer; }

    // Main thread, for sources.
    void Send(const MixerCommand& command);
    // Keeps `item` alive until the audio thread has applied every command sent so far.
    void Retire(std::shared_ptr<const void> item);

private:
    void Apply(const MixerCommand& command);
    void MixBlock(float* out, int frames);
    void MixClip(MixerVoice& voice, float* out, int frames, float gainFrom, float gainTo);
    void MixStream(MixerVoice& voice, float* out, int frames, float gainFrom, float gainTo);
    void MixCallbackVoice(MixerVoice& voice, float* out, int frames, float gainFrom, float gainTo);

    const int _sampleRate;
    std::atomic<float> _master{1};
    AudioStreamer _streamer;

    std::mutex _inboxMutex;  // guards _pending and _pendingBatch
    std::vector<MixerCommand> _pending;
    uint64_t _pendingBatch = 1;  // the number the next batch taken by the audio thread will carry

    // Audio thread only.
    std::vector<MixerCommand> _working;
    MixerVoice* _voices = nullptr;  // intrusive list: linking needs no allocation
    std::vector<float> _scratch;    // one block, for mix callbacks

    std::atomic<uint64_t> _appliedBatch{0};
    std::vector<std::pair<uint64_t, std::shared_ptr<const void>>> _retired;  // main thread only
};

}  // namespace engine
