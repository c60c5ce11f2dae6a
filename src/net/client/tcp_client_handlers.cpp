// What the client does with each package that the frame reader has read and verified. Every handler runs on
// the reader thread, before the next byte is parsed; most build a record and queue it for the main thread.
// State that the menus and the game scene read without a lock (the player's online values, the countdowns)
// is changed on the main thread: the handler queues the change first, then the record that tells it.

#include <cmath>
#include <ctime>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/settings.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/http/http_text.h"
#include "net/wire/package_errors.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/requests.h"

namespace net {
namespace {

// Gives a handler the typed view of the request it was called with. The cast is unchecked, so
// Parser has to be the type the factory really built for that package's type code; a handler
// registered in initResponseCases under a code with another parser would be undefined behaviour,
// not an error.
template <class Parser>
Parser& As(IRequest& request) {
    return static_cast<Parser&>(request);
}

// Builds a Record from the typed request and returns it as the general PackagePtr. Handlers that
// still need a field of their record, such as an index to log, call make_shared themselves,
// because the concrete type is lost here.
template <class Record, class Parser>
PackagePtr Make(IRequest& request) {
    return std::make_shared<Record>(As<Parser>(request));
}

// The server's time in seconds since 1970-01-01, as "yyyyMMddHHmmss" with no time-zone conversion.
std::string ChallengeTimeText(std::string_view challenge) {
    const std::optional<double> seconds = core::GameUtils::Culture().ParseDouble(challenge);
    // The order of the tests matters: the optional is read only once it is known to hold a value.
    // Infinity, NaN and huge numbers are refused before the cast below, since converting a double
    // that does not fit the integer type is undefined.
    if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > 1e15) {
        throw PackageError(fmt::format("identification challenge is not a time: \"{}\"", challenge));
    }
    // Floor rounds towards the past also before 1970: -0.5 becomes -1, which is 1969-12-31
    // 23:59:59, where a plain cast would give 0.
    const auto whole = static_cast<std::time_t>(std::floor(*seconds));
    std::tm calendar{};
    // gmtime_r fills the caller's own struct, so a calendar conversion on another thread cannot
    // overwrite the result, as it could with the static buffer of gmtime.
    if (gmtime_r(&whole, &calendar) == nullptr) throw PackageError("identification challenge out of range");
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. For the challenge
    // "1700000000" they hold 123 and 10, and the text becomes "20231114221320". The padding to two
    // digits keeps the fields at fixed places.
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
                       calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
}

}  // namespace

std::string IdentificationAnswer(std::string_view challenge, std::string_view token) {
    const core::Settings& settings = core::Settings::Current();
    const std::string& prefix = settings.Text(core::SettingKeys::IDENTIFY_PREFIX);
    const std::string& separator = settings.Text(core::SettingKeys::IDENTIFY_SEPARATOR);
    // A bad challenge throws here, before anything is hashed, and the exception passes through
    // responseIdentifyBack, so no answer is sent for it.
    const std::string time = ChallengeTimeText(challenge);
    // The time and the separator go in joined as the first argument, the prefix second and the
    // token third. That is not the order in which the header lists the hashed parts, so keep the
    // arguments as they are when editing.
    return core::GameUtils::GetMD5Hash(time + separator, prefix, token);
}

