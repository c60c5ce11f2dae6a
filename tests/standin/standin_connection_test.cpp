// The stand-in's doors: the start-up post and its signed reply, the identification of a game connection, and
// the isolation of one connection's bad bytes from the others.

#include <gmock/gmock.h>

#include "core/utils/hashing.h"
#include "standin_fixture.h"

namespace {

using namespace std::chrono_literals;
using net::PackageFormatter;
using net::RequestFactory;
using standin_test::Player;
using standin_test::RawPeer;
using StandinConnection = standin_test::StandinTest;

TEST_F(StandinConnection, AStartupPostIsAnsweredWithAReplyTheClientVerifies) {
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    core::DataLoader::player().offline_counter = 7;
    Player player;
    Startup("device-one", player);

    // The client found the reply genuine: a token, the TCP server's address, its coins and no offline games
    // counted any more.
    EXPECT_FALSE(player.token.empty());
    EXPECT_EQ(owner.tcpRequests, std::vector<bool>{true});
    EXPECT_EQ(core::User::Data::Server, "127.0.0.1");
    EXPECT_EQ(core::User::Data::Port, server->TcpPort());
    EXPECT_EQ(core::DataLoader::player().offline_counter, 0);
    EXPECT_EQ(core::DataLoader::player().coins, standin::rules::STARTING_COINS);
    EXPECT_EQ(core::GameConfiguration::ReadBuyinMultiplier(), standin::rules::BUYIN_MULTIPLIER);
    // The account is a file of the data folder, with the token the client will identify with.
    const auto account = server->Accounts().Find(player.uid);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->token, player.token);
    EXPECT_TRUE(std::filesystem::exists(accounts / standin::AccountStore::FileName(player.uid)));

    // The same device again: the same account, a new token.
    Player again;
    clock.Advance(2s);  // the token is made from the server's time
    Startup("device-one", again);
    EXPECT_EQ(again.uid, player.uid);
    EXPECT_NE(again.token, player.token);
}

TEST_F(StandinConnection, AFormChangedAfterSigningIsRefusedAndMakesNoAccount) {
    // The form as the client signs it.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"version", "1.75"}, {"did", "device-two"}, {"_ts", "1"}};
    const std::string pass = standin::StartupGate::Signature(fields);
    auto body = [&](const std::string& did, const std::string& signature) {
        return fmt::format("version=1.75&did={0}&_ts=1&pass={1}", did, signature);
    };
    standin::StartupGate gate(server->Accounts(), [] { return 1; });

    struct Case {
        const char* name;
        std::string body;
    };
    const Case refused[] = {
        {"a changed value", body("device-three", pass)},
        {"no signature", "version=1.75&did=device-two&_ts=1"},
        {"a signature of another suffix", body("device-two", core::Hashing::GetMD5Hash("1.75device-two1other"))},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const standin::WebAnswer answer = gate.Answer("startup", c.body);
        EXPECT_EQ(answer.status, 403);
        EXPECT_THAT(answer.body, ::testing::HasSubstr("e=bad signature"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(accounts.path()), {}), 0);

    // The untouched form is answered, and its reply proves it knows the key.
    const standin::WebAnswer answer = gate.Answer("startup", body("device-two", pass));
    EXPECT_EQ(answer.status, 200);
    EXPECT_THAT(answer.body, ::testing::HasSubstr("&pass=" + core::Hashing::GetMD5Hash(pass + "testreplykey")));
}

TEST_F(StandinConnection, AClientIdentifiesWithItsTokenAndPingsAreEchoed) {
    Player player;
    Online("device-one", player);
    EXPECT_TRUE(Until([&] { return player.recorder.Has(RequestFactory::PLAYER_PROFILE_DOUBLE); }));
    const auto coins = player.recorder.Last<net::KelmCoinsDTO>(RequestFactory::PLAYER_PROFILE_DOUBLE);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->amount, standin::rules::STARTING_COINS);

    RawPeer raw(server->TcpPort());
    ASSERT_TRUE(raw.Identify(player.token));  // a second connection of the same account takes over
    raw.Send(PackageFormatter::make(RequestFactory::PING, std::string_view("echo me")));
    ASSERT_TRUE(raw.ReadUntil([&] { return raw.Got(RequestFactory::PING); }));
    EXPECT_EQ(raw.First(RequestFactory::PING)->text, "echo me");
    // The first connection was told, and left.
    ASSERT_TRUE(Until([&] { return player.recorder.Has(RequestFactory::NOTIFY_ERROR); }));
    EXPECT_EQ(player.recorder.Last<net::KelmErrorDTO>(RequestFactory::NOTIFY_ERROR)->code, 3);
}

