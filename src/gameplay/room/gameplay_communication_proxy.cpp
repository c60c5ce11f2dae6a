// The game scene's one package listener: the frame step, the hook-up to the TCP client and the queue of game
// states. Its handler table is in gameplay_proxy_handlers.cpp, the room's life and the scene's buttons in
// gameplay_proxy_room.cpp.
#include "gameplay/room/gameplay_communication_proxy.h"

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "gameplay/room/gameplay_proxy_parts.h"
#include "ui/dialogs/popups.h"
#include "ui/menu/menu_controller.h"

namespace gameplay {

using namespace proxy_parts;

// The vote-sound clock starts at the moment of creation, so the gap before the first sound is
// measured from then and not from an unset time.
GamePlayCommunicationProxy::GamePlayCommunicationProxy() : _lastSoundPlayed(engine::Clock::Current().Now()) {}

// Null until the first Update has run, since that is where the handle is set, and null again once
// OnDisable has run on the current proxy.
GamePlayCommunicationProxy* GamePlayCommunicationProxy::instance() { return _instance.get(); }

bool GamePlayCommunicationProxy::Connected() { return net::AppConnection::isConnected(); }

// Zero stands for no room, and also covers the case where there is no connection owner at all.
std::uint32_t GamePlayCommunicationProxy::CurrentRoomId() {
    net::AppConnection* app = net::AppConnection::instance();
    return app != nullptr ? app->current_room_id : 0;
}

// ---------------------------------------------------------------- the frame step and the hook-up

void GamePlayCommunicationProxy::Update(float) {
    // Set anew each frame, before any step below can reach code that asks for instance().
    _instance = this;
    HookUp();

    // A choice of -1 means nothing is waiting to be bought. The choice is cleared in the same
    // frame it is sent, because otherwise the same purchase would go out again every frame.
    // Without a connection it stays in place, unless onTcpDisconnected resets the offer first.
    if (CurrentTurnUIControl* controls = Controls(); controls != nullptr && controls->buySelectedPowerUp != -1) {
        if (Connected()) {
            if (net::KelmTCPClient* client = Client()) {
                client->BuyPowerup(static_cast<std::uint8_t>(controls->buySelectedPowerUp));
            }
            controls->buySelectedPowerUp = -1;
        }
    }

    Board* board = TheBoard();
    // A waiting result goes before a pending state: while gameOverDTO is held, processNewGameState
    // is not called and the state stays queued for a later frame. A scene without a board has
    // nothing to wait for, so the result is shown at once.
    if (gameOverDTO) {
        if (board == nullptr || (board->HowManyLudoPiecesMoving() == 0 && board->AreAllPiecesPositionsInSynch())) {
            if (GamePlayAssetsManager* assets = Assets()) assets->GameOver();
            // The record leaves the member before the dialog opens, so the next frame does not
            // open it again, and the local pointer keeps it alive for the length of the call.
            const std::shared_ptr<net::KelmGameOverDTO> record = std::move(gameOverDTO);
            gameOverDTO.reset();
            showGameOverPopup(*record);
        }
    } else if (_newGameStateAvailable) {
        processNewGameState();
    }

    if (engine::Loop* loop = engine::Loop::Current(); loop != nullptr && loop->input().GetKeyUp(engine::Key::Escape)) {
        AbandonGame();
    }
}

void GamePlayCommunicationProxy::HookUp() {
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr) return;
    // This block runs once per hook-up, as SetListenerAsHooked(true) ends the need for it. The
    // handler table is filled before addListener, so that no package can reach this listener while
    // its table is still empty.
    if (net::AppConnection::RequireListenerHookAfterReconnection()) {
        ui::MenuController::loadedGameplayScene = true;
        FillHandlerTable();
        net::KelmTCPClient& client = *app->tcp_client;
        client.addListener(this);
        _connectedSubscription = client.callback.onConnected.Connect([this] { onTcpConnected(); });
        _lostSubscription = client.callback.onDisconnected.Connect([this] { onTcpDisconnected(); });
        app->SetListenerAsHooked(true);
        _hooked = true;
        // A room the connection already holds is laid out right away, without waiting for another
        // ENTER_ROOM_GRANTED package.
        if (app->current_room) JoinRoomGranted(app->current_room);
    }
    // Comes after the hook-up so that the answer to EnterRoom finds this listener registered. The
    // flag is dropped first, which keeps it to one request per reconnection. A room id of 0 leaves
    // nothing to go back to, so the player is taken to the menu.
    if (existing_room_validated) {
        existing_room_validated = false;
        if (app->current_room_id == 0) {
            BackToMainMenu();
        } else if (app->tcp_client) {
            app->tcp_client->EnterRoom(app->current_room_id, 0);
            if (ui::Popups* popups = ui::Popups::instance()) popups->showStatusPopup("status_joining");
            engine::Log::Info(kLog, "entering existing room... {}", app->current_room_id);
        }
    }
}

void GamePlayCommunicationProxy::onTcpConnected() {
    engine::Log::Info(kLog, "Connected back!");
    // Only a flag is set here; HookUp acts on it in the next frame step, outside the client's
    // callback.
    existing_room_validated = true;
}

void GamePlayCommunicationProxy::onTcpDisconnected() {
    // A lost link ends the purchase on offer: its shop would otherwise stand over the notice that says so.
    if (CurrentTurnUIControl* controls = Controls()) controls->ResetBuyPowerup();
    DetachSocket();
}

