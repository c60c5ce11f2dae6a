#pragma once
// The game scene's one package listener. It hooks into every new TCP client, turns the stream of game
// states into at most one pending state that the board takes once a frame, holds a game-over record back
// until every piece has come to rest, and follows the life of the room around the board: joins and leaves,
// seats, votes to start or play again, auto play, rejections and errors, the result dialogs and the way back
// to the main menu.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "net/client/socket_listener.h"
#include "net/wire/records.h"
#include "rules/domain.h"
#include "rules/game_state.h"
#include "ui/dialogs/popup_task.h"

namespace net {
class AppConnection;
}

namespace gameplay {

class GamePlayCommunicationProxy final : public engine::Component, public net::SocketListenerTable {
public:
    // The scenes this one leads to.
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    // Experience of the result dialogs by finishing place.
    static constexpr std::array<int, 4> EXPERIENCE_BY_POSITION = {1000, 500, 200, 100};
    static constexpr auto VOTE_SOUND_GAP = std::chrono::milliseconds(100);

    GamePlayCommunicationProxy();

    [[nodiscard]] static GamePlayCommunicationProxy* instance();

    [[nodiscard]] std::string getDesc() const override { return "GamePlayCommunicationProxy"; }

    // ---- game states (the per-frame step applies at most one)
    void NewGameStateReceived(const std::shared_ptr<net::KelmGameStateDTO>& record);
    void processNewGameState();
    void showEmote(std::uint8_t slot, std::uint8_t icon, std::uint8_t piece);

    // ---- the room's life
    void JoinRoomGranted(const std::shared_ptr<net::KelmPellicsRoomInfoDTO>& room);
    void RefreshAvatarsSlots(const net::KelmPellicsRoomInfoDTO& room);
    bool makeSlotVisible(std::uint8_t i, const net::RequestPlayerSlot& slot);
    void PlayerEnterRoom(const net::KelmPlayerEnterDTO& record);
    void PlayerLeaveRoom(const net::KelmPlayerLeaveDTO& record);
    void ExistingRoom(const net::KelmPellicsBasicRoomInfoDTO& record);
    void GameOverResults(const std::shared_ptr<net::KelmGameOverDTO>& record);
    void showGameOverPopup(const net::KelmGameOverDTO& record);
    void DecisionRejected(std::uint8_t status, std::uint8_t reason);
    void JoinRoomRejected();

    // ---- bound to buttons and dialogs
    void SendForceStartRequest();
    void SendForceStartGameRequest();
    void ToggleAutoMode();
    void AbandonGame();
    void LeaveGame();
    void OnBackToMainMenu();
    void OnPlayAgain();
    void ShowChatPopup();
    static void BackToMainMenu();

    // Read by the main menu and the turn controls.
    static inline bool wonLastGame = false;
    static inline std::uint8_t ForceStartAmount = 0;
    static inline bool showForceStartConfirmation = true;

    std::array<std::uint8_t, 4> diceShift{6, 6, 6, 6};
    std::array<std::uint8_t, 4> stateDice{0, 0, 0, 0};
    LudoBot::Ludo::GameState lastGameState;
    std::shared_ptr<net::KelmGameOverDTO> gameOverDTO;
    bool existing_room_validated = false;
    std::shared_ptr<net::KelmGameStateDTO> _newGameStateAvailable;
    bool _gameIsRunning = false;
    bool chat_disclaimer = false;
    bool forceStartSent = false;
    engine::Clock::CalendarTime _lastSoundPlayed;
    int _playersLeftDuringGameOver = 0;
    bool _showingGameOver = false;
    bool _gameOverPopupPending = false;  // a result has come and its dialog is not up yet
    bool _resultOpen = false;            // from the result's arrival until the player closes its dialog
    bool _roomClosed = false;            // the room sent its players away while the result was open
    LudoLogicCodes::RoomStatus _lastStatus = LudoLogicCodes::RoomStatus::IDLE;

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    // A result dialog's answer taken: the connection owner whose room it answers, or null when there is none
    // or the room has closed meanwhile (then the player is on the way to the menu already).
    net::AppConnection* AnswerResult();
    // A dialog's callback that runs on this proxy only while it lives (dialogs outlast the game scene).
    template <typename F>
    [[nodiscard]] ui::PopupAction Guarded(F action) {
        return [self = engine::Handle<GamePlayCommunicationProxy>(this), action = std::move(action)] {
            if (GamePlayCommunicationProxy* proxy = self.get()) std::invoke(action, *proxy);
        };
    }
    void HookUp();
    void DetachSocket();
    void FillHandlerTable();
    void onTcpConnected();
    void onTcpDisconnected();
    [[nodiscard]] int TakenSeats() const;
    void ShowWaitingText(int taken, int total);
    void ShowForceStartLabel(int total);
    void PlayVoteSound(bool always);
    void ShowNotEnoughCoins(int powerUp);
    [[nodiscard]] static bool Connected();
    [[nodiscard]] static std::uint32_t CurrentRoomId();

    static inline engine::Handle<GamePlayCommunicationProxy> _instance;
    engine::Connection _connectedSubscription;
    engine::Connection _lostSubscription;
    bool _hooked = false;
};

}  // namespace gameplay