// Fills the table that maps a type code to the member function handling it. Codes may share a
// handler, as the three room-state codes do; registering one code twice would silently keep the
// later handler. The parser type each handler casts to has to agree with the code it is registered
// under.
void KelmTCPClient::initResponseCases() {
    // Codes without a line below stay null, and a null member pointer must not be called, so a
    // lookup has to test the entry first.
    responseCases.fill(nullptr);
    // The index is not checked: a code has to be below RequestFactory::MAX_REQUEST_TYPE, the size
    // of the array, or the write lands outside it.
    auto set = [this](std::uint8_t code, KelmClientProcessResponse handler) { responseCases[code] = handler; };
    using F = RequestFactory;
    set(F::IDENTIFY, &KelmTCPClient::responseIdentifyBack);
    set(F::SEND_TEXT, &KelmTCPClient::responseTextMessageReceived);
    set(F::GET_ROOM_STATE, &KelmTCPClient::responsePellicsRoomInfo);
    set(F::ENTER_ROOM_GRANTED, &KelmTCPClient::responsePellicsRoomInfo);
    set(F::ENTER_ROOM_REJECTED, &KelmTCPClient::responseJoinGameRejected);
    set(F::LEAVE_ROOM_SUCCESS, &KelmTCPClient::responseSimpleCheckSwitchServer);
    set(F::PLAYER_ENTER_ROOM, &KelmTCPClient::responsePlayerEnter);
    set(F::PLAYER_LEAVE_ROOM, &KelmTCPClient::responsePlayerLeave);
    set(F::PLAYER_MADE_DECISION, &KelmTCPClient::responseDecisionMade);
    set(F::NEWGAME_STARTED, &KelmTCPClient::responsePellicsRoomInfo);
    set(F::SET_TURN, &KelmTCPClient::responseSetTurn);
    set(F::PING, &KelmTCPClient::responsePing);
    set(F::PLAYER_DISCONNECTED, &KelmTCPClient::responsePlayerDisconnected);
    set(F::NOTIFY_ERROR, &KelmTCPClient::responseError);
    set(F::ROOM_KICKED_OUT, &KelmTCPClient::responseSimpleCheckSwitchServer);
    set(F::PLAYER_CONFIRM_PLAY_AGAIN, &KelmTCPClient::responseConfirmPlayAgain);
    set(F::STARTING_NEWGAME_COUNTDOWN, &KelmTCPClient::responseStartingGameCountDown);
    set(F::GET_WILD_DICE, &KelmTCPClient::responseWildDice);
    set(F::NICKNAME, &KelmTCPClient::responseNickname);
    set(F::EXPERIENCE, &KelmTCPClient::responseExperiencePowerup);
    set(F::FORCE_TO_START, &KelmTCPClient::responseForceStart);
    set(F::GAMEOVER, &KelmTCPClient::responseGameOver);
    set(F::IDENTIFIED, &KelmTCPClient::responseIdentified);
    set(F::EMOTION_ICON, &KelmTCPClient::responseEmoticon);
    set(F::ACHIVEMENT_GROUP1_GRANTED, &KelmTCPClient::responseAchievementGrantedFromGroup1);
    set(F::ACHIVEMENT_GROUP2_GRANTED, &KelmTCPClient::responseAchievementGrantedFromGroup2);
    set(F::GET_ONLINE_PLAYERS, &KelmTCPClient::responseGetOnlinePlayers);
    set(F::GET_EXISTING_ROOM, &KelmTCPClient::responsePellicsBasicRoomInfo);
    set(F::ROOM_AVAILABILITY, &KelmTCPClient::responseRoomsAvailability);
    set(F::REFRESH_PLAYER_DATA_FROM_CACHE, &KelmTCPClient::responseSimple);
    set(F::FRIEND_ONLINE, &KelmTCPClient::responseFriendIsOnline);
    set(F::WILD_DICE_HOLD_COUNTERS, &KelmTCPClient::responseWildDiceHoldCountersDice);
    set(F::TICKETS_WON_IN_GAME, &KelmTCPClient::responseTicketsWonInGame);
    set(F::REVEAL_ALL_DICE, &KelmTCPClient::responseRevealDice);
    set(F::PLAYER_DECISION_REJECTED, &KelmTCPClient::responseDecisionRejected);
    set(F::ROLLING_DICE, &KelmTCPClient::responseRollDice);
    set(F::GET_PURCHASES_TOKEN, &KelmTCPClient::responsePurchaseToken);
    set(F::PROCESS_PURCHASE, &KelmTCPClient::responseProcessPurchase);
    set(F::LEADERBOARD, &KelmTCPClient::responseLeaderboard);
    set(F::POKE_PLAYER, &KelmTCPClient::responsePokePlayer);
    set(F::SET_DIRECTION, &KelmTCPClient::responseSetDirection);
    set(F::TURN_SECONDS_LEFT, &KelmTCPClient::responseSecondsLeft);
    set(F::ADD_DIE_TO_PLAYER, &KelmTCPClient::responseAddDieToPlayer);
    set(F::SWITCH_SERVER_ENDPOINT, &KelmTCPClient::responseSwitchServerPoint);
    set(F::UPDATE_PLAYER_STATS, &KelmTCPClient::responseUpdatePlayerStats);
    set(F::FORCE_REFRESH_FACEBOOK_PROFILE, &KelmTCPClient::responseRefreshFacebookProfile);
    set(F::GET_ROOM_INFO, &KelmTCPClient::responseGetRoomInfo);
    set(F::AUCTION_DECISIONS_STATE, &KelmTCPClient::responseAuctionModeState);
    set(F::PLAYER_PROFILE_DOUBLE, &KelmTCPClient::responsePlayerProfileDouble);
    set(F::PLAYER_PROFILE_UINT, &KelmTCPClient::responsePlayerProfileUint);
    set(F::PLAYER_PROFILE_BYTE, &KelmTCPClient::responsePlayerProfileByte);
    set(F::PLAYER_PROFILE_STR, &KelmTCPClient::responsePlayerProfileStr);
    set(F::GAME_SPEC_UINT, &KelmTCPClient::responseGameSpecUint);
    set(F::SERVER_INFO_MESSAGE, &KelmTCPClient::responseServerMessageInfo);
    set(F::PLAYER_MICROPHONE, &KelmTCPClient::responsePlayerMicrophoneReceived);
    set(F::FOLLOW_PLAYER, &KelmTCPClient::responseFollowPlayer);
    set(F::FOLLOW_LISTS, &KelmTCPClient::responseFollowLists);
    set(F::GET_PLAYER_INFO, &KelmTCPClient::responsePublicPlayerProfile);
    set(F::UNFOLLOW_PLAYER, &KelmTCPClient::responseUnfollowPlayer);
    set(F::REMOVE_FOLLOWER_PLAYER, &KelmTCPClient::responseRemoveFollower);
    set(F::NEW_FOLLOWER_NOTIFICATION, &KelmTCPClient::responseNewFollowerNotification);
    set(F::POPUP_DIE, &KelmTCPClient::responsePopupDie);
    set(F::PAIR_DEVICE, &KelmTCPClient::responsePairingDevice);
    set(F::INITIATE_CHAT, &KelmTCPClient::responseInitialiseChat);
    set(F::GET_NEW_CHAT_MESSAGES, &KelmTCPClient::responseNewChatMessages);
    set(F::MARK_MESSAGE_AS_READ, &KelmTCPClient::responseMarkAsRead);
    set(F::BREAK_TIME_STATUS, &KelmTCPClient::responseBreakTimeStatus);
    set(F::GAME_STATE, &KelmTCPClient::responseGameState);
    set(F::DICE_HISTORY, &KelmTCPClient::responseDiceHistory);
    set(F::TABLE_POT, &KelmTCPClient::responseTablePot);
    set(F::BUY_POWERUP_RESULT, &KelmTCPClient::responseBuyPowerup);
    set(F::PLAYER_MICROPHONE_OPUS, &KelmTCPClient::responsePlayerMicrophoneOpusReceived);
    set(F::DIE_STREAK, &KelmTCPClient::responseDieStreak);
    set(F::AUTOPLAY, &KelmTCPClient::responseAutoPlay);
}

