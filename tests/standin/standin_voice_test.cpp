// Voice across the stand-in: three of the game's TCP clients at one private table, each with the game's voice
// component over a microphone that hands it a tone. What one seat says is captured, encoded, sent over
// loopback, relayed by the server behind the speaker's seat, decoded and mixed by the listener, and comes out
// at the pitch it went in; with two speakers at once both pitches are there.

#include <array>
#include <map>
#include <set>

#include "../gameplay/voice_fixture.h"
#include "standin_fixture.h"

namespace {

using net::RequestFactory;
using standin_test::Player;
using voice_test::FakeMicrophone;
using voice_test::OUTPUT_RATE;

constexpr std::uint16_t BUYIN = 4;
constexpr std::uint32_t CODE = 2468;
constexpr int FRAME_RATE = 60;

class StandinVoice : public standin_test::StandinTest {
protected:
    // One person at the table: a client, its microphone and its voice component.
    struct Seat {
        Player player;
        std::shared_ptr<FakeMicrophone::Shared> mic = std::make_shared<FakeMicrophone::Shared>();
        gameplay::MicrophoneControl* control = nullptr;
        int slot = -1;
        int sent = 0;  // voice packages handed to the client
    };

    // What the listener's client hands on: every relayed voice frame goes to its voice component, as the game
    // scene's listener does, and is counted by the speaker's seat.
    class VoiceListener final : public net::SocketListenerTable {
    public:
        explicit VoiceListener(Seat& listener) {
            setFunc(RequestFactory::PLAYER_MICROPHONE_OPUS, [this, &listener](const net::PackagePtr& p) {
                auto voice = std::dynamic_pointer_cast<net::KelmPlayerMicrophoneDTO>(p);
                ASSERT_TRUE(voice);
                ++heard[voice->slot];
                listener.control->responsePlayerMicrophone(*voice);
            });
        }
        [[nodiscard]] std::string getDesc() const override { return "VoiceListener"; }
        std::map<int, int> heard;
    };

    void SetUp() override {
        StandinTest::SetUp();
        stage.Open();
    }
    void TearDown() override {
        if (listener && seats[2]) seats[2]->player.client->removeListener(listener.get());
        stage.loop.reset();
        for (auto& seat : seats) seat.reset();
        stage.Close();
        StandinTest::TearDown();
    }

    // Three persons online at one private table, each with a voice component sending through its client; the
    // third listens.
    void SitDown() {
        const char* devices[] = {"device-one", "device-two", "device-three"};
        for (std::size_t i = 0; i < seats.size(); ++i) {
            seats[i] = std::make_unique<Seat>();
            Online(devices[i], seats[i]->player);
        }
        Seat& host = *seats[0];
        host.player.client->CreateRoom(2, BUYIN, CODE, "");
        ASSERT_TRUE(Until([&] { return host.player.recorder.Has(RequestFactory::ENTER_ROOM_GRANTED); }));
        for (std::size_t i = 1; i < seats.size(); ++i) {
            Player& guest = seats[i]->player;
            guest.client->EnterRoom(CODE, 0);
            ASSERT_TRUE(Until([&] { return guest.recorder.Has(RequestFactory::ENTER_ROOM_GRANTED); }));
        }
        for (auto& seat : seats) {
            seat->slot =
                seat->player.recorder.Last<net::KelmPellicsRoomInfoDTO>(RequestFactory::ENTER_ROOM_GRANTED)->slot;
            Seat* self = seat.get();
            gameplay::MicrophoneControl::Link link{
                .connected = [self] { return self->player.client->isReady(); },
                .send =
                    [self](net::Bytes package) {
                        ++self->sent;
                        return self->player.client->addToWriteBuffer(std::move(package), true);
                    },
            };
            seat->control = &loop->scenes().ActiveScene().CreateRoot("Voice").AddComponent<gameplay::MicrophoneControl>(
                std::make_unique<FakeMicrophone>(seat->mic), std::move(link));
        }
        EXPECT_EQ(std::set<int>({seats[0]->slot, seats[1]->slot, seats[2]->slot}).size(), 3U);
        core::DataLoader::player().SlotIndex = static_cast<std::uint8_t>(seats[2]->slot);
        listener = std::make_unique<VoiceListener>(*seats[2]);
        seats[2]->player.client->addListener(listener.get());
        loop->Step();
    }

