// The output device through SDL's stand-in drivers: a missing driver means silence, and the dummy driver runs
// a real audio thread that mixes while the main thread keeps changing sources.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using testing::Sine;

// Polls `done` for a generous while; the tests wait on the audio thread, they do not time it.
template <typename Done>
bool Eventually(Done done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(AudioDevice, AMissingDriverMeansSilenceNotFailure) {
    std::vector<std::string> lines;
    Log::SilenceSink();
    std::unique_ptr<AudioDevice> device;
    {
        Connection listening = Log::Listeners().Connect([&](const LogLine& line) { lines.emplace_back(line.text); });
        device = std::make_unique<AudioDevice>(AudioDeviceOptions{.driver = "no-such-driver"});
    }
    Log::RestoreSink();
    EXPECT_FALSE(device->HasOutput());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("No audio output")) << lines[0];

    AudioSource source(device->Mixer());
    source.SetClip(Sine(device->SampleRate(), 440, 0.1));
    source.Play();
    for (int frame = 0; frame < 7 && source.isPlaying(); ++frame) device->Update(1.0 / 60);
    EXPECT_FALSE(source.isPlaying()) << "the clip still ends on time";
}

TEST(AudioDevice, TheDummyDriverMixesOnItsOwnThread) {
    Log::SilenceSink();
    AudioDevice device({.bufferFrames = 256, .driver = "dummy"});
    Log::RestoreSink();
    if (!device.HasOutput()) GTEST_SKIP() << "this SDL has no dummy audio driver";

    std::atomic<int> blocks{0};
    std::atomic<bool> otherThread{false};
    const auto mainThread = std::this_thread::get_id();
    AudioSource voice(device.Mixer());
    voice.SetMixCallback([&](float*, int, int) {
        otherThread = std::this_thread::get_id() != mainThread;
        ++blocks;
    });
    voice.Play();

    // Music streamed from a file: the loader thread fills what the audio thread drains.
    const auto path =
        std::filesystem::temp_directory_path() / ("ludo-audio-music-" + std::to_string(getpid()) + ".wav");
    testing::WriteFile(path, testing::WavBytes({.data = testing::Pcm16(testing::SineSamples(8000, 200, 1.5))}));
    const ClipLoad music = AudioClip::OpenWavStream("music", path);
    ASSERT_TRUE(music) << music.error;
    AudioSource loop(device.Mixer());
    loop.SetClip(music.clip);
    loop.SetLoop(true);
    loop.Play();

    AudioSource effect(device.Mixer());
    effect.SetClip(Sine(device.SampleRate(), 440, 0.05));
    effect.Play();

    // Meanwhile the game keeps changing a pool of sources, as effects do every frame.
    std::vector<std::unique_ptr<AudioSource>> pool;
    auto clip = Sine(device.SampleRate(), 880, 0.02);
    for (int frame = 0; frame < 40; ++frame) {
        pool.push_back(std::make_unique<AudioSource>(device.Mixer()));
        for (auto& source : pool) {
            source->SetClip(frame % 2 ? clip : Sine(device.SampleRate(), 660, 0.01));
            source->SetVolume(static_cast<float>(frame % 10) / 10);
            source->SetPitch(1 + static_cast<float>(frame % 3));
            source->Play();
        }
        if (frame % 5 == 0) pool.erase(pool.begin());
        device.Update(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    EXPECT_TRUE(Eventually([&] { return !effect.isPlaying(); })) << "the clip plays to its end";
    EXPECT_TRUE(Eventually([&] { return blocks > 3; }));
    EXPECT_TRUE(otherThread);
    EXPECT_TRUE(Eventually([&] { return loop.time() > 0.1; }));
    EXPECT_TRUE(loop.isPlaying());
    voice.Stop();
    loop.Stop();
    std::filesystem::remove(path);
    pool.clear();
    device.Update(0);
}

}  // namespace
}  // namespace engine
