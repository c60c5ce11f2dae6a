/*
 * Reads WAV files into interleaved float samples, finishes clips in memory and writes them as
 * 16-bit WAV. The finishing steps change the Sound they are given and keep its frames whole, so
 * the channels stay interleaved. Their order matters to a caller: fades and a mono mix can change
 * the peak, so levelling holds its target only when it runs after them. Samples may pass full
 * scale in between, as nothing is clamped before WriteWav16.
 */
#include "common/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "common/text_source.h"

namespace tools {

namespace {

// Assembled byte by byte, so the result does not depend on the machine's byte order. The cast
// comes before the shift because a top byte of 0x80 or more would overflow a signed int.
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// An amplitude of 0.5 gives about -6.02 dB. Silence has no logarithm, so it gets -200.
double ToDb(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

}  // namespace

Sound ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string() + ": cannot read the file");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto fail = [&](const std::string& why) -> Sound { throw SourceError(path.string() + ": " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAVE file");

    int format = 0, channels = 0, rate = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const auto size = static_cast<std::size_t>(U32(&bytes[at + 4]));
        const auto* body = &bytes[at + 8];
        if (at + 8 + size > bytes.size()) return fail("a chunk runs past the end of the file");
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            // The extensible form keeps the real format code in the first two bytes of its
            // sub-format, at offset 24.
            if (format == 0xFFFE && size >= 26) format = U16(body + 24);  // WAVE_FORMAT_EXTENSIBLE
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // With no format chunk before the data, channels is still 0 and the file is refused
            // here.
            if (channels < 1 || channels > 2) return fail("only mono and stereo are read");
            Sound sound{rate, channels, {}};
            const std::size_t width = static_cast<std::size_t>(bits / 8);
            const std::size_t count = size / width;
            sound.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned char* s = body + i * width;
                float value = 0;
                if (format == 3 && bits == 32) {
                    std::memcpy(&value, s, 4);
                } else if (format == 1 && bits == 16) {
                    value = static_cast<float>(static_cast<int16_t>(U16(s))) / 32768.0f;
                } else if (format == 1 && bits == 24) {
                    // The three bytes fill the top of the word so that the sign bit lands in bit
                    // 31; dividing by 256 then brings the value back exactly, as the low byte is
                    // 0. FF FF FF becomes -256, then -1.
                    const auto raw =
                        static_cast<int32_t>(static_cast<uint32_t>(s[0]) << 8 | static_cast<uint32_t>(s[1]) << 16 |
                                             static_cast<uint32_t>(s[2]) << 24);
                    value = static_cast<float>(raw / 256) / 8388608.0f;
                } else if (format == 1 && bits == 32) {
                    value = static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(s))) / 2147483648.0);
                } else {
                    return fail("sample format " + std::to_string(format) + "/" + std::to_string(bits) +
                                " bits is not read");
                }
                // A NaN or infinity in a float file would spread through later sums and levels, so
                // it becomes silence.
                sound.samples[i] = std::isfinite(value) ? value : 0.0f;
            }
            return sound;
        }
        // Chunks start on even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return fail("no sample data");
}

void WriteWav16(const std::filesystem::path& path, const Sound& sound) {
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the file's first 8 bytes, so the 44-byte header counts as 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(sound.channels));
    Put32(out, static_cast<uint32_t>(sound.sampleRate));
    Put32(out, static_cast<uint32_t>(sound.sampleRate * sound.channels * 2));
    Put16(out, static_cast<uint16_t>(sound.channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (const float sample : sound.samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(value));
    }
    WriteFileAtomically(path, out);
}

Levels Measure(const Sound& sound) {
    double peak = 0, sum = 0;
    for (const float sample : sound.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
        sum += static_cast<double>(sample) * sample;
    }
    Levels levels;
    levels.peakDb = ToDb(peak);
    levels.rmsDb = sound.samples.empty() ? -200.0 : ToDb(std::sqrt(sum / static_cast<double>(sound.samples.size())));
    levels.seconds = sound.Seconds();
    return levels;
}

// Each tail sample keeps its channel, because the loop is a whole number of frames. With a mono
// loop of 4 and 10 samples, samples 4 to 9 are added to 0, 1, 2, 3, 0, 1. A clip shorter than the
// loop is padded with silence.
void FoldLoopTail(Sound& sound, std::size_t loopFrames) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t loopSamples = loopFrames * channels;
    if (sound.samples.size() < loopSamples) sound.samples.resize(loopSamples, 0.0f);
    // A tail longer than the loop wraps more than once.
    for (std::size_t i = loopSamples; i < sound.samples.size(); ++i) sound.samples[i % loopSamples] += sound.samples[i];
    sound.samples.resize(loopSamples);
}

void TrimSilence(Sound& sound, double thresholdDb) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    float peak = 0;
    for (const float sample : sound.samples) peak = std::max(peak, std::fabs(sample));
    // An empty clip leaves here too; the cut below would reach past its end.
    if (peak == 0) return;
    // The threshold is relative to this clip's peak: a peak of 0.5 with 40 dB gives 0.005.
    const auto threshold = static_cast<float>(peak * std::pow(10.0, -thresholdDb / 20.0));
    std::size_t first = sound.Frames(), last = 0;
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame)
        for (std::size_t c = 0; c < channels; ++c)
            if (std::fabs(sound.samples[frame * channels + c]) >= threshold) {
                first = std::min(first, frame);
                last = frame;
            }
    sound.samples = std::vector<float>(sound.samples.begin() + static_cast<std::ptrdiff_t>(first * channels),
                                       sound.samples.begin() + static_cast<std::ptrdiff_t>((last + 1) * channels));
}

// The gain is frame / frames: over 4 frames 0, 0.25, 0.5, 0.75, with full level on the next one. A
// fade longer than the clip is shortened to it.
void FadeIn(Sound& sound, double seconds) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const auto frames = std::min(sound.Frames(), static_cast<std::size_t>(seconds * sound.sampleRate));
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (std::size_t c = 0; c < channels; ++c)
            sound.samples[frame * channels + c] *= static_cast<float>(frame) / static_cast<float>(frames);
}

// Counts back from the last frame, which ends at exactly 0. In a clip shorter than both fades
// together, the two overlap and multiply.
void FadeOut(Sound& sound, double seconds) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const auto total = sound.Frames();
    const auto frames = std::min(total, static_cast<std::size_t>(seconds * sound.sampleRate));
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < channels; ++c)
            sound.samples[(total - 1 - i) * channels + c] *= static_cast<float>(i) / static_cast<float>(frames);
}

void NormalisePeak(Sound& sound, double peakDb) {
    float peak = 0;
    for (const float sample : sound.samples) peak = std::max(peak, std::fabs(sample));
    if (peak == 0) return;
    // For peakDb -6 the target is about 0.501, so a peak of 0.25 is scaled by about 2.
    const auto scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& sample : sound.samples) sample *= scale;
}

void MakeMono(Sound& sound) {
    if (sound.channels == 1) return;
    // The average, unlike a sum, keeps two full-scale channels at full scale.
    std::vector<float> mono(sound.Frames());
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        mono[frame] = 0.5f * (sound.samples[2 * frame] + sound.samples[2 * frame + 1]);
    sound.samples = std::move(mono);
    // Changed last, since Frames() divides by it.
    sound.channels = 1;
}

}  // namespace tools