// ---------------------------------------------------------------- the connection

void KelmTCPClient::responseIdentifyBack(IRequest& r) {
    // The token is copied under clientLock and the lock is released before the hashing and the
    // write, so the main thread never waits for the socket to change the target, and no second
    // lock is taken while this one is held.
    std::string token;
    {
        std::lock_guard lock(clientLock);
        token = ID;
    }
    const std::string answer = IdentificationAnswer(As<RequestByteAndString>(r).utfString, token);
    // Bypasses the outgoing buffer, so the answer does not wait for the timer thread's flush. The
    // result is not looked at, and `identified` stays untouched: only the server's IDENTIFIED
    // package sets it, in responseIdentified.
    sendBytesInmediatelly(PackageFormatter::make(RequestFactory::IDENTIFY, RequestFactory::DIALOG_SERVER_VERSION,
                                                 std::string_view(answer)));
    Log("identifying... as <b>[" + MaskSecret(token) + "]</b>");
}

// Completes the identification begun in responseIdentifyBack. From here isReady() can be true
// without a virtual host, so whatever has to wait for an accepted token starts in this handler.
void KelmTCPClient::responseIdentified(IRequest&) {
    notifyDisconnection = true;
    notifyConnectionSuccess = true;
    // Set before `identifying` is cleared, so this handler leaves no moment in which both flags
    // are false and the client looks neither ready nor busy connecting.
    identified = true;
    identifying = false;
    Log(fmt::format("IDENTIFIED! share_code:{0}", share_code.load()));
    sendPing();
    // Claims outlive a connection and even a client, so one left unanswered by an earlier link
    // gets its next chance here, once the server knows who is asking.
    sendCurrentPendingPurchasePack();
}

void KelmTCPClient::responseError(IRequest& r) {
    // The record is built first because it is used twice: for the log text here and, after the
    // teardown, for the listeners.
    auto record = std::make_shared<KelmErrorDTO>(As<Request1Byte>(r));
    engine::Log::Error("KelmTCPClient", "<color=#22AA55>KelmTCPClient:</color>  <color=#AA3366>ERROR</color>: {}",
                       record->ToString());
    // The link is closed before the record is queued, so the teardown has already been carried out
    // when the listeners learn of the error. Unlike the server-switch handlers, this one does not
    // raise tryToReconnect itself.
    destroyClient(DisconnectSocketReason::SERVER_ERROR_REPORTED);
    notifyListeners(std::move(record));
}

void KelmTCPClient::responseSwitchServerPoint(IRequest& r) {
    auto& request = As<RequestShortAndString>(r);
    {
        // Port and name change under one lock, so requireSwitchServer never compares a new port
        // with an old name. The block has to end before that call, which takes the same
        // non-recursive mutex and would otherwise deadlock.
        std::lock_guard lock(clientLock);
        switch_port = request.shortValue;
        switch_server = request.utfString;
    }
    // An announcement of the endpoint already in use changes nothing, and the connection stays up.
    if (requireSwitchServer()) {
        destroyClient(DisconnectSocketReason::FORCE_SWITCH_SERVERS_RECONNECT);
        // Raised after the teardown, so nothing destroyClient does to this flag can cancel the
        // request to connect again.
        tryToReconnect = true;
    }
}

