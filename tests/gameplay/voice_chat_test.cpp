// A voice from one client's microphone to another client's sound output: captured, resampled, encoded with the
// real codec, relayed by the frame reader as the server does, decoded per seat and mixed.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/sound/sound_manager.h"
#include "ui/avatar/avatar_services.h"
#include "voice_fixture.h"

namespace voice_test {
namespace {

// Joins speakers to a listener without a network: the packages a speaker's control has sent are
// taken from its client, passed through the relay under a seat number and handed to the listener's
// control.
class VoiceChat : public VoiceTest {
protected:
    // Every package a speaker sent since the last call goes through the relay to the listener.
    void Deliver(Client& speaker, std::uint8_t seat, Client& listener) {
        for (const net::Bytes& package : speaker.sent) {
            // The seat comes from the caller and not from the client, so one speaker can be heard
            // as seat 2 and later as seat 1. A failed assertion here leaves Deliver but not the
            // test that called it.
            auto record = relay.Pass(package, seat);
            ASSERT_TRUE(record) << "the relay could not read a voice package";
            listener.control->responsePlayerMicrophone(*record);
        }
        // Without this the next call would deliver the same packages again and the listener would
        // queue the voice twice.
        speaker.sent.clear();
    }

    // Runs `seconds` of frames with each speaker saying its tone; returns the listener's mixed output (left).
    struct Talk {
        // Not owned: the client must outlive the conversation.
        Client* speaker;
        std::uint8_t seat;
        double hz;
    };
    std::vector<float> Converse(std::vector<Talk> talks, Client& listener, double seconds) {
        std::vector<float> heard;
        // Sixty frames make a second, so 2.0 seconds run 120 frames.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            // Speech goes in before the frame is stepped, so that frame can already collect it.
            // Delivery comes after the mix, so a package is heard in the next frame at the
            // earliest.
            for (const Talk& talk : talks) Speak(*talk.speaker->mic, talk.hz, 1.0 / 60);
            const std::vector<float> block = Left(Frame());
            heard.insert(heard.end(), block.begin(), block.end());
            for (const Talk& talk : talks) Deliver(*talk.speaker, talk.seat, listener);
        }
        return heard;
    }

