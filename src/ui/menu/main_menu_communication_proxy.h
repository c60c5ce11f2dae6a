#pragma once
// The main menu's package listener. One component of the menu scene: it hooks a table of handlers, by package
// type code, onto the TCP client after every new connection, turns the menu's server packages into dialogs,
// stored values and events, and starts every way into a game: a public table of the lobby, a private room by
// code, a room the player still sits in, and an offline game on this phone through the in-process host. A
// granted join loads the game scene. It also counts down to the weekend table and passes room-availability
// replies on to the lobby. Main thread only: the handlers run in the connection owner's per-frame dispatch.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "net/client/socket_listener.h"
#include "net/wire/records.h"
#include "rules/domain.h"

namespace net {
class KelmTCPClient;
}

namespace ui {

class MainMenuCommunicationProxy final : public engine::Component, public net::SocketListenerTable {
public:
    // What the last existing-room reply offers; the next frame acts on it once.
    enum class ExistingRoom : std::int32_t { NONE = 0, FRIENDS_AVAILABLE = 1, MYSELF_EXISTING = 2 };

    static constexpr std::string_view GAME_PLAY_SCENE = "GamePlay";
    // The weekend seconds before any have arrived.
    static constexpr std::uint32_t SECONDS_NOT_RECEIVED = 0xFFFFFFFF;
    // Offline games allowed since the start-up reply last set the counter: the one after these is refused.
    static constexpr int OFFLINE_GAMES_WITHOUT_SERVER = 10;
    static constexpr std::chrono::seconds WEEKEND_REQUEST_INTERVAL{10};

    using Seats = std::array<std::uint8_t, 4>;

    // When set, the next offline game's host and rules take this seed, and the value moves on by one for the
    // game after it, so that a run of offline games can be played again exactly. Unset: seeds from the clock.
    static inline std::optional<std::uint64_t> nextOfflineSeed;

    // The menu's listener, set when it starts; null when there is none.
    [[nodiscard]] static MainMenuCommunicationProxy* instance() { return _instance.get(); }

    [[nodiscard]] std::string getDesc() const override { return "MainMenuCommunicationProxy"; }

    // ---- the ways into a game (bound to the menu's buttons and the set-up dialogs' callbacks)
    // Public matchmaking at lobby table `index`.
    void EnterBuildingClick(int index);
    // The private-room button: opens the private-room dialog with OnCreateGame as its result, or, without a
    // connection to the game server, says so instead.
    void ShowCreateGameDialog();
    // The private-room dialog closed with a room that can be joined (players waiting) or created (none).
    void OnCreateGame(std::uint8_t totalPlayers, std::uint32_t code, std::uint8_t mode, std::uint16_t buyin);
    // Opens the offline set-up, unless ten offline games have been played without the server since.
    void CreateOfflineGame(bool especial);
    // Plugs the offline host into the TCP client with this set-up and asks it for the room.
    void createGameOffline(const Seats& players, std::uint16_t buyIN, LudoBot::Ludo::GameType type);
    // Replays saved offline game `file` (a developer aid).
    void LoadEspecialRecordedGame(int file);
    void checkRoomAvailability(std::uint8_t mode, std::uint16_t buyin);
    static void JoinExistingRoom();
    void JoinRoomGranted(const std::shared_ptr<net::KelmPellicsRoomInfoDTO>& record);
    void JoinRoomRejected(const net::KelmJoinGameRejectedDTO& record);
    // Unhooks from the TCP client it was hooked to.
    void DetachSocket();

    // ---- the weekend table
    // The time text until it opens, "open" (localised) once it is, or "" before the seconds arrive.
    [[nodiscard]] std::string GetSecondsToWeekendTable();
    [[nodiscard]] bool IsWeekendTableSecondsReceived() const {
        return _secondsLeftToWeekendTable != SECONDS_NOT_RECEIVED;
    }
    [[nodiscard]] bool IsWeekendTableOpen() const { return _weekendTableOpen; }
    // Asks the server for the seconds, at most once every WEEKEND_REQUEST_INTERVAL.
    void CheckRefreshWeekendTable();

    // Raised for every room-availability reply: mode, buy-in, rooms available, rooms in all.
    engine::Signal<std::uint8_t, std::uint16_t, std::uint16_t, std::uint16_t> OnRoomAvailability;
    ExistingRoom existing_room_available = ExistingRoom::NONE;

    [[nodiscard]] bool IsHooked() const { return !_hookedClient.expired(); }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Calendar = engine::Clock::CalendarTime;

    void checkForInitialisation();
    void FillCallbacks();
    void OnOfflineGameChosen(const Seats& seats, std::uint8_t piecesRequired, std::uint16_t buyin);

    // The handlers, one per type code handled (main_menu_proxy_handlers.cpp).
    void responseJoinRoomGranted(const net::PackagePtr& p);
    void responseJoinRoomRejected(const net::PackagePtr& p);
    void responseError(const net::PackagePtr& p);
    void responseNickname(const net::PackagePtr& p);
    void responseExistingRoom(const net::PackagePtr& p);
    void responseRoomPlayersAvailable(const net::PackagePtr& p);
    void responsePlayerDataRefreshed(const net::PackagePtr& p);
    void responsePurchase(const net::PackagePtr& p);
    void responseLeaderboard(const net::PackagePtr& p);
    void responsePokePlayer(const net::PackagePtr& p);
    // The next claim's token: the client has kept it already; taken so that it is not reported as unhandled.
    void responsePurchaseToken(const net::PackagePtr& p);
    void responseRoomInfo(const net::PackagePtr& p);
    void responseProfileDouble(const net::PackagePtr& p);
    void responseProfileUint(const net::PackagePtr& p);
    void responseProfileByte(const net::PackagePtr& p);
    void responseProfileStr(const net::PackagePtr& p);
    void responseServerInfoMessage(const net::PackagePtr& p);
    void responseFollowPlayer(const net::PackagePtr& p);
    void responseFollowList(const net::PackagePtr& p);
    void responsePlayerInfo(const net::PackagePtr& p);
    void responseUnfollowPlayer(const net::PackagePtr& p);
    void responseRemoveFollower(const net::PackagePtr& p);
    void responsePairingDevice(const net::PackagePtr& p);
    void responseInitialiseChat(const net::PackagePtr& p);
    void responseNewChatMessages(const net::PackagePtr& p);
    void responseMarkAsRead(const net::PackagePtr& p);
    void RefreshFollowLists();

    static inline engine::Handle<MainMenuCommunicationProxy> _instance;

    // The client the table is hooked onto, and its two notices.
    std::weak_ptr<net::KelmTCPClient> _hookedClient;
    engine::Connection _connectedSubscription;
    engine::Connection _disconnectedSubscription;

    bool _loadingStartupRequest = false;
    // A room was granted and the game scene is on its way: the menu listens no more.
    bool _leftForRoom = false;
    int _tryingToJoinTableIndex = 0;
    // The table buy-in (without the multiplier) of the last public or private join, for the coins it lacks.
    int _tryingToJoinBuyIn = 0;
    std::uint32_t _secondsLeftToWeekendTable = SECONDS_NOT_RECEIVED;
    Calendar _secondsLeftToWeekendTableReceived{};
    bool _weekendTableOpen = false;
    Calendar _weekendTableRequestSent = engine::Clock::Current().Now() - std::chrono::hours(24);
};

}  // namespace ui
