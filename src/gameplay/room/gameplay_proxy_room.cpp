// The game scene listener's room life: seats, the waiting text, the game's end and its dialogs, refusals, and
// the scene's buttons (force start, auto mode, leaving, playing again, chat).
#include <array>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/notify/game_analytics.h"
#include "core/prefs/game_configuration.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/dialogs/popup_chat.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_game_result.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "gameplay/room/gameplay_proxy_parts.h"
#include "net/wire/package_formatter.h"
#include "ui/dialogs/popup_delay.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

using namespace proxy_parts;

namespace {

// The name a refusal's reason goes by in the log.
const char* DecisionRejectedReasonName(std::uint8_t reason) {
    // Indexed by the reason itself, so the order must follow the wire values: 0 gives NONE and 13
    // gives the funds entry. A new reason is appended at its own number and the array size raised
    // with it.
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
    // A reason past the table, 14 for example, reads as UNKNOWN instead of indexing beyond the
    // array.
    return reason < NAMES.size() ? NAMES[reason] : "UNKNOWN";
}

}  // namespace

// ---------------------------------------------------------------- the room

int GamePlayCommunicationProxy::TakenSeats() const {
    // The count comes from the avatars on screen, not from the room record, so a seat change has
    // to go through makeSlotVisible before this is asked. A seat without an avatar counts as free.
    int taken = 0;
    for (std::size_t seat = 0; seat < GamePlayAssetsManager::SEATS; ++seat) {
        if (ui::PlayerAvatar* avatar = Avatar(seat); avatar != nullptr && !avatar->IsEmpty()) ++taken;
    }
    return taken;
}

// Without the waiting label nothing happens at all, and the force start label is not refreshed
// either.
void GamePlayCommunicationProxy::ShowWaitingText(int taken, int total) {
    GamePlayAssetsManager* assets = Assets();
    if (assets == nullptr || !assets->waitingForOthers) return;
    ui::popup_text::ShowFilled(assets->waitingForOthers, "gamemessage_waiting_players", std::to_string(taken),
                               std::to_string(total));
    assets->waitingForOthers->node().SetActive(true);
    // The votes counted so far out of the seats taken now.
    ShowForceStartLabel(ForceStartAmount);
}

// `total` is the number of votes and goes in front; the seats behind the slash are counted here.
// Two votes with three seats taken read "2/3".
void GamePlayCommunicationProxy::ShowForceStartLabel(int total) {
    GamePlayAssetsManager* assets = Assets();
    if (assets == nullptr || !assets->ForceStartAmount) return;
    assets->ForceStartAmount->SetText(fmt::format("{0}/{1}", total, TakenSeats()));
}

// `always` lifts the need for a counted vote but not the minimum gap between two sounds. The time
// moves on only when a sound plays, so calls that stay silent do not prolong the silence.
void GamePlayCommunicationProxy::PlayVoteSound(bool always) {
    const auto now = engine::Clock::Current().Now();
    if ((always || ForceStartAmount != 0) && now - _lastSoundPlayed > VOTE_SOUND_GAP) {
        Play("success");
        _lastSoundPlayed = now;
    }
}

