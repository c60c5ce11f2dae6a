#include "gameplay/voice/voice_playback.h"

#include <algorithm>
#include <cmath>

#include "core/utils/easing.h"
#include "engine/core/log.h"

namespace gameplay {
namespace {

constexpr std::string_view kLog = "Voice";
constexpr float SAMPLE_SCALE = 32767.0f;
// Each resampled value is smoothed into the last one: a sixth of the new, five sixths of the old.
constexpr double SMOOTH_NEW = 1.0 / 6.0;
constexpr double SMOOTH_OLD = 5.0 / 6.0;

bool ValidSeat(int seat) { return seat >= 0 && seat < VoicePlayback::SEATS; }

}  // namespace

VoicePlayback::VoicePlayback(int outputRate)
    : _playbackFactor(static_cast<double>(outputRate) / VoiceFormat::CODEC_FREQ) {
    // Both queues hold at most MAX_WAITING plus one packet, and the playback buffer at most what that turns into
    // plus one block, so no vector grows once made.
    const std::size_t waiting = MAX_WAITING + VoiceFormat::packetSamples;
    const auto output = static_cast<std::size_t>(std::ceil(_playbackFactor * static_cast<double>(waiting)));
    for (RemoteMicSlot& slot : _slots) {
        slot.decodedSamples.reserve(waiting);
        slot.taken.reserve(waiting);
        slot.buffer.reserve(output + MAX_BLOCK_FRAMES);
    }
}

bool VoicePlayback::Receive(int seat, std::span<const std::uint8_t> packet, bool drop) {
    if (!ValidSeat(seat)) {
        engine::Log::Warning(kLog, "A voice packet for seat {0} was dropped: there are four seats", seat);
        return false;
    }
    if (packet.empty()) return false;
    RemoteMicSlot& slot = _slots[static_cast<std::size_t>(seat)];
    // Every packet goes through the seat's decoder, kept or not, so its state follows the speaker's stream.
    std::array<std::int16_t, VoiceFormat::packetSamples> pcm{};
    const int decoded = slot.decoder.Decode(packet, pcm);
    if (decoded < 0) {
        engine::Log::Warning(kLog, "A voice packet of seat {0} ({1} bytes) did not decode and was dropped", seat,
                             packet.size());
        return false;
    }
    if (drop) return false;

    std::lock_guard lock(slot.lock);
    std::vector<float>& queue = slot.decodedSamples;
    const std::size_t incoming = static_cast<std::size_t>(decoded);
    if (queue.size() + incoming > MAX_WAITING) {
        const std::size_t excess = std::min(queue.size(), queue.size() + incoming - MAX_WAITING);
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(excess));
    }
    for (std::size_t i = 0; i < incoming; ++i) queue.push_back(static_cast<float>(pcm[i]) / SAMPLE_SCALE);
    // A seat whose playback ran dry collects half a second again before it plays on.
    slot.readingDecoded = !slot.ranDry;
    return true;
}

void VoicePlayback::Step(float dt) {
    for (std::size_t seat = 0; seat < _slots.size(); ++seat) {
        RemoteMicSlot& slot = _slots[seat];
        float left = slot.IsPlaying.load(std::memory_order_relaxed);
        while (left > 0 && !slot.IsPlaying.compare_exchange_weak(left, left - dt, std::memory_order_relaxed)) {
        }
        const bool playing = slot.IsPlaying.load(std::memory_order_relaxed) > 0;
        if (playing && !slot.wasPlaying) engine::Log::Info(kLog, "Remote mic{0} playing...", seat);
        slot.wasPlaying = playing;
    }
}

bool VoicePlayback::IsMuted(int seat) const { return ValidSeat(seat) && _slots[static_cast<std::size_t>(seat)].mute; }

bool VoicePlayback::ToggleMute(int seat) {
    if (!ValidSeat(seat)) return false;
    RemoteMicSlot& slot = _slots[static_cast<std::size_t>(seat)];
    slot.mute = !slot.mute;
    return slot.mute;
}

