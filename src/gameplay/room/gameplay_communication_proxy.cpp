#include "gameplay/room/gameplay_communication_proxy.h"

#include "gameplay/dialogs/popup_chat.h"

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/localization/localization_manager.h"
#include "core/notify/game_analytics.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/board/board.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/dialogs/popup_chat.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_game_result.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/hud/dice_history.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/voice/microphone_control.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/popup_delay.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"
#include "ui/dice/die_view.h"
#include "ui/menu/menu_controller.h"

namespace gameplay {
namespace {

constexpr std::string_view kLog = "GamePlayCommunicationProxy";
using RF = net::RequestFactory;
using Status = LudoLogicCodes::RoomStatus;
using LudoBot::Ludo::PlayerType;
using PowerUp = LudoBot::Ludo::Domain::PowerUp;

template <typename Record>
std::shared_ptr<Record> As(const net::PackagePtr& package) {
    return std::dynamic_pointer_cast<Record>(package);
}

GamePlayAssetsManager* Assets() { return GamePlayAssetsManager::instance(); }

Board* TheBoard() {
    GamePlayAssetsManager* assets = Assets();
    return assets != nullptr ? assets->board.get() : nullptr;
}

CurrentTurnUIControl* Controls() {
    GamePlayAssetsManager* assets = Assets();
    return assets != nullptr ? &assets->uiControl : nullptr;
}

ui::PlayerAvatar* Avatar(std::size_t seat) {
    GamePlayAssetsManager* assets = Assets();
    if (assets == nullptr || seat >= assets->avatars.size()) return nullptr;
    return assets->avatars[seat].get();
}

ui::DieView* Die(std::size_t seat) {
    Board* board = TheBoard();
    if (board == nullptr || seat >= board->dice.size()) return nullptr;
    return board->dice[seat].get();
}

void Play(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

net::KelmTCPClient* Client() {
    net::AppConnection* app = net::AppConnection::instance();
    return app != nullptr ? app->tcp_client.get() : nullptr;
}

void Send(net::Bytes package) {
    if (net::KelmTCPClient* client = Client()) client->addToWriteBuffer(std::move(package), true);
}

std::string Localized(std::string_view key) { return core::LocalizationManager::instance().GetLocalizedValue(key); }

const char* ConnectionErrorKey(std::uint8_t code) {
    switch (code) {
        case 1:
            return "dialog_connection_error_inactivity_timeout";
        case 2:
            return "dialog_connection_error_identify_timeout";
        case 3:
            return "dialog_connection_error_already_exists";
        case 4:
            return "dialog_connection_error_lower_version";
        case 5:
            return "dialog_connection_error_higher_version";
        case 6:
            return "dialog_connection_error_invalid_package";
        case 8:
            return "dialog_connection_error_invalid_request";
        case 9:
            return "dialog_connection_error_server_too_busy";
        default:
            return "dialog_connection_error_generic";
    }
}

// The name a refusal's reason goes by in the log.
const char* DecisionRejectedReasonName(std::uint8_t reason) {
    static constexpr std::array<const char*, 14> NAMES = {
        "NONE",
        "DECISION_REJECTED_REASON_1_INVALID_TURN",
        "DECISION_REJECTED_REASON_2_NOT_FRESH_TURN",
        "DECISION_REJECTED_REASON_3_NO_DIE_ROLLED",
        "DECISION_REJECTED_REASON_4_MORE_THAN_TOTAL_DICE",
        "DECISION_REJECTED_REASON_5_DECISION_BY_SAME_PLAYER",
        "DECISION_REJECTED_REASON_6_DOUBT_WITHOUT_DECISIONS",
        "DECISION_REJECTED_REASON_7_LOWER_BID",
        "DECISION_REJECTED_REASON_8_THERE_ARE_ALREADY_DECISIONS",
        "DECISION_REJECTED_REASON_9_PALIFICO_DIE_FACE",
        "DECISION_REJECTED_REASON_10_INVALID_TABLE_STAKE",
        "DECISION_REJECTED_REASON_11_PLAYER_ALREADY_BIDED",
        "DECISION_REJECTED_REASON_12_PLAYER_IS_SPECTATOR",
        "DECISION_REJECTED_REASON_13_INSUFICIENT_FUNDS",
    };
    return reason < NAMES.size() ? NAMES[reason] : "UNKNOWN";
}

}  // namespace

GamePlayCommunicationProxy::GamePlayCommunicationProxy() : _lastSoundPlayed(engine::Clock::Current().Now()) {}

GamePlayCommunicationProxy* GamePlayCommunicationProxy::instance() { return _instance.get(); }

bool GamePlayCommunicationProxy::Connected() { return net::AppConnection::isConnected(); }

std::uint32_t GamePlayCommunicationProxy::CurrentRoomId() {
    net::AppConnection* app = net::AppConnection::instance();
    return app != nullptr ? app->current_room_id : 0;
}

// ---------------------------------------------------------------- the frame step and the hook-up

void GamePlayCommunicationProxy::Update(float) {
    _instance = this;
    HookUp();

    if (CurrentTurnUIControl* controls = Controls(); controls != nullptr && controls->buySelectedPowerUp != -1) {
        if (Connected()) {
            if (net::KelmTCPClient* client = Client()) {
                client->BuyPowerup(static_cast<std::uint8_t>(controls->buySelectedPowerUp));
            }
            controls->buySelectedPowerUp = -1;
        }
    }

    Board* board = TheBoard();
    if (gameOverDTO) {
        if (board == nullptr || (board->HowManyLudoPiecesMoving() == 0 && board->AreAllPiecesPositionsInSynch())) {
            if (GamePlayAssetsManager* assets = Assets()) assets->GameOver();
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
    if (net::AppConnection::RequireListenerHookAfterReconnection()) {
        ui::MenuController::loadedGameplayScene = true;
        FillHandlerTable();
        net::KelmTCPClient& client = *app->tcp_client;
        client.addListener(this);
        _connectedSubscription = client.callback.onConnected.Connect([this] { onTcpConnected(); });
        _lostSubscription = client.callback.onDisconnected.Connect([this] { onTcpDisconnected(); });
        app->SetListenerAsHooked(true);
        _hooked = true;
        if (app->current_room) JoinRoomGranted(app->current_room);
    }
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
    existing_room_validated = true;
}

void GamePlayCommunicationProxy::onTcpDisconnected() {
    // A lost link ends the purchase on offer: its shop would otherwise stand over the notice that says so.
    if (CurrentTurnUIControl* controls = Controls()) controls->ResetBuyPowerup();
    DetachSocket();
}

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
    if (_instance.get() == this) _instance = nullptr;
}

void GamePlayCommunicationProxy::FillHandlerTable() {
    auto on = [this](std::uint8_t code, auto handler) {
        setFunc(code, [handler](const net::PackagePtr& package) {
            package->increaseNotUsedCounter();
            handler(package);
        });
    };
    on(RF::GET_ROOM_STATE, [this](const net::PackagePtr& p) {
        if (auto room = As<net::KelmPellicsRoomInfoDTO>(p)) {
            engine::Log::Info(kLog, "..... responseRefreshAvatars ID:{0}", room->ID);
            RefreshAvatarsSlots(*room);
        }
    });
    on(RF::ENTER_ROOM_GRANTED, [this](const net::PackagePtr& p) {
        if (auto room = As<net::KelmPellicsRoomInfoDTO>(p)) {
            engine::Log::Info(kLog, "..... joining successfully complete! ID:{0}", room->ID);
            JoinRoomGranted(room);
        }
    });
    on(RF::ENTER_ROOM_REJECTED, [this](const net::PackagePtr& p) {
        if (auto rejected = As<net::KelmJoinGameRejectedDTO>(p)) {
            engine::Log::Info(kLog, "..... joining failed, rejected! reason:{}, description:{}", rejected->code,
                              rejected->description);
            JoinRoomRejected();
            ui::PopupGenericInfo::show("dialog_unable_to_join_title",
                                       Localized("dialog_unable_to_join") + " (" + rejected->description + ")",
                                       "dialog_ok_option", [] { BackToMainMenu(); });
        }
    });
    on(RF::LEAVE_ROOM_SUCCESS, [](const net::PackagePtr&) { BackToMainMenu(); });
    on(RF::PLAYER_ENTER_ROOM, [this](const net::PackagePtr& p) {
        if (auto enter = As<net::KelmPlayerEnterDTO>(p)) PlayerEnterRoom(*enter);
    });
    on(RF::PLAYER_LEAVE_ROOM, [this](const net::PackagePtr& p) {
        if (auto leave = As<net::KelmPlayerLeaveDTO>(p)) PlayerLeaveRoom(*leave);
    });
    on(RF::NEWGAME_STARTED, [this](const net::PackagePtr& p) {
        auto room = As<net::KelmPellicsRoomInfoDTO>(p);
        if (!room) return;
        _showingGameOver = false;
        _gameOverPopupPending = false;
        _resultOpen = false;
        _roomClosed = false;
        ForceStartAmount = 0;
        if (net::AppConnection* app = net::AppConnection::instance()) {
            app->current_room = room;
            app->current_room_id = room->ID;
        }
        if (Board* board = TheBoard()) board->musicFast = false;
        if (GamePlayAssetsManager* assets = Assets()) {
            assets->RefreshTablePot(room->pot * room->buyin);
            assets->HideAllPlayersTags();
        }
        if (CurrentTurnUIControl* controls = Controls()) controls->GameStarted(room->state);
        if (core::GameAnalytics* analytics = core::GameAnalytics::Current()) analytics->LogGameStarted(room->buyin);
        engine::Log::Info(kLog, "..... Game Started! ID:{0}", room->ID);
    });
    on(RF::PLAYER_DISCONNECTED, [](const net::PackagePtr& p) {
        if (auto gone = As<net::KelmPlayerDisconnectedDTO>(p)) {
            if (ui::PlayerAvatar* avatar = Avatar(gone->slot); avatar != nullptr && !avatar->IsEmpty()) {
                avatar->ShowAutoPlay(false);
            }
        }
    });
    on(RF::NOTIFY_ERROR, [](const net::PackagePtr& p) {
        if (auto error = As<net::KelmErrorDTO>(p)) {
            ui::PopupGenericInfo::show("dialog_connection_lost_title", ConnectionErrorKey(error->code),
                                       "dialog_ok_option");
            Play("connection_error");
        }
    });
    on(RF::ROOM_KICKED_OUT, [this](const net::PackagePtr&) {
        const bool over = _lastStatus == Status::GAME_OVER || _showingGameOver;
        if (_resultOpen) {
            // The room closed while its result is still to be seen: the player goes once it is closed.
            _roomClosed = true;
            return;
        }
        BackToMainMenu();
        if (!over) ui::PopupGenericInfo::show("dialog_kickedout_title", "dialog_kickedout_desc", "OK", {}, true);
    });
    on(RF::PLAYER_CONFIRM_PLAY_AGAIN, [this](const net::PackagePtr& p) {
        if (auto votes = As<net::KelmConfirmPlayAgainDTO>(p)) {
            ForceStartAmount = votes->total;
            ShowForceStartLabel(votes->total);
            PlayVoteSound(true);
        }
    });
    on(RF::STARTING_NEWGAME_COUNTDOWN, [](const net::PackagePtr& p) {
        if (auto countdown = As<net::KelmStartingGameCountDownDTO>(p)) {
            engine::Log::Info(kLog, "Game starting in {0} secs...", countdown->seconds);
        }
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->stopLoop();
        Play("starting_game");
        if (GamePlayAssetsManager* assets = Assets(); assets != nullptr && assets->waitingForOthers) {
            assets->waitingForOthers->SetText(Localized("notification_game_starting"));
        }
    });
    on(RF::GET_WILD_DICE, [](const net::PackagePtr&) {});
    // The next claim's token (asked for by the coins shop at a table): the client has kept it already.
    on(RF::GET_PURCHASES_TOKEN, [](const net::PackagePtr&) {});
    on(RF::NICKNAME, [](const net::PackagePtr& p) {
        if (auto nick = As<net::KelmNicknameDTO>(p)) engine::Log::Info(kLog, "... nickname changed {}", nick->nickname);
    });
    on(RF::EXPERIENCE, [](const net::PackagePtr& p) {
        auto experience = As<net::KelmExperiencePowerupDTO>(p);
        if (!experience) return;
        if (experience->turn >= GamePlayAssetsManager::SEATS) {
            engine::Log::Warning(kLog, "experience for seat {0}, which no table has: ignored", experience->turn);
            return;
        }
        GamePlayAssetsManager* assets = Assets();
        if (PowerUpAnticipation* announce = assets != nullptr ? assets->powerupAnticipation.get() : nullptr) {
            announce->ShowPowerup(experience->turn,
                                  LudoBot::Ludo::PowerUpAction(std::nullopt, PowerUp::Experience, 0, 0));
        }
    });
    on(RF::FORCE_TO_START, [this](const net::PackagePtr& p) {
        auto votes = As<net::KelmForceStartDTO>(p);
        if (!votes) return;
        if (!forceStartSent) forceStartSent = votes->slot == core::DataLoader::player().SlotIndex;
        ForceStartAmount = votes->total;
        ShowForceStartLabel(votes->total);
        if (votes->total != 0) PlayVoteSound(false);
    });
    on(RF::GAMEOVER, [this](const net::PackagePtr& p) {
        if (auto over = As<net::KelmGameOverDTO>(p)) GameOverResults(over);
    });
    on(RF::EMOTION_ICON, [this](const net::PackagePtr& p) {
        if (auto emote = As<net::KelmEmoticonDTO>(p)) {
            showEmote(emote->slot, static_cast<std::uint8_t>(emote->icon + 1), emote->extra);
        }
    });
    on(RF::ACHIVEMENT_GROUP1_GRANTED, [](const net::PackagePtr& p) {
        if (auto granted = As<net::KelmAchievementGrantedGroup1TDO>(p)) {
            engine::Log::Info(kLog, "Achievement Granted, index:{0}, value:{1}", granted->index, granted->achievement);
            if (CurrentTurnUIControl* controls = Controls()) controls->showAchievement(granted->index);
        }
    });
    on(RF::GET_EXISTING_ROOM, [this](const net::PackagePtr& p) {
        if (auto existing = As<net::KelmPellicsBasicRoomInfoDTO>(p)) ExistingRoom(*existing);
    });
    for (std::uint8_t quiet : {RF::REFRESH_PLAYER_DATA_FROM_CACHE, RF::WILD_DICE_HOLD_COUNTERS, RF::TICKETS_WON_IN_GAME,
                               RF::POKE_PLAYER, RF::PLAYER_PROFILE_UINT, RF::PLAYER_PROFILE_BYTE, RF::FOLLOW_LISTS,
                               // the lobby's last question, answered after the game scene took over
                               RF::ROOM_AVAILABILITY}) {
        on(quiet, [](const net::PackagePtr&) {});
    }
    on(RF::PLAYER_DECISION_REJECTED, [this](const net::PackagePtr& p) {
        if (auto rejected = As<net::KelmDecisionRejectedDTO>(p)) DecisionRejected(rejected->turn, rejected->reason);
    });
    on(RF::PLAYER_PROFILE_DOUBLE, [](const net::PackagePtr& p) {
        if (auto xp = As<net::KelmXPDTO>(p)) {
            core::DataLoader::player().setXP(xp->amount);
        } else if (auto coins = As<net::KelmCoinsDTO>(p)) {
            core::DataLoader::player().loadFromSocket(coins->amount);
        }
    });
    on(RF::PLAYER_PROFILE_STR, [](const net::PackagePtr& p) {
        if (auto nick = As<net::KelmNicknameDTO>(p)) {
            if (nick->nickname != core::User::ReadPlayerNickname()) core::User::SetPlayerNickname(nick->nickname);
        } else if (auto country = As<net::KelmCountryCodeDTO>(p)) {
            if (country->country != core::User::ReadCountryCode()) core::User::SaveCountryCode(country->country);
        }
    });
    on(RF::SERVER_INFO_MESSAGE, [](const net::PackagePtr& p) {
        if (auto message = As<net::KelmServerInfoMessageDTO>(p)) {
            ui::PopupGenericInfo::show("dialog_http_server_error_title", message->message, "dialog_ok_option");
        }
    });
    on(RF::FOLLOW_PLAYER, [](const net::PackagePtr& p) {
        auto follow = As<net::KelmFollowPlayerDTO>(p);
        if (!follow || follow->active == 0) return;
        for (std::size_t seat = 0; seat < GamePlayAssetsManager::SEATS; ++seat) {
            if (ui::PlayerAvatar* avatar = Avatar(seat); avatar != nullptr && avatar->id() == follow->player_id) {
                avatar->flashNotification();
                break;
            }
        }
    });
    on(RF::GET_PLAYER_INFO, [](const net::PackagePtr& p) {
        net::AppConnection* app = net::AppConnection::instance();
        if (auto profile = As<net::KelmPublicPlayerProfileDTO>(p); profile && app && app->OnPublicPlayerInfoReceived) {
            app->OnPublicPlayerInfoReceived(profile);
        }
    });
    on(RF::PAIR_DEVICE, [](const net::PackagePtr& p) {
        auto pairing = As<net::KelmPairingDeviceDTO>(p);
        if (!pairing) return;
        if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
        if (pairing->error != 0) {
            ui::PopupGenericInfo::show("Pairing Error", pairing->message, "OK", {}, true);
        } else {
            ui::PopupGenericInfo::show("New Contact",
                                       "User '" + pairing->message + "' has been successfully added to your list.",
                                       "dialog_ok_option");
        }
    });
    on(RF::INITIATE_CHAT, [](const net::PackagePtr& p) {
        auto chat = As<net::KelmInitialiseChatDTO>(p);
        if (!chat) return;
        if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
        if (chat->error != 0) {
            ui::PopupGenericInfo::show("Initialize Chat", chat->message, "OK", {}, true);
        } else if (net::AppConnection* app = net::AppConnection::instance()) {
            app->chatting_groupId = chat->message;
        }
    });
    on(RF::GET_NEW_CHAT_MESSAGES, [](const net::PackagePtr& p) {
        if (auto messages = As<net::KelmNewChatMessagesDTO>(p); messages && messages->error != 0) {
            ui::PopupGenericInfo::show("refresh Chat messages", messages->groupID, "OK", {}, true);
        }
    });
    on(RF::MARK_MESSAGE_AS_READ, [](const net::PackagePtr& p) {
        if (auto read = As<net::KelmMarkAsReadDTO>(p); read && read->error != 0) {
            ui::PopupGenericInfo::show("Read Message", read->error_text, "OK", {}, true);
        }
    });
    on(RF::BREAK_TIME_STATUS, [](const net::PackagePtr& p) {
        if (auto pause = As<net::KelmBreakTimeStatusDTO>(p)) {
            engine::Log::Info(kLog, "------> <color=#FFFFFF>BREAK TIME</color> <b>[{0}]</b> seconds: {1}",
                              pause->status, pause->seconds);
        }
    });
    on(RF::GAME_STATE, [this](const net::PackagePtr& p) {
        if (auto state = As<net::KelmGameStateDTO>(p)) NewGameStateReceived(state);
    });
    on(RF::DICE_HISTORY, [](const net::PackagePtr& p) {
        GamePlayAssetsManager* assets = Assets();
        if (auto history = As<net::KelmDiceHistoryDTO>(p); history && assets && assets->diceHistory) {
            assets->diceHistory->populate(history);
        }
    });
    on(RF::TABLE_POT, [](const net::PackagePtr& p) {
        net::AppConnection* app = net::AppConnection::instance();
        auto pot = As<net::KelmTablePotDTO>(p);
        if (pot && app && app->current_room) {
            if (GamePlayAssetsManager* assets = Assets())
                assets->RefreshTablePot(pot->amount * app->current_room->buyin);
        }
    });
    on(RF::BUY_POWERUP_RESULT, [this](const net::PackagePtr& p) {
        auto result = As<net::KelmBuyPowerupResultDTO>(p);
        if (!result) return;
        if (result->result == net::KelmBuyPowerupResultDTO::ERROR_POWERUP_NONE_SUCCESS) {
            if (CurrentTurnUIControl* controls = Controls()) {
                controls->DecreaseAllowBuyPowerUp();
                controls->ResetBuyPowerup();
            }
        } else if (result->result == net::KelmBuyPowerupResultDTO::ERROR_INSUFFICIENT_FUNDS) {
            ShowNotEnoughCoins(result->powerup);
        }
    });
    on(RF::PLAYER_MICROPHONE_OPUS, [](const net::PackagePtr& p) {
        auto voice = As<net::KelmPlayerMicrophoneDTO>(p);
        if (MicrophoneControl* microphone = MicrophoneControl::instance(); voice && microphone)
            microphone->responsePlayerMicrophone(*voice);
    });
    on(RF::DIE_STREAK, [](const net::PackagePtr& p) {
        if (auto streak = As<net::KelmDieStreakDTO>(p)) {
            if (GamePlayAssetsManager* assets = Assets()) assets->dieStreakCounter = streak->counter;
        }
    });
    on(RF::AUTOPLAY, [](const net::PackagePtr& p) {
        auto autoPlay = As<net::KelmAutoPlayDTO>(p);
        if (!autoPlay) return;
        if (ui::PlayerAvatar* avatar = Avatar(autoPlay->slot); avatar != nullptr && !avatar->IsEmpty()) {
            avatar->ShowAutoPlay(autoPlay->active == 1);
        }
        if (autoPlay->slot == core::DataLoader::player().SlotIndex) {
            if (GamePlayAssetsManager* assets = Assets()) assets->SetAutoMode(autoPlay->active != 0, false);
        }
    });
}

// ---------------------------------------------------------------- game states

void GamePlayCommunicationProxy::NewGameStateReceived(const std::shared_ptr<net::KelmGameStateDTO>& record) {
    const LudoBot::Ludo::GameState& state = record->state;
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
        stateDice[a] = static_cast<std::uint8_t>(state.DieValue[a] + diceShift[a]);
        diceShift[a] = diceShift[a] < 204 ? static_cast<std::uint8_t>(diceShift[a] + 6) : std::uint8_t{0};
        engine::Log::Info(kLog, "... shifting die to player {0}, new die: {1}({2})", acting, stateDice[a],
                          stateDice[a] % 6);
    }
    _newGameStateAvailable = record;
    engine::Log::Info(kLog, "new GameState available, counter:{0}... ActingPlayer:{1}", state.Counter,
                      state.ActingPlayer);
}

void GamePlayCommunicationProxy::processNewGameState() {
    const std::shared_ptr<net::KelmGameStateDTO> record = std::move(_newGameStateAvailable);
    _newGameStateAvailable.reset();
    LudoBot::Ludo::GameState& state = record->state;
    _lastStatus = state.RoomStatus;
    _gameIsRunning = core::GameUtils::IsGameRunning(state.RoomStatus);
    const int acting = state.ActingPlayer;
    const bool actingInRange = acting >= 0 && acting < 4;
    core::PlayerData& player = core::DataLoader::player();
    if (_gameIsRunning) {
        net::KelmTCPClient* client = Client();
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

    for (std::size_t seat = 0; seat < 4; ++seat) state.DieValue[seat] = stateDice[seat];
    engine::Log::Info(kLog, "New state received... status:{0}, ActingPlayer:{1}", ::RoomStatusName(state.RoomStatus),
                      acting);
    if (state.RoomStatus == Status::GAME_OVER) {
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->stopLoop();
    }
    if (Board* board = TheBoard()) board->SetState(state);
    state.ActionReason = 0;
}

void GamePlayCommunicationProxy::showEmote(std::uint8_t slot, std::uint8_t icon, std::uint8_t piece) {
    if (slot >= 4 || piece >= 4) return;  // out of range from a package: ignored
    if (CurrentTurnUIControl* controls = Controls()) controls->showEmote(slot, icon, piece);
}

// ---------------------------------------------------------------- the room

int GamePlayCommunicationProxy::TakenSeats() const {
    int taken = 0;
    for (std::size_t seat = 0; seat < GamePlayAssetsManager::SEATS; ++seat) {
        if (ui::PlayerAvatar* avatar = Avatar(seat); avatar != nullptr && !avatar->IsEmpty()) ++taken;
    }
    return taken;
}

void GamePlayCommunicationProxy::ShowWaitingText(int taken, int total) {
    GamePlayAssetsManager* assets = Assets();
    if (assets == nullptr || !assets->waitingForOthers) return;
    ui::popup_text::ShowFilled(assets->waitingForOthers, "gamemessage_waiting_players", std::to_string(taken),
                               std::to_string(total));
    assets->waitingForOthers->node().SetActive(true);
    // The votes counted so far out of the seats taken now.
    ShowForceStartLabel(ForceStartAmount);
}

void GamePlayCommunicationProxy::ShowForceStartLabel(int total) {
    GamePlayAssetsManager* assets = Assets();
    if (assets == nullptr || !assets->ForceStartAmount) return;
    assets->ForceStartAmount->SetText(fmt::format("{0}/{1}", total, TakenSeats()));
}

void GamePlayCommunicationProxy::PlayVoteSound(bool always) {
    const auto now = engine::Clock::Current().Now();
    if ((always || ForceStartAmount != 0) && now - _lastSoundPlayed > VOTE_SOUND_GAP) {
        Play("success");
        _lastSoundPlayed = now;
    }
}

void GamePlayCommunicationProxy::JoinRoomGranted(const std::shared_ptr<net::KelmPellicsRoomInfoDTO>& room) {
    if (net::AppConnection* app = net::AppConnection::instance()) {
        app->current_room = room;
        app->current_room_id = room->ID;
    }
    if (GamePlayAssetsManager* assets = Assets()) {
        assets->RefreshTableName(room->ID, room->buyin);
        assets->RefreshTableBackground(room->buyin);
        assets->RefreshTablePot(room->pot * room->buyin);
    }
    RefreshAvatarsSlots(*room);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        stateDice[seat] = room->state.DieValue[seat];
        if (ui::DieView* die = Die(seat)) {
            die->number = room->state.DieValue[seat];
            die->ForceSetDieFaceRotation();
        }
    }
    _gameIsRunning = core::GameUtils::IsGameRunning(room->state.RoomStatus);
    _showingGameOver = room->state.RoomStatus == Status::GAME_OVER;
    if (Board* board = TheBoard()) board->SetState(room->state);
    room->state.ActionReason = 0;
    if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
    if (GamePlayAssetsManager* assets = Assets()) assets->SetAutoMode(false, false);
    if (!_gameIsRunning) {
        if (CurrentTurnUIControl* controls = Controls()) controls->showChatBubbles(true);
        int taken = 0;
        for (const net::RequestPlayerSlot& slot : room->slots)
            if (slot.type != static_cast<std::uint8_t>(PlayerType::EMPTY)) ++taken;
        ShowWaitingText(taken, static_cast<int>(room->slots.size()));
    }
}

void GamePlayCommunicationProxy::RefreshAvatarsSlots(const net::KelmPellicsRoomInfoDTO& room) {
    if (room.slot < GamePlayAssetsManager::SEATS)
        core::DataLoader::player().SlotIndex = room.slot;
    else
        engine::Log::Warning(kLog, "the room gives the local player seat {0}, which no table has: ignored", room.slot);
    for (std::size_t seat = 0; seat < room.slots.size(); ++seat) {
        makeSlotVisible(static_cast<std::uint8_t>(seat), room.slots[seat]);
    }
}

bool GamePlayCommunicationProxy::makeSlotVisible(std::uint8_t i, const net::RequestPlayerSlot& slot) {
    ui::PlayerAvatar* avatar = Avatar(i);
    if (slot.type == static_cast<std::uint8_t>(PlayerType::EMPTY)) {
        if (avatar != nullptr) {
            // An empty card still answers for its own seat (its voice icon, its options), never for seat 0.
            avatar->setSlotIndex(i);
            avatar->clear();
        }
        return false;
    }
    if (avatar != nullptr) {
        avatar->setSlotIndex(i);
        avatar->setID(slot.id);
        avatar->setNickname(slot.nickname);
        avatar->setCountryCode(slot.country_code);
        avatar->ShowAutoPlay(slot.type == static_cast<std::uint8_t>(PlayerType::AUTOPLAY));
    }
    if (slot.dice_costume != 0) {
        if (ui::DieView* die = Die(i)) die->refreshSkin(slot.dice_costume - 1);
    }
    return true;
}

void GamePlayCommunicationProxy::PlayerEnterRoom(const net::KelmPlayerEnterDTO& record) {
    if (record.slot >= 4) return;
    makeSlotVisible(record.slot, record.data);
    if (!_gameIsRunning) {
        if (Board* board = TheBoard()) board->MakeLudosVisibleIfAllAreInJail(record.slot, true);
        ShowWaitingText(TakenSeats(), GamePlayAssetsManager::SEATS);
    }
    Play("player_enter_room");
}

void GamePlayCommunicationProxy::PlayerLeaveRoom(const net::KelmPlayerLeaveDTO& record) {
    if (record.slot >= 4) return;
    if (_showingGameOver) {
        ++_playersLeftDuringGameOver;
        // Once the player has closed the result, the others leaving takes this one out too; while the result
        // is still to come (pieces moving, the short pause before it), it waits for the player's answer.
        ui::Popups* popups = ui::Popups::instance();
        if (!_gameOverPopupPending && (popups == nullptr || !popups->isThereAnyPopupShown())) LeaveGame();
    }
    makeSlotVisible(record.slot, net::RequestPlayerSlot{});
    if (Board* board = TheBoard()) board->MakeLudosVisibleIfAllAreInJail(record.slot, false);
    if (!_gameIsRunning) {
        ForceStartAmount = 0;
        ShowForceStartLabel(0);
        forceStartSent = false;
        ShowWaitingText(TakenSeats(), GamePlayAssetsManager::SEATS);
    }
    Play("player_leave_room");
}

void GamePlayCommunicationProxy::ExistingRoom(const net::KelmPellicsBasicRoomInfoDTO& record) {
    net::AppConnection* app = net::AppConnection::instance();
    if (app != nullptr) app->current_room_id = record.empty ? 0 : record.id;
    if (app != nullptr && app->current_room_id != 0) engine::Log::Info(kLog, "Existing Room received: {0}", record.id);
    existing_room_validated = true;
}

void GamePlayCommunicationProxy::GameOverResults(const std::shared_ptr<net::KelmGameOverDTO>& record) {
    _playersLeftDuringGameOver = 0;
    _showingGameOver = true;
    _gameOverPopupPending = true;
    _resultOpen = true;
    gameOverDTO = record;
    engine::Log::Info(kLog, "Show GameOver Popup, winner:{}", record->pack.winnerSlot);
}

void GamePlayCommunicationProxy::showGameOverPopup(const net::KelmGameOverDTO& record) {
    const net::RequestGameOver& pack = record.pack;
    net::KelmTCPClient* client = Client();
    const std::array<std::uint8_t, 4> positions = pack.position;
    if (Connected() && client != nullptr && client->IsVirtualHostPlugged()) {
        const auto showResult = [positions](GamePlayCommunicationProxy& self) {
            self._gameOverPopupPending = false;
            Play("won");
            PopupGameOverOffline::show(positions, self.Guarded(&GamePlayCommunicationProxy::OnBackToMainMenu));
        };
        ui::PopupDelay::show(2, Guarded(showResult));
        return;
    }
    const std::uint8_t local = core::DataLoader::player().SlotIndex;
    wonLastGame = pack.winnerSlot == local;
    if (wonLastGame) {
        const auto coins = static_cast<std::int32_t>(pack.pot * pack.buyin);
        const std::int64_t experience = 1000LL * pack.totalPlayersBuyIn * pack.buyin;
        const auto showResult = [coins, experience](GamePlayCommunicationProxy& self) {
            self._gameOverPopupPending = false;
            Play("won");
            PopupYouWon::show(coins, experience, self.Guarded(&GamePlayCommunicationProxy::OnBackToMainMenu),
                              self.Guarded(&GamePlayCommunicationProxy::OnPlayAgain));
        };
        ui::PopupDelay::show(2, Guarded(showResult));
    } else {
        const std::uint8_t place = local < 4 ? pack.position[local] : 99;
        std::string title = "dialog_local_gameover_title";
        std::string description;
        if (place == 1) {
            title = "dialog_online_gameover_2nd";
            description = "dialog_online_gameover_at_least";
        } else if (place == 2) {
            title = "dialog_online_gameover_3rd";
            description = "dialog_online_gameover_at_least";
        } else if (place == 3) {
            title = "dialog_online_gameover_4th";
            description = "dialog_online_gameover_working_late";
        }
        const std::int64_t experience =
            place < 4 ? static_cast<std::int64_t>(EXPERIENCE_BY_POSITION[place]) * pack.totalPlayersBuyIn * pack.buyin
                      : 0;
        const auto showResult = [title, description, experience](GamePlayCommunicationProxy& self) {
            self._gameOverPopupPending = false;
            PopupYouLose::show(title, description, experience,
                               self.Guarded(&GamePlayCommunicationProxy::OnBackToMainMenu),
                               self.Guarded(&GamePlayCommunicationProxy::OnPlayAgain));
        };
        ui::PopupDelay::show(2, Guarded(showResult));
    }
    if (core::GameAnalytics* analytics = core::GameAnalytics::Current())
        analytics->LogGameCompleted(static_cast<int>(core::DataLoader::player().online.games_completed));
}

void GamePlayCommunicationProxy::ShowNotEnoughCoins(int powerUp) {
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr || !app->current_room || powerUp < 0 ||
        static_cast<std::size_t>(powerUp) >= core::GameConfiguration::PowerupCost.size()) {
        return;
    }
    const std::int64_t needed =
        static_cast<std::int64_t>(core::GameConfiguration::PowerupCost[powerUp]) * app->current_room->buyin -
        core::DataLoader::player().coins;
    ui::PopupNotEnoughCoins::show(needed, [](bool openShop) {
        if (openShop) ui::PopupShop::show();
    });
}

void GamePlayCommunicationProxy::DecisionRejected(std::uint8_t status, std::uint8_t reason) {
    engine::Log::Info(kLog, "DecisionRejected, status:{0}, reason:{1}", status, DecisionRejectedReasonName(reason));
    if (reason == RF::DECISION_REJECTED_REASON_13_INSUFICIENT_FUNDS) ShowNotEnoughCoins(1);
    // A refused roll or decision never leaves the player without controls.
    if (CurrentTurnUIControl* controls = Controls()) controls->DecisionRejected(status, reason);
}

void GamePlayCommunicationProxy::JoinRoomRejected() {
    engine::Log::Info(kLog, "Joining Room Failed.");
    if (net::AppConnection* app = net::AppConnection::instance()) app->current_room_id = 0;
}

// ---------------------------------------------------------------- buttons and dialogs

void GamePlayCommunicationProxy::SendForceStartRequest() {
    if (forceStartSent || TakenSeats() <= 1) return;
    if (!showForceStartConfirmation) {
        SendForceStartGameRequest();
        return;
    }
    ui::PopupGenericConfirm::show("dialog_forcestart_title", "dialog_forcestart", "dialog_yes_option",
                                  "dialog_cancel_option",
                                  Guarded(&GamePlayCommunicationProxy::SendForceStartGameRequest));
}

void GamePlayCommunicationProxy::SendForceStartGameRequest() {
    if (!Connected()) return;
    showForceStartConfirmation = false;
    Send(net::PackageFormatter::make(RF::FORCE_TO_START));
}

void GamePlayCommunicationProxy::ToggleAutoMode() {
    if (!Connected() || CurrentRoomId() == 0) return;
    if (GamePlayAssetsManager* assets = Assets()) assets->SetAutoMode(!assets->IsAutoModeEnabled(), true);
}

void GamePlayCommunicationProxy::AbandonGame() {
    const auto leave = Guarded([](GamePlayCommunicationProxy& self) {
        if (Connected() && CurrentRoomId() != 0) {
            self.LeaveGame();
        } else {
            BackToMainMenu();
        }
    });
    if (TakenSeats() > 1) {
        ui::PopupGenericConfirm::show("dialog_leave_game_title", "dialog_leave_game", "dialog_leave_option",
                                      "dialog_cancel_option", leave);
    } else {
        // Alone at the table, or without a connection, leaving needs no question.
        leave();
    }
}

void GamePlayCommunicationProxy::LeaveGame() {
    if (!Connected()) return;
    Send(net::PackageFormatter::make(RF::LEAVE_ROOM));
    engine::Log::Info(kLog, "Leaving game...");
}

void GamePlayCommunicationProxy::OnBackToMainMenu() {
    _resultOpen = false;
    if (_roomClosed) {
        BackToMainMenu();
        return;
    }
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr || !app->current_room) return;
    if (Connected()) Send(net::PackageFormatter::make(RF::LEAVE_ROOM));
    app->current_room.reset();
    app->current_room_id = 0;
    if (ui::Popups* popups = ui::Popups::instance()) popups->showStatusPopup("leaving room...");
}

