#pragma once
// Sound as the bakers handle it: interleaved float samples in memory, read from and written to WAV files,
// with the finishing steps every baked clip goes through (loop folding, trimming, levelling) and the level
// measurements the build reports.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

struct Sound {
    int sampleRate = 48000;
    int channels = 2;
    std::vector<float> samples;  // interleaved, frames × channels

    [[nodiscard]] std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    [[nodiscard]] double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// Reads 16/24/32-bit PCM or 32-bit float WAVE; throws SourceError on anything else.
Sound ReadWav(const std::filesystem::path& path);
// Writes 16-bit PCM. Samples are clamped to [-1, 1]; levelling first keeps them well inside.
void WriteWav16(const std::filesystem::path& path, const Sound& sound);

struct Levels {
    double peakDb = -200;  // highest absolute sample, dB below full scale
    double rmsDb = -200;   // over the whole clip, all channels
    double seconds = 0;
};
Levels Measure(const Sound& sound);

// Makes `sound` loop every `loopFrames`: what rang on past the loop's end (release and reverb tails) is added
// into its start, where a looping player would hear it over the next pass, and the rest is cut. The join is
// then as smooth as the rendering itself was at that point.
void FoldLoopTail(Sound& sound, std::size_t loopFrames);
// Cuts the silence before the first and after the last sample louder than `thresholdDb` below the peak.
void TrimSilence(Sound& sound, double thresholdDb);
// Linear fades over `seconds` at either end.
void FadeIn(Sound& sound, double seconds);
void FadeOut(Sound& sound, double seconds);
// Scales the clip so its peak sits at `peakDb` (a silent clip is left alone).
void NormalisePeak(Sound& sound, double peakDb);
// Mixes down to one channel.
void MakeMono(Sound& sound);

}  // namespace tools
