// The TCP client against a scripted server on loopback: identification, pings, the silence drop,
// reconnection, the connection order, a server switch, coin claims and the player's values read on the main
// thread while they arrive. The client runs its real threads; the test steps a manual clock, so every wait
// the client makes by the clock is under the test's control.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/data/data_loader.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/host/room_packages.h"
#include "net/support/frames.h"
#include "net/support/net_settings.h"
#include "net/support/scripted_peer.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"

namespace {

using namespace std::chrono_literals;
using net::KelmTCPClient;
using net::RequestFactory;
using test_support::ScriptedPeer;

// The login token given to each client. The tests compare it with what the peer received, so a
// reconnect that lost or changed it would show.
constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";

// Keeps every package delivered for the chosen codes, in order of delivery. The list has no lock,
// so a test reads it on its own thread after processCallback.
class RecordingListener final : public net::SocketListenerTable {
public:
    explicit RecordingListener(std::initializer_list<std::uint8_t> codes) {
        // Each handler captures this, so the listener must stay where it was built for as long as
        // a client can call it.
        for (std::uint8_t code : codes) setFunc(code, [this](const net::PackagePtr& p) { records.push_back(p); });
    }
    [[nodiscard]] std::string getDesc() const override { return "RecordingListener"; }
    std::vector<net::PackagePtr> records;
};

// Each test makes its client as a local, so the client and its threads are gone before the manual
// clock below is taken away.
class ClientConnection : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::UseNetTestSettings();
        engine::Log::SilenceSink();
        // Pending claims belong to the class and not to one client. Claims left by an earlier test
        // would be sent after this test's identification and upset its package counts.
        KelmTCPClient::ClearPendingPurchasesForTests();
    }
    void TearDown() override { KelmTCPClient::ClearPendingPurchasesForTests(); }

    // Steps the clock by `step` until `condition` holds (at most `steps` times, with a little real time
    // between steps for the client's threads).
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds step = 100ms, int steps = 300) {
        // Each round waits up to 20 ms of real time before it moves the clock, so a condition that
        // already holds costs no clock time. The defaults allow 300 steps of 100 ms, which is 30 s
        // on the clock.
        for (int i = 0; i < steps; ++i) {
            if (ScriptedPeer::WaitFor(condition, 20ms)) return true;
            clock.Advance(step);
        }
        // The last advance has no wait after it, so the condition gets one more look.
        return condition();
    }

    // The package types of one connection only; connections are numbered from 1, so a reconnect's
    // packages do not mix with the first link's.
    static std::vector<std::uint8_t> Types(const std::vector<ScriptedPeer::Package>& packages, int connection) {
        std::vector<std::uint8_t> types;
        for (const auto& p : packages)
            if (p.connection == connection) types.push_back(p.type);
        return types;
    }

    // Must be declared before the scope that installs it: members are destroyed in reverse, so the
    // scope ends while the clock still exists.
    engine::ManualClock clock;
    engine::ScopedClock scoped{clock};
};

TEST_F(ClientConnection, IdentifiesPingsDropsASilentLinkAndReconnects) {
    ScriptedPeer peer;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    int connectedEvents = 0;
    int lostEvents = 0;
    auto c1 = client.callback.onConnected.Connect([&] { ++connectedEvents; });
    auto c2 = client.callback.onDisconnected.Connect([&] { ++lostEvents; });

    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    // Identification needs no clock time, so a real-time wait is enough. The flag is polled
    // because the client's own threads set it.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.identified.load(); }));

    // The token first, then the answer to the challenge; then a ping.
    const auto identifies = peer.received(RequestFactory::IDENTIFY);
    // Both steps use the same package code: one leading byte, then text, which is why the text is
    // read from offset 1.
    ASSERT_EQ(identifies.size(), 2U);
    EXPECT_EQ(identifies[0].payload[0], RequestFactory::DIALOG_SERVER_VERSION);
    EXPECT_EQ(identifies[0].text(1), kToken);
    EXPECT_EQ(identifies[1].text(1), net::IdentificationAnswer(peer.challenge, kToken));
    EXPECT_EQ(peer.wrongAnswers(), 0);
    // Waited for separately, since the client can count as identified before its ping has reached
    // the peer.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return peer.received(RequestFactory::PING).size() == 1; }));
    EXPECT_EQ(peer.received(RequestFactory::PING)[0].text(), "hi");

    // Events raised by the client's threads are held until this call, which runs the handlers on
    // the test's thread; the counters can therefore be plain ints.
    client.processCallback();
    EXPECT_EQ(connectedEvents, 1);

    // Nothing written for five seconds: a ping.
    clock.Advance(5s);
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return peer.received(RequestFactory::PING).size() == 2; }));
    EXPECT_TRUE(client.isClientAvailable());

    // Ten seconds with nothing received: the link is dropped and the lost-connection event raised.
    clock.Advance(10s);
    // This peer echoes nothing, so by now the clock stands 15 s past identification with no
    // package received, beyond the ten allowed.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return !client.isClientAvailable(); }));
    client.processCallback();
    EXPECT_EQ(lostEvents, 1);

    // One second later the reader thread connects again, with the same token.
    ASSERT_TRUE(StepUntil([&] { return peer.connections() == 2 && client.identified.load(); }));
    EXPECT_EQ(peer.lastToken(), kToken);
    client.processCallback();
    EXPECT_EQ(connectedEvents, 2);
}

