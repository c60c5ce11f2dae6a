// The microphone's one-second loop, fed by a fake capture so no hardware is needed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Hands samples to the microphone when the test says so; grants `grant` (0: the asked rate) or no device.
class FakeCapture final : public CaptureBackend {
public:
    struct Shared {
        CaptureSink sink{};
        int asked = 0;
        int grant = 0;
        bool present = true;
    };
    explicit FakeCapture(Shared& shared) : _shared(shared) {}

    std::vector<std::string> DeviceNames() override {
        return _shared.present ? std::vector<std::string>{"Fake Mic"} : std::vector<std::string>{};
    }
    std::optional<int> Open(const std::string&, int rate, CaptureSink sink, std::string& error) override {
        _shared.asked = rate;
        if (!_shared.present) {
            error = "no capture device";
            return std::nullopt;
        }
        _shared.sink = std::move(sink);
        return _shared.grant ? _shared.grant : rate;
    }
    void Close() override { _shared.sink = nullptr; }

private:
    Shared& _shared;
};

// Sends `count` samples whose values count up from `first` (scaled into the sample range).
void Feed(FakeCapture::Shared& fake, int first, int count) {
    std::vector<float> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(first + i) * 1e-5f;
    fake.sink(samples);
}

TEST(Microphone, TheLoopWrapsAndReadsAcrossItsSeam) {
    FakeCapture::Shared fake;
    Microphone mic(std::make_unique<FakeCapture>(fake));
    ASSERT_TRUE(mic.Start("", 8000));
    EXPECT_TRUE(mic.IsRecording());
    EXPECT_EQ(mic.Frequency(), 8000);
    EXPECT_EQ(mic.Position(), 0);

    Feed(fake, 0, 6000);
    EXPECT_EQ(mic.Position(), 6000);
    Feed(fake, 6000, 4000);
    EXPECT_EQ(mic.Position(), 2000) << "10000 samples into an 8000-sample loop";

    // What a reader that last stood at 6000 reads now: 2000 - 6000 + 8000 samples, the newest across the seam.
    std::vector<float> read(4000);
    mic.Read(6000, read);
    for (int i = 0; i < 4000; ++i) ASSERT_FLOAT_EQ(read[static_cast<size_t>(i)], (6000 + i) * 1e-5f) << i;
    mic.Read(-2000, std::span(read).first(1));  // positions wrap both ways
    EXPECT_FLOAT_EQ(read[0], 6000 * 1e-5f);

    mic.Stop();
    EXPECT_FALSE(mic.IsRecording());
    EXPECT_TRUE(fake.sink == nullptr) << "the capture is closed";
    EXPECT_EQ(mic.Frequency(), 0);
}

TEST(Microphone, TheLoopIsOneSecondAtTheRateTheDeviceGrants) {
    FakeCapture::Shared fake{.grant = 16000};
    Microphone mic(std::make_unique<FakeCapture>(fake));
    ASSERT_TRUE(mic.Start("", 1000));
    EXPECT_EQ(fake.asked, 8000) << "an unusable rate is clamped first";
    EXPECT_EQ(mic.Frequency(), 16000);
    EXPECT_EQ(mic.Devices(), std::vector<std::string>{"Fake Mic"});
    EXPECT_EQ(mic.Rates("").min, 0) << "any rate";
}

TEST(Microphone, WithoutADeviceStartSaysWhyAndFails) {
    FakeCapture::Shared fake{.present = false};
    Microphone mic(std::make_unique<FakeCapture>(fake));
    std::vector<std::string> lines;
    Log::SilenceSink();
    {
        Connection listening = Log::Listeners().Connect([&](const LogLine& line) { lines.emplace_back(line.text); });
        EXPECT_FALSE(mic.Start("", 44100));
    }
    Log::RestoreSink();
    EXPECT_FALSE(mic.IsRecording());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "No microphone to record from (no capture device)");
    std::vector<float> read(4, 1.0f);
    mic.Read(0, read);
    EXPECT_EQ(read, std::vector<float>(4, 0.0f));
}

}  // namespace
}  // namespace engine