// Takes over a whole room snapshot, and `room` must not be null. The application keeps the same
// shared record, so what is changed in it here is changed for its other readers too.
void GamePlayCommunicationProxy::JoinRoomGranted(const std::shared_ptr<net::KelmPellicsRoomInfoDTO>& room) {
    if (net::AppConnection* app = net::AppConnection::instance()) {
        app->current_room = room;
        app->current_room_id = room->ID;
    }
    if (GamePlayAssetsManager* assets = Assets()) {
        assets->RefreshTableName(room->ID, room->buyin);
        assets->RefreshTableBackground(room->buyin);
        // The pot is counted in buy-ins: a pot of 4 at a buy-in of 500 shows 2000.
        assets->RefreshTablePot(room->pot * room->buyin);
    }
    // Sets the local seat and fills the avatars before the dice and the board take their state.
    RefreshAvatarsSlots(*room);
    // The die values are kept in stateDice even for a seat whose die view is missing; a view that
    // exists is turned to its face at once.
    for (std::size_t seat = 0; seat < 4; ++seat) {
        stateDice[seat] = room->state.DieValue[seat];
        if (ui::DieView* die = Die(seat)) {
            die->number = room->state.DieValue[seat];
            die->ForceSetDieFaceRotation();
        }
    }
    _gameIsRunning = core::GameUtils::IsGameRunning(room->state.RoomStatus);
    // A room joined when its game is already over counts as showing the result, so PlayerLeaveRoom
    // treats departures accordingly.
    _showingGameOver = room->state.RoomStatus == Status::GAME_OVER;
    if (Board* board = TheBoard()) board->SetState(room->state);
    // Cleared after the board has taken the state, so SetState still sees the reason that came
    // with the snapshot. Earlier, the board would be given 0.
    room->state.ActionReason = 0;
    if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
    // Joining starts with auto mode off. The second argument is false here, while the player's own
    // switch in ToggleAutoMode passes true.
    if (GamePlayAssetsManager* assets = Assets()) assets->SetAutoMode(false, false);
    if (!_gameIsRunning) {
        if (CurrentTurnUIControl* controls = Controls()) controls->showChatBubbles(true);
        int taken = 0;
        // Counts from the record, so the number holds even where a seat has no avatar. The total
        // is the record's slot count, not the fixed SEATS used when players come and go.
        for (const net::RequestPlayerSlot& slot : room->slots)
            if (slot.type != static_cast<std::uint8_t>(PlayerType::EMPTY)) ++taken;
        ShowWaitingText(taken, static_cast<int>(room->slots.size()));
    }
}

void GamePlayCommunicationProxy::RefreshAvatarsSlots(const net::KelmPellicsRoomInfoDTO& room) {
    // SlotIndex later decides who won in showGameOverPopup, so a seat outside the table leaves the
    // previous value in place.
    if (room.slot < GamePlayAssetsManager::SEATS)
        core::DataLoader::player().SlotIndex = room.slot;
    else
        engine::Log::Warning(kLog, "the room gives the local player seat {0}, which no table has: ignored", room.slot);
    for (std::size_t seat = 0; seat < room.slots.size(); ++seat) {
        makeSlotVisible(static_cast<std::uint8_t>(seat), room.slots[seat]);
    }
}

// Returns whether the seat is taken. A missing avatar does not change the answer, and the die
// still gets its skin.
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
    // Costumes count from 1 on the wire and skins from 0, so costume 3 picks skin 2. Costume 0
    // leaves the die's present skin alone.
    if (slot.dice_costume != 0) {
        if (ui::DieView* die = Die(i)) die->refreshSkin(slot.dice_costume - 1);
    }
    return true;
}

void GamePlayCommunicationProxy::PlayerEnterRoom(const net::KelmPlayerEnterDTO& record) {
    if (record.slot >= 4) return;
    // Seated first, because the waiting text below counts the avatars and must include the
    // newcomer.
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
        // LeaveGame just sends the request, so the rest of this method still runs and updates the
        // seat that was left.
        if (!_gameOverPopupPending && (popups == nullptr || !popups->isThereAnyPopupShown())) LeaveGame();
    }
    makeSlotVisible(record.slot, net::RequestPlayerSlot{});
    if (Board* board = TheBoard()) board->MakeLudosVisibleIfAllAreInJail(record.slot, false);
    if (!_gameIsRunning) {
        // Before the game starts, a departure voids the votes and lets the player ask for a force
        // start again. The count is zeroed before ShowWaitingText, which writes it into the label
        // once more: with two players left it reads "0/2".
        ForceStartAmount = 0;
        ShowForceStartLabel(0);
        forceStartSent = false;
        ShowWaitingText(TakenSeats(), GamePlayAssetsManager::SEATS);
    }
    Play("player_leave_room");
}

void GamePlayCommunicationProxy::ExistingRoom(const net::KelmPellicsBasicRoomInfoDTO& record) {
    net::AppConnection* app = net::AppConnection::instance();
    // Id 0 stands for no room, whatever id an empty record carries.
    if (app != nullptr) app->current_room_id = record.empty ? 0 : record.id;
    if (app != nullptr && app->current_room_id != 0) engine::Log::Info(kLog, "Existing Room received: {0}", record.id);
    // Set for an empty answer too: it says that the answer has arrived, not that a room exists.
    existing_room_validated = true;
}

