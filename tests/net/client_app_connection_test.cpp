// The connection owner from start to play: the start-up post and its verified reply give the login token, a
// TCP client connects with it, answers the challenge and sends the extra profile data; a lost link shows the
// dialog whose button connects again; a pause closes an online link and keeps an offline game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "http_fixture.h"
#include "net/client/app_connection.h"
#include "net/support/scripted_peer.h"

namespace {

using net::AppConnection;
using net::RequestFactory;
using test_support::ScriptedPeer;

class ConnectionOwner : public http_test::HttpTest {
protected:
    void SetUp() override {
        HttpTest::SetUp();
        core::Settings settings = core::Settings::Current();
        settings.Set("stream_shift", "77");
        settings.Set("identify_prefix", "test-ident-");
        settings.Set("identify_separator", "#");
        core::Settings::SetCurrent(std::move(settings));
        net::KelmTCPClient::ClearPendingPurchasesForTests();
        ReplyText("server=127.0.0.1&port=" + std::to_string(peer.port()) + "&uid=u-1&now=1700000000&coins=500", true);
        core::DataLoader::device().push_token = "push-token-0123456789";
    }
    void TearDown() override {
        loop.reset();
        HttpTest::TearDown();
    }

    AppConnection& Start() {
        loop = std::make_unique<engine::Loop>();
        loop->scenes().Register("Test", [this](engine::Scene& scene) {
            app = &scene.CreateRoot("connection").AddComponent<AppConnection>();
        });
        loop->scenes().LoadScene("Test");
        app->clientThreads = net::KelmTCPClient::Threads::Always;
        return *app;
    }
    bool StepFramesUntil(const std::function<bool()>& done) {
        return ScriptedPeer::WaitFor([&] {
            loop->Step();
            return done();
        });
    }
    std::vector<std::pair<int, std::string>> ExtraData(int connection) const {
        std::vector<std::pair<int, std::string>> extra;
        for (const auto& p : peer.received(RequestFactory::PLAYER_EXTRA_PROFILE_DATA))
            if (p.connection == connection) extra.emplace_back(p.payload[0], p.text(1));
        return extra;
    }

    ScriptedPeer peer;
    std::unique_ptr<engine::Loop> loop;
    AppConnection* app = nullptr;
};

TEST_F(ConnectionOwner, TheVerifiedStartUpReplyLeadsToAnIdentifiedLinkAndTheExtraProfileData) {
    AppConnection& connection = Start();
    ASSERT_EQ(AppConnection::instance(), &connection);
    ASSERT_TRUE(StepFramesUntil([&] { return ExtraData(1).size() == 7; }));

    const std::string token =
        core::Hashing::GetMD5Hash(std::string("1700000000") + std::string(http_test::KEY) + "u-1");
    EXPECT_EQ(connection.httpManager->startupToken, token);
    EXPECT_EQ(peer.lastToken(), token);
    EXPECT_EQ(peer.wrongAnswers(), 0);
    EXPECT_TRUE(AppConnection::isConnected());
    EXPECT_EQ(core::DataLoader::player().coins, 500);

    const auto extra = ExtraData(1);
    std::vector<int> keys;
    for (const auto& [key, text] : extra) keys.push_back(key);
    EXPECT_THAT(keys, ::testing::ElementsAre(5, 6, 7, 8, 9, 1, 10));
    EXPECT_EQ(extra[0].second, "push-token-0123456789");
    EXPECT_EQ(extra[2].second, "android");
    EXPECT_EQ(extra[3].second, "v1.75");
    EXPECT_EQ(extra[6].second, "1");
    // Neither the login token nor the push token ever reaches the log.
    for (const auto& line : Log()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("push-token-0123456789"), std::string::npos) << line.text;
    }

    // A lost link: the dialog, whose button makes a new client that connects with the same token.
    peer.closeConnection();
    ASSERT_TRUE(StepFramesUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.shown[0].title, "dialog_connection_lost_title");
    EXPECT_FALSE(connection.tcp_client);
    dialogs.shown[0].onButton();
    ASSERT_TRUE(StepFramesUntil([&] { return peer.connections() == 2 && AppConnection::isConnected(); }));
    EXPECT_EQ(peer.lastToken(), token);

    // A pause closes the online link; resuming connects again.
    loop->NotifyPause(true);
    EXPECT_FALSE(connection.tcp_client);
    loop->NotifyPause(false);
    ASSERT_TRUE(StepFramesUntil([&] { return peer.connections() == 3 && AppConnection::isConnected(); }));
}

TEST_F(ConnectionOwner, APauseKeepsAnOfflineGameAndAFailedCheckMakesNoClient) {
    ReplyText("server=127.0.0.1&port=" + std::to_string(peer.port()) + "&uid=u-1&now=1&pass=forged", false);
    AppConnection& connection = Start();
    ASSERT_TRUE(StepFramesUntil([&] { return !connection.httpManager->GetStartupRequest()->IsLoading(); }));
    EXPECT_TRUE(connection.httpManager->startupToken.empty());
    EXPECT_FALSE(connection.tcp_client);
    EXPECT_TRUE(Logged("validationError."));
    // Back in front without a login token, nothing is made to connect with and nothing goes wrong.
    loop->NotifyPause(true);
    loop->NotifyPause(false);
    loop->NotifyFocus(true);
    EXPECT_FALSE(connection.tcp_client);
    EXPECT_FALSE(Logged("startupToken is not set"));

    // Offline play needs no token: the menu makes an idle client and plugs the host.
    connection.initializeTcpSocket(false);
    LudoBot::Ludo::LudoLogicConfiguration conf;
    conf.PlayerSlots = {LudoBot::Ludo::PlayerType::CONNECTED, LudoBot::Ludo::PlayerType::ARMY_BOT,
                        LudoBot::Ludo::PlayerType::EMPTY, LudoBot::Ludo::PlayerType::EMPTY};
    connection.tcp_client->PlugVirtualHost(conf);
    const auto client = connection.tcp_client;
    loop->NotifyPause(true);
    EXPECT_EQ(connection.tcp_client, client);
    EXPECT_TRUE(AppConnection::isConnected());
    EXPECT_EQ(peer.connections(), 0);
}

}  // namespace
