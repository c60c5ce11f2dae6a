// The client's handling of received packages and the per-frame pump, without a socket: packages are fed to
// the client as the reader thread would, and the main thread's pump hands the records out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/host/room_packages.h"
#include "net/support/frames.h"
#include "net/support/net_settings.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "rules/game_state.h"

namespace {

using net::KelmTCPClient;
using net::PackageFormatter;
using net::RequestFactory;
using test_support::DynamicPackage;
using test_support::Shifted;

// Keeps the records it is handed, in order of delivery, so a test can check what the pump gave out
// and to whom. Only the codes passed to the constructor get a handler; with an empty list the
// listener counts as present but handles nothing.
class Listener final : public net::SocketListenerTable {
public:
    Listener(std::string name, std::initializer_list<std::uint8_t> codes) : _name(std::move(name)) {
        // The handler captures this, so the listener has to stay at one address while it is
        // registered. Storing the shared pointer keeps the record alive after the pump has let go
        // of it.
        for (std::uint8_t code : codes) setFunc(code, [this](const net::PackagePtr& p) { records.push_back(p); });
    }
    [[nodiscard]] std::string getDesc() const override { return _name; }
    std::vector<net::PackagePtr> records;

private:
    std::string _name;
};

class ClientHandlers : public ::testing::Test {
protected:
    // GoogleTest runs this after the fixture's members are built, so the client already exists
    // when the test settings are put in place.
    void SetUp() override {
        test_support::UseNetTestSettings();
        engine::Log::SilenceSink();
    }
    // All packages of one call reach the client in a single ProcessReceivedBytes call. Nothing is
    // pumped here, so a test can look at the client between arrival and delivery.
    void Feed(std::initializer_list<net::Bytes> packages) { client.ProcessReceivedBytes(Shifted(packages)); }

    // Returns the lines logged while the action runs, with their tags stripped so that tests can
    // match plain text. The callback refers to the vector, which is declared before the connection
    // and so outlives it.
    std::vector<std::string> CaptureLogDuring(const std::function<void()>& action) {
        std::vector<std::string> lines;
        auto connection = engine::Log::Listeners().Connect(
            [&](const engine::LogLine& line) { lines.emplace_back(engine::Log::StripTags(line.text)); });
        action();
        return lines;
    }

    static net::Bytes Chat(std::uint8_t seat, std::string_view text) {
        return PackageFormatter::make(RequestFactory::SEND_TEXT, seat, text);
    }
    // A profile value: the key, then the value.
    static net::Bytes ProfileUint(std::uint8_t key, std::uint32_t value) {
        return net::room_packages::ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, key, value);
    }

    // Stepped leaves the pump to the test: records move only when processCallback or disconnect is
    // called, which makes the checks between two frames repeatable.
    KelmTCPClient client{KelmTCPClient::Threads::Stepped};
};

TEST_F(ClientHandlers, TheChatRingKeepsTheLastTenMessagesAndClearsOnEnteringARoom) {
    EXPECT_TRUE(client.areChatMessagesEmpty());
    for (int i = 1; i <= 11; ++i) Feed({Chat(static_cast<std::uint8_t>(i % 4), "m" + std::to_string(i))});
    const auto ring = client.chatMessages();
    // Eleven messages went into ten places, so m1 was pushed out: index 0 holds the oldest one
    // left and index 9 the newest.
    EXPECT_EQ(ring[0].message, "m2");
    EXPECT_EQ(ring[9].message, "m11");
    // No pump has run yet, so chat takes effect as the package arrives, unlike the profile values
    // tested below.
    EXPECT_TRUE(client.new_text_message_arrived.load());

    core::DataLoader::player().SlotIndex = 3;
    EXPECT_TRUE(client.lastChatMessageWasLocalPlayer());  // 11 % 4 == 3
    // The seat is compared when the question is asked: the same last message, from seat 3, stops
    // being the local player's once SlotIndex changes.
    core::DataLoader::player().SlotIndex = 0;
    EXPECT_FALSE(client.lastChatMessageWasLocalPlayer());

    LudoBot::Ludo::GameState state;
    // The body is put together in wire order: a fixed head of 18 bytes, the packed game state,
    // then four closing bytes. The parser reads by position, so a piece of another length would
    // shift all that follows.
    net::Bytes room = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    const auto packed = state.ToArray();
    room.insert(room.end(), packed.begin(), packed.end());
    room.insert(room.end(), {0, 0, 0, 0});
    Feed({PackageFormatter::make(RequestFactory::ENTER_ROOM_GRANTED, std::span<const std::uint8_t>(room), true)});
    EXPECT_TRUE(client.areChatMessagesEmpty());
    // SlotIndex is still 0 here, so an empty entry whose seat reads as 0 must not pass for a
    // message of the local player.
    EXPECT_FALSE(client.lastChatMessageWasLocalPlayer());
}

