// The menu listener's handlers: one per type code of the table, each given the record the TCP client made of
// the package. A record of another kind than the handler expects counts as absent.
#include <typeinfo>

#include "core/data/data_loader.h"
#include "core/notify/notifications_manager.h"
#include "core/prefs/user.h"
#include "core/sound/sound_events.h"
#include "core/startup/app_systems.h"
#include "core/utils/formatting.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "rules/game_state.h"
#include "ui/dialogs/connection_error_text.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/shared_answers.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/menu/menu_dialogs.h"

namespace ui {

namespace {

using net::AppConnection;
using net::PackagePtr;
using net::RequestFactory;
using Sounds = core::SoundEvents;

template <typename Record>
std::shared_ptr<Record> As(const PackagePtr& p) {
    // Gives null both for an empty pointer and for a record of another class, so one test in the
    // handler covers both. The result shares ownership with the package, which lets a handler pass
    // it on to be kept.
    return std::dynamic_pointer_cast<Record>(p);
}

// The record is of class Record itself, not of a class made from it under another name.
template <typename Record>
const Record* Exactly(const PackagePtr& p) {
    // The null test has to come first, as the record is dereferenced next to learn its class.
    if (p == nullptr) return nullptr;
    const auto& record = *p;
    // Once the classes are known to be equal the static cast cannot pick a wrong type. The plain
    // pointer shares no ownership: it is good only while the caller's package lives.
    return typeid(record) == typeid(Record) ? static_cast<const Record*>(p.get()) : nullptr;
}

}  // namespace

// Runs on every hook, before the listener is added to the client, so that the first package
// dispatched already finds its handler. The closures hold a bare pointer to this object, which is
// why OnDestroy must take the listener off its client.
void MainMenuCommunicationProxy::FillCallbacks() {
    using Handler = void (MainMenuCommunicationProxy::*)(const PackagePtr&);
    struct Entry {
        std::uint8_t code;
        Handler handler;
    };
    using Self = MainMenuCommunicationProxy;
    // A new reply needs its handler declared in the class and a row here; without the row its
    // handler is never called through this table.
    static constexpr Entry TABLE[] = {
        {RequestFactory::ENTER_ROOM_GRANTED, &Self::responseJoinRoomGranted},
        {RequestFactory::ENTER_ROOM_REJECTED, &Self::responseJoinRoomRejected},
        {RequestFactory::NOTIFY_ERROR, &Self::responseError},
        {RequestFactory::NICKNAME, &Self::responseNickname},
        {RequestFactory::GET_EXISTING_ROOM, &Self::responseExistingRoom},
        {RequestFactory::ROOM_AVAILABILITY, &Self::responseRoomPlayersAvailable},
        {RequestFactory::REFRESH_PLAYER_DATA_FROM_CACHE, &Self::responsePlayerDataRefreshed},
        {RequestFactory::PROCESS_PURCHASE, &Self::responsePurchase},
        {RequestFactory::GET_PURCHASES_TOKEN, &Self::responsePurchaseToken},
        {RequestFactory::LEADERBOARD, &Self::responseLeaderboard},
        {RequestFactory::POKE_PLAYER, &Self::responsePokePlayer},
        {RequestFactory::GET_ROOM_INFO, &Self::responseRoomInfo},
        {RequestFactory::PLAYER_PROFILE_DOUBLE, &Self::responseProfileDouble},
        {RequestFactory::PLAYER_PROFILE_UINT, &Self::responseProfileUint},
        {RequestFactory::PLAYER_PROFILE_BYTE, &Self::responseProfileByte},
        {RequestFactory::PLAYER_PROFILE_STR, &Self::responseProfileStr},
        {RequestFactory::SERVER_INFO_MESSAGE, &Self::responseServerInfoMessage},
        {RequestFactory::FOLLOW_PLAYER, &Self::responseFollowPlayer},
        {RequestFactory::FOLLOW_LISTS, &Self::responseFollowList},
        {RequestFactory::GET_PLAYER_INFO, &Self::responsePlayerInfo},
        {RequestFactory::UNFOLLOW_PLAYER, &Self::responseUnfollowPlayer},
        {RequestFactory::REMOVE_FOLLOWER_PLAYER, &Self::responseRemoveFollower},
        {RequestFactory::PAIR_DEVICE, &Self::responsePairingDevice},
        {RequestFactory::INITIATE_CHAT, &Self::responseInitialiseChat},
        {RequestFactory::GET_NEW_CHAT_MESSAGES, &Self::responseNewChatMessages},
        {RequestFactory::MARK_MESSAGE_AS_READ, &Self::responseMarkAsRead},
    };
    for (const Entry& entry : TABLE) {
        // The member pointer is copied into the closure, because the loop's entry is gone by the
        // time a package arrives.
        setFunc(entry.code, [this, handler = entry.handler](const PackagePtr& p) { (this->*handler)(p); });
    }
    // Records of a table that reach the menu, which has nothing to show for them: a room being joined may start
    // counting before its grant is read (the grant's state tells the game scene as much); a player who has left
    // a table hears of it until the server has the leave, and then its answer; and the notice of an achievement
    // (granted here by a collected bonus) is the table's turn controls' own.
    for (const std::uint8_t code :
         {RequestFactory::GET_ROOM_STATE, RequestFactory::LEAVE_ROOM_SUCCESS, RequestFactory::PLAYER_ENTER_ROOM,
          RequestFactory::PLAYER_LEAVE_ROOM, RequestFactory::NEWGAME_STARTED, RequestFactory::SET_TURN,
          RequestFactory::PLAYER_DISCONNECTED, RequestFactory::PLAYER_CONFIRM_PLAY_AGAIN,
          RequestFactory::STARTING_NEWGAME_COUNTDOWN, RequestFactory::GAMEOVER, RequestFactory::EMOTION_ICON,
          RequestFactory::ACHIVEMENT_GROUP1_GRANTED, RequestFactory::ACHIVEMENT_GROUP2_GRANTED}) {
        setFunc(code, [this](const PackagePtr& p) {
            engine::Log::Info(getDesc(), "{0}: a table's record, nothing to show in the menu", p->ToString());
        });
    }
}

// ---------------------------------------------------------------- rooms

void MainMenuCommunicationProxy::responseJoinRoomGranted(const PackagePtr& p) {
    const auto room = As<net::KelmPellicsRoomInfoDTO>(p);
    if (!room) return;
    engine::Log::Info(getDesc(), "..... joining successfully complete! ID:{0}", room->ID);
    // This ends in DetachSocket, so the listener leaves the client's table while that client may
    // still be dispatching to it. Nothing that needs the hook can follow this call.
    JoinRoomGranted(room);
}

void MainMenuCommunicationProxy::responseJoinRoomRejected(const PackagePtr& p) {
    const auto rejected = As<net::KelmJoinGameRejectedDTO>(p);
    if (!rejected) return;
    engine::Log::Info(getDesc(), "..... joining failed, rejected! reason:{0}, description:{1}", rejected->code,
                      rejected->description);
    // The reason code decides there between the offer to buy coins and a plain failure message.
    JoinRoomRejected(*rejected);
}

// Only records what the reply offers; the joining or the question to the player happens in
// checkForInitialisation on a later Update. Each reply replaces the offer of the one before.
void MainMenuCommunicationProxy::responseExistingRoom(const PackagePtr& p) {
    const auto room = As<net::KelmPellicsBasicRoomInfoDTO>(p);
    if (!room) return;
    AppConnection* app = AppConnection::instance();
    // Without an HTTP manager the player's own id is empty and matches nobody, so a room with
    // people in it then counts as a friends' room.
    const std::string own = app != nullptr && app->httpManager ? app->httpManager->uid : std::string();
    bool hasMyId = false;
    existing_room_available = ExistingRoom::NONE;
    if (room->id != 0 && !room->friends_ids.empty()) {
        // With the own id "b", the list "a", "b" gives MYSELF_EXISTING and the list "a", "c" gives
        // FRIENDS_AVAILABLE. An empty list or a room id of 0 leaves NONE.
        for (const std::string& id : room->friends_ids) hasMyId = hasMyId || (!own.empty() && id == own);
        existing_room_available = hasMyId ? ExistingRoom::MYSELF_EXISTING : ExistingRoom::FRIENDS_AVAILABLE;
    }
    // Stored even when it is 0: JoinExistingRoom takes its room from here and does nothing for 0.
    if (app != nullptr) app->current_room_id = room->id;
    using Status = LudoLogicCodes::RoomStatus;
    const auto status = static_cast<Status>(room->status);
    // A room that is over, destroyed or short of players cannot be gone back to, whoever sits in
    // it. This has to come after the two assignments above, since it takes back both the offer and
    // the id.
    if (room->id != 0 &&
        (status == Status::GAME_OVER || status == Status::DESTROYED || status == Status::INSUFICIENT_PLAYERS)) {
        existing_room_available = ExistingRoom::NONE;
        if (app != nullptr) app->current_room_id = 0;
    }
    engine::Log::Info(getDesc(), "... existing room ID: {0}, hasMyID:{1}", room->id, hasMyId);
}

void MainMenuCommunicationProxy::responseRoomPlayersAvailable(const PackagePtr& p) {
    // The answer to checkRoomAvailability. The mode and buy-in go along with the counts, so that a
    // receiver can tell which of its questions is being answered.
    if (const auto rooms = As<net::KelmGamesAvailabilityDTO>(p))
        OnRoomAvailability.Raise(rooms->mode, rooms->buyin, rooms->available, rooms->total);
}

void MainMenuCommunicationProxy::responseRoomInfo(const PackagePtr& p) {
    const auto room = As<net::KelmPellicsBasicRoomInfoDTO>(p);
    if (room) {
        engine::Log::Info(getDesc(), "responseRoomInfo > code:{0}, mode:{1}, buyin:{2}", room->id, room->mode,
                          room->buyin);
    }
    AppConnection* app = AppConnection::instance();
    // The callback belongs to the connection owner and may be empty, in which case the reply is
    // only logged. It is not cleared here, so a further reply reaches it as well.
    if (room && app != nullptr && app->OnRoomInfoReceived) app->OnRoomInfoReceived(room);
}

// ---------------------------------------------------------------- the connection and the account

void MainMenuCommunicationProxy::responseError(const PackagePtr& p) {
    const auto error = As<net::KelmErrorDTO>(p);
    if (!error) return;
    // The error code is turned into a localisation key, so the player reads a prepared text and
    // not the number.
    menu_dialogs::Info("dialog_connection_lost_title", std::string(ui::ConnectionErrorContentKey(error->code)));
    menu_dialogs::PlaySound(Sounds::SOUND_CONNECTION_ERROR);
}

// Only logged: the stored nickname is changed in responseProfileStr, when the name comes as a
// profile value.
void MainMenuCommunicationProxy::responseNickname(const PackagePtr& p) {
    if (const auto record = As<net::KelmNicknameDTO>(p))
        engine::Log::Info(getDesc(), "... nickname changed {0}", record->nickname);
}

// The row in the table marks the code as handled, though the menu has nothing to do for it.
void MainMenuCommunicationProxy::responsePlayerDataRefreshed(const PackagePtr& /*p*/) {}

void MainMenuCommunicationProxy::responsePurchase(const PackagePtr& p) {
    if (const auto result = As<net::KelmPurchaseResultDTO>(p)) {
        shared_answers::CoinClaim(*result);
    } else {
        // A reply that cannot be read as a purchase result must still take the status off the
        // screen, or the player would be left waiting behind it.
        menu_dialogs::HideStatus();
    }
}

void MainMenuCommunicationProxy::responsePokePlayer(const PackagePtr& /*p*/) {}

void MainMenuCommunicationProxy::responsePurchaseToken(const PackagePtr& /*p*/) {}

void MainMenuCommunicationProxy::responseServerInfoMessage(const PackagePtr& p) {
    // The body is the text the server sent, while the title is a key of the game's own.
    if (const auto info = As<net::KelmServerInfoMessageDTO>(p))
        menu_dialogs::Info("dialog_http_server_error_title", info->message);
}

// ---------------------------------------------------------------- the player's profile values

void MainMenuCommunicationProxy::responseProfileDouble(const PackagePtr& p) {
    core::PlayerData& player = core::DataLoader::player();
    // Coins and XP arrive under the same type code, so only the class of the record tells them
    // apart. With As, a record derived from KelmCoinsDTO would be taken for coins too. Any other
    // class is passed over.
    if (const auto* coins = Exactly<net::KelmCoinsDTO>(p)) {
        player.loadFromSocket(coins->amount);
    } else if (const auto* xp = Exactly<net::KelmXPDTO>(p)) {
        player.setXP(xp->amount);
    }
}

void MainMenuCommunicationProxy::responseProfileUint(const PackagePtr& p) {
    if (const auto weekend = As<net::KelmSecondsLeftTillWeekendTableDTO>(p)) {
        // The amount and its time of arrival belong together: the countdown subtracts the time
        // passed since then, so changing one without the other would shift it. An amount equal to
        // SECONDS_NOT_RECEIVED would read as no answer at all.
        _secondsLeftToWeekendTable = weekend->amount;
        _secondsLeftToWeekendTableReceived = engine::Clock::Current().Now();
        engine::Log::Info(getDesc(), "seconds left till weekend table: {0}",
                          core::Formatting::secondsToTime(static_cast<double>(weekend->amount)));
    } else if (const auto reward = As<net::KelmCollectRewardSecsLeftDTO>(p)) {
        engine::Log::Info(getDesc(), "seconds left till collect reward: {0}", reward->amount);
        // The reply can come while the app's systems are not up, and the notifications manager may
        // be absent; the reminder is then left unscheduled.
        if (core::AppSystems::initialized())
            if (core::NotificationsManager* notifications = core::AppSystems::instance().notifications()) {
                notifications->scheduleAllLocalNotifications();
                notifications->scheduleCollectCoinsLocalNotification(reward->amount);
            }
    }
}

void MainMenuCommunicationProxy::responseProfileByte(const PackagePtr& /*p*/) {}

void MainMenuCommunicationProxy::responseProfileStr(const PackagePtr& p) {
    if (const auto nickname = As<net::KelmNicknameDTO>(p)) {
        // Compared first, so that a reply repeating the stored name causes no write. The country
        // code below is treated the same way.
        if (nickname->nickname != core::User::ReadPlayerNickname()) core::User::SetPlayerNickname(nickname->nickname);
    } else if (const auto country = As<net::KelmCountryCodeDTO>(p)) {
        if (country->country != core::User::ReadCountryCode()) core::User::SaveCountryCode(country->country);
    }
}

// ---------------------------------------------------------------- panels waiting for one reply

void MainMenuCommunicationProxy::responseLeaderboard(const PackagePtr& p) {
    AppConnection* app = AppConnection::instance();
    const auto board = As<net::KelmLeaderboardDTO>(p);
    // Whoever shows the board sets this callback on the connection owner. With none set, the reply
    // is dropped and not kept for later.
    if (board && app != nullptr && app->OnLeaderboardReceived) app->OnLeaderboardReceived(board);
}

void MainMenuCommunicationProxy::responseFollowList(const PackagePtr& p) {
    AppConnection* app = AppConnection::instance();
    const auto lists = As<net::KelmFollowListsDTO>(p);
    // Also reached after an unfollow or a removed follower, since both ask for the lists again
    // through RefreshFollowLists.
    if (lists && app != nullptr && app->OnFollowersListReceived) app->OnFollowersListReceived(lists);
}

void MainMenuCommunicationProxy::responsePlayerInfo(const PackagePtr& p) {
    AppConnection* app = AppConnection::instance();
    const auto profile = As<net::KelmPublicPlayerProfileDTO>(p);
    // A record of the wrong class never reaches the callback, so the receiver is not handed a null
    // profile from here.
    if (profile && app != nullptr && app->OnPublicPlayerInfoReceived) app->OnPublicPlayerInfoReceived(profile);
}

// ---------------------------------------------------------------- following and chats

void MainMenuCommunicationProxy::responseFollowPlayer(const PackagePtr& p) {
    const auto follow = As<net::KelmFollowPlayerDTO>(p);
    if (!follow) return;
    engine::Log::Info(getDesc(), "responseFollowPlayer, active:{0}, {1}", follow->active, follow->player_id);
    // Any value other than 0 counts as switched on.
    menu_dialogs::Info("menu.profile.notify_title",
                       follow->active != 0 ? "menu.profile.notify_enabled" : "menu.profile.notify_disabled");
}

// The record is not read: its arrival is enough, and the lists are fetched anew instead of being
// edited on the phone.
void MainMenuCommunicationProxy::responseUnfollowPlayer(const PackagePtr& /*p*/) {
    engine::Log::Info(getDesc(), "responseUnfollowPlayer... refresh list!");
    RefreshFollowLists();
}

void MainMenuCommunicationProxy::responseRemoveFollower(const PackagePtr& /*p*/) {
    engine::Log::Info(getDesc(), "responseRemoveFollower... refresh list!");
    RefreshFollowLists();
}

void MainMenuCommunicationProxy::RefreshFollowLists() {
    AppConnection* app = AppConnection::instance();
    // The request carries the player's own id, so the HTTP manager is needed as much as the
    // client. If either is missing the lists stay as they are until something asks again.
    if (app == nullptr || !app->tcp_client || !app->httpManager) return;
    app->tcp_client->addToWriteBuffer(
        net::PackageFormatter::make(RequestFactory::FOLLOW_LISTS, std::string_view(app->httpManager->uid)), true);
}

void MainMenuCommunicationProxy::responsePairingDevice(const PackagePtr& p) {
    if (const auto pairing = As<net::KelmPairingDeviceDTO>(p)) {
        shared_answers::PairingDevice(*pairing);
    } else {
        // As with a purchase, an unreadable answer still ends the waiting status.
        menu_dialogs::HideStatus();
    }
}

void MainMenuCommunicationProxy::responseInitialiseChat(const PackagePtr& p) {
    if (const auto chat = As<net::KelmInitialiseChatDTO>(p)) {
        shared_answers::InitialiseChat(*chat);
    } else {
        // No chat can be opened from an unreadable answer, but the status must not outlast it.
        menu_dialogs::HideStatus();
    }
}

void MainMenuCommunicationProxy::responseNewChatMessages(const PackagePtr& p) {
    const auto messages = As<net::KelmNewChatMessagesDTO>(p);
    // A good reply passes without a word here; only an error code other than 0 opens the popup.
    if (messages && messages->error != 0)
        PopupGenericInfo::show("refresh Chat messages", messages->groupID, "OK", {}, true);
}

void MainMenuCommunicationProxy::responseMarkAsRead(const PackagePtr& p) {
    const auto read = As<net::KelmMarkAsReadDTO>(p);
    // Marking as read is confirmed silently, so the player hears of it only when it failed, with
    // the error text from the reply.
    if (read && read->error != 0) PopupGenericInfo::show("Read Message", read->error_text, "OK", {}, true);
}

}  // namespace ui
