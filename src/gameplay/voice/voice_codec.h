#pragma once
// The voice codec: one Opus encoder for the local microphone and one decoder per speaking seat. Voice travels
// as 24 kHz mono 16-bit samples cut into 40 ms frames; every frame is one packet. A decoder keeps state from
// one packet to the next, so two speakers never share one.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace gameplay {

struct VoiceFormat {
    static constexpr int CODEC_FREQ = 24000;       // samples a second
    static constexpr int packetSamples = 960;      // one frame: 40 ms
    static constexpr int MAX_PACKET_BYTES = 1276;  // the most one encoded frame may take
    static constexpr int BITRATE = 24000;          // bits a second
    static constexpr int COMPLEXITY = 5;
};

// One encoded frame.
struct EncodedPack {
    std::vector<std::uint8_t> bytes;
};

class VoiceEncoder {
public:
    VoiceEncoder();
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;

    [[nodiscard]] bool IsValid() const { return _encoder != nullptr; }
    // Encodes exactly `packetSamples` samples; nothing when the codec refuses them.
    [[nodiscard]] std::optional<EncodedPack> Encode(std::span<const std::int16_t> frame);

private:
    OpusEncoder* _encoder = nullptr;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;

    [[nodiscard]] bool IsValid() const { return _decoder != nullptr; }
    // Decodes one packet into at most `packetSamples` samples in `out`; the number written, or a negative
    // codec error for a packet that does not decode.
    int Decode(std::span<const std::uint8_t> packet, std::span<std::int16_t, VoiceFormat::packetSamples> out);

private:
    OpusDecoder* _decoder = nullptr;
};

}  // namespace gameplay
