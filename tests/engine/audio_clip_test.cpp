// Loading clips from WAV files, whole or streamed, and refusing damaged ones.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

using testing::Float32;
using testing::Pcm16;
using testing::SineSamples;
using testing::WavBytes;
using testing::WavLayout;
using testing::WriteFile;

// Gives each test a temporary directory of its own and removes it afterwards, also when an ASSERT
// ends the test early, because the destructor still runs.
class AudioClipFiles : public ::testing::Test {
protected:
    AudioClipFiles() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep tests that run in parallel from writing
        // into or deleting each other's files.
        _dir = std::filesystem::temp_directory_path() / ("ludo-audio-" + std::to_string(getpid()) + "-" + test->name());
        std::filesystem::create_directories(_dir);
    }
    ~AudioClipFiles() override { std::filesystem::remove_all(_dir); }

    // Writing the same name again replaces the old content, which lets the damaged-file cases
    // reuse "bad.wav".
    std::filesystem::path File(const std::string& name, std::span<const std::byte> bytes) const {
        const auto path = _dir / name;
        WriteFile(path, bytes);
        return path;
    }

    std::filesystem::path _dir;
};

// The same 400 samples are read once as 200 stereo frames and once as 400 mono ones. Samples()
// counts interleaved values, not frames, so its size is 400 in both cases.
TEST_F(AudioClipFiles, LoadsPcmAndFloatSamples) {
    const std::vector<float> wave = SineSamples(8000, 300, 0.05, 0.9f);
    struct {
        WavLayout layout;
        int channels;
        // 16-bit data may be off by two steps for rounding and scaling; float data is stored bit
        // for bit, so it must come back exactly.
        float tolerance;
    } cases[] = {
        {{.channels = 2, .bits = 16, .data = Pcm16(wave)}, 2, 2.0f / 32767},
        {{.formatTag = 3, .bits = 32, .data = Float32(wave)}, 1, 0},
    };
    for (const auto& [layout, channels, tolerance] : cases) {
        const ClipLoad load = AudioClip::LoadWav("wave", WavBytes(layout));
        ASSERT_TRUE(load) << load.error;
        EXPECT_EQ(load.clip->Name(), "wave");
        EXPECT_EQ(load.clip->SampleRate(), 8000);
        EXPECT_EQ(load.clip->Channels(), channels);
        // This has to be an ASSERT, since the loop below indexes both vectors by the same count.
        ASSERT_EQ(load.clip->Samples().size(), wave.size());
        for (size_t i = 0; i < wave.size(); ++i) ASSERT_NEAR(load.clip->Samples()[i], wave[i], tolerance) << i;
    }
}

TEST_F(AudioClipFiles, DamagedFilesAreRefusedWithTheReason) {
    const std::vector<std::byte> pcm = Pcm16(SineSamples(8000, 300, 0.01));
    std::vector<std::byte> cut = WavBytes({.data = pcm});
    // The RIFF header takes 12 bytes and the LIST chunk 12 more, so the format chunk starts at
    // byte 24. Cutting at 30 leaves six bytes of its eight-byte header, too few to read the chunk.
    cut.resize(30);
    // Apart from the first three, each case spoils one field of a layout that would otherwise
    // load, so the reason can come only from that field. With 160 bytes of real data, for example,
    // a delta of 100 makes the header claim 260.
    struct {
        std::vector<std::byte> bytes;
        const char* reason;
    } cases[] = {
        {{}, "not a RIFF/WAVE file"},
        {{std::byte{'R'}, std::byte{'I'}, std::byte{'F'}, std::byte{'F'}}, "not a RIFF/WAVE file"},
        {cut, "no format chunk"},
        {WavBytes({.data = pcm, .dataSizeDelta = 100}), "runs past the end of the file"},
        {WavBytes({.channels = 6, .data = pcm}), "unsupported channel count 6"},
        {WavBytes({.bits = 12, .data = pcm}), "unsupported sample size 12 bits"},
        {WavBytes({.formatTag = 2, .data = pcm}), "unsupported sample encoding 2"},
        {WavBytes({.blockAlignDelta = 1, .data = pcm}), "does not match the format"},
        {WavBytes({.data = pcm, .dataFirst = true}), "before the format chunk"},
        {WavBytes({.data = {}}), "holds no samples"},
    };
    for (const auto& [bytes, reason] : cases) {
        const ClipLoad whole = AudioClip::LoadWav("bad", bytes);
        EXPECT_FALSE(whole) << reason;
        EXPECT_TRUE(whole.error.starts_with("bad: ")) << whole.error;
        EXPECT_NE(whole.error.find(reason), std::string::npos) << whole.error;

        // The file readers go through the same checks.
        const auto path = File("bad.wav", bytes);
        // The whole message is compared, prefix included, so the file readers must be given the
        // same clip name as the in-memory load.
        EXPECT_EQ(AudioClip::LoadWavFile("bad", path).error, whole.error);
        EXPECT_EQ(AudioClip::OpenWavStream("bad", path).error, whole.error);
    }
    EXPECT_NE(AudioClip::LoadWavFile("gone", _dir / "missing.wav").error.find("gone: cannot read"), std::string::npos);
}