TEST_F(ClientHandlers, ProfileValuesMakeRecordsOnlyForTheirKeys) {
    // Listens to all four profile package types, so a record made for a key that should have none
    // would show up in the list of names.
    Listener listener("profile", {RequestFactory::PLAYER_PROFILE_UINT, RequestFactory::PLAYER_PROFILE_BYTE,
                                  RequestFactory::PLAYER_PROFILE_STR, RequestFactory::PLAYER_PROFILE_DOUBLE});
    client.addListener(&listener);
    // The player data is reached through a static accessor and outlives the fixture, so it is
    // reset to keep values from other tests out of the checks.
    core::DataLoader::player().online = {};
    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_GAMES_WON, 12)});
    // This key changes a value but makes no record, and so does the achievements key after it;
    // neither appears among the names below.
    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_SECONDS_LEFT_TO_ENABLE_CONVERT, 99)});
    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_ACHIEVEMENTS_GRANTED, 5)});
    Feed({ProfileUint(13, 1), ProfileUint(24, 1)});
    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_SHARE_CODE, 4242)});
    Feed({PackageFormatter::make(RequestFactory::PLAYER_PROFILE_BYTE, std::uint8_t{3}, std::uint8_t{1})});
    Feed({PackageFormatter::make(RequestFactory::PLAYER_PROFILE_BYTE, RequestFactory::PLAYER_PROFILE_WALLET,
                                 std::uint8_t{7})});
    Feed({PackageFormatter::make(RequestFactory::PLAYER_PROFILE_STR, RequestFactory::PLAYER_PROFILE_NICKNAME, "Ana")});
    Feed({PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE, RequestFactory::PLAYER_PROFILE_CURRENT_COINS,
                                 1000.0)});

    // The values the menus read change on the main thread, by the pump, not as the packages arrive.
    EXPECT_EQ(core::DataLoader::player().online.games_won, 0U);
    // The 99 has arrived but is not applied yet, so the earlier 3600 is still read until the pump
    // runs.
    EXPECT_EQ(client.secondsLeftTillEnableConvert.load(), 3600U);
    // The share code is stored on arrival, before any pump, and still makes a record for the
    // listeners.
    EXPECT_EQ(client.share_code.load(), 4242U);
    client.processCallback();
    EXPECT_EQ(core::DataLoader::player().online.games_won, 12U);
    EXPECT_EQ(core::DataLoader::player().online.achievements_granted, 5U);
    EXPECT_EQ(client.secondsLeftTillEnableConvert.load(), 99U);
    std::vector<std::string> names;
    for (const auto& record : listener.records) names.push_back(record->getName());
    // ElementsAre demands exactly these records in this order, which is the order of arrival
    // across the different package types.
    EXPECT_THAT(names, ::testing::ElementsAre("KelmGamesWonDTO", "KelmShareCodeDTO", "KelmWalletDTO",
                                              "KelmNicknameUpdatedDTO(Ana)", "KelmCoinsDTO"));
    // The client belongs to the fixture and outlives this local listener, so the pointer it was
    // given has to be taken back before the test returns.
    client.removeListener(&listener);
}