bool VoicePlayback::IsPlaying(int seat) {
    if (!ValidSeat(seat)) return false;
    RemoteMicSlot& slot = _slots[static_cast<std::size_t>(seat)];
    if (slot.IsPlaying.load(std::memory_order_relaxed) <= 0) return false;
    slot.played = true;
    return true;
}

bool VoicePlayback::HasPlayed(int seat) const {
    return ValidSeat(seat) && _slots[static_cast<std::size_t>(seat)].played;
}

std::size_t VoicePlayback::Waiting(int seat) {
    if (!ValidSeat(seat)) return 0;
    RemoteMicSlot& slot = _slots[static_cast<std::size_t>(seat)];
    std::lock_guard lock(slot.lock);
    return slot.decodedSamples.size();
}

std::size_t VoicePlayback::Resampled(std::size_t decoded) const {
    return static_cast<std::size_t>(std::floor(_playbackFactor * static_cast<double>(decoded)));
}

void VoicePlayback::Mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    const auto wanted = static_cast<std::size_t>(frames);
    for (RemoteMicSlot& slot : _slots) {
        if (slot.buffer.size() - slot.bufferRead < wanted) {
            // Only tried: a main thread busy appending costs this seat one block, never a wait here.
            if (slot.lock.try_lock()) {
                const std::size_t waiting = slot.decodedSamples.size();
                const bool prepare = slot.readingDecoded ? waiting > 0 : waiting > PRE_BUFFER;
                if (prepare) {
                    slot.readingDecoded = true;
                    slot.taken.swap(slot.decodedSamples);
                }
                // What the main thread goes by when the next packet arrives: whether this block finds the seat
                // without enough to play.
                const std::size_t coming = prepare ? Resampled(waiting) : 0;
                slot.ranDry = slot.buffer.size() - slot.bufferRead + coming < wanted;
                slot.lock.unlock();
                if (prepare) Prepare(slot);
            }
        }
        const std::size_t available = slot.buffer.size() - slot.bufferRead;
        if (available < wanted) continue;
        const float* from = slot.buffer.data() + slot.bufferRead;
        for (std::size_t i = 0; i < wanted; ++i)
            for (int c = 0; c < channels; ++c)
                out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] += from[i];
        slot.bufferRead += wanted;
        slot.IsPlaying.store(1, std::memory_order_relaxed);
    }
}

// Resamples the taken batch onto the end of the playback buffer with a four-point Hermite curve, each value
// smoothed into the one before.
void VoicePlayback::Prepare(RemoteMicSlot& slot) {
    // What was played goes first, so the buffer never holds more than the unplayed rest and this batch.
    slot.buffer.erase(slot.buffer.begin(), slot.buffer.begin() + static_cast<std::ptrdiff_t>(slot.bufferRead));
    slot.bufferRead = 0;

    const std::vector<float>& in = slot.taken;
    const std::size_t count = in.size();
    const std::size_t m = Resampled(count);
    const std::size_t room = slot.buffer.capacity() - slot.buffer.size();
    const std::size_t made = std::min(m, room);
    slot.y0 = slot.lastY;
    for (std::size_t i = 0; i < made; ++i) {
        const double x =
            static_cast<double>(static_cast<float>(i) / static_cast<float>(m)) * static_cast<double>(count);
        const std::size_t s = std::min(static_cast<std::size_t>(x), count - 1);
        slot.y1 = in[s];
        if (s > 0) slot.y0 = in[s - 1];
        slot.y2 = s + 1 < count ? in[s + 1] : slot.y1;
        slot.y3 = s + 2 < count ? in[s + 2] : slot.y1;
        double v =
            core::Easing::HermiteInterpolate(slot.y0, slot.y1, slot.y2, slot.y3, x - static_cast<double>(s), 0, 0);
        v = v * SMOOTH_NEW + slot.last * SMOOTH_OLD;
        slot.last = v;
        slot.buffer.push_back(static_cast<float>(v));
        slot.lastY = slot.y1;
    }
    slot.taken.clear();
}

}  // namespace gameplay