// Streaming reads the file in pieces through a ring of about a second; the sound must be exactly what the
// whole clip plays, across refills and, when looping, across the end of the file.
TEST_F(AudioClipFiles, StreamedClipSoundsLikeTheWholeOne) {
    std::vector<float> wave = SineSamples(8000, 300, 3.0, 0.8f);
    // A 300 Hz sine at 8000 Hz repeats every 80 samples, so a stretch taken from the wrong place
    // in the ring could still match. The rising volume makes every stretch different and exposes
    // such a slip.
    for (size_t i = 0; i < wave.size(); ++i) wave[i] *= static_cast<float>(i) / static_cast<float>(wave.size());
    const auto path = File("music.wav", WavBytes({.data = Pcm16(wave)}));
    const ClipLoad whole = AudioClip::LoadWavFile("music", path);
    const ClipLoad streamed = AudioClip::OpenWavStream("music", path);
    ASSERT_TRUE(whole) << whole.error;
    ASSERT_TRUE(streamed) << streamed.error;
    EXPECT_TRUE(streamed.clip->IsStreaming());
    EXPECT_TRUE(streamed.clip->Samples().empty());
    EXPECT_EQ(streamed.clip->Frames(), whole.clip->Frames());

    constexpr int kRate = 48000;
    // Both passes use the same two clips, so the stream must be able to start again from the
    // beginning of the file with a new source. Each source has its own device, which keeps the two
    // outputs apart.
    for (bool loop : {false, true}) {
        AudioDevice a({.sampleRate = kRate, .output = false}), b({.sampleRate = kRate, .output = false});
        AudioSource fromMemory(a.Mixer()), fromFile(b.Mixer());
        fromMemory.SetClip(whole.clip);
        fromFile.SetClip(streamed.clip);
        for (AudioSource* source : {&fromMemory, &fromFile}) {
            source->SetLoop(loop);
            // At this pitch the 3 s clip ends after 2.4 s, inside the 3 s that are mixed. When
            // looping, 3.75 s of clip are used, so the seam is crossed once. Each request for a
            // second of output uses up 10000 clip frames.
            source->SetPitch(1.25f);
            source->Play();
        }
        std::vector<float> expected, got;
        for (int second = 0; second < 3; ++second) {
            std::vector<float> x = a.MixForTest(kRate), y = b.MixForTest(kRate);
            expected.insert(expected.end(), x.begin(), x.end());
            got.insert(got.end(), y.begin(), y.end());
            EXPECT_NEAR(fromFile.time(), fromMemory.time(), 1e-3) << "loop " << loop << " second " << second;
        }
        ASSERT_EQ(got.size(), expected.size());
        int differ = 0;  // the last output frame of a clip that ends may fall either side of the end
        for (size_t i = 0; i < got.size(); ++i) differ += std::fabs(got[i] - expected[i]) > 1e-5f;
        // Two samples are one stereo frame, the one that may fall either side of the end. A
        // looping clip has no such end, so nothing may differ.
        EXPECT_LE(differ, loop ? 0 : 2) << "loop " << loop;
        EXPECT_EQ(fromFile.isPlaying(), loop);
        EXPECT_EQ(fromMemory.isPlaying(), loop);
    }
}

}  // namespace
}  // namespace engine