// Undoes HookUp. Both a lost link and OnDisable come here, and _hooked turns the second call into
// a no-op, so a listener is not removed twice.
void GamePlayCommunicationProxy::DetachSocket() {
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr || !app->tcp_client || !_hooked) return;
    app->tcp_client->removeListener(this);
    _connectedSubscription.Reset();
    _lostSubscription.Reset();
    app->SetListenerAsHooked(false);
    _hooked = false;
}

void GamePlayCommunicationProxy::OnDisable() {
    DetachSocket();
    // The handle is cleared only if it still points here, so a proxy that has taken over in the
    // meantime keeps its place.
    if (_instance.get() == this) _instance = nullptr;
}

// ---------------------------------------------------------------- game states

void GamePlayCommunicationProxy::NewGameStateReceived(const std::shared_ptr<net::KelmGameStateDTO>& record) {
    const LudoBot::Ludo::GameState& state = record->state;
    // An equal counter marks a state already received. It is not queued for the board and returns
    // before the die shift below, so a repeat is not counted as a fresh roll; only a change in the
    // power-up allowance is passed on, straight to the avatars.
    if (lastGameState.Counter == state.Counter) {
        const auto differences = lastGameState.CompareTo(state);
        if ((differences & LudoBot::Ludo::Domain::GameStateCompareResult::DifferentAllowToBuyPowerups) != 0) {
            if (GamePlayAssetsManager* assets = Assets()) assets->refreshAvatarsPowerups(state);
            lastGameState = state;
        } else if (differences != 0) {
            lastGameState = state;
        }
        engine::Log::Info(kLog, "lastGameStateCounter:{0} == dto.state.Counter:{1}", lastGameState.Counter,
                          state.Counter);
        return;
    }
    lastGameState = state;
    // Every roll is counted as it arrives, so that a roll whose state is replaced by a later one in the same
    // frame still reaches the board as a new die value.
    const int acting = state.ActingPlayer;
    if (state.RoomStatus == Status::MOVE_PIECE && acting >= 0 && acting < 4) {
        const auto a = static_cast<std::size_t>(acting);
        // The shift is a multiple of 6, so the remainder by 6 still gives the face while the
        // number itself changes. With the starting shift of 6 a roll of 4 becomes 10, and the next
        // roll of 4 becomes 16: two different values, both with remainder 4.
        stateDice[a] = static_cast<std::uint8_t>(state.DieValue[a] + diceShift[a]);
        // Back to 0 after 204, so that the sum stays within a byte: 204 plus a roll of 6 is 210.
        diceShift[a] = diceShift[a] < 204 ? static_cast<std::uint8_t>(diceShift[a] + 6) : std::uint8_t{0};
        engine::Log::Info(kLog, "... shifting die to player {0}, new die: {1}({2})", acting, stateDice[a],
                          stateDice[a] % 6);
    }
    // Replaces a state the frame step has not yet taken, so the board skips straight to the latest
    // one.
    _newGameStateAvailable = record;
    engine::Log::Info(kLog, "new GameState available, counter:{0}... ActingPlayer:{1}", state.Counter,
                      state.ActingPlayer);
}

void GamePlayCommunicationProxy::processNewGameState() {
    const std::shared_ptr<net::KelmGameStateDTO> record = std::move(_newGameStateAvailable);
    _newGameStateAvailable.reset();
    // A reference, so the changes made below are written into the record itself.
    LudoBot::Ludo::GameState& state = record->state;
    _lastStatus = state.RoomStatus;
    _gameIsRunning = core::GameUtils::IsGameRunning(state.RoomStatus);
    const int acting = state.ActingPlayer;
    const bool actingInRange = acting >= 0 && acting < 4;
    core::PlayerData& player = core::DataLoader::player();
    if (_gameIsRunning) {
        net::KelmTCPClient* client = Client();
        // Several people may play on this device. The local seat has to move before the comparison
        // with acting below, or the controls of the person whose turn it is would be hidden: with
        // seat 0 local and seat 2 acting, SlotIndex becomes 2 and the controls stay.
        if (Connected() && client != nullptr && client->IsVirtualHostPlugged() && actingInRange &&
            client->IsOfflineLocalPlayerConnected(static_cast<std::uint8_t>(acting))) {
            player.SlotIndex = static_cast<std::uint8_t>(acting);  // the controls follow the acting person
        }
        if (GamePlayAssetsManager* assets = Assets()) assets->HideAllPlayersTags();
        if (acting != player.SlotIndex) {
            if (CurrentTurnUIControl* controls = Controls()) controls->HideAllUI(true);
        }
    } else if (CurrentTurnUIControl* controls = Controls()) {
        controls->HideAllUI(true);
    }

    // The board gets the shifted values kept by NewGameStateReceived in place of the raw ones. A
    // seat that has not rolled since keeps its old number, say 16, and so shows no new roll.
    for (std::size_t seat = 0; seat < 4; ++seat) state.DieValue[seat] = stateDice[seat];
    engine::Log::Info(kLog, "New state received... status:{0}, ActingPlayer:{1}", ::RoomStatusName(state.RoomStatus),
                      acting);
    if (state.RoomStatus == Status::GAME_OVER) {
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->stopLoop();
    }
    if (Board* board = TheBoard()) board->SetState(state);
    // Cleared only after SetState, so that the board is given the reason as it arrived.
    state.ActionReason = 0;
}

void GamePlayCommunicationProxy::showEmote(std::uint8_t slot, std::uint8_t icon, std::uint8_t piece) {
    if (slot >= 4 || piece >= 4) return;  // out of range from a package: ignored
    if (CurrentTurnUIControl* controls = Controls()) controls->showEmote(slot, icon, piece);
}

}  // namespace gameplay
