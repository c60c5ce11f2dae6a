#pragma once
// The local voice on its way out: samples read from the microphone's loop are brought to 24 kHz 16-bit and
// collected, then cut into 40 ms frames for the encoder. A batch always leaves its last frame's worth (or
// less) behind for the next batch. Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/voice/voice_codec.h"

namespace gameplay {

class VoiceCapture {
public:
    // Collected samples before a batch is encoded: 0.25 s.
    static constexpr std::size_t MIN_BUFFER = 6000;

    // Appends `samples` (mono, −1..1, at `rate` a second) as 24 kHz samples, picking the nearest earlier
    // input sample for each output sample.
    void Append(std::span<const float> samples, int rate);
    // Encodes every frame but the last `packetSamples` or fewer collected samples, which stay.
    std::vector<EncodedPack> Compress(VoiceEncoder& encoder);
    void Clear() { _fullBuffer.clear(); }

    [[nodiscard]] std::size_t Collected() const { return _fullBuffer.size(); }
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return _fullBuffer; }

private:
    std::vector<std::int16_t> _fullBuffer;
};

}  // namespace gameplay
