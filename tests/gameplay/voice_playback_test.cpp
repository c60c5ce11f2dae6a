// The received side of voice chat on its own: pre-buffering, resampling to the output rate, the seats' own
// decoders, the bound on waiting samples, the packets that are dropped and the playing look of a seat.

#include <algorithm>

#include "gameplay/voice/voice_playback.h"
#include "voice_fixture.h"

namespace voice_test {
namespace {

using gameplay::VoicePlayback;

constexpr int BLOCK = 512;

// Mixes `blocks` blocks of stereo; returns the left channel and how many blocks carried sound.
struct Mixed {
    std::vector<float> left;
    int sounding = 0;
};
Mixed MixBlocks(VoicePlayback& playback, int blocks) {
    Mixed mixed;
    std::vector<float> block(2 * BLOCK);
    for (int b = 0; b < blocks; ++b) {
        std::fill(block.begin(), block.end(), 0.0f);
        playback.Mix(block.data(), BLOCK, 2);
        const std::vector<float> left = Left(block);
        mixed.sounding += std::any_of(left.begin(), left.end(), [](float s) { return s != 0; });
        mixed.left.insert(mixed.left.end(), left.begin(), left.end());
    }
    return mixed;
}

class VoiceSeats : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SilenceSink(); }
    void TearDown() override { engine::Log::RestoreSink(); }

    void Receive(int seat, const std::vector<std::vector<std::uint8_t>>& packets, std::size_t from, std::size_t to,
                 bool drop = false) {
        for (std::size_t p = from; p < to; ++p) playback.Receive(seat, packets[p], drop);
    }

    VoicePlayback playback{OUTPUT_RATE};
    std::vector<std::vector<std::uint8_t>> tone = TonePackets(440, 60);
};

TEST_F(VoiceSeats, ASeatPlaysOnceHalfASecondHasArrivedTwiceAsLongAt48kHz) {
    EXPECT_DOUBLE_EQ(playback.playbackFactor(), 2.0);
    Receive(1, tone, 0, 12);  // 11520 samples: not yet
    EXPECT_EQ(MixBlocks(playback, 4).sounding, 0);
    EXPECT_EQ(playback.Waiting(1), 11520u);

    Receive(1, tone, 12, 13);  // 12480: more than half a second
    const Mixed mixed = MixBlocks(playback, 60);
    EXPECT_EQ(playback.Waiting(1), 0u);
    // 24960 output samples: 48 whole blocks; the 384 left over cannot fill one.
    EXPECT_EQ(mixed.sounding, 48);
    EXPECT_GT(Strength(std::span(mixed.left).subspan(BLOCK * 8, BLOCK * 32), 440), 0.1);
}

TEST_F(VoiceSeats, APlayingSeatTakesEveryNewBatchButOneThatRanDryWaitsAgain) {
    Receive(0, tone, 0, 13);  // 24960 output samples: 48 blocks and 384 over
    EXPECT_EQ(MixBlocks(playback, 2).sounding, 2);
    Receive(0, tone, 13, 14);
    EXPECT_EQ(MixBlocks(playback, 46).sounding, 46);
    EXPECT_EQ(playback.Waiting(0), 960u) << "taken only once the buffer cannot fill a block";
    // The 384 left over and the new frame's 1920 fill four more blocks, with no new pre-buffer.
    EXPECT_EQ(MixBlocks(playback, 6).sounding, 4);
    EXPECT_EQ(playback.Waiting(0), 0u);

    (void)MixBlocks(playback, 60);  // runs dry
    Receive(0, tone, 14, 20);
    EXPECT_EQ(MixBlocks(playback, 4).sounding, 0);
    EXPECT_EQ(playback.Waiting(0), 6u * 960);
    Receive(0, tone, 20, 27);
    EXPECT_GT(MixBlocks(playback, 4).sounding, 0);
}

// Opus carries state from one packet to the next: a second speaker's packets decoded in between must not
// spoil the first speaker's voice.
TEST_F(VoiceSeats, EachSeatDecodesItsOwnStream) {
    const auto other = TonePackets(1250, 60, 0.9f);
    for (std::size_t p = 0; p < 40; ++p) {
        playback.Receive(1, tone[p]);
        playback.Receive(2, other[p], true);  // decoded and dropped, as for a muted seat
    }
    const Mixed mixed = MixBlocks(playback, 120);
    const auto heard = std::span(mixed.left).subspan(BLOCK * 10, BLOCK * 60);
    const double wanted = Strength(heard, 440);
    EXPECT_GT(wanted, 0.1);
    for (double stray : {1250.0, 880.0, 1320.0, 2500.0}) EXPECT_LT(Strength(heard, stray), wanted / 20) << stray;
}

TEST_F(VoiceSeats, WaitingSamplesStayBoundedWhenNothingTakesThem) {
    const auto flood = TonePackets(440, 200);
    for (const auto& packet : flood) playback.Receive(3, packet);
    EXPECT_EQ(playback.Waiting(3), VoicePlayback::MAX_WAITING);
    EXPECT_GT(MixBlocks(playback, 8).sounding, 0) << "the newest samples still play";
}

TEST_F(VoiceSeats, PacketsThatDoNotDecodeAndSeatsAboveThreeAreDropped) {
    std::vector<std::string> lines;
    engine::Connection logging =
        engine::Log::Listeners().Connect([&lines](const engine::LogLine& line) { lines.emplace_back(line.text); });
    struct Case {
        int seat;
        std::vector<std::uint8_t> packet;
    } cases[] = {
        {4, tone[0]},       // no such seat
        {255, tone[0]},     // nor this
        {1, {0x03}},        // several frames announced, no count
        {1, {0xFF, 0xFF}},  // 63 frames: longer than any packet may be
        {2, {0xFB, 0x83}},  // 120 ms: more than one frame's samples
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_FALSE(playback.Receive(c.seat, c.packet)) << c.seat << " " << c.packet.size();
        EXPECT_EQ(lines.size(), 1u) << c.seat;
    }
    EXPECT_FALSE(playback.Receive(1, {})) << "an empty payload is nothing";
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(playback.Waiting(seat), 0u);
    EXPECT_TRUE(playback.Receive(1, tone[0])) << "the seat's decoder still works";
}

TEST_F(VoiceSeats, TheIconStaysOnForASecondAfterTheVoiceWasLastMixed) {
    Receive(2, tone, 0, 13);
    EXPECT_FALSE(playback.IsPlaying(2));
    (void)MixBlocks(playback, 1);
    for (int frame = 0; frame < 59; ++frame) playback.Step(1.0f / 60);
    EXPECT_TRUE(playback.IsPlaying(2));
    EXPECT_TRUE(playback.HasPlayed(2));
    playback.Step(1.0f / 60);
    playback.Step(1.0f / 60);
    EXPECT_FALSE(playback.IsPlaying(2));
    EXPECT_FALSE(playback.IsPlaying(4));
    EXPECT_FALSE(playback.HasPlayed(1));
}

}  // namespace
}  // namespace voice_test
