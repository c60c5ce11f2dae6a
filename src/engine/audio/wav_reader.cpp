/*
 * Walks the chunks of a WAV file to find its format and sample data, then converts raw samples to
 * floats. ParseWavHeader gets its bytes through a callback, so it needs only the headers and not
 * the whole file in memory. The format must come before the data, because the frame size is needed
 * to trim the data to whole frames. DecodeWavSamples keeps no state, so callers can convert the
 * data in pieces as long as each starts on a sample boundary.
 */
#include "engine/audio/wav_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

// Builds the value from little-endian bytes, so neither the host's byte order nor alignment
// matters. The caller must make sure that both bytes exist.
uint16_t U16(std::span<const std::byte> b, size_t at) {
    return static_cast<uint16_t>(std::to_integer<unsigned>(b[at]) | (std::to_integer<unsigned>(b[at + 1]) << 8));
}
uint32_t U32(std::span<const std::byte> b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}
// The array of five is four letters and the terminator, which is not compared; shorter names carry
// a space, as in "fmt ".
bool IdIs(std::span<const std::byte> b, size_t at, const char (&id)[5]) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

WavHeader Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// Reads the "fmt " chunk body; the data location is filled in later.
std::optional<WavFormat> ReadFormat(std::span<const std::byte> body, std::string& error) {
    if (body.size() < 16) {
        error = "format chunk is too short";
        return std::nullopt;
    }
    uint16_t tag = U16(body, 0);
    // Reading the tag at 24 needs 26 bytes. A shorter extensible chunk keeps its original tag and
    // is refused below as unsupported.
    if (tag == kFormatExtensible && body.size() >= 26) tag = U16(body, 24);  // first two bytes of the sub-format
    WavFormat f;
    f.channels = U16(body, 2);
    // A stored rate too large for int turns negative here and is refused by the range check, whose
    // message prints the unsigned value.
    f.sampleRate = static_cast<int>(U32(body, 4));
    f.bitsPerSample = U16(body, 14);
    // Must match the size computed from the other fields, which decoding relies on: 16-bit stereo
    // needs 2 * 2 = 4 bytes.
    const int blockAlign = U16(body, 12);
    f.isFloat = tag == kFormatFloat;
    if (tag != kFormatPcm && tag != kFormatFloat) {
        error = "unsupported sample encoding " + std::to_string(tag) + " (only PCM and float)";
    } else if (f.channels < 1 || f.channels > 2) {
        error = "unsupported channel count " + std::to_string(f.channels) + " (only mono and stereo)";
    } else if (f.sampleRate <= 0 || f.sampleRate > kMaxSampleRate) {
        error = "bad sample rate " + std::to_string(U32(body, 4));
    } else if (f.isFloat ? f.bitsPerSample != 32
                         : (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 &&
                            f.bitsPerSample != 32)) {
        error = "unsupported sample size " + std::to_string(f.bitsPerSample) + " bits";
    } else if (blockAlign != f.BlockAlign()) {
        error = "block size " + std::to_string(blockAlign) + " does not match the format";
    } else {
        return f;
    }
    return std::nullopt;
}

}  // namespace

WavHeader ParseWavHeader(uint64_t fileSize, const WavReadAt& readAt) {
    std::array<std::byte, 12> riff{};
    if (fileSize < riff.size() || !readAt(0, riff) || !IdIs(riff, 0, "RIFF") || !IdIs(riff, 8, "WAVE"))
        return Refuse("not a RIFF/WAVE file");

    std::optional<WavFormat> format;
    uint64_t at = riff.size();
    while (at + 8 <= fileSize) {
        std::array<std::byte, 8> chunk{};
        if (!readAt(at, chunk)) break;
        // Held in 64 bits so that adding a size near the 32-bit limit to an offset does not wrap.
        const uint64_t size = U32(chunk, 4);
        const uint64_t body = at + 8;
        if (IdIs(chunk, 0, "fmt ")) {
            std::array<std::byte, 40> fmt{};
            // At most 40 bytes are read, enough for the fields used; the step to the next chunk
            // still uses the full size.
            const auto take = static_cast<size_t>(std::min<uint64_t>(size, fmt.size()));
            if (body + take > fileSize || !readAt(body, std::span(fmt).first(take)))
                return Refuse("format chunk runs past the end of the file");
            std::string error;
            format = ReadFormat(std::span(fmt).first(take), error);
            if (!format) return Refuse(error);
        } else if (IdIs(chunk, 0, "data")) {
            if (!format) return Refuse("sample data comes before the format chunk");
            if (body + size > fileSize) return Refuse("sample data runs past the end of the file (truncated?)");
            format->dataOffset = body;
            // Drops a partial last frame: 4099 bytes of 4-byte frames become 4096.
            format->dataBytes = size - size % static_cast<uint64_t>(format->BlockAlign());
            if (format->dataBytes == 0) return Refuse("holds no samples");
            return {format, {}};
        }
        // A 5-byte body at offset 20 puts the next chunk at 26, not 25.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return Refuse(format ? "no sample data chunk" : "no format chunk");
}

void DecodeWavSamples(const WavFormat& format, std::span<const std::byte> raw, std::span<float> out) {
    const size_t width = static_cast<size_t>(format.BytesPerSample());
    // The output size sets how much is converted, so `raw` may be longer but must hold at least
    // out.size() * width bytes.
    for (size_t i = 0; i < out.size(); ++i) {
        const std::byte* p = raw.data() + i * width;
        auto byte = [p](size_t k) { return std::to_integer<uint32_t>(p[k]); };
        float v = 0;
        switch (format.bitsPerSample) {
            case 8:
                // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about
                // 0.992.
                v = (static_cast<float>(byte(0)) - 128.0f) / 128.0f;
                break;
            case 16:
                // The cast to int16_t restores the sign: 0x8000 becomes -32768 and so -1.
                v = static_cast<float>(static_cast<int16_t>(byte(0) | byte(1) << 8)) / 32768.0f;
                break;
            case 24: {
                // The three bytes go into the top of the word so that the shift back by 8 extends
                // the sign: FF FF FF gives -1, not 16777215.
                const auto bits = static_cast<int32_t>(byte(0) << 8 | byte(1) << 16 | byte(2) << 24);
                v = static_cast<float>(bits >> 8) / 8388608.0f;
                break;
            }
            default: {
                const uint32_t bits = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
                if (format.isFloat) {
                    std::memcpy(&v, &bits, sizeof v);
                    if (!std::isfinite(v)) v = 0;
                } else {
                    // A double holds any 32-bit integer exactly, so rounding happens only in the
                    // final conversion to float.
                    v = static_cast<float>(static_cast<double>(static_cast<int32_t>(bits)) / 2147483648.0);
                }
            }
        }
        out[i] = v;
    }
}

}  // namespace engine