TEST_F(ClientHandlers, TheProfileValuesChangeWithNobodyListeningAndWhenTheRecordsAreDropped) {
    core::DataLoader::player().online = {};
    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_TAG, 4)});
    client.processCallback();  // nobody listens: the record waits, the value does not
    EXPECT_EQ(core::DataLoader::player().online.tag, 4U);
    EXPECT_EQ(client.callback.queuedCount(), 1U);

    Feed({ProfileUint(RequestFactory::PLAYER_PROFILE_DATA_1, 6)});
    // No pump has run since the last package, so disconnect itself has to apply the waiting value
    // before it empties the queue. The tag's record, still queued from before, goes too.
    client.disconnect(false, net::DisconnectSocketReason::APPLICATION_QUIT);  // the records are dropped
    EXPECT_EQ(core::DataLoader::player().online.data1, 6U);
    EXPECT_EQ(client.callback.queuedCount(), 0U);
}

TEST_F(ClientHandlers, AServerErrorIsLoggedAndHandedToTheListeners) {
    Listener listener("errors", {RequestFactory::NOTIFY_ERROR});
    client.addListener(&listener);
    // The capture covers only the arrival, which shows that the error is logged at once and not
    // when the pump later delivers its record.
    const auto lines =
        CaptureLogDuring([&] { Feed({PackageFormatter::make(RequestFactory::NOTIFY_ERROR, std::uint8_t{9})}); });
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("ERROR: 19:KelmErrorDTO(SERVER_TOO_BUSY)")));
    client.processCallback();
    ASSERT_EQ(listener.records.size(), 1U);
    client.removeListener(&listener);
}

TEST_F(ClientHandlers, DamagedAndUnhandledPackagesAreDroppedAloneWithALogLine) {
    Listener listener("state", {RequestFactory::GAME_STATE, RequestFactory::SET_TURN});
    client.addListener(&listener);
    const net::Bytes garbage(42, 0xEE);
    // The damaged and the unhandled package come ahead of a good one in the same bytes. SET_TURN
    // gets through only if the reader finds the next package boundary after each of them.
    const auto lines = CaptureLogDuring([&] {
        Feed({PackageFormatter::make(RequestFactory::GAME_STATE, std::span<const std::uint8_t>(garbage), false),
              DynamicPackage(RequestFactory::SERVER_STATUS, {}, "busy"),
              PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{2})});
    });
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("damaged package of type 139")));
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("response not found for package type 8")));
    client.processCallback();
    // The listener also handles GAME_STATE, so a count of one proves that the damaged state made
    // no record.
    ASSERT_EQ(listener.records.size(), 1U);
    EXPECT_EQ(listener.records[0]->getTypeCode(), RequestFactory::SET_TURN);
    client.removeListener(&listener);
}

TEST_F(ClientHandlers, RecordsWaitForAListenerAndReachEveryListenerThatHandlesThem) {
    Feed({PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{1}),
          PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{2})});
    client.processCallback();  // nobody listens yet: the records wait

    Listener menu("menu", {RequestFactory::SET_TURN});
    Listener game("game", {RequestFactory::SET_TURN, RequestFactory::GAME_STATE});
    client.addListener(&menu);
    client.addListener(&game);
    // The temporary array lives until the end of this whole statement, so the span stays valid
    // while the package is built and fed.
    Feed({PackageFormatter::make(RequestFactory::GAME_STATE,
                                 std::span<const std::uint8_t>(LudoBot::Ludo::GameState().ToArray()), false)});
    // Three records go to two listeners, which makes six deliveries: five find a handler, and the
    // game state offered to the menu logs the one error counted below.
    const auto lines = CaptureLogDuring([&] { client.processCallback(); });
    ASSERT_EQ(menu.records.size(), 2U);
    EXPECT_EQ(std::static_pointer_cast<net::KelmSetTurnDTO>(menu.records[1])->turn, 2);
    EXPECT_EQ(game.records.size(), 3U);
    // The game state reached only the game's listener: one error for the menu's.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("package NOT processed") != std::string::npos; }),
              1);
    client.removeListener(&menu);
    client.removeListener(&game);
}

