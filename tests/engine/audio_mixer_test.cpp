// The mixer through the device with no output, which lets a test run the audio thread's work itself.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

using testing::Left;
using testing::Peak;
using testing::RisingCrossings;
using testing::Sine;

constexpr int kRate = 48000;

// With no output, the mixer advances only when a test calls MixForTest or Update, so results do
// not depend on timing. Tests declare it before their sources, so that the sources are destroyed
// while the device still exists.
struct Silent {
    AudioDevice device{{.sampleRate = kRate, .output = false}};
};

// The level is volume times master as long as it stays below the limiter's knee at 0.8. A
// full-scale sine lands above it and comes out near 0.8 + 0.2 × 0.762 = 0.952.
TEST(AudioMixer, VolumeMasterAndLimiterSetTheLevel) {
    struct {
        float volume, master, peak;
    } cases[] = {
        {0.5f, 1.0f, 0.5f},
        {0.25f, 1.0f, 0.25f},
        {1.0f, 0.5f, 0.5f},
        {1.0f, 1.0f, 0.8f + 0.2f * std::tanh(1.0f)},  // above the knee the limiter bends the peak down
    };
    for (auto [volume, master, peak] : cases) {
        Silent s;
        AudioSource source(s.device.Mixer());
        source.SetClip(Sine(kRate, 1000, 0.1));
        source.SetVolume(volume);
        s.device.SetMasterVolume(master);
        source.Play();
        // 2400 frames are half the clip, so it is still playing. At 48 samples a period the sine
        // is sampled right at its crest, so the peak found is the true one.
        const std::vector<float> out = s.device.MixForTest(kRate / 20);
        EXPECT_NEAR(Peak(Left(out)), peak, 2e-3) << volume << " x " << master;
        for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]) << "a mono clip fills both sides";
    }
}

TEST(AudioMixer, PitchAndClipRateSetTheSpeed) {
    // A one-second 440 Hz clip: `speed` = pitch x clip rate / output rate.
    struct {
        int clipRate;
        float pitch;
        // Clip seconds played per second of output. The clip's own rate cancels out: at 24000 Hz
        // and pitch 2 the speed is 2, and the sound lasts 24000 output frames.
        double speed;
    } cases[] = {{kRate, 1, 1}, {kRate, 2, 2}, {kRate, 4, 4}, {kRate / 2, 1, 1}, {kRate / 2, 2, 2}, {kRate, 0.5f, 0.5}};
    for (auto [clipRate, pitch, speed] : cases) {
        Silent s;
        AudioSource source(s.device.Mixer());
        source.SetClip(Sine(clipRate, 440, 1.0));
        source.SetPitch(pitch);
        source.Play();
        // The slowest case, pitch 0.5, needs 2 s, so 2.5 s of output holds the end of every clip.
        const std::vector<float> left = Left(s.device.MixForTest(kRate * 5 / 2));
        EXPECT_FALSE(source.isPlaying());

        size_t lastSound = 0;
        for (size_t i = 0; i < left.size(); ++i)
            if (left[i] != 0) lastSound = i;
        const double expectedFrames = kRate / speed;
        EXPECT_NEAR(static_cast<double>(lastSound), expectedFrames, 2 + speed) << clipRate << " @ " << pitch;
        // A quarter second of 440 Hz has 110 periods, times the speed. At speed 4 the clip lasts
        // just these 12000 frames, so a longer window would count silence.
        const int crossings = RisingCrossings(std::span(left).first(kRate / 4));
        EXPECT_NEAR(crossings, 110 * speed, 1) << clipRate << " @ " << pitch;
    }
}

// Half a second at pitch 1.37 covers 0.685 s of a 0.1 s clip, which is six seams and most of a
// seventh lap. A sample lost or doubled at a seam would shift the phase by a hundredth of a
// period, an error of up to about 0.03 and far above the 1e-3 allowed.
TEST(AudioMixer, LoopRunsOnAcrossTheSeamWithoutAGap) {
    Silent s;
    AudioSource source(s.device.Mixer());
    // Exactly 48 periods, so the wave itself runs on across the seam; quiet enough to pass the limiter untouched.
    source.SetClip(Sine(kRate, 480, 0.1, 0.5f));
    source.SetLoop(true);
    const double pitch = 1.37;  // off the sample grid, so the seam falls between samples
    source.SetPitch(static_cast<float>(pitch));
    source.Play();
    const std::vector<float> left = Left(s.device.MixForTest(kRate / 2));

    // Six laps later the sound is still the unbroken wave, off only by the interpolation's small error.
    float worst = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        const double ideal = 0.5 * std::sin(2 * std::numbers::pi * 480 * pitch * static_cast<double>(i) / kRate);
        worst = std::max(worst, static_cast<float>(std::fabs(left[i] - ideal)));
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_TRUE(source.isPlaying());
    // The time is the place within the current lap, not the total time played.
    EXPECT_LT(source.time(), 0.1);
}

