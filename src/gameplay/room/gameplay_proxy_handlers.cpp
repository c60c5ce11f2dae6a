// The game scene listener's handler table: one handler per package type code, each given the record the TCP
// client made of the package.
#include "core/data/data_loader.h"
#include "core/notify/game_analytics.h"
#include "core/prefs/user.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/hud/dice_history.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "gameplay/room/gameplay_proxy_parts.h"
#include "gameplay/voice/microphone_control.h"
#include "ui/dialogs/connection_error_text.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"
#include "ui/dialogs/shared_answers.h"

namespace gameplay {

using namespace proxy_parts;

// Called by HookUp each time it registers with a client. The handlers look up scene parts when a
// package arrives and hold no pointers to them, so the table may be filled before those parts
// exist; those that need the proxy capture this.
void GamePlayCommunicationProxy::FillHandlerTable() {
    // Wraps a handler so that the package is counted first, even when the handler ignores it.
    // Handlers cast the package with As, and a package of another record type gives null and is
    // passed over.
    auto on = [this](std::uint8_t code, auto handler) {
        setFunc(code, [handler](const net::PackagePtr& package) {
            package->increaseNotUsedCounter();
            handler(package);
        });
    };
    // Only redraws the seats; the granted entry below goes through the whole of JoinRoomGranted,
    // which takes the shared record.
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
            // The proxy's own handling of the rejection comes first. The way back to the menu
            // hangs on the dialog's button, and that callback captures nothing, so it does not
            // depend on this proxy still being alive.
            JoinRoomRejected();
            ui::PopupGenericInfo::show("dialog_unable_to_join_title",
                                       Localized("dialog_unable_to_join") + " (" + rejected->description + ")",
                                       "dialog_ok_option", [] { BackToMainMenu(); });
        }
    });
    // The type code alone is the answer, so no record is read.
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
        // All traces of the previous result go. A _resultOpen left true would make ROOM_KICKED_OUT
        // hold the player at the table during the new game, and an old ForceStartAmount would
        // carry finished votes over.
        _showingGameOver = false;
        _gameOverPopupPending = false;
        _resultOpen = false;
        _roomClosed = false;
        ForceStartAmount = 0;
        if (net::AppConnection* app = net::AppConnection::instance()) {
            // The room and its id are replaced together: the TABLE_POT handler takes the buy-in
            // from current_room, while the reconnection in HookUp uses current_room_id.
            app->current_room = room;
            app->current_room_id = room->ID;
        }
        if (Board* board = TheBoard()) board->musicFast = false;
        if (GamePlayAssetsManager* assets = Assets()) {
            // The pot is counted in buy-ins, so it is multiplied to get coins: a pot of 4 at a
            // buy-in of 500 shows 2000.
            assets->RefreshTablePot(room->pot * room->buyin);
            assets->HideAllPlayersTags();
        }
        if (CurrentTurnUIControl* controls = Controls()) controls->GameStarted(room->state);
        if (core::GameAnalytics* analytics = core::GameAnalytics::Current()) analytics->LogGameStarted(room->buyin);
        engine::Log::Info(kLog, "..... Game Started! ID:{0}", room->ID);
    });
    on(RF::PLAYER_DISCONNECTED, [](const net::PackagePtr& p) {
        if (auto gone = As<net::KelmPlayerDisconnectedDTO>(p)) {
            // Avatar returns null for a seat number beyond the table, so the slot from the package
            // needs no range check here. An empty seat is left alone.
            if (ui::PlayerAvatar* avatar = Avatar(gone->slot); avatar != nullptr && !avatar->IsEmpty()) {
                avatar->ShowAutoPlay(false);
            }
        }
    });
    on(RF::NOTIFY_ERROR, [](const net::PackagePtr& p) {
        if (auto error = As<net::KelmErrorDTO>(p)) {
            ui::PopupGenericInfo::show("dialog_connection_lost_title",
                                       std::string(ui::ConnectionErrorContentKey(error->code)), "dialog_ok_option");
            Play("connection_error");
        }
    });
    on(RF::ROOM_KICKED_OUT, [this](const net::PackagePtr&) {
        // Read before BackToMainMenu, while the table's state still stands. Three cases follow:
        // with a result open the player stays and _roomClosed remembers the closing; after a game
        // that is over the player goes to the menu without a word; in the middle of a game the
        // kicked-out dialog is shown as well.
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
            // The package carries the running total, so it is assigned and not added up; a
            // repeated package does no harm to the count.
            ForceStartAmount = votes->total;
            ShowForceStartLabel(votes->total);
            PlayVoteSound(true);
        }
    });
    on(RF::STARTING_NEWGAME_COUNTDOWN, [](const net::PackagePtr& p) {
        if (auto countdown = As<net::KelmStartingGameCountDownDTO>(p)) {
            engine::Log::Info(kLog, "Game starting in {0} secs...", countdown->seconds);
        }
        // Runs even if the record is of another type, since only the log line needs the seconds.
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->stopLoop();
        Play("starting_game");
        if (GamePlayAssetsManager* assets = Assets(); assets != nullptr && assets->waitingForOthers) {
            assets->waitingForOthers->SetText(Localized("notification_game_starting"));
        }
    });
    // An empty handler still has the package counted by the wrapper.
    on(RF::GET_WILD_DICE, [](const net::PackagePtr&) {});
    // The next claim's token (asked for by the coins shop at a table): the client has kept it already.
    on(RF::GET_PURCHASES_TOKEN, [](const net::PackagePtr&) {});
    on(RF::NICKNAME, [](const net::PackagePtr& p) {
        if (auto nick = As<net::KelmNicknameDTO>(p)) engine::Log::Info(kLog, "... nickname changed {}", nick->nickname);
    });
    on(RF::EXPERIENCE, [](const net::PackagePtr& p) {
        auto experience = As<net::KelmExperiencePowerupDTO>(p);
        if (!experience) return;
        // The seat comes from the package and is checked before it is handed to the announcement,
        // which gets it as it is.
        if (experience->turn >= GamePlayAssetsManager::SEATS) {
            engine::Log::Warning(kLog, "experience for seat {0}, which no table has: ignored", experience->turn);
            return;
        }
        GamePlayAssetsManager* assets = Assets();
        if (PowerUpAnticipation* announce = assets != nullptr ? assets->powerupAnticipation.get() : nullptr) {
            // Only the announcement is made here; the player's own experience total is set by the
            // PLAYER_PROFILE_DOUBLE handler.
            announce->ShowPowerup(experience->turn,
                                  LudoBot::Ludo::PowerUpAction(std::nullopt, PowerUp::Experience, 0, 0));
        }
    });
    on(RF::FORCE_TO_START, [this](const net::PackagePtr& p) {
        auto votes = As<net::KelmForceStartDTO>(p);
        if (!votes) return;
        // Once the player's own vote has been seen the flag stays set, whoever votes next. With
        // the player in seat 1, votes from seat 1 and then seat 3 leave it true; a plain
        // assignment would clear it on the second.
        if (!forceStartSent) forceStartSent = votes->slot == core::DataLoader::player().SlotIndex;
        ForceStartAmount = votes->total;
        ShowForceStartLabel(votes->total);
        // A total of 0 still refreshes the label, but there is no vote to sound for.
        if (votes->total != 0) PlayVoteSound(false);
    });
    on(RF::GAMEOVER, [this](const net::PackagePtr& p) {
        // The shared record is passed on, not a reference, because Update may have to hold it for
        // many frames until the pieces are at rest.
        if (auto over = As<net::KelmGameOverDTO>(p)) GameOverResults(over);
    });
    on(RF::EMOTION_ICON, [this](const net::PackagePtr& p) {
        if (auto emote = As<net::KelmEmoticonDTO>(p)) {
            // The icon is moved up by one, so icon 0 of the package is shown as 1; 255 would wrap
            // to 0 in the byte. The extra value serves as the piece number, and showEmote drops a
            // slot or piece of 4 or more.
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
    // These codes may arrive during play but ask nothing of the table. Each gets an empty handler,
    // so its package is counted and then dropped.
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
        // One type code carries two kinds of record, and the record's type tells them apart:
        // experience is tried first, then coins.
        if (auto xp = As<net::KelmXPDTO>(p)) {
            core::DataLoader::player().setXP(xp->amount);
        } else if (auto coins = As<net::KelmCoinsDTO>(p)) {
            core::DataLoader::player().loadFromSocket(coins->amount);
        }
    });
    on(RF::PLAYER_PROFILE_STR, [](const net::PackagePtr& p) {
        // Nickname and country share this code in the same way. Each is saved only when it differs
        // from the stored value, so a repeated profile package writes nothing.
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
        // An active value of 0 gives no notice; otherwise the first avatar with the player's id
        // flashes and the search ends. A player who is not seated here matches no avatar and
        // nothing happens.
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
        // The profile goes to whoever has set the callback on the connection owner. With no
        // callback set it is dropped, as calling an empty std::function would throw.
        if (auto profile = As<net::KelmPublicPlayerProfileDTO>(p); profile && app && app->OnPublicPlayerInfoReceived) {
            app->OnPublicPlayerInfoReceived(profile);
        }
    });
    on(RF::PAIR_DEVICE, [](const net::PackagePtr& p) {
        if (auto pairing = As<net::KelmPairingDeviceDTO>(p)) ui::shared_answers::PairingDevice(*pairing);
    });
    on(RF::INITIATE_CHAT, [](const net::PackagePtr& p) {
        if (auto chat = As<net::KelmInitialiseChatDTO>(p)) ui::shared_answers::InitialiseChat(*chat);
    });
    on(RF::GET_NEW_CHAT_MESSAGES, [](const net::PackagePtr& p) {
        // Only a failure is shown; an answer with error 0 ends here without a sign at the table.
        if (auto messages = As<net::KelmNewChatMessagesDTO>(p); messages && messages->error != 0) {
            ui::PopupGenericInfo::show("refresh Chat messages", messages->groupID, "OK", {}, true);
        }
    });
    on(RF::MARK_MESSAGE_AS_READ, [](const net::PackagePtr& p) {
        // Handled like the message refresh above: silent on success, a dialog with the error's
        // text otherwise.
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
        // The state is only queued here. The board sees it in Update, so several states arriving
        // within one frame cost it a single change.
        if (auto state = As<net::KelmGameStateDTO>(p)) NewGameStateReceived(state);
    });
    on(RF::DICE_HISTORY, [](const net::PackagePtr& p) {
        GamePlayAssetsManager* assets = Assets();
        // The history panel may be absent even when the scene's assets are there, so both are
        // checked.
        if (auto history = As<net::KelmDiceHistoryDTO>(p); history && assets && assets->diceHistory) {
            assets->diceHistory->populate(history);
        }
    });
    on(RF::TABLE_POT, [](const net::PackagePtr& p) {
        net::AppConnection* app = net::AppConnection::instance();
        auto pot = As<net::KelmTablePotDTO>(p);
        // The record brings an amount in buy-ins and no stake of its own, so without a current
        // room it cannot be turned into coins and is ignored. An amount of 3 at a buy-in of 200
        // shows 600.
        if (pot && app && app->current_room) {
            if (GamePlayAssetsManager* assets = Assets())
                assets->RefreshTablePot(pot->amount * app->current_room->buyin);
        }
    });
    on(RF::BUY_POWERUP_RESULT, [this](const net::PackagePtr& p) {
        auto result = As<net::KelmBuyPowerupResultDTO>(p);
        if (!result) return;
        // Despite the ERROR prefix this is the code for a purchase that went through. The
        // allowance is lowered and the offer closed only on this answer, not when the request is
        // sent; a lack of funds opens its own notice, and other codes change nothing here.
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
            // The counter is overwritten with the package's value, not added to.
            if (GamePlayAssetsManager* assets = Assets()) assets->dieStreakCounter = streak->counter;
        }
    });
    // A coin claim answered at the table (a video watched from its shop), as the menu answers it; the token
    // for the next claim is the TCP client's own.
    on(RF::PROCESS_PURCHASE, [](const net::PackagePtr& p) {
        if (auto result = As<net::KelmPurchaseResultDTO>(p)) ui::shared_answers::CoinClaim(*result);
    });
    on(RF::GET_PURCHASES_TOKEN, [](const net::PackagePtr&) {});
    on(RF::AUTOPLAY, [](const net::PackagePtr& p) {
        auto autoPlay = As<net::KelmAutoPlayDTO>(p);
        if (!autoPlay) return;
        // The mark on the avatar is for whichever occupied seat the package names, so the player
        // also sees when others are on auto play.
        if (ui::PlayerAvatar* avatar = Avatar(autoPlay->slot); avatar != nullptr && !avatar->IsEmpty()) {
            avatar->ShowAutoPlay(autoPlay->active == 1);
        }
        // Kept apart from the avatar check, so the player's own auto mode follows the package even
        // if that avatar is missing or empty.
        if (autoPlay->slot == core::DataLoader::player().SlotIndex) {
            if (GamePlayAssetsManager* assets = Assets()) assets->SetAutoMode(autoPlay->active != 0, false);
        }
    });
}

}  // namespace gameplay
