// The ways into a game: public tables, private rooms, the room the player still sits in, offline games
// through the in-process host, and what a granted or refused join leads to.
#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "rules/configuration.h"
#include "ui/dialogs/popup_create_game.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/menu/menu_dialogs.h"

namespace ui {

namespace {

using LudoBot::Ludo::GameType;
using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using net::AppConnection;

// JoinExistingRoom is static and cannot call getDesc(), so these functions log under a constant
// with the same text.
constexpr std::string_view kLog = "MainMenuCommunicationProxy";
// The marimba note that opens the private room and seals an offline set-up: its pitch step and volume.
constexpr float MARIMBA_NOTE_PITCH = 5;
constexpr float MARIMBA_NOTE_VOLUME = 1;

// Two pieces to win is the only game type that plays a room of mode 2.
std::uint8_t RoomMode(GameType type) { return type != GameType::FREE_FOR_ALL_2_TO_WIN ? 4 : 2; }

// Every kind other than empty or person becomes a bot, an unknown number included, so a seat never
// stays without a type.
PlayerType SeatType(std::uint8_t kind) {
    switch (kind) {
        case PopupLocalGame::SEAT_EMPTY:
            return PlayerType::EMPTY;
        case PopupLocalGame::SEAT_PERSON:
            return PlayerType::CONNECTED;
        default:
            return PlayerType::ARMY_BOT;
    }
}

// The stored table buy-in at `index`, or none.
std::optional<int> TableBuyIn(int index) {
    const std::vector<int>& buyins = core::GameConfiguration::ReadTableBuyins();
    // With five stored buy-ins, index 4 gives the last one, while 5 and -1 give none.
    if (index < 0 || static_cast<std::size_t>(index) >= buyins.size()) return std::nullopt;
    return buyins[static_cast<std::size_t>(index)];
}

}  // namespace

// ---------------------------------------------------------------- online

void MainMenuCommunicationProxy::EnterBuildingClick(int index) {
    AppConnection* app = AppConnection::instance();
    // An empty start-up token stops a public join here, before anything about the table is
    // remembered.
    if (app == nullptr || !app->httpManager || app->httpManager->startupToken.empty()) {
        menu_dialogs::UnableToConnect();
        return;
    }
    _tryingToJoinTableIndex = index;
    // Kept for JoinRoomRejected, which works out the missing coins from it. An index without a
    // table leaves 0.
    _tryingToJoinBuyIn = TableBuyIn(index).value_or(0);
    if (!AppConnection::isConnected()) {
        menu_dialogs::UnableToConnect();
        return;
    }
    if (!app->tcp_client) return;
    // Looked up again as an optional because the stored value uses 0 for a missing table, and no
    // room may be asked for without a real buy-in.
    const std::optional<int> buyin = TableBuyIn(index);
    if (!buyin) {
        engine::Log::Error(kLog, "no table {0} among the stored buy-ins", index);
        return;
    }
    // The player does not choose the mode of a public table: it follows from the table's buy-in, 4
    // for a full game and 2 otherwise.
    const std::uint8_t mode = core::TableRules::IsFull4PiecesMode(*buyin) ? 4 : 2;
    // The 0 stands where OnCreateGame passes a private room's code. The call only sends the
    // request; the outcome comes later through JoinRoomGranted or JoinRoomRejected.
    app->tcp_client->CreateRoom(mode, static_cast<std::uint16_t>(*buyin), 0, "");
    menu_dialogs::ShowStatus("status_joining");
    engine::Log::Info(kLog, "find a room... ");
}

void MainMenuCommunicationProxy::ShowCreateGameDialog() {
    if (!AppConnection::isConnected()) {
        menu_dialogs::UnableToConnect();
        return;
    }
    // The dialog may close after this menu is gone, so it holds a handle and tests it; a bare
    // pointer could dangle by then.
    PopupCreateGame::show([self = engine::Handle<MainMenuCommunicationProxy>(this)](
                              std::uint8_t totalPlayers, std::uint32_t code, std::uint8_t mode, std::uint16_t buyin) {
        if (self) self->OnCreateGame(totalPlayers, code, mode, buyin);
    });
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->play(core::SoundEvents::SOUND_MARIMBA_NOTE, MARIMBA_NOTE_PITCH, MARIMBA_NOTE_VOLUME);
}

void MainMenuCommunicationProxy::OnCreateGame(std::uint8_t totalPlayers, std::uint32_t code, std::uint8_t mode,
                                              std::uint16_t buyin) {
    AppConnection* app = AppConnection::instance();
    if (!AppConnection::isConnected()) {
        menu_dialogs::UnableToConnect();
        return;
    }
    if (!app->tcp_client) return;
    core::PlayerData& player = core::DataLoader::player();
    // Saved before the server answers, so the choices are kept even if the room is refused.
    player.private_code = static_cast<int>(code);
    player.private_mode = mode;
    player.private_power = buyin;
    player.save();
    _tryingToJoinBuyIn = buyin;
    // The count of waiting players decides: with 2 waiting the room under this code is entered,
    // with 0 it is created under the same code.
    if (totalPlayers != 0) {
        app->tcp_client->EnterRoom(code, 0);
        menu_dialogs::ShowStatus("status_joining");
        engine::Log::Info(kLog, "joining private room... {0}", code);
    } else {
        app->tcp_client->CreateRoom(mode, buyin, code, "");
        menu_dialogs::ShowStatus("status_creating");
        engine::Log::Info(kLog, "creating private room... {0}", code);
    }
}

void MainMenuCommunicationProxy::checkRoomAvailability(std::uint8_t mode, std::uint16_t buyin) {
    // Without a connection nothing is sent and no signal will follow, so a caller must not count
    // on an answer.
    if (!AppConnection::isConnected()) return;
    AppConnection::instance()->tcp_client->addToWriteBuffer(
        net::PackageFormatter::make(net::RequestFactory::ROOM_AVAILABILITY, mode, buyin), true);
}

void MainMenuCommunicationProxy::JoinExistingRoom() {
    AppConnection* app = AppConnection::instance();
    // The friends dialog may be answered long after the offer, so the connection and the room id
    // are tested again here. The order matters: the owner is dereferenced only once isConnected
    // holds.
    if (!AppConnection::isConnected() || app->current_room_id == 0) return;
    app->tcp_client->EnterRoom(app->current_room_id, 0);
    menu_dialogs::ShowStatus("status_joining");
    engine::Log::Info(kLog, "entering existing room... {0}", app->current_room_id);
}

// ---------------------------------------------------------------- offline

void MainMenuCommunicationProxy::CreateOfflineGame(bool /*especial*/) {
    // At a counter of 9 the set-up opens and the chosen game raises it to 10; the next attempt is
    // refused.
    if (core::DataLoader::player().offline_counter >= OFFLINE_GAMES_WITHOUT_SERVER) {
        menu_dialogs::Info("dialog_gamecenter_connect_title", "mainmenu_offline_requirement");
        return;
    }
    PopupLocalGame::show([self = engine::Handle<MainMenuCommunicationProxy>(this)](
                             const Seats& seats, std::uint8_t piecesRequired, std::uint16_t buyin) {
        if (self) self->OnOfflineGameChosen(seats, piecesRequired, buyin);
    });
}

void MainMenuCommunicationProxy::OnOfflineGameChosen(const Seats& seats, std::uint8_t piecesRequired,
                                                     std::uint16_t buyin) {
    menu_dialogs::ShowStatus("status_joining");
    core::PlayerData& player = core::DataLoader::player();
    // Counted when the set-up is confirmed, not when the game ends, so a game broken off counts
    // too. Closing the dialog without a choice costs nothing.
    ++player.offline_counter;
    player.offline_mode = piecesRequired;
    player.offline_power = buyin;
    player.offline_player1 = seats[0];
    player.offline_player2 = seats[1];
    player.offline_player3 = seats[2];
    player.offline_player4 = seats[3];
    player.save();
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->play(core::SoundEvents::SOUND_MARIMBA_NOTE, MARIMBA_NOTE_PITCH, MARIMBA_NOTE_VOLUME);
    // Only a 2 selects the short game; any other number of pieces plays to four.
    createGameOffline(seats, buyin,
                      piecesRequired == 2 ? GameType::FREE_FOR_ALL_2_TO_WIN : GameType::FREE_FOR_ALL_4_TO_WIN);
}

// The offline game takes the same road as an online one: the host is plugged into the TCP client,
// CreateRoom goes to that client, and the grant comes back through the same handlers.
void MainMenuCommunicationProxy::createGameOffline(const Seats& players, std::uint16_t buyIN, GameType type) {
    LudoLogicConfiguration conf;
    conf.BuyIn = buyIN;
    conf.GameType = type;
    conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    for (std::size_t seat = 0; seat < players.size(); ++seat) conf.PlayerSlots[seat] = SeatType(players[seat]);
    // The rules have to be in the configuration before PlugVirtualHost is given it below.
    core::TableRules::setRules(buyIN, conf);

    AppConnection* app = AppConnection::instance();
    if (app == nullptr) {
        engine::Log::Error(kLog, "no connection owner to carry the offline game");
        return;
    }
    if (!app->tcp_client) {
        app->initializeTcpSocket(false);
        // Hooked now, before the host's answer can reach a dispatch that would not know this listener yet.
        checkForInitialisation();
    }
    if (nextOfflineSeed) {
        // The host gets the value from before the increment: a seed of 42 starts this game with 42
        // and leaves 43 for the next.
        app->tcp_client->PlugVirtualHost(conf, (*nextOfflineSeed)++);
    } else {
        app->tcp_client->PlugVirtualHost(conf);
    }
    const std::uint8_t mode = RoomMode(conf.GameType);
    engine::Log::Info(kLog, "creating offline room... mode:{0}, buyin:{1}, rules:{2}", mode, conf.BuyIn, conf.rules);
    app->tcp_client->CreateRoom(mode, conf.BuyIn, 0, "");
}

void MainMenuCommunicationProxy::LoadEspecialRecordedGame(int file) {
    AppConnection* app = AppConnection::instance();
    if (app == nullptr) return;
    menu_dialogs::ShowStatus("status_joining");
    // A client made here needs its listener at once, as in createGameOffline, or the grant could
    // arrive with nobody to take it.
    if (!app->tcp_client) {
        app->initializeTcpSocket(false);
        checkForInitialisation();
    }
    // The order counts: a host must be plugged in before a saved state can be loaded into it. The
    // default configuration is only a start, and the one read back after loading decides the mode
    // and buy-in of the room asked for.
    app->tcp_client->PlugVirtualHost(LudoLogicConfiguration{});
    app->tcp_client->LoadVirtualHostState(file, true);
    const LudoLogicConfiguration conf =
        app->tcp_client->GetVirtualHostConfiguration().value_or(LudoLogicConfiguration{});
    app->tcp_client->CreateRoom(RoomMode(conf.GameType), conf.BuyIn, 0, "");
}

// ---------------------------------------------------------------- the answer to a join

void MainMenuCommunicationProxy::JoinRoomGranted(const std::shared_ptr<net::KelmPellicsRoomInfoDTO>& record) {
    AppConnection* app = AppConnection::instance();
    if (app == nullptr || !record) return;
    core::DataLoader::player().SlotIndex = record->slot;
    // Cleared before the record is published as the current room. The record is shared, so
    // everyone holding it sees the change.
    record->state.ActionReason = 0;
    app->current_room = record;
    app->current_room_id = record->ID;
    // The room's next records (its countdown, its states) are the game scene's: they wait in the client for its
    // listener rather than reach the menu while the scene loads.
    DetachSocket();
    // DetachSocket has just told the owner that nothing is hooked. Without this flag the next
    // Update could hook the menu again and take the records meant for the game scene.
    _leftForRoom = true;
    engine::SceneManager::Current().LoadScene(std::string(GAME_PLAY_SCENE));
}

void MainMenuCommunicationProxy::JoinRoomRejected(const net::KelmJoinGameRejectedDTO& record) {
    engine::Log::Info(kLog, "Joining Room Failed.");
    // Forgets the room, so that JoinExistingRoom does not try a refused one again.
    if (AppConnection* app = AppConnection::instance()) app->current_room_id = 0;
    if (record.code != net::KelmJoinGameRejectedDTO::INSUFFICIENT_FUNDS) {
        menu_dialogs::Info("dialog_create_failed_title", "dialog_create_failed");
        return;
    }
    // What the refused room asks, public or private: a private room's buy-in is no lobby table's.
    const std::int64_t price =
        static_cast<std::int64_t>(_tryingToJoinBuyIn) * core::GameConfiguration::ReadBuyinMultiplier();
    // The popup is given the shortage, not the price: a buy-in of 500 with a multiplier of 100
    // costs 50000, so a player with 20000 coins lacks 30000. The product is formed in 64 bits, as
    // large stakes could overflow an int.
    PopupNotEnoughCoins::show(price - core::DataLoader::player().coins, [](bool openShop) {
        if (openShop) PopupShop::show();
    });
}

}  // namespace ui