TEST(AudioMixer, StopSilencesAtOnceAndRewinds) {
    Silent s;
    AudioSource source(s.device.Mixer());
    source.SetClip(Sine(kRate, 1000, 1.0));
    source.Play();
    s.device.MixForTest(kRate / 10);
    EXPECT_NEAR(source.time(), 0.1, 1e-3);

    // No mixing happens between Stop and these checks, so the state and the time must change at
    // once. The next block must be exactly zero, with no fade-out.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(Peak(s.device.MixForTest(1024)), 0.0f);
}

// Sources a and b start together at the same frequency, so their peaks add up to 0.7. Exactly 50
// periods later c joins in phase, for a sum of 1.7, which the limiter has to bring to just under
// 1.
TEST(AudioMixer, TwoSourcesAddAndTheLimiterKeepsThemInRange) {
    Silent s;
    AudioSource a(s.device.Mixer()), b(s.device.Mixer());
    a.SetClip(Sine(kRate, 500, 0.2, 0.4f));
    b.SetClip(Sine(kRate, 500, 0.2, 0.3f));
    a.Play();
    b.Play();
    EXPECT_NEAR(Peak(s.device.MixForTest(kRate / 10)), 0.7f, 2e-3) << "below the knee the sum is exact";

    AudioSource c(s.device.Mixer());
    c.SetClip(Sine(kRate, 500, 0.2, 1.0f));
    c.Play();
    const float peak = Peak(s.device.MixForTest(kRate / 10));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.98f);
}

TEST(AudioMixer, MixCallbackBlocksReachTheOutputAtTheSourceVolume) {
    Silent s;
    int framesAsked = 0, calls = 0;
    AudioSource voice(s.device.Mixer());
    // The callback adds to the block instead of assigning, so a constant 0.125 in the output also
    // shows that each block arrives cleared. The source volume is applied afterwards: 0.25 × 0.5 =
    // 0.125.
    voice.SetMixCallback([&](float* block, int frames, int channels) {
        EXPECT_EQ(channels, 2);
        ++calls;
        framesAsked += frames;
        for (int i = 0; i < frames * channels; ++i) block[i] += 0.25f;
    });
    voice.SetVolume(0.5f);
    EXPECT_EQ(Peak(s.device.MixForTest(256)), 0.0f) << "a callback runs only while its source plays";

    voice.Play();
    const std::vector<float> out = s.device.MixForTest(1500);
    // The blocks must add up to the request exactly, with a shorter one where needed, and not be
    // rounded up to whole blocks.
    EXPECT_EQ(framesAsked, 1500);
    EXPECT_GE(calls, 3) << "long requests come in blocks";
    for (float sample : out) ASSERT_FLOAT_EQ(sample, 0.125f);
    EXPECT_TRUE(voice.isPlaying());

    voice.Stop();
    s.device.MixForTest(256);
    EXPECT_EQ(framesAsked, 1500);
}

// Update stands in for the audio thread here. From 0.1 s, 15 frames of 1/60 s lead to 0.35 s; 10
// more would reach 0.517 s, past the 0.5 s clip, so the source stops and rewinds.
TEST(AudioMixer, WithoutOutputTheFrameLoopKeepsSourcesInTime) {
    AudioDevice device({.sampleRate = kRate, .output = false});
    AudioSource source(device.Mixer());
    source.SetClip(Sine(kRate, 1000, 0.5));
    source.SetTime(0.1);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.1) << "before the mixer has run";

    for (int frame = 0; frame < 15; ++frame) device.Update(1.0 / 60);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.35, 1e-3);

    for (int frame = 0; frame < 10; ++frame) device.Update(1.0 / 60);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST(AudioMixer, ANewClipStopsTheOldAndPlaysFromItsStart) {
    Silent s;
    AudioSource source(s.device.Mixer());
    auto first = Sine(kRate, 1000, 1.0);
    source.SetClip(first);
    source.Play();
    s.device.MixForTest(kRate / 10);
    source.SetClip(first);
    EXPECT_TRUE(source.isPlaying()) << "the same clip changes nothing";

    // This clip has the same samples but is another object, and that alone makes it a new clip.
    source.SetClip(Sine(kRate, 1000, 1.0));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    s.device.MixForTest(kRate / 20);
    // 0.05 and not 0.15: the tenth of a second played from the old clip is not carried over.
    EXPECT_NEAR(source.time(), 0.05, 1e-3);
}

}  // namespace
}  // namespace engine
