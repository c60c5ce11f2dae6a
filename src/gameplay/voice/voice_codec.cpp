/*
 * Wraps the Opus encoder and decoder handles so that each is created in a constructor and released
 * in the matching destructor. A handle that cannot be created is logged and left null; Encode and
 * Decode test for that on every call, so a failed start yields refusals and not a crash.
 */
#include "gameplay/voice/voice_codec.h"

#include <opus.h>

#include "engine/core/log.h"

namespace gameplay {
namespace {

constexpr std::string_view kLog = "Voice";
// The codec's private request that pins the mode, and its value for the transform coder alone: every frame
// then costs the same and decodes without the speech coder's look-ahead.
constexpr int FORCE_MODE_REQUEST = 11002;
constexpr opus_int32 MODE_TRANSFORM_ONLY = 1002;

}  // namespace

VoiceEncoder::VoiceEncoder() {
    int error = OPUS_OK;
    _encoder = opus_encoder_create(VoiceFormat::CODEC_FREQ, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK || _encoder == nullptr) {
        engine::Log::Error(kLog, "The voice encoder cannot start: {0}", opus_strerror(error));
        _encoder = nullptr;
        return;
    }
    opus_encoder_ctl(_encoder, OPUS_SET_BITRATE(VoiceFormat::BITRATE));
    opus_encoder_ctl(_encoder, FORCE_MODE_REQUEST, MODE_TRANSFORM_ONLY);
    opus_encoder_ctl(_encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(_encoder, OPUS_SET_COMPLEXITY(VoiceFormat::COMPLEXITY));
}

VoiceEncoder::~VoiceEncoder() {
    if (_encoder) opus_encoder_destroy(_encoder);
}

std::optional<EncodedPack> VoiceEncoder::Encode(std::span<const std::int16_t> frame) {
    // Opus also accepts other frame lengths, 480 samples for instance, so the exact size is
    // checked here to keep each packet at 40 ms.
    if (!_encoder || frame.size() != static_cast<std::size_t>(VoiceFormat::packetSamples)) return std::nullopt;
    EncodedPack pack;
    // Opus writes straight into this storage, so it starts at the largest size and is cut to the
    // bytes written afterwards.
    pack.bytes.resize(VoiceFormat::MAX_PACKET_BYTES);
    const opus_int32 written = opus_encode(_encoder, frame.data(), VoiceFormat::packetSamples, pack.bytes.data(),
                                           VoiceFormat::MAX_PACKET_BYTES);
    if (written < 0) {
        engine::Log::Warning(kLog, "A voice frame did not encode: {0}", opus_strerror(written));
        return std::nullopt;
    }
    pack.bytes.resize(static_cast<std::size_t>(written));
    return pack;
}

VoiceDecoder::VoiceDecoder() {
    int error = OPUS_OK;
    _decoder = opus_decoder_create(VoiceFormat::CODEC_FREQ, 1, &error);
    if (error != OPUS_OK || _decoder == nullptr) {
        engine::Log::Error(kLog, "The voice decoder cannot start: {0}", opus_strerror(error));
        _decoder = nullptr;
    }
}

VoiceDecoder::~VoiceDecoder() {
    if (_decoder) opus_decoder_destroy(_decoder);
}

int VoiceDecoder::Decode(std::span<const std::uint8_t> packet,
                         std::span<std::int16_t, VoiceFormat::packetSamples> out) {
    if (!_decoder) return OPUS_INVALID_STATE;
    // Opus takes an empty packet for a lost one and would make up sound to fill the gap; here it
    // is an error.
    if (packet.empty()) return OPUS_BAD_ARG;
    // The final 0 turns off forward error correction: the packet is decoded as itself, not used to
    // rebuild the one before.
    return opus_decode(_decoder, packet.data(), static_cast<opus_int32>(packet.size()), out.data(),
                       VoiceFormat::packetSamples, 0);
}

}  // namespace gameplay