TEST_F(ClientConnection, ASilentPeerIsNeverDroppedWhileItKeepsTalking) {
    ScriptedPeer peer;
    // The echo is what keeps the link up; without it the client would hear nothing and drop the
    // link after ten seconds.
    peer.onPackage = [](ScriptedPeer& self, const ScriptedPeer::Package& p) {
        if (p.type == RequestFactory::PING) self.send(net::PackageFormatter::make(RequestFactory::PING, "hi"));
    };
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.identified.load(); }));
    // Pings every five seconds, each echoed: thirty seconds later the link still stands.
    for (int i = 1; i <= 6; ++i) {
        clock.Advance(5s);
        // One ping follows identification and one more each advance, so round 6 expects 7. Waiting
        // here keeps the clock from running several intervals ahead of the exchange.
        ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return peer.received(RequestFactory::PING).size() >= 1U + i; }));
    }
    EXPECT_TRUE(client.isClientAvailable());
    // Still one connection, which rules out a drop followed by a quick reconnect.
    EXPECT_EQ(peer.connections(), 1);
}

TEST_F(ClientConnection, TriesIPv6ThenIPv4ThenTheFallbackPortOncePerSecond) {
    // A port nobody listens on.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    int freePort = 0;
    {
        // The peer lives only inside this block: it gets a port from the system and stops
        // listening at the brace, so later attempts on that port fail.
        ScriptedPeer closed;
        freePort = closed.port();
    }
    ::close(probe);

    std::vector<std::string> attempts;
    std::mutex lock;
    // The client logs from its own thread, so the list is guarded. Only the text from
    // "connecting... " onward is kept, copied because the line is a view.
    auto logged = engine::Log::Listeners().Connect([&](const engine::LogLine& line) {
        if (line.text.find("connecting... ") == std::string_view::npos) return;
        std::lock_guard guard(lock);
        attempts.emplace_back(line.text.substr(line.text.find("connecting... ")));
    });
    auto count = [&] {
        std::lock_guard guard(lock);
        return attempts.size();
    };

    // Declared after the list, the lock and the log connection, so the client stops before
    // anything its log lines touch is destroyed.
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    const bool v6 = client.ipv6ForTests();
    // Without a target nothing is attempted.
    for (int i = 0; i < 5; ++i) clock.Advance(1s);
    // An attempt that must not happen cannot be waited for, so the threads get a little real time
    // to make one.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(count(), 0U);

    client.connect("127.0.0.1", freePort, std::string(kToken));
    ASSERT_TRUE(StepUntil([&] { return count() >= 5; }, 250ms, 200));
    const std::string p = std::to_string(freePort);
    std::vector<std::string> expected;
    // With IPv6 the cycle has three steps, so attempt 4 starts it again; without it there are two,
    // so attempt 3 does. Five attempts show the wrap in both cases.
    if (v6) {
        expected = {"127.0.0.1:" + p + ", ipv6:True", "127.0.0.1:" + p + ", ipv6:False", "127.0.0.1:1080, ipv6:False",
                    "127.0.0.1:" + p + ", ipv6:True", "127.0.0.1:" + p + ", ipv6:False"};
    } else {
        expected = {"127.0.0.1:" + p + ", ipv6:False", "127.0.0.1:1080, ipv6:False", "127.0.0.1:" + p + ", ipv6:False",
                    "127.0.0.1:1080, ipv6:False", "127.0.0.1:" + p + ", ipv6:False"};
    }
    // The client is still running and may add attempts, so the lock is held while the list is
    // read. count() takes the same lock and must not be called from here on.
    std::lock_guard guard(lock);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(attempts[i], "connecting... " + expected[i]) << i;
}

