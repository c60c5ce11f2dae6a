// The menu's ways into an online game against a scripted game server on loopback: a public table asks the
// server for a room and the grant loads the game scene; a private room is looked up by its code one second
// after the last key and then joined or created; a refusal for coins tells what the refused room needed; and
// with no server the menu says so instead of sending, while offline play still opens.

#include <gtest/gtest.h>

#include "core/prefs/user.h"
#include "menu_online_fixture.h"
#include "net/host/room_packages.h"
#include "net/support/frames.h"
#include "net/support/scripted_peer.h"
#include "net/wire/bytes.h"
#include "ui/dialogs/popup_create_game.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"

namespace menu_test {
namespace {

using net::RequestFactory;
using test_support::ScriptedPeer;
using ui::PopupCreateGame;
using Status = LudoLogicCodes::RoomStatus;

// A big-endian number's bytes, as the wire carries it.
template <typename T>
void Append(net::Bytes& bytes, T value) {
    for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}
template <typename T>
T Read(const net::Bytes& bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>((value << 8) | bytes.at(at + i));
    return value;
}

class MenuJoining : public MenuOnlineTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        WatchSceneLoads();
        StartMenu();
    }
    // The server's answer to a look-up: the room and its players, or (no players) an empty one: no such room.
    void SendRoomInfo(std::uint32_t id, std::uint8_t players, Status status, std::uint8_t mode, std::uint16_t buyin) {
        if (players == 0) {
            peer.send(net::PackageFormatter::make(RequestFactory::GET_ROOM_INFO, net::Bytes{}, true));
            return;
        }
        net::Bytes fixed;
        Append(fixed, id);
        Append(fixed, buyin);
        fixed.push_back(static_cast<std::uint8_t>(status));
        fixed.push_back(mode);
        fixed.push_back(players);
        const std::string texts("\x04Room\x00", 6);
        net::Bytes payload = fixed;
        payload.insert(payload.end(), texts.begin(), texts.end());
        peer.send(
            net::PackageFormatter::make(RequestFactory::GET_ROOM_INFO, std::span<const std::uint8_t>(payload), true));
    }
    void SendGranted(std::uint32_t id, std::uint8_t slot) {
        LudoBot::Ludo::GameState state;
        state.RoomStatus = Status::WAITING_FOR_PLAYERS;
        net::room_packages::RoomHeader header{.id = id, .slot = slot, .buyin = 400};
        peer.send(net::room_packages::RoomInformation(RequestFactory::ENTER_ROOM_GRANTED, header, state,
                                                      {"1|acc-me|GB|Me|0|0", "", "", ""}));
    }
    [[nodiscard]] static std::string Text(std::string_view key) {
        return core::LocalizationManager::instance().GetLocalizedValue(key);
    }
    [[nodiscard]] static PopupCreateGame& PrivateRoom() { return *ui::Popups::Get<PopupCreateGame>(); }
    void Type(std::initializer_list<int> keys) {
        for (int key : keys) PrivateRoom().OnEnterKey(key);
    }
};

TEST_F(MenuJoining, APublicTableAsksForARoomAndTheGrantLoadsTheGameWithIt) {
    Connect();
    proxy->EnterBuildingClick(6);  // the table of 400, played with four pieces
    const auto asked = Received(RequestFactory::CREATE_ROOM);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_GE(asked[0].payload.size(), 7u);
    EXPECT_EQ(asked[0].payload[0], 4) << "mode";
    EXPECT_EQ(Read<std::uint16_t>(asked[0].payload, 1), 400);
    EXPECT_EQ(Read<std::uint32_t>(asked[0].payload, 3), 0u) << "the server finds or makes the room";
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>()) << "joining...";

    // A room may start counting before its grant is read: the menu takes the countdown without an error.
    std::vector<std::string> errors;
    bool taken = false;
    const engine::Connection watch = engine::Log::Listeners().Connect([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.emplace_back(line.text);
        taken = taken || line.text.find("nothing to show in the menu") != std::string::npos;
    });
    peer.send(net::PackageFormatter::make(RequestFactory::STARTING_NEWGAME_COUNTDOWN, std::uint8_t{3}));
    ASSERT_TRUE(FramesUntil([&] { return taken || !errors.empty(); }));
    EXPECT_TRUE(errors.empty()) << errors.front();

    SendGranted(5150, 2);
    ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"GamePlay"});
    EXPECT_EQ(app->current_room_id, 5150u);
    ASSERT_TRUE(app->current_room);
    EXPECT_EQ(core::DataLoader::player().SlotIndex, 2);

    // The room's countdown, sent while the game scene loads, is the game's: it waits for the game's listener.
    peer.send(net::PackageFormatter::make(RequestFactory::STARTING_NEWGAME_COUNTDOWN, std::uint8_t{3}));
    ASSERT_TRUE(app->tcp_client);
    EXPECT_TRUE(FramesUntil([&] { return app->tcp_client->callback.queuedCount() == 1; })) << "the countdown waits";
    // The menu's listener let go at the grant (the menu itself is gone with its scene by now).
    EXPECT_EQ(app->tcp_client->callback.listenerCount(), 0u);
}

