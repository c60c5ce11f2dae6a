#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Below the knee the mix passes unchanged; above it the level bends smoothly towards 1 and never reaches it.
constexpr float kLimiterKnee = 0.8f;

float Limit(float x) {
    if (!std::isfinite(x)) return 0;
    const float a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    const float bent = kLimiterKnee + (1 - kLimiterKnee) * std::tanh((a - kLimiterKnee) / (1 - kLimiterKnee));
    return std::copysign(bent, x);
}

// Per-frame gain that glides from one volume to the next across a block, so fades do not click.
struct Ramp {
    float from, step;
    Ramp(float gainFrom, float gainTo, int frames) : from(gainFrom), step((gainTo - gainFrom) / frames) {}
    [[nodiscard]] float At(int i) const { return from + step * static_cast<float>(i + 1); }
};

}  // namespace

AudioMixer::AudioMixer(int sampleRate, bool streamOnThread)
    : _sampleRate(sampleRate), _streamer(streamOnThread), _scratch(static_cast<std::size_t>(kBlockFrames) * kChannels) {
    assert(sampleRate > 0);
    _pending.reserve(256);
    _working.reserve(256);
}

AudioMixer::~AudioMixer() {
    // The audio thread is gone by now; what it had not yet taken is applied here, so removed voices unlink.
    for (const MixerCommand& command : _pending) Apply(command);
    assert(_voices == nullptr && "an AudioSource outlived its mixer");
}

void AudioMixer::SetMasterVolume(float volume) {
    _master.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

void AudioMixer::Send(const MixerCommand& command) {
    std::lock_guard lock(_inboxMutex);
    _pending.push_back(command);
}

void AudioMixer::Retire(std::shared_ptr<const void> item) {
    uint64_t batch = 0;
    {
        std::lock_guard lock(_inboxMutex);
        batch = _pendingBatch;
    }
    CollectRetired();
    _retired.emplace_back(batch, std::move(item));
}

void AudioMixer::CollectRetired() {
    const uint64_t applied = _appliedBatch.load(std::memory_order_acquire);
    std::erase_if(_retired, [applied](const auto& entry) { return entry.first <= applied; });
}

void AudioMixer::Mix(float* out, int frames) {
    // Never wait for the main thread: when it holds the list, its changes wait for the next block.
    if (std::unique_lock lock(_inboxMutex, std::try_to_lock); lock.owns_lock()) {
        _working.swap(_pending);
        const uint64_t batch = _pendingBatch++;
        lock.unlock();
        for (const MixerCommand& command : _working) Apply(command);
        _working.clear();
        _appliedBatch.store(batch, std::memory_order_release);
    }
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kBlockFrames);
        MixBlock(out + static_cast<ptrdiff_t>(done) * kChannels, n);
        done += n;
    }
}

void AudioMixer::Apply(const MixerCommand& c) {
    MixerVoice& v = *c.voice;
    switch (c.kind) {
        case MixerCommand::Kind::Add:
            v.prev = nullptr;
            v.next = _voices;
            if (_voices) _voices->prev = &v;
            _voices = &v;
            return;
        case MixerCommand::Kind::Remove:
            if (v.prev)
                v.prev->next = v.next;
            else
                _voices = v.next;
            if (v.next) v.next->prev = v.prev;
            v.prev = v.next = nullptr;
            return;
        case MixerCommand::Kind::Params:
            v.volume = c.volume;
            v.pitch = c.pitch;
            v.loop = c.loop;
            return;
        case MixerCommand::Kind::Start:
        case MixerCommand::Kind::Halt:
            v.volume = v.rampVolume = c.volume;  // a new sound starts at its volume, without a glide
            v.pitch = c.pitch;
            v.loop = c.loop;
            v.clip = c.clip;
            v.stream = c.stream;
            v.callback = c.callback;
            v.position = c.stream ? 2 : c.startFrame;
            v.streamed = 0;
            v.drained = false;
            v.playing = c.kind == MixerCommand::Kind::Start;
            v.serial = c.serial;
            v.time.store(v.clip ? c.startFrame / v.clip->SampleRate() : 0, std::memory_order_relaxed);
            v.appliedSerial.store(c.serial, std::memory_order_release);
            return;
    }
}

void AudioMixer::MixBlock(float* out, int frames) {
    std::fill_n(out, frames * kChannels, 0.0f);
    for (MixerVoice* v = _voices; v; v = v->next) {
        if (!v->playing) continue;
        const float gainFrom = v->rampVolume, gainTo = v->volume;
        if (v->callback)
            MixCallbackVoice(*v, out, frames, gainFrom, gainTo);
        else if (v->stream)
            MixStream(*v, out, frames, gainFrom, gainTo);
        else if (v->clip)
            MixClip(*v, out, frames, gainFrom, gainTo);
        else
            v->playing = false;
        v->rampVolume = gainTo;
        if (!v->playing) v->endedSerial.store(v->serial, std::memory_order_release);
    }
    const float master = _master.load(std::memory_order_relaxed);
    for (int i = 0; i < frames * kChannels; ++i) out[i] = Limit(out[i] * master);
}

