/*
 * Brings microphone blocks to the codec's rate in Append, which collects them, and lets Compress
 * cut the collection into whole frames for the encoder.
 */
#include "gameplay/voice/voice_capture.h"

#include <cmath>

namespace gameplay {
namespace {

// Scales a −1..1 sample to 16 bits, rounding half to even; anything under −1 becomes the lowest value.
std::int16_t ToPcm(float sample) {
    const float scaled = std::nearbyint(sample * 32767.0f);
    if (scaled > 32767.0f) return 32767;
    if (scaled < -32767.0f) return -32768;
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

void VoiceCapture::Append(std::span<const float> samples, int rate) {
    if (samples.empty() || rate <= 0) return;
    const std::size_t length = samples.size();
    const float ratio = static_cast<float>(VoiceFormat::CODEC_FREQ) / static_cast<float>(rate);
    // Rounded down: 1024 samples at 48000 a second give 512, at 44100 they give 557.
    const auto n = static_cast<std::size_t>(std::floor(ratio * static_cast<float>(length)));
    _fullBuffer.reserve(_fullBuffer.size() + n);
    for (std::size_t j = 0; j < n; ++j) {
        const auto at =
            static_cast<std::size_t>(static_cast<double>(j) / static_cast<double>(n) * static_cast<double>(length));
        _fullBuffer.push_back(ToPcm(samples[at < length ? at : length - 1]));
    }
}

std::vector<EncodedPack> VoiceCapture::Compress(VoiceEncoder& encoder) {
    constexpr auto frame = static_cast<std::size_t>(VoiceFormat::packetSamples);
    std::vector<EncodedPack> packs;
    std::size_t k = 0;
    // Strictly less, so an exact fit waits too: of 1920 collected samples one frame of 960 is
    // encoded and 960 stay.
    while (k + frame < _fullBuffer.size()) {
        if (auto pack = encoder.Encode(std::span(_fullBuffer).subspan(k, frame))) packs.push_back(std::move(*pack));
        // Moves on even when the encoder returned nothing, so a refused frame is erased below and
        // not tried again.
        k += frame;
    }
    _fullBuffer.erase(_fullBuffer.begin(), _fullBuffer.begin() + static_cast<std::ptrdiff_t>(k));
    return packs;
}

}  // namespace gameplay
