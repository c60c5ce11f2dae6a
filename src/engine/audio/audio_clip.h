#pragma once
// A named piece of sound: float samples, mono or stereo, at the clip's own sample rate. A clip is either held
// whole in memory (effects) or streamed from its WAV file while it plays (music), so a long track is never
// decoded whole at start. Music stays in WAV so it streams straight from disk with no decoder, and a test can
// write any file it needs. Clips are immutable and shared; a source keeps the one it plays alive.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/wav_reader.h"

namespace engine {

class AudioClip;

// The outcome of loading a clip: the clip, or why the file was refused.
struct ClipLoad {
    std::shared_ptr<const AudioClip> clip;  // null when refused
    std::string error;                      // "<name>: <reason>" when refused

    explicit operator bool() const { return clip != nullptr; }
};

class AudioClip {
public:
    // `interleaved` holds frames * channels samples; channels is 1 or 2.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> interleaved);
    // Decodes a whole WAV file held in memory.
    static ClipLoad LoadWav(std::string name, std::span<const std::byte> bytes);
    static ClipLoad LoadWavFile(std::string name, const std::filesystem::path& path);
    // Checks the header now; the samples are read from the file while a source plays the clip.
    static ClipLoad OpenWavStream(std::string name, const std::filesystem::path& path);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] uint64_t Frames() const { return _frames; }
    [[nodiscard]] double Length() const { return static_cast<double>(_frames) / _sampleRate; }  // seconds

    [[nodiscard]] bool IsStreaming() const { return !_streamPath.empty(); }
    // The interleaved samples; empty for a streamed clip.
    [[nodiscard]] std::span<const float> Samples() const { return _samples; }
    // Where a streamed clip's samples lie.
    [[nodiscard]] const std::filesystem::path& StreamPath() const { return _streamPath; }
    [[nodiscard]] const WavFormat& StreamFormat() const { return _streamFormat; }

private:
    AudioClip() = default;

    std::string _name;
    int _sampleRate = 0;
    int _channels = 0;
    uint64_t _frames = 0;
    std::vector<float> _samples;
    std::filesystem::path _streamPath;
    WavFormat _streamFormat;
};

}  // namespace engine