    Relay relay;
};

TEST_F(VoiceChat, AToneSpokenIntoOneClientComesOutOfAnotherAtItsPitch) {
    Client& speaker = Add("Speaker");
    // The second argument leaves this client without a microphone; it takes part as a receiver.
    Client& listener = Add("Listener", false);
    speaker.control->ToggleOnAndOff();
    const std::vector<float> heard = Converse({{&speaker, 2, 440}}, listener, 2.0);

    // Half a second is collected before a seat plays, and the first batch leaves after a quarter.
    const std::span<const float> all(heard);
    // A first batch of six 40 ms frames holds 240 ms, short of the half second a seat waits for,
    // so the opening half second must be silent.
    const auto start = all.first(OUTPUT_RATE / 2);
    EXPECT_LT(Strength(start, 440), 0.001);
    const auto late = all.last(OUTPUT_RATE / 2);
    const double tone = Strength(late, 440);
    EXPECT_GT(tone, 0.1);
    // The neighbouring pitches must stay under a tenth of the tone. A voice played at twice its
    // rate, for example, would move from 440 to 880 Hz and fail here.
    for (double other : {330.0, 550.0, 660.0, 880.0}) EXPECT_LT(Strength(late, other), tone / 10) << other;
    EXPECT_TRUE(listener.control->isRemoteMicPlaying(2));
    // The playing state is kept per seat: nothing was relayed as seat 1, so it stays silent while
    // seat 2 sounds.
    EXPECT_FALSE(listener.control->isRemoteMicPlaying(1));
    EXPECT_TRUE(listener.control->HadUsedMicrophone(2));
    // The avatars ask through their hook, which reaches the scene's control.
    ASSERT_TRUE(ui::AvatarServices::isRemoteMicPlaying);
    EXPECT_TRUE(ui::AvatarServices::isRemoteMicPlaying(2));
    EXPECT_FALSE(ui::AvatarServices::isRemoteMicPlaying(0));
}

TEST_F(VoiceChat, TwoSpeakersAtOnceAreBothHeard) {
    Client& low = Add("Low");
    Client& high = Add("High");
    Client& listener = Add("Listener", false);
    low.control->ToggleOnAndOff();
    high.control->ToggleOnAndOff();
    const std::vector<float> heard = Converse({{&low, 1, 440}, {&high, 3, 660}}, listener, 2.0);

    const auto late = std::span<const float>(heard).last(OUTPUT_RATE / 2);
    const double a = Strength(late, 440), b = Strength(late, 660);
    EXPECT_GT(a, 0.1);
    EXPECT_GT(b, 0.1);
    // 660 Hz is missing from this list because it is now one of the voices. The weaker voice sets
    // the limit, so a loud one cannot hide unwanted tones beside a faint one.
    for (double other : {330.0, 550.0, 880.0}) EXPECT_LT(Strength(late, other), std::min(a, b) / 10) << other;
}

TEST_F(VoiceChat, MutingASeatStopsItsNewFramesWhileWhatIsBufferedPlaysOut) {
    Client& speaker = Add("Speaker");
    Client& listener = Add("Listener", false);
    speaker.control->ToggleOnAndOff();
    (void)Converse({{&speaker, 1, 440}}, listener, 1.5);
    // The seat has to be sounding before it is muted, or the silence checked later would prove
    // nothing.
    ASSERT_TRUE(listener.control->isRemoteMicPlaying(1));

    // The toggle returns the new state: true once muted, and false at the end of the test when it
    // is switched back.
    EXPECT_TRUE(listener.control->toggleMuteRemoteMic(1));
    EXPECT_TRUE(listener.control->IsRemoteMicMuted(1));
    // The speaker keeps talking and its packages are still delivered, so the silence at the end
    // comes from the mute and not from a lack of input.
    const std::vector<float> after = Converse({{&speaker, 1, 440}}, listener, 2.0);
    EXPECT_EQ(listener.control->playback().Waiting(1), 0u);
    const std::span<const float> all(after);
    // Just the first 50 ms of output are measured, while the seat still has voice queued from
    // before the mute.
    EXPECT_GT(Strength(all.first(OUTPUT_RATE / 20), 440), 0.1) << "the buffered voice plays out";
    EXPECT_LT(Strength(all.last(OUTPUT_RATE / 2), 440), 0.001);
    EXPECT_FALSE(listener.control->isRemoteMicPlaying(1));

    EXPECT_FALSE(listener.control->toggleMuteRemoteMic(1));
}

TEST_F(VoiceChat, TheOwnSeatAndASwitchedOffSoundAreNotPlayed) {
    Client& speaker = Add("Speaker");
    Client& listener = Add("Listener", false);
    speaker.control->ToggleOnAndOff();
    // The relayed seat now equals the local player's own, so its frames are refused on arrival and
    // nothing waits for it.
    core::DataLoader::player().SlotIndex = 2;
    (void)Converse({{&speaker, 2, 440}}, listener, 1.0);
    EXPECT_EQ(listener.control->playback().Waiting(2), 0u);

    auto& sound = loop->scenes().ActiveScene().CreateRoot("Sound").AddComponent<core::SoundManager>();
    loop->Step();
    // From here the voice is relayed as seat 1. Under seat 2 it would be refused as the player's
    // own, and the check would pass whatever the sound setting did.
    sound.setVolumeState(core::SoundManager::VolumeState::NO_SOUND, false);
    (void)Converse({{&speaker, 1, 440}}, listener, 1.0);
    EXPECT_EQ(listener.control->playback().Waiting(1), 0u);
    sound.setVolumeState(core::SoundManager::VolumeState::ONLY_FX, false);
    (void)Converse({{&speaker, 1, 440}}, listener, 0.3);
    // A batch leaves about every 240 ms, so 0.3 s brings at least one, yet less than the half
    // second needed to start playing. The frames are therefore still waiting when they are
    // counted.
    EXPECT_GT(listener.control->playback().Waiting(1), 0u);
}

TEST_F(VoiceChat, RecordingTurnsTheGameDownUntilItIsSwitchedOffOrTheLinkIsLost) {
    auto& sound = loop->scenes().ActiveScene().CreateRoot("Sound").AddComponent<core::SoundManager>();
    Client& speaker = Add("Speaker");
    speaker.control->ToggleOnAndOff();
    loop->Step();
    EXPECT_TRUE(speaker.control->recording());
    EXPECT_FLOAT_EQ(sound.masterVolume(), gameplay::MicrophoneControl::RECORDING_VOLUME);
    speaker.control->ToggleOnAndOff();
    // The volume is back as soon as the button is switched off, with no step in between.
    EXPECT_FLOAT_EQ(sound.masterVolume(), 1.0f);

    speaker.control->ToggleOnAndOff();
    loop->Step();
    Speak(*speaker.mic, 300, 0.2);
    // Unlike the button, a lost link is noticed during the next step, which ends the recording and
    // restores the volume. The 0.2 s just spoken is under a quarter second, so the link goes while
    // samples are still collected.
    speaker.connected = false;
    loop->Step();
    EXPECT_FALSE(speaker.control->recording());
    EXPECT_FLOAT_EQ(sound.masterVolume(), 1.0f);
    loop->Step();
    EXPECT_EQ(speaker.mic->sink, nullptr) << "the capture ends the frame after";
}

TEST_F(VoiceChat, WithoutAMicrophoneTheButtonFallsBackToOffWithALogLine) {
    auto& sound = loop->scenes().ActiveScene().CreateRoot("Sound").AddComponent<core::SoundManager>();
    Client& client = Add("NoMic", false);
    std::vector<std::string> lines;
    // The callback writes into lines, which is declared first and so is destroyed after the
    // connection. Each text is copied into a string of its own.
    engine::Connection logging =
        engine::Log::Listeners().Connect([&lines](const engine::LogLine& line) { lines.emplace_back(line.text); });
    client.control->ToggleOnAndOff();
    // The missing microphone shows after a step: the recording is off again and the volume is at
    // its full value.
    loop->Step();
    EXPECT_FALSE(client.control->recording());
    EXPECT_FLOAT_EQ(sound.masterVolume(), 1.0f);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("No microphone") != std::string::npos; }));
    EXPECT_TRUE(client.sent.empty());
}

