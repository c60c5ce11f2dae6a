/*
 * Decodes streamed WAV clips ahead of playback into a ring of float frames and keeps those rings
 * topped up. The streamer holds weak references and refills the streams still alive, either from
 * its own thread or when FillAll is called. The written and read positions count frames and only
 * grow; masking turns them into ring slots, and their difference is what is still unread. A failed
 * open or read finishes the stream and leaves a message, which the streamer gathers for
 * TakeErrors.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <utility>

namespace engine {
namespace {

constexpr uint64_t kChunkFrames = 4096;                        // frames read from the file at once
constexpr auto kLoaderPeriod = std::chrono::milliseconds(20);  // far shorter than the one-second ring

}  // namespace

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, uint64_t startFrame, bool loop)
    : _clip(std::move(clip)), _startFrame(startFrame), _channels(_clip->Channels()), _loop(loop) {
    // About a second of sound ahead, a power of two so positions wrap with a mask.
    const uint64_t capacity = std::bit_ceil(static_cast<uint64_t>(std::max(_clip->SampleRate(), 1024)));
    _ring.assign(static_cast<size_t>(capacity) * static_cast<size_t>(_channels), 0.0f);
    // At 44100 Hz the capacity is 65536 frames, about 1.5 seconds, and the mask is 65535.
    _mask = capacity - 1;
    // A start past the end is clamped to it, so the first Fill either finishes at once or, when
    // looping, wraps to frame 0.
    _fileFrame = std::min(startFrame, _clip->Frames());
    _file.open(_clip->StreamPath(), std::ios::binary);
    if (!_file) {
        _error = _clip->Name() + ": cannot open " + _clip->StreamPath().string();
        _finished.store(true, std::memory_order_release);
    }
}

void AudioStream::Fill() {
    std::lock_guard lock(_fillMutex);
    if (_finished.load(std::memory_order_relaxed)) return;
    const WavFormat& format = _clip->StreamFormat();
    const uint64_t frames = _clip->Frames();
    const auto block = static_cast<uint64_t>(format.BlockAlign());
    const uint64_t capacity = _mask + 1;
    uint64_t written = _written.load(std::memory_order_relaxed);
    for (;;) {
        // With 70000 written, 10000 read and a capacity of 65536, 5536 frames are free. The
        // acquire pairs with the release in Consume, so a slot is reused only after the reader has
        // let go of it.
        const uint64_t free = capacity - (written - _readShared.load(std::memory_order_acquire));
        if (free == 0) break;
        if (_fileFrame >= frames) {
            if (!_loop.load(std::memory_order_relaxed)) {
                // This is permanent: later calls return early, so turning looping on afterwards
                // does not revive the stream.
                _finished.store(true, std::memory_order_release);
                break;
            }
            _fileFrame = 0;
        }
        const uint64_t n = std::min({free, kChunkFrames, frames - _fileFrame});
        _raw.resize(static_cast<size_t>(n * block));
        // A failure flag left on the file would make the seek and read below fail too.
        _file.clear();
        _file.seekg(static_cast<std::streamoff>(format.dataOffset + _fileFrame * block));
        if (!_file.read(reinterpret_cast<char*>(_raw.data()), static_cast<std::streamsize>(_raw.size()))) {
            _error = _clip->Name() + ": reading " + _clip->StreamPath().string() + " failed";
            _finished.store(true, std::memory_order_release);
            break;
        }
        // Decode straight into the ring, in at most two pieces around its end.
        const auto ch = static_cast<uint64_t>(_channels);
        uint64_t done = 0;
        while (done < n) {
            // With a capacity of 65536, 4096 frames from slot 64000 split into 1536 up to the end
            // and 2560 from slot 0.
            const uint64_t at = (written + done) & _mask;
            const uint64_t piece = std::min(n - done, capacity - at);
            DecodeWavSamples(format, std::span(_raw).subspan(static_cast<size_t>(done * block)),
                             std::span(_ring).subspan(static_cast<size_t>(at * ch), static_cast<size_t>(piece * ch)));
            done += piece;
        }
        written += n;
        _fileFrame += n;
        // Published after the samples are in place; the release pairs with the acquire in
        // Available.
        _written.store(written, std::memory_order_release);
    }
}

std::string AudioStream::TakeError() {
    std::lock_guard lock(_fillMutex);
    return std::exchange(_error, {});
}

AudioStreamer::AudioStreamer(bool ownThread) : _ownThread(ownThread) {}

AudioStreamer::~AudioStreamer() {
    {
        // Setting the flag under the mutex keeps Run from missing the wake between its check and
        // its sleep. The join comes after unlocking because Run needs the mutex to leave its wait.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

std::shared_ptr<AudioStream> AudioStreamer::Open(std::shared_ptr<const AudioClip> clip, double startSeconds,
                                                 bool loop) {
    const auto startFrame = static_cast<uint64_t>(std::max(0.0, startSeconds) * clip->SampleRate());
    auto stream = std::make_shared<AudioStream>(std::move(clip), startFrame, loop);
    // File reading happens before the lock is taken, and an open failure from the constructor is
    // collected here as well.
    stream->Fill();
    std::string error = stream->TakeError();
    std::lock_guard lock(_mutex);
    if (!error.empty()) _errors.push_back(std::move(error));
    _streams.push_back(stream);
    if (_ownThread && !_started) {
        _started = true;
        _thread = std::thread([this] { Run(); });
    }
    return stream;
}

void AudioStreamer::FillAll() {
    // Strong references keep the streams alive while they are filled without the lock, so Open and
    // TakeErrors need not wait for the disk.
    std::vector<std::shared_ptr<AudioStream>> live;
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_streams, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : _streams)
            if (auto stream = weak.lock()) live.push_back(std::move(stream));
    }
    std::vector<std::string> errors;
    for (const auto& stream : live) {
        stream->Fill();
        if (std::string error = stream->TakeError(); !error.empty()) errors.push_back(std::move(error));
    }
    if (errors.empty()) return;
    std::lock_guard lock(_mutex);
    for (auto& error : errors) _errors.push_back(std::move(error));
}

std::vector<std::string> AudioStreamer::TakeErrors() {
    std::lock_guard lock(_mutex);
    return std::exchange(_errors, {});
}

void AudioStreamer::Run() {
    std::unique_lock lock(_mutex);
    // A timeout yields false and runs another fill; a stop yields true and ends the loop. The lock
    // is released in between because FillAll takes the same mutex.
    while (!_wake.wait_for(lock, kLoaderPeriod, [this] { return _stop; })) {
        lock.unlock();
        FillAll();
        lock.lock();
    }
}

}  // namespace engine