TEST_F(MenuJoining, APrivateRoomIsLookedUpOnceASecondAfterTheLastKeyThenJoinedOrCreated) {
    Connect();
    const struct {
        const char* story;
        std::uint8_t players;
        Status status;
        bool joinable;
        std::uint8_t sent;  // what Play sends; 0 for nothing
    } cases[] = {
        {"players waiting: joined", 2, Status::WAITING_FOR_PLAYERS, true, RequestFactory::ENTER_ROOM},
        {"no room holds the code: created under it", 0, Status::IDLE, true, RequestFactory::CREATE_ROOM},
        {"full", 4, Status::WAITING_FOR_PLAYERS, false, 0},
        {"game running", 2, Status::MOVE_PIECE, false, 0},
    };
    std::uint32_t code = 40;
    std::size_t lookups = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        ++code;
        proxy->ShowCreateGameDialog();
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<PopupCreateGame>());
        // The code of the last room comes back; deleting it and typing this one, half a second between keys.
        while (PrivateRoom().code != 0) PrivateRoom().OnEnterKey(PopupCreateGame::DELETE_KEY);
        Type({static_cast<int>(code / 10)});
        Seconds(0.5);
        Type({static_cast<int>(code % 10)});
        Seconds(0.9);
        EXPECT_EQ(peer.received(RequestFactory::GET_ROOM_INFO).size(), lookups) << "not yet";
        Seconds(0.2);
        const auto lookup = Received(RequestFactory::GET_ROOM_INFO, ++lookups);
        ASSERT_EQ(lookup.size(), lookups) << "one look-up for the code";
        EXPECT_EQ(Read<std::uint32_t>(lookup.back().payload, 0), code);

        SendRoomInfo(code, c.players, c.status, 4, 10);
        const std::string consulting = Text("menu.joingame.consulting");
        ASSERT_TRUE(FramesUntil([&] { return PrivateRoom().status->text() != consulting; }));
        EXPECT_EQ(PrivateRoom().available, c.joinable) << PrivateRoom().status->text();
        Seconds(2);
        EXPECT_EQ(peer.received(RequestFactory::GET_ROOM_INFO).size(), lookups) << "once per code";
        if (!c.joinable) {
            PrivateRoom().Join();
            Seconds(1);
            EXPECT_TRUE(queue->IsPopupTypeShown<PopupCreateGame>()) << "Play only sounds the error";
            PrivateRoom().dismiss();
            Seconds(1);
            continue;
        }
        if (c.sent == RequestFactory::ENTER_ROOM) {
            EXPECT_EQ(PrivateRoom().piecesRequired, 4) << "the room's pieces";
            EXPECT_EQ(PrivateRoom().SelectedBuyIn(), 10) << "the room's level";
        } else {
            PrivateRoom().togglePiecesRequired();  // a new room takes the player's choice: two pieces
        }
        const std::size_t before = peer.received(c.sent).size();
        PrivateRoom().Join();
        ASSERT_TRUE(FramesUntil([&] { return peer.received(c.sent).size() > before; }));
        const auto sent = peer.received(c.sent);
        if (c.sent == RequestFactory::ENTER_ROOM) {
            EXPECT_EQ(Read<std::uint32_t>(sent.back().payload, 0), code);
        } else {
            EXPECT_EQ(sent.back().payload[0], 2);
            EXPECT_EQ(Read<std::uint16_t>(sent.back().payload, 1), 10) << "the level kept from the last room";
            EXPECT_EQ(Read<std::uint32_t>(sent.back().payload, 3), code) << "the code becomes the room's id";
        }
        EXPECT_EQ(core::DataLoader::player().private_code, static_cast<int>(code)) << "offered next time";
        queue->hideStatusPopup();
        Seconds(1);
    }
}