// Handles both ways out of a room, leaving it and being kicked out, and then moves to another
// server if one has been announced and is not yet the current target.
void KelmTCPClient::responseSimpleCheckSwitchServer(IRequest& r) {
    // Queued before a possible teardown, so the listeners hear of the room exit ahead of anything
    // the closing of the link may queue.
    notifyListeners(std::make_shared<KelmServerPackageBaseDTO>(r));
    cleanUpChatMessages();
    if (requireSwitchServer()) {
        destroyClient(DisconnectSocketReason::FORCE_SWITCH_SERVERS_RECONNECT);
        tryToReconnect = true;
    }
}

// An empty name or a port of 0 means "no change" for that part, and one differing part is enough.
// With the target at port 4000, an announced empty name and port 5000 give true; an empty name
// with port 0 or 4000 gives false. Names are compared as text, so two spellings of one host count
// as different. The caller must not hold clientLock.
bool KelmTCPClient::requireSwitchServer() const {
    std::lock_guard lock(clientLock);
    return (!switch_server.empty() && switch_server != server) || (switch_port > 0 && switch_port != port);
}

// Registered, but with nothing to do: a ping reply makes no record, and the listeners are not told
// of it.
void KelmTCPClient::responsePing(IRequest&) {}

// ---------------------------------------------------------------- chat

void KelmTCPClient::responseTextMessageReceived(IRequest& r) {
    auto& request = As<RequestByteAndString>(r);
    {
        std::lock_guard lock(_chatLock);
        // The ring is kept in order of arrival, oldest at index 0 and newest at index 9. Each
        // message moves entries 1 to 9 down to 0 to 8, and the oldest falls out. Going upwards
        // matters: each entry is read before it is overwritten. The bound `i + 1` stops at index
        // 8, so nothing past the end is read.
        for (std::size_t i = 0; i + 1 < chat_messages.size(); ++i) chat_messages[i].copyFrom(chat_messages[i + 1]);
        // After the shift the last entry still holds a copy of the previous message, so all three
        // of its fields have to be replaced.
        KelmChatMessage& newest = chat_messages.back();
        newest.message = request.utfString;
        newest.slot = request.byteValue;
        newest.used = true;
    }
    // Raised after the message is in place and the lock is released, so a thread that reacts to
    // the flag finds the message in the ring. No record is queued for it.
    new_text_message_arrived = true;
}

// Empties the ring but leaves new_text_message_arrived alone, so the flag can still be up while
// the ring holds nothing.
void KelmTCPClient::cleanUpChatMessages() {
    std::lock_guard lock(_chatLock);
    for (KelmChatMessage& entry : chat_messages) entry.clear();
}

bool KelmTCPClient::areChatMessagesEmpty() const {
    std::lock_guard lock(_chatLock);
    for (const KelmChatMessage& entry : chat_messages)
        if (entry.used) return false;
    return true;
}

bool KelmTCPClient::lastChatMessageWasLocalPlayer() const {
    // Read before the lock is taken, so _chatLock covers nothing but the ring.
    const std::uint8_t seat = core::DataLoader::player().SlotIndex;
    std::lock_guard lock(_chatLock);
    // The `used` test is needed because a cleared entry carries slot 255: without it, a seat of
    // 255 would match an empty ring.
    return chat_messages.back().used && chat_messages.back().slot == seat;
}

// Returns a copy made while the lock is held, so the caller can walk it freely while the reader
// thread adds messages. A partly filled ring has its unused entries at the front.
std::array<KelmChatMessage, KelmTCPClient::CHAT_MESSAGES> KelmTCPClient::chatMessages() const {
    std::lock_guard lock(_chatLock);
    return chat_messages;
}

// ---------------------------------------------------------------- rooms and games

void KelmTCPClient::responsePellicsRoomInfo(IRequest& r) {
    PackagePtr record = Make<KelmPellicsRoomInfoDTO, RequestPellicsRoomInfo>(r);
    // Entering a room drops the previous room's chat before the record is queued, so a listener
    // reacting to it does not find the old messages. The room-state and new-game packages use this
    // handler too, but keep the chat, as the player stays in the room.
    if (r.getTypeCode() == RequestFactory::ENTER_ROOM_GRANTED) cleanUpChatMessages();
    notifyListeners(std::move(record));
}