TEST_F(ClientConnection, AServerSwitchMovesTheClientWithoutALostConnection) {
    ScriptedPeer first;
    ScriptedPeer second;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    int connectedEvents = 0;
    int lostEvents = 0;
    auto c1 = client.callback.onConnected.Connect([&] { ++connectedEvents; });
    auto c2 = client.callback.onDisconnected.Connect([&] { ++lostEvents; });
    client.connect("127.0.0.1", first.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.identified.load(); }));
    client.processCallback();

    // Naming the current endpoint changes nothing.
    const auto switchTo = [](int value) {
        // The port goes high byte first, then the address as text: 8080 is sent as 31, 144.
        return test_support::DynamicPackage(
            RequestFactory::SWITCH_SERVER_ENDPOINT,
            {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)}, "127.0.0.1");
    };
    first.send(switchTo(first.port()));
    first.send(net::PackageFormatter::make(RequestFactory::PING, "hi"));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.lastPackageReceived.load() > clock.Now() - 1s; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(client.isClientAvailable());

    first.send(switchTo(second.port()));
    // The second peer's count proves the move; the identified flag alone could still be the first
    // link's.
    ASSERT_TRUE(StepUntil([&] { return second.connections() == 1 && client.identified.load(); }));
    EXPECT_EQ(second.lastToken(), kToken);
    EXPECT_EQ(client.portForTests(), second.port());
    client.processCallback();
    EXPECT_EQ(connectedEvents, 2);
    // The link to the first server has ended, yet the main thread was told only of a new
    // connection.
    EXPECT_EQ(lostEvents, 0);

    // Later attempts keep the new server.
    second.closeConnection();
    ASSERT_TRUE(StepUntil([&] { return second.connections() == 2 && client.identified.load(); }));
    // Even after a real loss the client did not go back to the server it was first given.
    EXPECT_EQ(first.connections(), 1);
}

TEST_F(ClientConnection, CoinClaimsAreSentAfterEveryIdentificationUntilAnswered) {
    using net::PackageFormatter;
    // Queued before any client exists, which works because the list is shared by the class.
    KelmTCPClient::AddPendingPurchasePack(
        PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, std::uint8_t{1}, std::uint32_t{50}, "claim-a"));
    KelmTCPClient::AddPendingPurchasePack(
        PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, std::uint8_t{1}, std::uint32_t{70}, "claim-b"));

    ScriptedPeer peer;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    RecordingListener listener{RequestFactory::PROCESS_PURCHASE};
    client.addListener(&listener);
    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return peer.received(RequestFactory::PROCESS_PURCHASE).size() == 2; }));
    // A ping, then the claims oldest first.
    EXPECT_THAT(Types(peer.received(), 1),
                ::testing::ElementsAre(RequestFactory::IDENTIFY, RequestFactory::IDENTIFY, RequestFactory::PING,
                                       RequestFactory::PROCESS_PURCHASE, RequestFactory::PROCESS_PURCHASE));
    // The text starts after one byte and a four-byte number, hence offset 5.
    EXPECT_EQ(peer.received(RequestFactory::PROCESS_PURCHASE)[0].text(5), "claim-a");

    // Unanswered, they go again after the next identification.
    peer.closeConnection();
    // The peer's record runs across connections: two claims from the first link and two from the
    // second.
    ASSERT_TRUE(StepUntil([&] { return peer.received(RequestFactory::PROCESS_PURCHASE).size() == 4; }));
    EXPECT_EQ(KelmTCPClient::PendingPurchaseCount(), 2U);

    // Each result removes the oldest and asks for a fresh token.
    peer.send(PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, std::uint8_t{0}));
    peer.send(PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, std::uint8_t{0}));
    // The token requests show that the client has handled both replies, so the count below is
    // final.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return peer.received(RequestFactory::GET_PURCHASES_TOKEN).size() == 2; }));
    EXPECT_EQ(KelmTCPClient::PendingPurchaseCount(), 0U);
    client.processCallback();
    EXPECT_EQ(listener.records.size(), 2U);
    // The listener is declared after the client and destroyed before it, so it is taken off first.
    client.removeListener(&listener);
}