TEST_F(ClientHandlers, AHandlerThatLeavesStillReceivesTheRestOfItsFrame) {
    Listener other("other", {});
    struct Leaving final : net::SocketListenerTable {
        [[nodiscard]] std::string getDesc() const override { return "leaving"; }
        int calls = 0;
    } leaving;
    leaving.setFunc(RequestFactory::SET_TURN, [&](const net::PackagePtr&) {
        ++leaving.calls;
        // This runs in the middle of a delivery and, since the handler is called twice, a second
        // time for a listener already removed. The client has to put up with both.
        client.removeListener(&leaving);
    });
    client.addListener(&leaving);
    Feed({PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{1}),
          PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{2})});
    client.processCallback();
    EXPECT_EQ(leaving.calls, 2);
    Feed({PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{3})});
    // Without any listener the record would just wait, and the unchanged count would prove
    // nothing. This one handles no code, but its presence makes the pump hand the record out.
    client.addListener(&other);
    client.processCallback();
    EXPECT_EQ(leaving.calls, 2);
    client.removeListener(&other);
}

TEST_F(ClientHandlers, AHandlerThatFailsEndsTheFrameAndTheRestArriveNextFrame) {
    Listener game("game", {RequestFactory::SET_TURN});
    bool failed = false;
    // Replaces the recording handler the constructor set for this code, so the package that fails
    // leaves nothing in records.
    game.setFunc(RequestFactory::SET_TURN, [&](const net::PackagePtr& p) {
        // The exchange returns the old flag: false on the first call, which throws, and true from
        // then on, so later packages are recorded.
        if (!std::exchange(failed, true)) throw std::out_of_range("no such seat");
        game.records.push_back(p);
    });
    client.addListener(&game);
    Feed({PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{9}),
          PackageFormatter::make(RequestFactory::SET_TURN, std::uint8_t{2})});
    // The exception does not leave processCallback; its text turns up in the log instead.
    const auto lines = CaptureLogDuring([&] { client.processCallback(); });
    EXPECT_TRUE(game.records.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no such seat") != std::string::npos; }));
    // The failed record is not tried again: the second frame delivers only turn 2, so exactly one
    // record is kept.
    client.processCallback();
    ASSERT_EQ(game.records.size(), 1U);
    EXPECT_EQ(std::static_pointer_cast<net::KelmSetTurnDTO>(game.records[0])->turn, 2);
    client.removeListener(&game);
}

TEST_F(ClientHandlers, TheIdentificationChallengeTimeIsWrittenAsCalendarDigits) {
    // Challenge 0 is 1970-01-01 00:00:00; the answer hashes prefix, that text, separator and token.
    const std::string expected = core::GameUtils::GetMD5Hash(std::string("19700101000000") + "#", "test-ident-", "tok");
    EXPECT_EQ(net::IdentificationAnswer("0", "tok"), expected);
    // An hour of 22 shows that the digits use the 24-hour clock, and the fixed expected text means
    // UTC whatever the machine's time zone.
    EXPECT_EQ(net::IdentificationAnswer("1700000000", "tok"),
              core::GameUtils::GetMD5Hash(std::string("20231114221320") + "#", "test-ident-", "tok"));
    // A challenge that is not a number raises PackageError instead of yielding a hash of some
    // default time.
    EXPECT_THROW(net::IdentificationAnswer("soon", "tok"), net::PackageError);
}

}  // namespace