    // `seconds` of frames with each speaker saying its tone. After each frame the test waits until the listener
    // has been handed every frame sent so far, then mixes the frame's share of the output; returns the left
    // channel of all that was mixed. Only the listener is handed voice, so the output is its mix.
    struct Talk {
        Seat* speaker;
        double hz;
    };
    std::vector<float> Converse(const std::vector<Talk>& talks, double seconds) {
        std::vector<float> heard;
        for (int f = 0; f < static_cast<int>(seconds * FRAME_RATE); ++f) {
            for (const Talk& talk : talks) voice_test::Speak(*talk.speaker->mic, talk.hz, 1.0 / FRAME_RATE);
            loop->Step();
            const bool delivered = Until([&] {
                for (const Talk& talk : talks)
                    if (listener->heard[talk.speaker->slot] < talk.speaker->sent) return false;
                return true;
            });
            EXPECT_TRUE(delivered) << "frame " << f << ": voice frames were lost on the way";
            if (!delivered) break;
            const std::vector<float> block = voice_test::Left(device->MixForTest(OUTPUT_RATE / FRAME_RATE));
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    }

    voice_test::VoiceStage stage;
    std::shared_ptr<engine::AudioDevice>& device = stage.device;
    std::unique_ptr<engine::Loop>& loop = stage.loop;
    std::array<std::unique_ptr<Seat>, 3> seats;
    std::unique_ptr<VoiceListener> listener;
};

TEST_F(StandinVoice, OneVoiceAndThenTwoReachTheThirdSeatAtTheirPitch) {
    SitDown();
    Seat& first = *seats[0];
    Seat& second = *seats[1];
    Seat& third = *seats[2];

    first.control->ToggleOnAndOff();
    const std::vector<float> alone = Converse({{&first, 440}}, 2.5);
    ASSERT_GE(alone.size(), static_cast<std::size_t>(OUTPUT_RATE));
    EXPECT_GT(first.sent, 50) << "40 ms frames for 2.5 s, but the last quarter second";
    const auto lastSecond = std::span<const float>(alone).last(OUTPUT_RATE);
    const double pitch = voice_test::Pitch(lastSecond, 200, 1200);
    RecordProperty("one_voice_hz", std::to_string(pitch));
    EXPECT_NEAR(pitch, 440, 2);
    EXPECT_GT(voice_test::Strength(lastSecond, pitch), 0.1);
    EXPECT_TRUE(third.control->isRemoteMicPlaying(first.slot));
    EXPECT_FALSE(third.control->isRemoteMicPlaying(second.slot));

    second.control->ToggleOnAndOff();
    const std::vector<float> both = Converse({{&first, 440}, {&second, 660}}, 2.5);
    ASSERT_GE(both.size(), static_cast<std::size_t>(OUTPUT_RATE));
    const auto together = std::span<const float>(both).last(OUTPUT_RATE);
    const double low = voice_test::Pitch(together, 200, 550);
    const double high = voice_test::Pitch(together, 550, 1200);
    RecordProperty("two_voices_hz", std::to_string(low) + " " + std::to_string(high));
    EXPECT_NEAR(low, 440, 2);
    EXPECT_NEAR(high, 660, 2);
    const double weaker = std::min(voice_test::Strength(together, low), voice_test::Strength(together, high));
    EXPECT_GT(weaker, 0.1);
    for (double stray : {330.0, 550.0, 880.0}) EXPECT_LT(voice_test::Strength(together, stray), weaker / 10) << stray;
    EXPECT_TRUE(third.control->isRemoteMicPlaying(second.slot));
}

}  // namespace
