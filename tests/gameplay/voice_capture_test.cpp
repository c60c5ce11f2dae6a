// The sending side of voice chat: resampling to 24 kHz, the frames cut from what was collected, and what a
// recording sends while it runs and when it ends.

#include "gameplay/voice/voice_capture.h"
#include "voice_fixture.h"

namespace voice_test {
namespace {

using gameplay::VoiceCapture;

// Each expected count is the input length times 24000 over the input rate: 4410 samples at 44100
// Hz give 2400, 999 at 24000 stay 999, and 3 at 8000 grow to 9.
TEST(VoiceCaptureResampling, CountsFollowTheRateAndValuesAreRoundedAndLimited) {
    struct {
        int rate;
        std::size_t in, out;
    } counts[] = {{48000, 4800, 2400}, {44100, 4410, 2400}, {16000, 1600, 2400}, {24000, 999, 999}, {8000, 3, 9}};
    for (auto [rate, in, out] : counts) {
        VoiceCapture capture;
        capture.Append(std::vector<float>(in, 0.25f), rate);
        EXPECT_EQ(capture.Collected(), out) << rate;
    }

    VoiceCapture capture;
    // Every second input sample at 48 kHz; half of 32767 rounds to even; beyond ±1 is limited.
    capture.Append(std::vector<float>{0.5f, 9.0f, 1.5f, 9.0f, -1.5f, 9.0f, -1.0f, 9.0f, 0.0f, 9.0f}, 48000);
    // 1.5 and -1.5 stop at the limits of 16 bits, while -1.0 scales to -32767, one short of the
    // lowest value. A skipped 9.0 that got in would show up as an extra 32767.
    const std::vector<std::int16_t> expected{16384, 32767, -32768, -32767, 0};
    EXPECT_EQ(std::vector<std::int16_t>(capture.Samples().begin(), capture.Samples().end()), expected);
}

TEST(VoiceCaptureFrames, ABatchKeepsItsLastFrameOrLessForTheNext) {
    gameplay::VoiceEncoder encoder;
    struct {
        // A frame is 960 samples and is cut only while more than that remains: 6000 gives 6 frames
        // (5760) and leaves 240, but 1920 gives one frame, not two, and exactly 960 gives none.
        std::size_t collected, frames, left;
    } cases[] = {{6000, 6, 240}, {1920, 1, 960}, {961, 1, 1}, {960, 0, 960}, {0, 0, 0}};
    for (auto [collected, frames, left] : cases) {
        VoiceCapture capture;
        capture.Append(std::vector<float>(collected, 0.1f), VoiceFormat::CODEC_FREQ);
        const auto packs = capture.Compress(encoder);
        EXPECT_EQ(packs.size(), frames) << collected;
        EXPECT_EQ(capture.Collected(), left) << collected;
        for (const auto& pack : packs) {
            EXPECT_FALSE(pack.bytes.empty());
            EXPECT_LE(pack.bytes.size(), static_cast<std::size_t>(VoiceFormat::MAX_PACKET_BYTES));
        }
    }
}

class VoiceRecording : public VoiceTest {};

TEST_F(VoiceRecording, A48kHzMicrophoneSendsSixFramesOnceAQuarterSecondIsCollected) {
    Client& client = Add("Speaker");
    // The granted rate has to be set before turning on, since the control then reports it as its
    // frequency and resamples from it.
    client.mic->grant = 48000;
    client.control->turnON();
    loop->Step();
    ASSERT_TRUE(client.control->recording());
    EXPECT_EQ(client.control->frequency(), 48000);

    Speak(*client.mic, 440, 0.1);
    loop->Step();
    // 4800 samples at 48 kHz become 2400, under the 6000 that make a quarter second. The next 0.15
    // s adds 3600 and completes the batch.
    EXPECT_EQ(client.control->capture().Collected(), 2400u);
    EXPECT_TRUE(client.sent.empty());
    Speak(*client.mic, 440, 0.15);
    loop->Step();
    ASSERT_EQ(client.sent.size(), 6u);
    EXPECT_EQ(client.control->capture().Collected(), 240u);
    // The package type stands at index 4, behind four leading bytes.
    for (const net::Bytes& package : client.sent) EXPECT_EQ(package[4], net::RequestFactory::PLAYER_MICROPHONE_OPUS);
}

TEST_F(VoiceRecording, TheEndOfARecordingSendsTheCompleteFramesAndDropsTheRest) {
    Client& client = Add("Speaker");
    client.control->turnON();
    loop->Step();
    Speak(*client.mic, 440, 0.08);  // 1920 samples at 24 kHz
    client.control->turnOFF();
    loop->Step();
    EXPECT_EQ(client.sent.size(), 1u);
    // Of the 1920 samples one frame is sent. The other 960, which a running recording would keep
    // for its next batch, are discarded.
    EXPECT_EQ(client.control->capture().Collected(), 0u);
    EXPECT_EQ(client.mic->sink, nullptr);
}

}  // namespace
}  // namespace voice_test
