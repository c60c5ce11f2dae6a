#pragma once
// The voices of the other seats: each seat's received packets are decoded on the main thread into that seat's
// queue of 24 kHz samples, and the audio thread takes them out, resamples them to the output rate and adds
// them to the block it is filling. A seat starts to play only once half a second has arrived, so a late packet
// does not break the voice at once; a seat whose playback ran dry waits for half a second again.
//
// The two threads meet in one place per seat: its lock guards the queue of decoded samples and the two flags
// that tell the main thread how playback goes. The playback buffer and the resampler's state belong to the
// audio thread alone; `IsPlaying` is one atomic value both write.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "gameplay/voice/voice_codec.h"

namespace gameplay {

struct RemoteMicSlot {
    // ---- guarded by `lock`
    std::mutex lock;
    std::vector<float> decodedSamples;  // 24 kHz, −1..1, appended by the main thread
    bool readingDecoded = false;        // playing: every new batch is prepared at once, with no pre-buffer
    bool ranDry = true;                 // the playback buffer could not fill the last block (audio thread)

    // ---- audio thread only
    std::vector<float> taken;   // the decoded samples taken out, swapped with `decodedSamples`
    std::vector<float> buffer;  // at the output rate, ready to be mixed from `bufferRead` on
    std::size_t bufferRead = 0;
    double y0 = 0, y1 = 0, y2 = 0, y3 = 0, last = 0, lastY = 0;

    // ---- main thread only
    VoiceDecoder decoder;
    bool mute = false;
    bool played = false;      // heard since the scene started
    bool wasPlaying = false;  // as last seen by Step, to log a voice that starts

    // Seconds left of the seat's "playing" look: 1 whenever its voice is mixed, falling with frame time.
    std::atomic<float> IsPlaying{0};
};

class VoicePlayback {
public:
    static constexpr int SEATS = 4;
    // Decoded samples a seat must have waiting before it starts to play: 0.5 s.
    static constexpr std::size_t PRE_BUFFER = 12000;
    // The most a seat may have waiting; beyond it the oldest go. Bounds memory when packets flood in or the
    // audio device has stopped taking samples.
    static constexpr std::size_t MAX_WAITING = 3 * static_cast<std::size_t>(VoiceFormat::CODEC_FREQ);
    // The longest block the mixer asks for, which sizes the playback buffer.
    static constexpr std::size_t MAX_BLOCK_FRAMES = 4096;

    // `outputRate`: frames a second of the blocks that Mix fills.
    explicit VoicePlayback(int outputRate);
    VoicePlayback(const VoicePlayback&) = delete;
    VoicePlayback& operator=(const VoicePlayback&) = delete;

    [[nodiscard]] double playbackFactor() const { return _playbackFactor; }

    // ---- main thread
    // Decodes one packet of `seat` with that seat's decoder and, unless `drop`, queues its samples. A seat
    // above 3 or a packet that does not decode is dropped with a log line. False when nothing was queued.
    bool Receive(int seat, std::span<const std::uint8_t> packet, bool drop = false);
    // Once a frame: the playing looks fade, and a voice that starts is logged.
    void Step(float dt);
    [[nodiscard]] bool IsMuted(int seat) const;
    bool ToggleMute(int seat);  // the new state; false for a seat above 3
    // True while the seat's voice was mixed within the last second; marks the seat as heard.
    bool IsPlaying(int seat);
    [[nodiscard]] bool HasPlayed(int seat) const;
    // Decoded samples waiting for the audio thread.
    [[nodiscard]] std::size_t Waiting(int seat);

    // ---- audio thread: adds the voices to `frames` interleaved frames of `channels` samples. Never waits for
    // the main thread and never allocates.
    void Mix(float* interleaved, int frames, int channels);

private:
    void Prepare(RemoteMicSlot& slot);
    // Output samples made from `decoded` samples.
    [[nodiscard]] std::size_t Resampled(std::size_t decoded) const;

    double _playbackFactor;
    std::array<RemoteMicSlot, SEATS> _slots;
};

}  // namespace gameplay
