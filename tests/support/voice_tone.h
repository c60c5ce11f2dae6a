#pragma once
// A steady tone as a speaker's voice: 40 ms frames at the codec's rate, each encoded with one real encoder in
// turn, as a microphone's stream would be.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "gameplay/voice/voice_codec.h"

namespace test_support {

inline std::vector<std::vector<std::uint8_t>> ToneFrames(double hz, int count, float amplitude = 0.5f) {
    using gameplay::VoiceFormat;
    gameplay::VoiceEncoder encoder;
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::int16_t> pcm(VoiceFormat::packetSamples);
    long at = 0;
    for (int f = 0; f < count; ++f) {
        for (auto& s : pcm)
            s = static_cast<std::int16_t>(
                32767 * amplitude *
                std::sin(2 * std::numbers::pi * hz * static_cast<double>(at++) / VoiceFormat::CODEC_FREQ));
        if (auto pack = encoder.Encode(pcm)) frames.push_back(std::move(pack->bytes));
    }
    return frames;
}

}  // namespace test_support