// This is the pattern of the plain forwarding handlers below: the package becomes one record,
// nothing is kept in the client, and the listeners do the rest. The second template argument is
// the parser the cast relies on, so it changes only together with what the factory builds.
void KelmTCPClient::responseJoinGameRejected(IRequest& r) {
    notifyListeners(Make<KelmJoinGameRejectedDTO, Request1Byte>(r));
}
void KelmTCPClient::responsePlayerEnter(IRequest& r) {
    notifyListeners(Make<KelmPlayerEnterDTO, RequestByteAndString>(r));
}
void KelmTCPClient::responsePlayerLeave(IRequest& r) { notifyListeners(Make<KelmPlayerLeaveDTO, Request1Byte>(r)); }
// As with the other empty handlers here, the code is registered and its package accepted, but it
// has no effect: no record and no change of state.
void KelmTCPClient::responseDecisionMade(IRequest&) {}
void KelmTCPClient::responseSetTurn(IRequest& r) { notifyListeners(Make<KelmSetTurnDTO, Request1Byte>(r)); }
void KelmTCPClient::responsePlayerDisconnected(IRequest& r) {
    notifyListeners(Make<KelmPlayerDisconnectedDTO, Request1Byte>(r));
}
void KelmTCPClient::responseConfirmPlayAgain(IRequest& r) {
    notifyListeners(Make<KelmConfirmPlayAgainDTO, Request1Byte>(r));
}
void KelmTCPClient::responseStartingGameCountDown(IRequest& r) {
    notifyListeners(Make<KelmStartingGameCountDownDTO, Request1Byte>(r));
}
void KelmTCPClient::responseWildDice(IRequest&) {}
// A nickname can arrive in two forms: as this package of its own or as a keyed value in
// responsePlayerProfileStr. Both end in a KelmNicknameDTO, so the listeners need only one case.
void KelmTCPClient::responseNickname(IRequest& r) {
    auto record = Make<KelmNicknameDTO, RequestString>(r);
    Log("responseNickname: " + As<RequestString>(r).utfString);
    notifyListeners(std::move(record));
}
void KelmTCPClient::responseExperiencePowerup(IRequest& r) {
    notifyListeners(Make<KelmExperiencePowerupDTO, Request1Byte>(r));
}
void KelmTCPClient::responseForceStart(IRequest& r) { notifyListeners(Make<KelmForceStartDTO, Request2Byte>(r)); }
void KelmTCPClient::responseGameOver(IRequest& r) { notifyListeners(Make<KelmGameOverDTO, RequestGameOver>(r)); }
void KelmTCPClient::responseEmoticon(IRequest& r) { notifyListeners(Make<KelmEmoticonDTO, Request3Byte>(r)); }

void KelmTCPClient::responseAchievementGrantedFromGroup1(IRequest& r) {
    auto record = std::make_shared<KelmAchievementGrantedGroup1TDO>(As<RequestUint>(r));
    // The index has to be logged before the move in the next statement, which leaves `record`
    // null.
    Log(fmt::format("<color=#22FF99>KelmAchievementGrantedGroup1: index: {}</color>", record->index));
    notifyListeners(std::move(record));
}
void KelmTCPClient::responseAchievementGrantedFromGroup2(IRequest& r) {
    auto record = std::make_shared<KelmAchievementGrantedGroup2TDO>(As<RequestUint>(r));
    Log(fmt::format("<color=#22FF99>KelmAchievementGrantedGroup2: index{}</color>", record->index));
    notifyListeners(std::move(record));
}

void KelmTCPClient::responseGetOnlinePlayers(IRequest& r) {
    notifyListeners(Make<KelmOnlinePlayersDTO, RequestByteAndString>(r));
}
// Answers GET_EXISTING_ROOM with the same record type as responseGetRoomInfo further down, so a
// change to that record affects both.
void KelmTCPClient::responsePellicsBasicRoomInfo(IRequest& r) {
    auto record = std::make_shared<KelmPellicsBasicRoomInfoDTO>(As<RequestPellicsBasicRoomInfo>(r));
    Log(fmt::format("Existing room received: {0}", record->id));
    notifyListeners(std::move(record));
}
void KelmTCPClient::responseRoomsAvailability(IRequest& r) {
    notifyListeners(Make<KelmGamesAvailabilityDTO, RequestByteShortShortAndShort>(r));
}
// Builds the base record straight from the request, without a cast to a parser, so it suits codes
// whose arrival is the whole message.
void KelmTCPClient::responseSimple(IRequest& r) { notifyListeners(std::make_shared<KelmServerPackageBaseDTO>(r)); }
// Friend-online notices are shown by no scene.
void KelmTCPClient::responseFriendIsOnline(IRequest&) {}
void KelmTCPClient::responseWildDiceHoldCountersDice(IRequest& r) {
    notifyListeners(Make<KelmWildDiceHoldCountersDTO, RequestByteShort>(r));
}
void KelmTCPClient::responseTicketsWonInGame(IRequest& r) {
    notifyListeners(Make<KelmTicketsWonInGameDTO, RequestByteShort>(r));
}
void KelmTCPClient::responseRevealDice(IRequest&) {}
void KelmTCPClient::responseDecisionRejected(IRequest& r) {
    notifyListeners(Make<KelmDecisionRejectedDTO, Request2Byte>(r));
}
void KelmTCPClient::responseRollDice(IRequest&) {}

void KelmTCPClient::responsePurchaseToken(IRequest& r) {
    auto record = std::make_shared<KelmPurchaseTokenDTO>(As<RequestUint>(r));
    // Stored at once on the reader thread instead of through changeOnMainThread. The value is a
    // single atomic that stands alone, and it is in place before the record that announces it is
    // queued. Being static, it is shared by all clients.
    purchase_token = record->amount;
    notifyListeners(std::move(record));
}