// Just notes the result; the dialog is opened by showGameOverPopup. Until that dialog appears, the
// pending flag keeps PlayerLeaveRoom from leaving on the player's behalf. `record` must not be
// null, since the log line reads it.
void GamePlayCommunicationProxy::GameOverResults(const std::shared_ptr<net::KelmGameOverDTO>& record) {
    _playersLeftDuringGameOver = 0;
    _showingGameOver = true;
    _gameOverPopupPending = true;
    _resultOpen = true;
    gameOverDTO = record;
    engine::Log::Info(kLog, "Show GameOver Popup, winner:{}", record->pack.winnerSlot);
}

// Chooses one of three dialogs: the offline ranking, the win or the loss. Each comes after a delay
// of 2 and clears the pending flag as it opens. The delayed callbacks hold copies of the values
// they need, so they do not depend on `record` living that long.
void GamePlayCommunicationProxy::showGameOverPopup(const net::KelmGameOverDTO& record) {
    const net::RequestGameOver& pack = record.pack;
    net::KelmTCPClient* client = Client();
    const std::array<std::uint8_t, 4> positions = pack.position;
    // A game on the virtual host ends here: it leaves wonLastGame untouched and logs no completed
    // game.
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
        // The 1000LL makes the whole product 64-bit. Four paid buy-ins at 500 give 1000 * 4 * 500
        // = 2,000,000.
        const std::int64_t experience = 1000LL * pack.totalPlayersBuyIn * pack.buyin;
        const auto showResult = [coins, experience](GamePlayCommunicationProxy& self) {
            self._gameOverPopupPending = false;
            Play("won");
            PopupYouWon::show(coins, experience, self.Guarded(&GamePlayCommunicationProxy::OnBackToMainMenu),
                              self.Guarded(&GamePlayCommunicationProxy::OnPlayAgain));
        };
        ui::PopupDelay::show(2, Guarded(showResult));
    } else {
        // Places count from 0, so 1 is the second place. A local seat outside the table gets 99,
        // which matches no case below: it keeps the general title, an empty description and no
        // experience.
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
        // The range check comes before the table is indexed, and the cast widens the first factor
        // so that the product is computed in 64 bits.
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
    // Reached after a win or a loss online, and at once, while the dialog is still waiting out its
    // delay.
    if (core::GameAnalytics* analytics = core::GameAnalytics::Current())
        analytics->LogGameCompleted(static_cast<int>(core::DataLoader::player().online.games_completed));
}

void GamePlayCommunicationProxy::ShowNotEnoughCoins(int powerUp) {
    net::AppConnection* app = net::AppConnection::instance();
    // The price needs the room's buy-in, so without a joined room, or with an index outside the
    // cost table, no dialog opens.
    if (app == nullptr || !app->current_room || powerUp < 0 ||
        static_cast<std::size_t>(powerUp) >= core::GameConfiguration::PowerupCost.size()) {
        return;
    }
    // What is missing is the price in buy-ins times the buy-in, less the player's coins. A cost of
    // 3 at a buy-in of 500 with 1200 coins leaves 300 to find.
    const std::int64_t needed =
        static_cast<std::int64_t>(core::GameConfiguration::PowerupCost[powerUp]) * app->current_room->buyin -
        core::DataLoader::player().coins;
    ui::PopupNotEnoughCoins::show(needed, [](bool openShop) {
        if (openShop) ui::PopupShop::show();
    });
}

void GamePlayCommunicationProxy::DecisionRejected(std::uint8_t status, std::uint8_t reason) {
    engine::Log::Info(kLog, "DecisionRejected, status:{0}, reason:{1}", status, DecisionRejectedReasonName(reason));
    // The shortfall is worked out from the cost at index 1, whatever the status says.
    if (reason == RF::DECISION_REJECTED_REASON_13_INSUFICIENT_FUNDS) ShowNotEnoughCoins(1);
    // A refused roll or decision never leaves the player without controls.
    if (CurrentTurnUIControl* controls = Controls()) controls->DecisionRejected(status, reason);
}

void GamePlayCommunicationProxy::JoinRoomRejected() {
    engine::Log::Info(kLog, "Joining Room Failed.");
    // Clears the id alone; current_room is not touched here.
    if (net::AppConnection* app = net::AppConnection::instance()) app->current_room_id = 0;
}