// The main thread queues frames and steps the seats while another thread mixes, as the audio thread does; run
// under the thread sanitizer this checks the hand-over.
TEST(VoiceHandOver, TheAudioThreadTakesVoiceWhileTheMainThreadQueuesIt) {
    engine::Log::SilenceSink();
    gameplay::VoicePlayback playback(OUTPUT_RATE);
    const auto packets = TonePackets(440, 100);
    // These two flags are atomic because both threads use them. The playback is shared with no
    // lock around it here, so its own hand-over is what gets exercised.
    std::atomic<bool> done{false};
    std::atomic<int> sounding{0};
    std::thread audio([&] {
        std::vector<float> block(2 * 512);
        while (!done.load()) {
            // Cleared before each mix, so a sample that is not zero must come from this call and
            // not from an earlier block.
            std::fill(block.begin(), block.end(), 0.0f);
            playback.Mix(block.data(), 512, 2);
            if (std::any_of(block.begin(), block.end(), [](float s) { return s != 0; })) sounding.fetch_add(1);
        }
    });
    for (int round = 0; round < 3; ++round)
        for (std::size_t p = 0; p < packets.size(); ++p) {
            // Two seats receive the same packets, so the mixing thread meets more than one active
            // seat while the queues are growing.
            for (int seat : {0, 3}) playback.Receive(seat, packets[p]);
            playback.Step(1.0f / 60);
            (void)playback.IsPlaying(0);
            // Giving way every eighth packet lets the mixing thread in between, even where the two
            // share a core.
            if (p % 8 == 0) std::this_thread::yield();
        }
    // Real time, bounded: the other thread mixes as fast as it can.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sounding.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The flag must be set before the join, or the mixing loop would never end. The join in turn
    // comes before the playback goes out of scope, as the thread uses it by reference.
    done = true;
    audio.join();
    EXPECT_GT(sounding.load(), 0);
    engine::Log::RestoreSink();
}

}  // namespace
}  // namespace voice_test