void KelmTCPClient::responseProcessPurchase(IRequest& r) {
    auto record = std::make_shared<KelmPurchaseResultDTO>(As<Request1Byte>(r));
    // The pending claim is settled first, while `record` still holds the result; after the move
    // below it would be null. The listeners therefore hear of the result when the claims have
    // already been updated.
    processPendingPurchase(*record);
    notifyListeners(std::move(record));
    // Asks for a fresh token after each answer, whatever the result was. Until the reply reaches
    // responsePurchaseToken, purchase_token keeps its old value.
    addToWriteBuffer(PackageFormatter::make(RequestFactory::GET_PURCHASES_TOKEN), true);
}

void KelmTCPClient::responseLeaderboard(IRequest& r) {
    notifyListeners(Make<KelmLeaderboardDTO, RequestLeaderboard>(r));
}
void KelmTCPClient::responsePokePlayer(IRequest& r) { notifyListeners(Make<KelmPokePlayerDTO, RequestUint>(r)); }
void KelmTCPClient::responseSetDirection(IRequest& r) {
    notifyListeners(Make<KelmPlayerSetDirectionDTO, Request2ByteAndShort>(r));
}
void KelmTCPClient::responseSecondsLeft(IRequest& r) { notifyListeners(Make<KelmSecondsLeftDTO, Request1Byte>(r)); }
void KelmTCPClient::responseAddDieToPlayer(IRequest& r) {
    notifyListeners(Make<KelmAddDieToPlayerDTO, Request1Byte>(r));
}
void KelmTCPClient::responseUpdatePlayerStats(IRequest&) {}
void KelmTCPClient::responseRefreshFacebookProfile(IRequest&) {}
void KelmTCPClient::responseGetRoomInfo(IRequest& r) {
    notifyListeners(Make<KelmPellicsBasicRoomInfoDTO, RequestPellicsBasicRoomInfo>(r));
}
void KelmTCPClient::responseAuctionModeState(IRequest& r) {
    notifyListeners(Make<KelmAuctionModeDecisionsStateDTO, Request5Byte>(r));
}

// ---------------------------------------------------------------- the player's profile values, by key

void KelmTCPClient::responsePlayerProfileDouble(IRequest& r) {
    auto& request = As<RequestByteAndDouble>(r);
    // The first byte is a key that says which value the double is; each key has its own record
    // type, so the listeners never see the key as a number to interpret.
    switch (request.byteValue) {
        case RequestFactory::PLAYER_PROFILE_CURRENT_COINS:
            notifyListeners(std::make_shared<KelmCoinsDTO>(request));
            break;
        case RequestFactory::PLAYER_PROFILE_CURRENT_DIAMONDS:
            notifyListeners(std::make_shared<KelmDiamondsDTO>(request));
            break;
        case RequestFactory::PLAYER_PROFILE_COINS_EARNED:
            notifyListeners(std::make_shared<KelmEarnedCoinsDTO>(request));
            break;
        case RequestFactory::PLAYER_PROFILE_XP:
            notifyListeners(std::make_shared<KelmXPDTO>(request));
            break;
        // A key without a case is dropped without a log line, and the connection goes on.
        default:
            break;
    }
}

