/*
 * Builds test sounds and measures what the mixer makes of them. SineSamples is the common start:
 * its samples either become an in-memory clip through Sine, or are encoded by Pcm16 or Float32,
 * placed in a WavLayout and turned into file bytes by WavBytes, which WriteFile can put on disk.
 * Left, Peak and RisingCrossings work on the output side, reducing a mixed block to numbers a test
 * can compare. Nothing here keeps state between calls.
 */
#pragma once
// Small makers for the audio tests: sine clips, WAV bytes (well-formed or deliberately damaged) and a view of
// the left channel of a mixed block.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing {

inline std::vector<float> SineSamples(int rate, double hz, double seconds, float amplitude = 1.0f) {
    // Rounding instead of truncating keeps a product such as 8000 × 0.01 from losing a sample when
    // it comes out just below 80.
    std::vector<float> s(static_cast<size_t>(std::lround(rate * seconds)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return s;
}

inline std::shared_ptr<const AudioClip> Sine(int rate, double hz, double seconds, float amplitude = 1.0f) {
    return AudioClip::FromSamples("sine", rate, 1, SineSamples(rate, hz, seconds, amplitude));
}

inline std::vector<float> Left(std::span<const float> stereo) {
    std::vector<float> left(stereo.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Rising zero crossings: one per period of a sine.
inline int RisingCrossings(std::span<const float> s) {
    int n = 0;
    // The wave must go from below zero to zero or above, so a sample of exactly zero is not
    // counted twice. A sine that starts at zero gets no count for that first rise, which makes the
    // total one lower.
    for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// The fields of a WAV file, each of which a test may spoil.
struct WavLayout {
    // 1 means integer PCM and 3 means float. The tag and `bits` only describe `data`, which must
    // already be encoded to match.
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    // Added to the correct block size, so 0 gives a valid header.
    int blockAlignDelta = 0;
    std::vector<std::byte> data{};
    int64_t dataSizeDelta = 0;  // claimed data size minus the real one
    bool dataFirst = false;
};

inline std::vector<std::byte> WavBytes(const WavLayout& layout) {
    std::vector<std::byte> out;
    // WAV numbers are little-endian, so the lowest byte goes first: 8000 (0x1F40) in four bytes is
    // 40 1F 00 00.
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    };
    auto tag = [&out](const char* id) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(id[i]));
    };
    auto fmt = [&] {
        tag("fmt ");
        put(16, 4);
        put(layout.formatTag, 2);
        put(layout.channels, 2);
        put(layout.rate, 4);
        // Bytes per frame: 2 channels of 16 bits give 4. The division drops any remainder, so 12
        // bits mono gives 1.
        const uint32_t align = layout.channels * layout.bits / 8;
        put(layout.rate * align, 4);
        put(static_cast<uint32_t>(static_cast<int>(align) + layout.blockAlignDelta), 2);
        put(layout.bits, 2);
    };
    auto data = [&] {
        tag("data");
        // The sum is signed and 64 bits wide, so a negative delta can also claim less than is
        // there.
        put(static_cast<uint32_t>(static_cast<int64_t>(layout.data.size()) + layout.dataSizeDelta), 4);
        out.insert(out.end(), layout.data.begin(), layout.data.end());
    };
    tag("RIFF");
    // The RIFF size stays 0 even in files that must load, so the reader cannot rely on it.
    put(0, 4);
    tag("WAVE");
    tag("LIST");  // a chunk the reader must skip
    put(3, 4);
    put(0, 4);  // three bytes and the pad byte
    if (layout.dataFirst) {
        data();
        fmt();
    } else {
        fmt();
        data();
    }
    return out;
}

inline std::vector<std::byte> Pcm16(std::span<const float> samples) {
    std::vector<std::byte> out;
    for (float s : samples) {
        // Clamping first keeps the scaled value within int16_t. Both ends are symmetric: 1 becomes
        // 32767 and -1 becomes -32767. The unsigned cast keeps the bit pattern, so the high byte
        // can be shifted out without sign extension.
        const auto v = static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
        out.push_back(static_cast<std::byte>(v & 0xFF));
        out.push_back(static_cast<std::byte>(v >> 8));
    }
    return out;
}

inline std::vector<std::byte> Float32(std::span<const float> samples) {
    std::vector<std::byte> out(samples.size() * 4);
    // Copies the floats in the machine's own byte order, which is the WAV order on little-endian
    // hosts.
    std::memcpy(out.data(), samples.data(), out.size());
    return out;
}

inline void WriteFile(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be opened as soon as the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testing