// ---------------------------------------------------------------- buttons and dialogs

void GamePlayCommunicationProxy::SendForceStartRequest() {
    // A force start needs at least two taken seats and no request already marked as sent.
    if (forceStartSent || TakenSeats() <= 1) return;
    if (!showForceStartConfirmation) {
        SendForceStartGameRequest();
        return;
    }
    ui::PopupGenericConfirm::show("dialog_forcestart_title", "dialog_forcestart", "dialog_yes_option",
                                  "dialog_cancel_option",
                                  Guarded(&GamePlayCommunicationProxy::SendForceStartGameRequest));
}

// Runs either straight from the button or as the answer to the question. The question is switched
// off only here and only while connected, so cancelling it, or confirming without a connection,
// means it is asked again.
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
    // The connection and the room are checked when the player answers, not when the question
    // opens, since either may be gone by then. With both present the server is asked to let the
    // player go; otherwise the scene changes directly.
    const auto leave = Guarded([](GamePlayCommunicationProxy& self) {
        if (Connected() && CurrentRoomId() != 0) {
            self.LeaveGame();
        } else {
            BackToMainMenu();
        }
    });
    if (TakenSeats() > 1) {
        // Asked once: while a question waits behind another dialog (a purchase the turn owes) or is on screen,
        // the back key asks nothing more, or each press would leave one more question to answer.
        if (ui::Popups* popups = ui::Popups::instance(); popups && popups->IsPopupTypeQueued<ui::PopupGenericConfirm>())
            return;
        ui::PopupGenericConfirm::show("dialog_leave_game_title", "dialog_leave_game", "dialog_leave_option",
                                      "dialog_cancel_option", leave);
    } else {
        // Alone at the table, or without a connection, leaving needs no question.
        leave();
    }
}

// Sends the request and nothing more: the room stays recorded and the scene stays open.
void GamePlayCommunicationProxy::LeaveGame() {
    if (!Connected()) return;
    Send(net::PackageFormatter::make(RF::LEAVE_ROOM));
    engine::Log::Info(kLog, "Leaving game...");
}

// Common start of both answers to the result. Null tells the caller to stop, either because the
// room has closed and the main menu is already loading, or because there is no current room to act
// on.
net::AppConnection* GamePlayCommunicationProxy::AnswerResult() {
    _resultOpen = false;
    if (_roomClosed) {
        BackToMainMenu();
        return nullptr;
    }
    net::AppConnection* app = net::AppConnection::instance();
    return app != nullptr && app->current_room ? app : nullptr;
}

void GamePlayCommunicationProxy::OnBackToMainMenu() {
    net::AppConnection* app = AnswerResult();
    if (app == nullptr) return;
    if (Connected()) Send(net::PackageFormatter::make(RF::LEAVE_ROOM));
    // Forgotten after the request has gone out. If no other room is set meanwhile, a later
    // BackToMainMenu stores 0 as the last room id.
    app->current_room.reset();
    app->current_room_id = 0;
    if (ui::Popups* popups = ui::Popups::instance()) popups->showStatusPopup("leaving room...");
}

void GamePlayCommunicationProxy::OnPlayAgain() {
    if (AnswerResult() == nullptr) return;
    // One departure since the result came in, or fewer than two taken seats, turns playing again
    // into leaving.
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
                                      // Remembered on acceptance alone, so a cancelled warning
                                      // comes back at the next press.
                                      self.chat_disclaimer = true;
                                      PopupChat::show();
                                  }));
}

void GamePlayCommunicationProxy::BackToMainMenu() {
    if (net::AppConnection* app = net::AppConnection::instance()) {
        // The id has to be saved before it is zeroed two lines below, or the last room would be
        // lost.
        app->last_current_room_id = app->current_room_id;
        app->current_room.reset();
        app->current_room_id = 0;
        if (app->tcp_client && app->tcp_client->IsVirtualHostPlugged()) app->tcp_client->UnplugVirtualHost();
    }
    if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
    // The controls' hooks are told to drop their power-up shops before the scene that holds the
    // controls is replaced.
    if (CurrentTurnUIControl* controls = Controls(); controls && controls->hooks) controls->hooks->DropPowerUpShops();
    engine::SceneManager::Current().LoadScene(MAIN_MENU_SCENE);
}

}  // namespace gameplay