// Handles the whole-number profile values in three ways: some only become a record, some also
// change state the menus read, and some only change state. Where both happen, the change has to be
// queued before the record.
void KelmTCPClient::responsePlayerProfileUint(IRequest& r) {
    auto& request = As<RequestByteAndUint>(r);
    // Copied out of the request because the queued changes run later on the main thread, when the
    // request may be gone.
    const std::uint32_t value = request.uintValue;
    // Takes a pointer to the field, so one helper serves every online value. The queued change
    // captures the pointer and the value by copy, and looks up the player only when it runs, on
    // the main thread.
    const auto setOnline = [this, value](std::uint32_t core::OnlinePlayerData::*field) {
        changeOnMainThread([field, value] { core::DataLoader::player().online.*field = value; });
    };
    // A countdown and the moment it was received change together.
    const auto setCountdown = [this, value](std::atomic<std::uint32_t> KelmTCPClient::*seconds,
                                            std::atomic<TimePoint> KelmTCPClient::*receivedAt) {
        // The time is taken here, at reception, not when the pump runs. If 3600 seconds arrive at
        // 12:00:00 and are pumped at 12:00:02, the stored moment is 12:00:00, so at 12:00:10 the
        // time left works out as 3590 and not 3592. Capturing `this` is sound because the queue
        // belongs to `callback`, a member of the same client.
        changeOnMainThread([this, seconds, receivedAt, value, now = engine::Clock::Current().Now()] {
            (this->*seconds) = value;
            (this->*receivedAt) = now;
        });
    };
    using F = RequestFactory;
    using Online = core::OnlinePlayerData;
    switch (request.byteValue) {
        case F::PLAYER_PROFILE_HONESTY:
            notifyListeners(std::make_shared<KelmHonestyDTO>(request));
            break;
        case F::PLAYER_PROFILE_PELLIC:
            notifyListeners(std::make_shared<KelmPellicDTO>(request));
            break;
        case F::PLAYER_PROFILE_FOLLOWER:
            notifyListeners(std::make_shared<KelmFollowerDTO>(request));
            break;
        case F::PLAYER_PROFILE_DICE_COLLECTED:
            notifyListeners(std::make_shared<KelmDiceCollectedDTO>(request));
            break;
        case F::PLAYER_PROFILE_KNOCKOUT:
            notifyListeners(std::make_shared<KelmKnockedOutDTO>(request));
            break;
        case F::PLAYER_PROFILE_GAMES_PLAYED:
            // With these two calls swapped, a listener handling the record could still read the
            // old count from the player's online values. The same order holds for the other cases
            // that do both.
            setOnline(&Online::games_played);
            notifyListeners(std::make_shared<KelmGamesPlayedDTO>(request));
            break;
        case F::PLAYER_PROFILE_GAMES_COMPLETED:
            setOnline(&Online::games_completed);
            notifyListeners(std::make_shared<KelmGamesCompletedDTO>(request));
            break;
        case F::PLAYER_PROFILE_GAMES_WON:
            setOnline(&Online::games_won);
            notifyListeners(std::make_shared<KelmGamesWonDTO>(request));
            break;
        case F::PLAYER_PROFILE_POKES:
            notifyListeners(std::make_shared<KelmPokesDTO>(request));
            break;
        case F::PLAYER_PROFILE_DATA_1:
            setOnline(&Online::data1);
            notifyListeners(std::make_shared<KelmData1DTO>(request));
            break;
        case F::PLAYER_PROFILE_DATA_2:
            setOnline(&Online::data2);
            notifyListeners(std::make_shared<KelmData2DTO>(request));
            break;
        case F::PLAYER_PROFILE_TAG:
            setOnline(&Online::tag);
            notifyListeners(std::make_shared<KelmTagDTO>(request));
            break;
        case F::PLAYER_PROFILE_SECONDS_LEFT_TO_COLLECT_REWARD:
            // Both pointers have to belong to the same countdown: seconds paired with the other
            // one's moment would give a wrong time left without any error.
            setCountdown(&KelmTCPClient::secondsLeftTillCollectReward,
                         &KelmTCPClient::secondsLeftTillCollectPackageTime);
            notifyListeners(std::make_shared<KelmCollectRewardSecsLeftDTO>(request));
            break;
        case F::PLAYER_PROFILE_TOURNAMENT_COUNTER:
            notifyListeners(std::make_shared<KelmTournamentCounterDTO>(request));
            break;
        case F::PLAYER_PROFILE_COLLECT_COUNTER:
            notifyListeners(std::make_shared<KelmCollectCounterDTO>(request));
            break;
        case F::PLAYER_PROFILE_SECONDS_LEFT_TO_WEEKEND_TABLE:
            notifyListeners(std::make_shared<KelmSecondsLeftTillWeekendTableDTO>(request));
            break;
        case F::PLAYER_PROFILE_SECONDS_LEFT_TO_ENABLE_CONVERT:
            // No record follows, so the listeners are not told; readers see the new countdown the
            // next time they look at the two fields.
            setCountdown(&KelmTCPClient::secondsLeftTillEnableConvert,
                         &KelmTCPClient::secondsLeftTillEnableConvertPackageTime);
            break;
        case F::PLAYER_PROFILE_SHARE_CODE:
            // Written directly on the reader thread, as it is one atomic without a partner. It can
            // therefore be visible a little before the record reaches the listeners.
            share_code = value;
            notifyListeners(std::make_shared<KelmShareCodeDTO>(request));
            break;
        case F::PLAYER_PROFILE_ACHIEVEMENTS_GRANTED:
            // The two achievement values are also changed silently: the main thread gets the new
            // number, but no record announces it.
            setOnline(&Online::achievements_granted);
            break;
        case F::PLAYER_PROFILE_ACHIEVEMENTS_COLLECTED:
            setOnline(&Online::achievements_collected);
            break;
        default:
            break;
    }
}

void KelmTCPClient::responsePlayerProfileByte(IRequest& r) {
    auto& request = As<Request2Byte>(r);
    // In this two-byte package byteValue is the key and the other byte the value. The wallet is
    // the only key acted on; others are ignored.
    if (request.byteValue == RequestFactory::PLAYER_PROFILE_WALLET) {
        notifyListeners(std::make_shared<KelmWalletDTO>(request));
    }
}

void KelmTCPClient::responsePlayerProfileStr(IRequest& r) {
    auto& request = As<RequestByteAndString>(r);
    // The byte is again a key, and a string under any key other than these two is dropped.
    if (request.byteValue == RequestFactory::PLAYER_PROFILE_COUNTRY_CODE) {
        notifyListeners(std::make_shared<KelmCountryCodeDTO>(request));
    } else if (request.byteValue == RequestFactory::PLAYER_PROFILE_NICKNAME) {
        notifyListeners(std::make_shared<KelmNicknameDTO>(request));
    }
}

