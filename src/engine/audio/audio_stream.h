#pragma once
// One playback of a streamed clip: a ring of decoded frames that a loader fills from the WAV file and the
// audio thread drains. The ring is single-producer single-consumer and lock-free on the reading side; the
// filling side is serialised by its own mutex, so both the loader thread and a test may fill it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioStream {
public:
    // Starts reading `clip` (which must stream) at `startFrame`.
    AudioStream(std::shared_ptr<const AudioClip> clip, uint64_t startFrame, bool loop);

    [[nodiscard]] const AudioClip& Clip() const { return *_clip; }
    [[nodiscard]] uint64_t StartFrame() const { return _startFrame; }
    // Read at the end of the file: on, reading goes on from the first frame without a gap.
    void SetLoop(bool loop) { _loop.store(loop, std::memory_order_relaxed); }

    // Loader side: decodes frames until the ring is full or the file ends.
    void Fill();
    // Loader side: the reason reading stopped early, once; empty otherwise.
    std::string TakeError();

    // Audio side. Frames ready to read, and the frame `i` of them (i < Available()).
    [[nodiscard]] size_t Available() const {
        return static_cast<size_t>(_written.load(std::memory_order_acquire) - _read);
    }
    [[nodiscard]] const float* FrameAt(size_t i) const {
        return &_ring[static_cast<size_t>((_read + i) & _mask) * static_cast<size_t>(_channels)];
    }
    void Consume(size_t frames) {
        _read += frames;
        _readShared.store(_read, std::memory_order_release);
    }
    // True once the loader has written the last frame it ever will. Ask before Available() so that a
    // stream seen finished with nothing available has really ended.
    [[nodiscard]] bool Finished() const { return _finished.load(std::memory_order_acquire); }

private:
    std::shared_ptr<const AudioClip> _clip;
    const uint64_t _startFrame;
    const int _channels;
    std::atomic<bool> _loop;

    std::vector<float> _ring;
    uint64_t _mask = 0;
    std::atomic<uint64_t> _written{0};     // frames ever written; loader stores, audio loads
    uint64_t _read = 0;                    // frames ever read; audio thread only
    std::atomic<uint64_t> _readShared{0};  // _read as the loader sees it
    std::atomic<bool> _finished{false};

    std::mutex _fillMutex;  // guards everything below
    std::ifstream _file;
    uint64_t _fileFrame = 0;  // next frame to read from the file
    std::vector<std::byte> _raw;
    std::string _error;
};

// Keeps the live streams filled: on a thread of its own for a real device, or only when asked (`FillAll`)
// for a device with no output, so tests stay deterministic.
class AudioStreamer {
public:
    explicit AudioStreamer(bool ownThread);
    ~AudioStreamer();
    AudioStreamer(const AudioStreamer&) = delete;
    AudioStreamer& operator=(const AudioStreamer&) = delete;

    // Opens a playback of `clip` from `startSeconds` and fills its ring once before returning.
    std::shared_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop);
    void FillAll();
    // Reasons that streams stopped early since the last call (read errors), for the main thread to log.
    std::vector<std::string> TakeErrors();

private:
    void Run();

    const bool _ownThread;
    std::mutex _mutex;  // guards _streams, _errors, _stop, _started
    std::condition_variable _wake;
    std::vector<std::weak_ptr<AudioStream>> _streams;
    std::vector<std::string> _errors;
    bool _stop = false;
    bool _started = false;
    std::thread _thread;
};

}  // namespace engine
