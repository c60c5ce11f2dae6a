// The connection-quality sign: the bars of each latency level, the blinking sign of a disconnected client,
// nothing without a client or during an offline game, the pulse of a keep-alive, and the reset's first
// branch (no login token yet: the start-up request goes again).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/settings.h"
#include "net/client/app_connection.h"
#include "rules/configuration.h"
#include "ui/widgets/layout/widgets_layout.h"
#include "widgets_fixture.h"

namespace {

using ui::ConnectionStatus;
using Latency = ConnectionStatus::Latency;

TEST(ConnectionLatency, LevelsChangeAtAQuarterHalfOneAndOneAndAHalfSeconds) {
    struct {
        float seconds;
        Latency level;
    } cases[] = {{0, Latency::Excellent}, {0.249f, Latency::Excellent}, {0.25f, Latency::Good},
                 {0.499f, Latency::Good}, {0.5f, Latency::Okish},       {0.999f, Latency::Okish},
                 {1, Latency::Low},       {1.499f, Latency::Low},       {1.5f, Latency::Bad},
                 {30, Latency::Bad}};
    for (auto [seconds, level] : cases) EXPECT_EQ(ConnectionStatus::LevelOf(seconds), level) << seconds;
}

class ConnectionSign : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        // Nothing listens there: the start-up request fails at once, on loopback.
        core::Settings settings = core::Settings::Current();
        settings.Set("endpoint", "http://127.0.0.1:1/ludo/gate");
        core::Settings::SetCurrent(std::move(settings));
        status = &ui::layout::ConnectionStatusSign(screen.Box("Signal", {0, 0}, {120, 120}), Theme());
    }

    // The parts shown this frame: the button, then each level, then the disconnected sign.
    [[nodiscard]] std::string Shown() const {
        std::string shown = status->button->node().activeSelf() ? "button" : "-";
        const engine::Node* levels[] = {status->latencyExcellent.get(), status->latencyGood.get(),
                                        status->latencyOkish.get(), status->latencyLow.get(), status->latencyBad.get()};
        const char* names[] = {" excellent", " good", " okish", " low", " bad"};
        for (int level = 0; level < ConnectionStatus::LATENCY_LEVELS; ++level)
            if (levels[level]->activeSelf()) shown += names[level];
        if (status->latencyDisconnected->activeSelf()) shown += " disconnected";
        return shown;
    }

    TempFolder temp;
    ConnectionStatus* status = nullptr;
};

TEST_F(ConnectionSign, EachLatencyLightsItsOwnBars) {
    struct {
        float seconds;
        const char* shown;
    } cases[] = {{0.1f, "button excellent"},
                 {0.25f, "button good"},
                 {0.7f, "button okish"},
                 {1.2f, "button low"},
                 {1.5f, "button bad"}};
    for (auto [seconds, shown] : cases) {
        status->Show({true, true, seconds});
        EXPECT_EQ(Shown(), shown) << seconds;
    }
    status->Show({});
    EXPECT_EQ(Shown(), "-");
}

TEST_F(ConnectionSign, NothingShowsWithoutAClientOrInAnOfflineGameAndADisconnectedClientBlinks) {
    net::AppConnection& app =
        screen.loop.scenes().ActiveScene().CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
    screen.Steps(1);
    EXPECT_EQ(Shown(), "-") << "no client before the start-up reply";

    app.tcp_client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Stepped);
    std::string blink;
    for (int frame = 0; frame < 40; ++frame) {
        screen.Steps(1);
        EXPECT_EQ(status->button->node().activeSelf(), true);
        blink += status->latencyDisconnected->activeSelf() ? '#' : '.';
    }
    EXPECT_EQ(blink, "##########..........##########..........");

    // A keep-alive sent by the timer thread: the flag is taken and the pulse starts over.
    screen.Steps(60);
    ASSERT_GE(status->pulse->NormalisedTime(), 1) << "the first pulse has played out";
    app.tcp_client->PingSent = true;
    screen.Steps(1);
    EXPECT_FALSE(app.tcp_client->PingSent);
    EXPECT_LT(status->pulse->NormalisedTime(), 0.5f);

    LudoBot::Ludo::LudoLogicConfiguration conf;
    conf.PlayerSlots = {LudoBot::Ludo::PlayerType::CONNECTED, LudoBot::Ludo::PlayerType::ARMY_BOT,
                        LudoBot::Ludo::PlayerType::EMPTY, LudoBot::Ludo::PlayerType::EMPTY};
    app.tcp_client->PlugVirtualHost(conf);
    screen.Steps(1);
    EXPECT_EQ(Shown(), "-") << "an offline game";
    app.tcp_client->UnplugVirtualHost();

    // Without a login token the reset can only ask for one again; the client stays.
    const std::uint32_t sent = app.httpManager->GetStartupRequest()->sendCounter;
    const auto client = app.tcp_client;
    status->ResetConnectionClick();
    EXPECT_EQ(app.httpManager->GetStartupRequest()->sendCounter, sent + 1);
    EXPECT_EQ(app.tcp_client, client);
}

}  // namespace
