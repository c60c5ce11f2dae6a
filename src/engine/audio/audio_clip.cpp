/*
 * Builds clips from raw samples, from WAV data decoded whole, or as a stream that keeps just the
 * path and format. LoadWavFile reads the file and hands it to LoadWav, which decodes and finishes
 * in FromSamples, while OpenWavStream parses the header and decodes nothing. Both WAV routes pass
 * ParseWavHeader a size and a read function, so one parser serves memory and disk. A refusal comes
 * back as a ClipLoad with a null clip and a reason.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

ClipLoad Refused(const std::string& name, const std::string& why) { return {nullptr, name + ": " + why}; }

// Sample data larger than this is refused before anything is allocated; stream long tracks instead.
constexpr uint64_t kMaxWholeClipBytes = uint64_t{256} << 20;

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> interleaved) {
    assert(sampleRate > 0 && (channels == 1 || channels == 2));
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_sampleRate = sampleRate;
    clip->_channels = channels;
    // Integer division drops an incomplete last frame: 7 stereo samples give 3 frames, and the
    // resize below trims the list to 6.
    clip->_frames = interleaved.size() / static_cast<size_t>(channels);
    interleaved.resize(clip->_frames * static_cast<size_t>(channels));
    clip->_samples = std::move(interleaved);
    return clip;
}

ClipLoad AudioClip::LoadWav(std::string name, std::span<const std::byte> bytes) {
    const WavHeader header = ParseWavHeader(bytes.size(), [bytes](uint64_t offset, std::span<std::byte> out) {
        if (offset + out.size() > bytes.size()) return false;
        std::memcpy(out.data(), bytes.data() + offset, out.size());
        return true;
    });
    if (!header.format) return Refused(name, header.error);
    const WavFormat& f = *header.format;
    // The limit counts encoded bytes; 16-bit data at the limit takes twice that once decoded to
    // floats.
    if (f.dataBytes > kMaxWholeClipBytes) return Refused(name, "too large to load whole; stream it");

    std::vector<float> samples(f.dataBytes / static_cast<uint64_t>(f.BytesPerSample()));
    // subspan does not check its range, so the parsed offset and length must lie within `bytes`.
    DecodeWavSamples(f, bytes.subspan(f.dataOffset, f.dataBytes), samples);
    ClipLoad load;
    load.clip = FromSamples(std::move(name), f.sampleRate, f.channels, std::move(samples));
    return load;
}

ClipLoad AudioClip::LoadWavFile(std::string name, const std::filesystem::path& path) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Refused(name, "cannot read " + path.string() + ": " + ec.message());
    // The file holds a header besides its samples, hence the extra 4096 bytes; LoadWav then
    // applies the exact limit to the sample data.
    if (size > kMaxWholeClipBytes + 4096) return Refused(name, "too large to load whole; stream it");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Refused(name, "cannot read " + path.string());
    return LoadWav(std::move(name), bytes);
}

ClipLoad AudioClip::OpenWavStream(std::string name, const std::filesystem::path& path) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Refused(name, "cannot read " + path.string() + ": " + ec.message());
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused(name, "cannot read " + path.string());
    const WavHeader header = ParseWavHeader(size, [&in](uint64_t offset, std::span<std::byte> out) {
        // A read past the end leaves the stream in a failed state, in which seekg would fail too.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(
            in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())));
    });
    if (!header.format) return Refused(name, header.error);

    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_sampleRate = header.format->sampleRate;
    clip->_channels = header.format->channels;
    clip->_frames = header.format->Frames();
    // A non-empty path is what makes IsStreaming() true; `_samples` stays empty.
    clip->_streamPath = path;
    clip->_streamFormat = *header.format;
    ClipLoad load;
    load.clip = std::move(clip);
    return load;
}

}  // namespace engine