void KelmTCPClient::responseGameSpecUint(IRequest&) {}

// ---------------------------------------------------------------- messages, social and voice

void KelmTCPClient::responseServerMessageInfo(IRequest& r) {
    Log("ServerInfoMessage: " + As<RequestString>(r).utfString);
    notifyListeners(Make<KelmServerInfoMessageDTO, RequestString>(r));
}
void KelmTCPClient::responsePlayerMicrophoneReceived(IRequest& r) {
    Log(fmt::format("responsePlayerMicrophoneReceived, total bytes: {}", As<RequestByteArray>(r).bytes.size()));
    notifyListeners(Make<KelmPlayerMicrophoneDTO, RequestByteArray>(r));
}
// Produces the same record type as responsePlayerMicrophoneReceived, so the type alone does not
// tell a listener which of the two voice packages the bytes came from.
void KelmTCPClient::responsePlayerMicrophoneOpusReceived(IRequest& r) {
    notifyListeners(Make<KelmPlayerMicrophoneDTO, RequestByteArray>(r));
}
void KelmTCPClient::responseFollowPlayer(IRequest& r) {
    notifyListeners(Make<KelmFollowPlayerDTO, RequestByteAndString>(r));
}
void KelmTCPClient::responseFollowLists(IRequest& r) {
    notifyListeners(Make<KelmFollowListsDTO, RequestFollowPlayerLists>(r));
}
void KelmTCPClient::responsePublicPlayerProfile(IRequest& r) {
    notifyListeners(Make<KelmPublicPlayerProfileDTO, RequestPublicPlayerProfile>(r));
}
void KelmTCPClient::responseUnfollowPlayer(IRequest& r) {
    Log("UnfollowPlayer: " + As<RequestString>(r).utfString);
    notifyListeners(Make<KelmUnfollowPlayerDTO, RequestString>(r));
}
void KelmTCPClient::responseRemoveFollower(IRequest& r) {
    Log("RemoveFollower: " + As<RequestString>(r).utfString);
    notifyListeners(Make<KelmRemoveFollowerPlayerDTO, RequestString>(r));
}
// Only raises a flag; with no record queued, whoever shows the notice has to look at the flag and
// lower it.
void KelmTCPClient::responseNewFollowerNotification(IRequest&) { new_follower_notification = true; }
void KelmTCPClient::responsePopupDie(IRequest& r) { notifyListeners(Make<KelmPopupDieDTO, Request2Byte>(r)); }
void KelmTCPClient::responsePairingDevice(IRequest& r) {
    Log("responsePairingDevice: " + As<RequestByteAndString>(r).utfString);
    notifyListeners(Make<KelmPairingDeviceDTO, RequestByteAndString>(r));
}
void KelmTCPClient::responseInitialiseChat(IRequest& r) {
    Log("responseInitialiseChat: " + As<RequestByteAndString>(r).utfString);
    notifyListeners(Make<KelmInitialiseChatDTO, RequestByteAndString>(r));
}
// These chat packages travel to the listeners as records and do not touch the chat ring, which
// holds only messages received by responseTextMessageReceived.
void KelmTCPClient::responseNewChatMessages(IRequest& r) {
    Log("responseNewChatMessages: " + As<RequestByteAndString>(r).utfString);
    notifyListeners(Make<KelmNewChatMessagesDTO, RequestByteAndString>(r));
}
void KelmTCPClient::responseMarkAsRead(IRequest& r) {
    Log("responseMarkAsRead: " + As<RequestByteAndString>(r).utfString);
    notifyListeners(Make<KelmMarkAsReadDTO, RequestByteAndString>(r));
}

// Uses the same parser as the whole-number profile values, but here the byte is not a key to
// switch on: the request goes into a single record type as it is.
void KelmTCPClient::responseBreakTimeStatus(IRequest& r) {
    notifyListeners(Make<KelmBreakTimeStatusDTO, RequestByteAndUint>(r));
}
void KelmTCPClient::responseGameState(IRequest& r) {
    notifyListeners(Make<KelmGameStateDTO, RequestGameStateArray>(r));
}
void KelmTCPClient::responseDiceHistory(IRequest& r) {
    notifyListeners(Make<KelmDiceHistoryDTO, RequestDiceHistory>(r));
}
void KelmTCPClient::responseTablePot(IRequest& r) { notifyListeners(Make<KelmTablePotDTO, RequestByteAndUint>(r)); }
void KelmTCPClient::responseBuyPowerup(IRequest& r) { notifyListeners(Make<KelmBuyPowerupResultDTO, Request2Byte>(r)); }
void KelmTCPClient::responseDieStreak(IRequest& r) { notifyListeners(Make<KelmDieStreakDTO, RequestByteShort>(r)); }
void KelmTCPClient::responseAutoPlay(IRequest& r) { notifyListeners(Make<KelmAutoPlayDTO, Request2Byte>(r)); }

}  // namespace net
