/*
 * Short paths from the scene's and the connection's single instances down to one part: Assets
 * leads to the board, the controls and the avatars, TheBoard on to the dice, and Client to the TCP
 * client that Send writes to. No pointer is kept between calls, so a lookup reflects the scene as
 * it is now, and its result must be checked for null before use.
 */
#pragma once
// What the game scene's listener shares between its files: the scene's parts as the listener reaches them
// (each absent while the scene is not loaded), sounds and the sending of packages.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/localization/localization_manager.h"
#include "core/sound/sound_manager.h"
#include "gameplay/board/board.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dice/die_view.h"

namespace gameplay::proxy_parts {

inline constexpr std::string_view kLog = "GamePlayCommunicationProxy";
using RF = net::RequestFactory;
using Status = LudoLogicCodes::RoomStatus;
using LudoBot::Ludo::PlayerType;
using PowerUp = LudoBot::Ludo::Domain::PowerUp;

// The result shares ownership with the package, so a handler may keep the record after the package
// pointer is gone. A null package or another record type gives null.
template <typename Record>
std::shared_ptr<Record> As(const net::PackagePtr& package) {
    return std::dynamic_pointer_cast<Record>(package);
}

inline GamePlayAssetsManager* Assets() { return GamePlayAssetsManager::instance(); }

inline Board* TheBoard() {
    GamePlayAssetsManager* assets = Assets();
    return assets != nullptr ? assets->board.get() : nullptr;
}

inline CurrentTurnUIControl* Controls() {
    GamePlayAssetsManager* assets = Assets();
    // The controls are a member of the assets manager, so this pointer is valid only as long as
    // that manager lives.
    return assets != nullptr ? &assets->uiControl : nullptr;
}

inline ui::PlayerAvatar* Avatar(std::size_t seat) {
    GamePlayAssetsManager* assets = Assets();
    // Seat numbers may come straight from a package; one beyond the array gives null.
    if (assets == nullptr || seat >= assets->avatars.size()) return nullptr;
    return assets->avatars[seat].get();
}

inline ui::DieView* Die(std::size_t seat) {
    Board* board = TheBoard();
    if (board == nullptr || seat >= board->dice.size()) return nullptr;
    return board->dice[seat].get();
}

inline void Play(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

inline net::KelmTCPClient* Client() {
    net::AppConnection* app = net::AppConnection::instance();
    return app != nullptr ? app->tcp_client.get() : nullptr;
}

inline void Send(net::Bytes package) {
    // Without a client the package is dropped, not kept for later.
    if (net::KelmTCPClient* client = Client()) client->addToWriteBuffer(std::move(package), true);
}

inline std::string Localized(std::string_view key) {
    return core::LocalizationManager::instance().GetLocalizedValue(key);
}
}  // namespace gameplay::proxy_parts