void GamePlayCommunicationProxy::OnPlayAgain() {
    _resultOpen = false;
    if (_roomClosed) {
        BackToMainMenu();
        return;
    }
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr || !app->current_room) return;
    if ((_showingGameOver && _playersLeftDuringGameOver > 0) || TakenSeats() < 2) {
        LeaveGame();
    } else if (!Connected()) {
        BackToMainMenu();
    } else {
        Send(net::PackageFormatter::make(RF::PLAYER_CONFIRM_PLAY_AGAIN));
    }
}

void GamePlayCommunicationProxy::ShowChatPopup() {
    // The warning is asked once per visit of the game scene.
    if (!Connected() || CurrentRoomId() == 0) return;
    if (chat_disclaimer) {
        PopupChat::show();
        return;
    }
    ui::PopupGenericConfirm::show("chat_warning_title", "chat_warning", "dialog_yes_option", "dialog_cancel_option",
                                  Guarded([](GamePlayCommunicationProxy& self) {
                                      self.chat_disclaimer = true;
                                      PopupChat::show();
                                  }));
}

void GamePlayCommunicationProxy::BackToMainMenu() {
    if (net::AppConnection* app = net::AppConnection::instance()) {
        app->last_current_room_id = app->current_room_id;
        app->current_room.reset();
        app->current_room_id = 0;
        if (app->tcp_client && app->tcp_client->IsVirtualHostPlugged()) app->tcp_client->UnplugVirtualHost();
    }
    if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
    if (CurrentTurnUIControl* controls = Controls(); controls && controls->hooks) controls->hooks->DropPowerUpShops();
    engine::SceneManager::Current().LoadScene(MAIN_MENU_SCENE);
}

}  // namespace gameplay