// Variable-rate playback of an in-memory clip by linear interpolation; a looping clip interpolates its last
// frame towards its first, so the seam is as smooth as the rest.
void AudioMixer::MixClip(MixerVoice& v, float* out, int frames, float gainFrom, float gainTo) {
    const AudioClip& clip = *v.clip;
    const float* s = clip.Samples().data();
    const auto length = static_cast<double>(clip.Frames());
    const size_t last = clip.Frames() - 1;
    const size_t right = clip.Channels() == 2 ? 1 : 0;
    const double step = static_cast<double>(v.pitch) * clip.SampleRate() / _sampleRate;
    const Ramp gain(gainFrom, gainTo, frames);
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop || length == 0) {
                v.playing = false;
                break;
            }
            v.position = std::fmod(v.position, length);
        }
        const auto i0 = static_cast<size_t>(v.position);
        const size_t i1 = i0 < last ? i0 + 1 : (v.loop ? 0 : last);
        const auto f = static_cast<float>(v.position - static_cast<double>(i0));
        const float* a = s + i0 * static_cast<size_t>(clip.Channels());
        const float* b = s + i1 * static_cast<size_t>(clip.Channels());
        const float g = gain.At(i);
        const auto o = static_cast<size_t>(i) * 2;
        out[o] += (a[0] + (b[0] - a[0]) * f) * g;
        out[o + 1] += (a[right] + (b[right] - a[right]) * f) * g;
        v.position += step;
    }
    v.time.store(std::min(v.position, length) / clip.SampleRate(), std::memory_order_relaxed);
}

// The same interpolation over the frames of a stream, taken in order: `from` and `to` are the two frames
// around the play position, which counts from `from` (a fresh voice starts at 2, before any frame). When the
// loader has fallen behind, the voice waits in silence rather than skipping.
void AudioMixer::MixStream(MixerVoice& v, float* out, int frames, float gainFrom, float gainTo) {
    AudioStream& stream = *v.stream;
    const AudioClip& clip = stream.Clip();
    const size_t right = static_cast<size_t>(clip.Channels() - 1);
    const bool finished = stream.Finished();  // before Available(): see there
    const size_t available = stream.Available();
    size_t taken = 0;
    const double step = static_cast<double>(v.pitch) * clip.SampleRate() / _sampleRate;
    const Ramp gain(gainFrom, gainTo, frames);
    for (int i = 0; i < frames; ++i) {
        while (v.position >= 1) {
            if (taken < available) {
                const float* frame = stream.FrameAt(taken++);
                v.from[0] = v.to[0];
                v.from[1] = v.to[1];
                v.to[0] = frame[0];
                v.to[1] = frame[right];
            } else if (finished && !v.drained) {
                v.from[0] = v.to[0];  // the last frame sounds for its full length, as in an in-memory clip
                v.from[1] = v.to[1];
                v.drained = true;
            } else {
                break;
            }
            v.position -= 1;
        }
        if (v.position >= 1) {
            if (finished) v.playing = false;
            break;
        }
        const auto f = static_cast<float>(v.position);
        const float g = gain.At(i);
        const auto o = static_cast<size_t>(i) * 2;
        out[o] += (v.from[0] + (v.to[0] - v.from[0]) * f) * g;
        out[o + 1] += (v.from[1] + (v.to[1] - v.from[1]) * f) * g;
        v.position += step;
    }
    stream.Consume(taken);
    v.streamed += taken;
    const uint64_t at = stream.StartFrame() + std::max<uint64_t>(v.streamed, 2) - 2;  // the frame in `from`
    const uint64_t length = std::max<uint64_t>(clip.Frames(), 1);
    const double frame = static_cast<double>(v.loop ? at % length : std::min(at, length)) + std::min(v.position, 1.0);
    v.time.store(frame / clip.SampleRate(), std::memory_order_relaxed);
}

void AudioMixer::MixCallbackVoice(MixerVoice& v, float* out, int frames, float gainFrom, float gainTo) {
    float* block = _scratch.data();
    std::fill_n(block, frames * kChannels, 0.0f);
    (*v.callback)(block, frames, kChannels);
    const Ramp gain(gainFrom, gainTo, frames);
    for (int i = 0; i < frames; ++i) {
        const float g = gain.At(i);
        const auto o = static_cast<size_t>(i) * 2;
        out[o] += block[o] * g;
        out[o + 1] += block[o + 1] * g;
    }
}

}  // namespace engine