TEST_F(MenuJoining, TheKeypadTakesFiveDigitsAtMostAndAnEmptyCodeShowsDashes) {
    PopupCreateGame::show({});
    Seconds(1);
    const auto shown = [] { return PrivateRoom().sharedCode->text(); };
    Type({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(PrivateRoom().code, 12345u);
    EXPECT_EQ(shown(), "12345");
    Type({PopupCreateGame::DELETE_KEY, PopupCreateGame::DELETE_KEY, PopupCreateGame::DELETE_KEY,
          PopupCreateGame::DELETE_KEY});
    EXPECT_EQ(shown(), "1");
    Type({PopupCreateGame::DELETE_KEY});
    EXPECT_EQ(shown(), std::string(PopupCreateGame::NO_CODE));
    Type({0});
    EXPECT_EQ(PrivateRoom().code, 0u) << "a leading zero is no code";
    Seconds(2);
    EXPECT_FALSE(PrivateRoom().available) << "nothing looked up without a server";
}

TEST_F(MenuJoining, TooFewCoinsShowWhatTheRefusedRoomNeeds) {
    Connect();
    core::GameConfiguration::SetBuyinMultiplier(1);
    core::DataLoader::player().coins = 150;
    const auto refuse = [&] {
        peer.send(net::PackageFormatter::make(RequestFactory::ENTER_ROOM_REJECTED,
                                              std::uint8_t{net::KelmJoinGameRejectedDTO::INSUFFICIENT_FUNDS}));
        EXPECT_TRUE(FramesUntil([&] { return queue->IsPopupTypeShown<ui::PopupNotEnoughCoins>(); }));
        const std::string text = ui::Popups::Get<ui::PopupNotEnoughCoins>()->content->text();
        CloseShown();
        return text;
    };

    proxy->EnterBuildingClick(6);  // 400
    EXPECT_NE(refuse().find("250"), std::string::npos);
    // A private room of the level of 20 after that public table, at a multiplier of 25: it needs 500.
    core::GameConfiguration::SetBuyinMultiplier(25);
    proxy->OnCreateGame(2, 777, 4, 20);
    EXPECT_NE(refuse().find("350"), std::string::npos) << "not the 400 x 25 of the last public table";
    EXPECT_EQ(app->current_room_id, 0u);
}

// A server's error notice while the client identifies stops it for good, and nothing tells the menu the link
// is gone; the table's not-connected notice that follows is the player's way back: its button connects again.
TEST_F(MenuJoining, AfterAServersErrorATablesNotConnectedNoticeConnectsAgain) {
    peer.onPackage = [](ScriptedPeer& server, const ScriptedPeer::Package& package) {
        if (package.type == RequestFactory::IDENTIFY && package.connection == 1)
            server.send(net::PackageFormatter::make(RequestFactory::NOTIFY_ERROR, std::uint8_t{6}));
    };
    core::User::Data::Server = "127.0.0.1";
    core::User::Data::Port = peer.port();
    app->httpManager->startupToken = "0123456789abcdef0123456789abcdef";
    app->clientThreads = net::KelmTCPClient::Threads::Always;
    app->initializeTcpSocket(true);
    ASSERT_TRUE(FramesUntil([&] { return queue->IsPopupTypeShown<ui::PopupGenericInfo>(); }));
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->titleField->text(), Text("dialog_connection_lost_title"));
    CloseShown();
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    Seconds(3);
    EXPECT_FALSE(net::AppConnection::isConnected());
    EXPECT_EQ(peer.connections(), 1) << "the client came back by itself after the error";

    proxy->EnterBuildingClick(0);
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->titleField->text(), Text("dialog_unable_to_connect_title"));
    CloseShown();
    EXPECT_TRUE(FramesUntil([&] { return net::AppConnection::isConnected(); })) << "still offline";
    EXPECT_EQ(peer.connections(), 2);
}

TEST_F(MenuJoining, WithoutAServerTheMenuSaysSoAndOfflinePlayStillOpens) {
    ASSERT_FALSE(net::AppConnection::isConnected());
    const struct {
        const char* way;
        std::function<void()> ask;
    } ways[] = {
        {"public table", [&] { proxy->EnterBuildingClick(0); }},
        {"public table with a token",
         [&] {
             app->httpManager->startupToken = "token";
             proxy->EnterBuildingClick(0);
         }},
        {"private room", [&] { proxy->ShowCreateGameDialog(); }},
        {"private room chosen", [&] { proxy->OnCreateGame(0, 5, 2, 1); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        w.ask();
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
        EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->titleField->text(), Text("dialog_unable_to_connect_title"));
        CloseShown();
        EXPECT_FALSE(queue->isThereAnyPopupShown()) << "nothing else opened";
    }
    EXPECT_EQ(peer.connections(), 0);
    proxy->CreateOfflineGame(false);
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupLocalGame>());
}

}  // namespace
}  // namespace menu_test