TEST_F(StandinConnection, AWrongTokenAWrongAnswerOrAnEarlyRequestEndsTheConnection) {
    Player player;
    Startup("device-one", player);
    using F = RequestFactory;
    struct Case {
        const char* name;
        std::function<void(RawPeer&)> act;
        std::uint8_t error;
    };
    const Case cases[] = {
        {"a wrong token",
         [](RawPeer& raw) {
             raw.Send(PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION, std::string_view("not-a-token")));
         },
         8},
        {"a wrong answer",
         [&](RawPeer& raw) {
             raw.Send(PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION, std::string_view(player.token)));
             ASSERT_TRUE(raw.ReadUntil([&] { return raw.Got(F::IDENTIFY); }));
             raw.Send(PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION,
                                             std::string_view(net::IdentificationAnswer("12345", player.token))));
         },
         8},
        {"a request before identification",
         [](RawPeer& raw) {
             raw.Send(PackageFormatter::make(F::ROOM_AVAILABILITY, std::uint8_t{2}, std::uint16_t{1}));
         },
         7},
        {"an older version",
         [&](RawPeer& raw) {
             raw.Send(PackageFormatter::make(F::IDENTIFY, std::uint8_t{19}, std::string_view(player.token)));
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawPeer raw(server->TcpPort());
        c.act(raw);
        raw.ReadUntil([] { return false; }, 3s);  // until the server closes
        EXPECT_TRUE(raw.closed);
        ASSERT_TRUE(raw.Got(F::NOTIFY_ERROR));
        EXPECT_EQ(raw.First(F::NOTIFY_ERROR)->byte, c.error);
        EXPECT_FALSE(raw.Got(F::IDENTIFIED));
    }

    // The client itself, with a token the server never gave, shows the error and stays offline.
    Player stranger;
    stranger.token = "0123456789abcdef0123456789abcdef";
    stranger.Connect(server->TcpPort());
    players.push_back(&stranger);
    ASSERT_TRUE(Until([&] { return stranger.recorder.Has(F::NOTIFY_ERROR); }));
    EXPECT_FALSE(stranger.client->identified.load());
    EXPECT_FALSE(stranger.client->isClientAvailable());
}

TEST_F(StandinConnection, BadBytesFromOneClientNeverDisturbAnother) {
    Player steady;
    Online("device-one", steady);
    Player other;
    Startup("device-two", other);
    RawPeer noisy(server->TcpPort());
    ASSERT_TRUE(noisy.Identify(other.token));

    // Bytes between packages are skipped: the connection goes on.
    noisy.SendRaw({0x00, 0x13, 0x37, 0xFF, 0xFD});
    noisy.Send(PackageFormatter::make(RequestFactory::PING, std::string_view("still here")));
    ASSERT_TRUE(noisy.ReadUntil([&] { return noisy.Got(RequestFactory::PING); }));

    // A damaged package ends this connection only.
    net::Bytes damaged = PackageFormatter::make(RequestFactory::PING, std::string_view("broken"));
    damaged.back() ^= 0x5A;
    noisy.Send(damaged);
    noisy.ReadUntil([] { return false; }, 3s);
    EXPECT_TRUE(noisy.closed);
    ASSERT_TRUE(noisy.Got(RequestFactory::NOTIFY_ERROR));
    EXPECT_EQ(noisy.First(RequestFactory::NOTIFY_ERROR)->byte, 6);

    steady.client->addToWriteBuffer(
        PackageFormatter::make(RequestFactory::ROOM_AVAILABILITY, std::uint8_t{2}, std::uint16_t{10}), true);
    ASSERT_TRUE(Until([&] { return steady.recorder.Has(RequestFactory::ROOM_AVAILABILITY); }));
    EXPECT_TRUE(steady.client->identified.load());
    const auto availability = steady.recorder.Last<net::KelmGamesAvailabilityDTO>(RequestFactory::ROOM_AVAILABILITY);
    EXPECT_EQ(availability->buyin, 10);
    EXPECT_EQ(availability->total, 0);
}

}  // namespace
