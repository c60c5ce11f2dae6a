#pragma once
// Reads the RIFF/WAVE container: finds the format and the sample data, and turns raw PCM (8/16/24/32-bit
// integers or 32-bit floats) into floats in [-1, 1]. Shared by clips loaded whole and by streamed clips,
// which read the header once and then pull the data in chunks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    uint64_t dataOffset = 0;  // byte offset of the first sample in the file
    uint64_t dataBytes = 0;

    [[nodiscard]] int BytesPerSample() const { return bitsPerSample / 8; }
    [[nodiscard]] int BlockAlign() const { return BytesPerSample() * channels; }
    [[nodiscard]] uint64_t Frames() const { return dataBytes / static_cast<uint64_t>(BlockAlign()); }
};

// Fills `out` from the file at `offset`; false when the file holds fewer bytes there.
using WavReadAt = std::function<bool(uint64_t offset, std::span<std::byte> out)>;

struct WavHeader {
    std::optional<WavFormat> format;  // absent when the file is refused
    std::string error;                // why it was refused
};

// Checks the container and the format; a file that is not a plain mono or stereo PCM/float WAVE, or whose
// sample data runs past the end of the file, is refused with a reason.
WavHeader ParseWavHeader(uint64_t fileSize, const WavReadAt& readAt);

// Converts whole samples of `raw` into `out` (out.size() == raw.size() / BytesPerSample()). Non-finite floats
// become 0 so one bad sample cannot poison the mix.
void DecodeWavSamples(const WavFormat& format, std::span<const std::byte> raw, std::span<float> out);

}  // namespace engine