TEST_F(ClientConnection, AnIdentificationAndALossInOneFrameRaiseBothEventsInOrder) {
    ScriptedPeer peer;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    std::vector<std::string> events;
    auto c1 = client.callback.onConnected.Connect([&] { events.emplace_back("connected"); });
    auto c2 = client.callback.onDisconnected.Connect([&] { events.emplace_back("lost"); });
    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.identified.load(); }));
    peer.closeConnection();
    // No processCallback runs between the identification and the loss, so both events are pending
    // at once. Delivered the other way round, they would leave a handler believing the link is up.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return !client.isClientAvailable(); }));
    client.processCallback();
    EXPECT_THAT(events, ::testing::ElementsAre("connected", "lost"));
}

TEST_F(ClientConnection, PackagesOfferedBeforeIdentificationAreDroppedNotHeld) {
    ScriptedPeer peer;
    peer.identify = false;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.connected.load(); }));
    // A false return tells the caller that the package was not taken; nothing will send it later.
    EXPECT_FALSE(client.addToWriteBuffer(net::PackageFormatter::make(RequestFactory::ROLL_THE_DIE), true));
    peer.identify = true;
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(peer.received(RequestFactory::ROLL_THE_DIE).empty());
}

TEST_F(ClientConnection, TheMainThreadReadsThePlayersValuesWhileTheyArrive) {
    // Every frame the menus and the HUD read the player's values while the reader thread takes in more of
    // them; a listener told of a value finds it already in place, and no later one.
    ScriptedPeer peer;
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    core::OnlinePlayerData& online = core::DataLoader::player().online;
    // The player's data is global, so values from other tests are cleared before the client
    // starts. The reference reads the live object, not a copy.
    online = {};
    int told = 0;
    int stale = 0;
    struct Profile final : net::SocketListenerTable {
        [[nodiscard]] std::string getDesc() const override { return "profile"; }
    } profile;
    profile.setFunc(RequestFactory::PLAYER_PROFILE_UINT, [&](const net::PackagePtr& p) {
        ++told;
        const std::uint32_t amount = std::static_pointer_cast<net::KelmPellicDTO>(p)->amount;
        // Equality catches both directions: if round 7's tag were stored while the listener is
        // being told of round 6's, 7 would differ from 6 and count as stale.
        if (std::dynamic_pointer_cast<net::KelmTagDTO>(p) && online.tag != amount) ++stale;
        if (std::dynamic_pointer_cast<net::KelmData1DTO>(p) && online.data1 != amount) ++stale;
        // The countdown is kept in the client as an atomic, not with the other values.
        if (std::dynamic_pointer_cast<net::KelmCollectRewardSecsLeftDTO>(p) &&
            client.secondsLeftTillCollectReward.load() != amount) {
            ++stale;
        }
    });
    client.addListener(&profile);
    client.connect("127.0.0.1", peer.port(), std::string(kToken));
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return client.identified.load(); }));

    constexpr std::uint32_t rounds = 60;
    const auto value = [](std::uint8_t key, std::uint32_t v) {
        return net::room_packages::ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, key, v);
    };
    for (std::uint32_t i = 1; i <= rounds; ++i) {
        for (const std::uint8_t key :
             {RequestFactory::PLAYER_PROFILE_TAG, RequestFactory::PLAYER_PROFILE_DATA_1,
              RequestFactory::PLAYER_PROFILE_GAMES_WON, RequestFactory::PLAYER_PROFILE_ACHIEVEMENTS_GRANTED,
              RequestFactory::PLAYER_PROFILE_SECONDS_LEFT_TO_COLLECT_REWARD}) {
            peer.send(value(key, i));
        }
        // May deliver none, some or all of what was just sent, so the checks below must hold at
        // any point within a round.
        client.processCallback();
        EXPECT_LE(online.tag, i);
        // Made in the order they arrived.
        EXPECT_GE(online.data1, online.games_won);
        EXPECT_GE(online.games_won, online.achievements_granted);
    }
    // The last round's countdown is the last record of all.
    ASSERT_TRUE(ScriptedPeer::WaitFor([&] {
        client.processCallback();
        // Five values go out each round but the listener is told of four, so 60 rounds give 240
        // calls out of 300 packages. The callbacks run inside the wait because nothing else
        // delivers them.
        return told == static_cast<int>(4 * rounds);
    }));
    EXPECT_EQ(online.tag, rounds);
    EXPECT_EQ(online.data1, rounds);
    EXPECT_EQ(online.games_won, rounds);
    EXPECT_EQ(online.achievements_granted, rounds);
    EXPECT_EQ(client.secondsLeftTillCollectReward.load(), rounds);
    EXPECT_EQ(stale, 0);
    client.removeListener(&profile);
}

}  // namespace
