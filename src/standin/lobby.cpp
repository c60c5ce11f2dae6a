/*
 * Receives the players' requests and either serves them from the account store or passes them to
 * the room the player sits in. Handle is the entry: it deals first with requests that need no
 * room, then with those of a seated player. CreateRoom and EnterRoom take a player out of the
 * present room before joining another, which is what lets RoomOf stop at the first seat it finds.
 * Step drives the rooms, grants what finished games earned and removes closed rooms. Rooms and
 * lobby share one account store and one send function.
 */
#include "standin/lobby.h"

#include <algorithm>

#include "core/utils/table_rules.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_factory.h"
#include "net/wire/requests.h"
#include "standin/achievements.h"
#include "standin/bonus.h"
#include "standin/claims.h"
#include "standin/dice_shop.h"
#include "standin/leaderboards.h"
#include "standin/player_profile.h"
#include "standin/request_table.h"
#include "standin/social.h"
#include "standin/standin_rules.h"

namespace standin {

namespace {

using net::PackageFormatter;
using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";
using Rejection = net::KelmJoinGameRejectedDTO;
constexpr int SATURDAY = 6;  // days since Sunday
constexpr std::int64_t DAY = std::int64_t{24} * 3600;

// Null when the request is of another class than its type code calls for. The handlers test for
// this and then ignore the request's contents.
template <class T>
T* As(net::IRequest& request) {
    return dynamic_cast<T*>(&request);
}

bool IsTable(std::uint16_t buyin) {
    return std::find(rules::TABLE_BUYINS.begin(), rules::TABLE_BUYINS.end(), buyin) != rules::TABLE_BUYINS.end();
}

}  // namespace

// Public and private rooms share one map: public ids count up from FIRST_PUBLIC_ROOM_ID, private
// rooms use their code as id. The two ranges must stay apart.
Lobby::Lobby(AccountStore& accounts, Room::Send send, std::uint64_t seed)
    : _accounts(accounts), _send(std::move(send)), _seed(seed), _nextPublicId(rules::FIRST_PUBLIC_ROOM_ID) {}

std::uint32_t Lobby::SecondsToWeekend(std::chrono::system_clock::time_point now) {
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // Whole days since 1970 in UTC, so the weekend begins at midnight UTC. At noon on day 1, a
    // Friday (weekday 5), seconds is 129600 and Saturday starts at 172800, which leaves 43200.
    const std::int64_t day = seconds / DAY;
    const int weekday = static_cast<int>((day + 4) % 7);  // 1970-01-01 was a Thursday
    // Both weekend days count as open. Weekdays 1 to 5 remain below, so the difference to Saturday
    // is at least one day.
    if (weekday == SATURDAY || weekday == 0) return 0;
    const std::int64_t saturday = (day + (SATURDAY - weekday)) * DAY;
    return static_cast<std::uint32_t>(saturday - seconds);
}

Room* Lobby::RoomOf(const std::string& uid) {
    // Searches every room until one has the player's seat. The first hit is enough because a
    // player is taken out of one room before being put into another.
    for (auto& [id, room] : _rooms)
        if (room->HasSeat(uid)) return room.get();
    return nullptr;
}

Room* Lobby::Find(std::uint32_t id) {
    auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : found->second.get();
}

Room& Lobby::Open(std::uint32_t id, std::uint16_t buyin, std::uint8_t mode, bool isPublic) {
    // Adding the id to the seed gives rooms with different ids different seeds, while the same
    // lobby seed and id give the same one again.
    auto room = std::make_unique<Room>(id, buyin, mode, isPublic, _accounts, _send, _seed + id);
    // The reference is taken before the pointer moves into the map and stays valid, as the Room
    // itself does not move.
    Room& kept = *room;
    // Assigns over an existing entry: a closed room whose private code is used again may still be
    // in the map, and a plain insert would keep it.
    _rooms.insert_or_assign(id, std::move(room));
    engine::Log::Info(LOG_SOURCE, "room {0} opens: buy-in {1}, mode {2}, {3}", id, buyin, mode,
                      isPublic ? "public" : "private");
    return kept;
}

void Lobby::Identified(const std::string& uid) {
    const std::uint32_t now = UnixNow();
    // Update also returns the account, which supplies the values sent below. An id without an
    // account gets no answer at all.
    const auto account = _accounts.Update(uid, [&](Account& a) { a.seen = now; });
    if (!account) return;
    net::Bytes block =
        PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                               std::uint8_t{RequestFactory::PLAYER_PROFILE_CURRENT_COINS}, account->coins);
    for (const net::Bytes& package :
         {PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE, std::uint8_t{RequestFactory::PLAYER_PROFILE_XP},
                                 account->xp),
          PackageFormatter::make(RequestFactory::PLAYER_PROFILE_STR,
                                 std::uint8_t{RequestFactory::PLAYER_PROFILE_NICKNAME},
                                 std::string_view(account->nickname))}) {
        block.insert(block.end(), package.begin(), package.end());
    }
    for (const net::Bytes& package : {DiceProfile(*account), BonusProfile(*account, now), AchievementProfile(*account)})
        block.insert(block.end(), package.begin(), package.end());
    // Balance, experience, nickname, designs, bonus and achievement masks go out in one block,
    // ahead of any new grant that the next call may send.
    _send(uid, std::move(block));
    GrantAchievements(_accounts, _send, uid);
    // The room the player still sits in; the client enters it again by itself.
    if (Room* room = RoomOf(uid); room != nullptr && room->CurrentPhase() == Room::Phase::Playing) {
        // Told only while the game is being played; a room still waiting or already over is not
        // offered again.
        _send(uid, room->BasicInformation(RequestFactory::GET_EXISTING_ROOM));
    }
}

void Lobby::ConnectionLost(const std::string& uid) {
    if (Room* room = RoomOf(uid)) room->ConnectionLost(uid);
}

void Lobby::RejectJoin(const std::string& uid, std::uint8_t reason) const {
    _send(uid, PackageFormatter::make(RequestFactory::ENTER_ROOM_REJECTED, reason));
}

void Lobby::JoinOrReject(const std::string& uid, Room& room) {
    const auto account = _accounts.Find(uid);
    if (!account) return;
    const Room::JoinResult result = room.Join(*account);
    // A negative seat means the room refused, with the reason in `rejection`. After a successful
    // join nothing is sent from here.
    if (result.seat < 0) RejectJoin(uid, result.rejection);
}

// Code 0 asks for a public table, any other code for a private room under that number. A player in
// a running game is taken back to it, whatever was asked.
void Lobby::CreateRoom(const std::string& uid, std::uint8_t mode, std::uint16_t buyin, std::uint32_t code) {
    if (Room* current = RoomOf(uid)) {
        if (current->CurrentPhase() == Room::Phase::Playing) {
            current->Rejoin(uid);  // a player who still sits in a game is taken back there
            return;
        }
        // Leaving comes before any new join, or the player would hold two seats and RoomOf could
        // return the wrong room.
        current->Leave(uid);
    }
    // Settled before the search below, which compares modes: a request with mode 0 can then still
    // match an open room of mode 2 or 4.
    if (mode != 2 && mode != 4) mode = core::TableRules::IsFull4PiecesMode(buyin) ? 4 : 2;
    if (code == 0) {
        // A public table needs a listed buy-in, and the weekend one opens only when its countdown
        // is 0. Private rooms skip both tests.
        if (!IsTable(buyin) ||
            (buyin == rules::WEEKEND_BUYIN && SecondsToWeekend(engine::Clock::Current().Now()) != 0)) {
            RejectJoin(uid, Rejection::UNABLE_TO_FIND_SLOT);
            return;
        }
        // The first fitting room in the map's order is taken. The search ends there even if the
        // room refuses, since JoinOrReject has then answered already.
        for (auto& [id, room] : _rooms) {
            if (room->IsPublic() && room->Buyin() == buyin && room->Mode() == mode && room->Joinable()) {
                JoinOrReject(uid, *room);
                return;
            }
        }
        // The counter moves on with each public room opened, so a new one does not take the id of
        // an earlier one.
        JoinOrReject(uid, Open(_nextPublicId++, buyin, mode, true));
        return;
    }
    // The cap holds private codes to their own part of the shared ids.
    if (code > rules::LARGEST_PRIVATE_CODE) {
        RejectJoin(uid, Rejection::ROOM_ID_NOT_FOUND);
        return;
    }
    // A live room under this code is entered as it is, and the buy-in and mode of the request are
    // not used. A closed one that Step has not removed yet counts as free and is replaced.
    if (const Room* room = Find(code); room != nullptr && room->CurrentPhase() != Room::Phase::Closed) {
        EnterRoom(uid, code);
        return;
    }
    JoinOrReject(uid, Open(code, buyin, mode, false));
}

void Lobby::EnterRoom(const std::string& uid, std::uint32_t id) {
    Room* room = Find(id);
    if (room == nullptr || room->CurrentPhase() == Room::Phase::Closed) {
        RejectJoin(uid, Rejection::ROOM_ID_NOT_FOUND);
        return;
    }
    // Must come before the Leave below, which would otherwise give up the very seat the player is
    // returning to.
    if (room->HasSeat(uid)) {
        room->Rejoin(uid);
        return;
    }
    // This can only be another room, as a seat in the wanted one was dealt with above.
    if (Room* current = RoomOf(uid)) current->Leave(uid);
    // The order picks the reason: a room past its waiting phase is reported as running even if it
    // is full as well, and a waiting room that takes nobody as full.
    if (room->CurrentPhase() != Room::Phase::Waiting) {
        RejectJoin(uid, Rejection::GAME_RUNNING_CLIENT_DIDNT_MATCH);
    } else if (!room->Joinable()) {
        RejectJoin(uid, Rejection::MAX_CAPACITY_REACHED);
    } else {
        JoinOrReject(uid, *room);
    }
}

// Counts persons, not rooms. With one matching room waiting with 1 person and another playing with
// 4, available is 1 and total 5.
void Lobby::Availability(const std::string& uid, std::uint8_t mode, std::uint16_t buyin) const {
    std::uint16_t available = 0;
    std::uint16_t total = 0;
    for (const auto& [id, room] : _rooms) {
        if (!room->IsPublic() || room->Buyin() != buyin || room->Mode() != mode) continue;
        const auto persons = static_cast<std::uint16_t>(room->Persons());
        total = static_cast<std::uint16_t>(total + persons);
        if (room->CurrentPhase() == Room::Phase::Waiting) available = static_cast<std::uint16_t>(available + persons);
    }
    // Numbers go high byte first: a buy-in of 500 is sent as 1 and 244.
    net::Bytes payload = {mode,
                          static_cast<std::uint8_t>(buyin >> 8),
                          static_cast<std::uint8_t>(buyin & 0xFF),
                          static_cast<std::uint8_t>(available >> 8),
                          static_cast<std::uint8_t>(available & 0xFF),
                          static_cast<std::uint8_t>(total >> 8),
                          static_cast<std::uint8_t>(total & 0xFF)};
    _send(uid, PackageFormatter::make(RequestFactory::ROOM_AVAILABILITY, payload, false));
}

void Lobby::RoomInformation(const std::string& uid, std::uint32_t code) {
    const Room* room = Find(code);
    // A closed room may stay in the map until the next Step, so it is answered like one that does
    // not exist.
    if (room == nullptr || room->CurrentPhase() == Room::Phase::Closed) {
        // An empty payload: no such room.
        _send(uid, PackageFormatter::make(RequestFactory::GET_ROOM_INFO, net::Bytes{}, true));
        return;
    }
    _send(uid, room->BasicInformation(RequestFactory::GET_ROOM_INFO));
}

void Lobby::Handle(const std::string& uid, net::IRequest& request) {
    using T = RequestFactory;
    const std::uint8_t type = request.getTypeCode();
    // Looked up once for the whole request. The first switch uses it only for LEAVE_ROOM; the
    // second needs it to be non-null.
    Room* room = RoomOf(uid);
    switch (type) {
        case T::CREATE_ROOM:
            if (auto* r = As<net::RequestByteShortUintAndString>(request))
                CreateRoom(uid, r->byteValue, r->shortValue, r->uintValue);
            return;
        case T::ENTER_ROOM:
            if (auto* r = As<net::RequestUintAndByte>(request)) EnterRoom(uid, r->uintValue);
            return;
        case T::ROOM_AVAILABILITY:
            if (auto* r = As<net::RequestByteShort>(request)) Availability(uid, r->byteValue, r->ushortValue);
            return;
        case T::GET_ROOM_INFO:
            if (auto* r = As<net::RequestUint>(request)) RoomInformation(uid, r->uintValue);
            return;
        case T::SECONDS_LEFT_TO_WEEKEND_TABLE:
            _send(uid, net::room_packages::ByteAndUint(T::PLAYER_PROFILE_UINT,
                                                       T::PLAYER_PROFILE_SECONDS_LEFT_TO_WEEKEND_TABLE,
                                                       SecondsToWeekend(engine::Clock::Current().Now())));
            return;
        case T::NICKNAME:
            // An empty nickname is dropped without an answer. An accepted one is stored and sent
            // back as the confirmation.
            if (auto* r = As<net::RequestString>(request); r != nullptr && !r->utfString.empty()) {
                _accounts.Update(uid, [&](Account& a) { a.nickname = r->utfString; });
                _send(uid, PackageFormatter::make(T::NICKNAME, std::string_view(r->utfString)));
            }
            return;
        case T::BUY_DIE:
        case T::EQUIP_DIE:
            if (auto* r = As<net::Request1Byte>(request)) DieShop(_accounts, _send, uid, type, r->byteValue);
            // Must follow the purchase, as the new design may be the fifth. After a refusal or an
            // equip the call usually finds nothing new.
            GrantAchievements(_accounts, _send, uid);
            return;
        case T::PLAYER_EXTRA_PROFILE_DATA:
            // Taken without an answer; of the extra data only the public switch is kept.
            if (auto* r = As<net::RequestByteAndString>(request); r != nullptr && r->byteValue == PUBLIC_PROFILE_DATUM)
                SetPublicProfile(_accounts, uid, r->utfString);
            return;
        case T::GET_PLAYER_INFO:
            if (auto* r = As<net::RequestString>(request)) ShowProfile(_accounts, _send, uid, r->utfString);
            return;
        case T::FOLLOW_PLAYER:
            if (auto* r = As<net::RequestByteAndString>(request)) {
                // Following can earn something on both sides: for the asker to follow someone, for
                // the other to have a follower. The second id comes from the request, so its form
                // is checked first; without an account GrantAchievements returns at once.
                Follow(_accounts, _send, uid, r->byteValue != 0, r->utfString);
                GrantAchievements(_accounts, _send, uid);
                if (IsAccountId(r->utfString)) GrantAchievements(_accounts, _send, r->utfString);
            }
            return;
        case T::UNFOLLOW_PLAYER:
            if (auto* r = As<net::RequestString>(request)) Unfollow(_accounts, _send, uid, r->utfString);
            return;
        case T::REMOVE_FOLLOWER_PLAYER:
            if (auto* r = As<net::RequestString>(request)) RemoveFollower(_accounts, _send, uid, r->utfString);
            return;
        case T::FOLLOW_LISTS:
            FollowLists(_accounts, _send, uid);  // the asker's own lists, whatever id comes with the request
            return;
        case T::POKE_PLAYER:
            if (auto* r = As<net::RequestString>(request)) {
                // The like has to be handled before the grant, which reads the asker's own counter
                // of likes.
                Like(_accounts, _send, uid, r->utfString);
                GrantAchievements(_accounts, _send, uid);
            }
            return;
        case T::REPORT_PLAYER:
            if (auto* r = As<net::RequestString>(request)) Report(_accounts, uid, r->utfString);
            return;
        case T::LEADERBOARD:
            if (auto* r = As<net::Request1Byte>(request)) _send(uid, Leaderboard(_accounts, uid, r->byteValue));
            return;
        case T::COLLECT_REWARD:
            CollectBonus(_accounts, _send, uid, UnixNow());
            // Comes after the collection, so that the first bonus is already counted when its
            // achievement is looked for.
            GrantAchievements(_accounts, _send, uid);
            return;
        case T::COLLECT_ACHIEVEMENT_PRIZE:
            if (auto* r = As<net::Request1Byte>(request)) CollectPrize(_accounts, _send, uid, r->byteValue);
            return;
        case T::GET_PURCHASES_TOKEN:
            PurchaseToken(_accounts, _send, uid);
            return;
        case T::PROCESS_PURCHASE:
            if (auto* r = As<ClaimRequest>(request))
                Claim(_accounts, _send, uid, r->byteValue, r->uintValue, r->utfString);
            return;
        // Handled among the requests that need no room, because a player without one is still told
        // that leaving succeeded.
        case T::LEAVE_ROOM:
            if (room != nullptr) {
                room->Leave(uid);
            } else {
                _send(uid, PackageFormatter::make(T::LEAVE_ROOM_SUCCESS));
            }
            return;
        default:
            break;
    }
    // Past this point the player has a seat, so the cases below use `room` without testing it
    // again.
    if (room == nullptr) {
        engine::Log::Info(LOG_SOURCE, "{0}: {1} is not answered outside a room", uid, net::PackageTypeName(type));
        return;
    }
    switch (type) {
        case T::ROLL_THE_DIE:
            room->Roll(uid);
            break;
        case T::PLAYER_MADE_DECISION:
            if (auto* r = As<net::Request3Byte>(request)) room->Decide(uid, r->byteValue, r->byteValue2, r->byteValue3);
            break;
        case T::BUY_POWERUP:
            if (auto* r = As<net::Request1Byte>(request)) room->BuyPowerup(uid, r->byteValue);
            break;
        case T::AUTOPLAY:
            // Zero switches autoplay off, any other value on.
            if (auto* r = As<net::Request1Byte>(request)) room->Autoplay(uid, r->byteValue != 0);
            break;
        case T::FORCE_TO_START:
            room->ForceStart(uid);
            break;
        case T::PLAYER_CONFIRM_PLAY_AGAIN:
            room->PlayAgain(uid);
            break;
        case T::SEND_TEXT:
            if (auto* r = As<net::RequestString>(request)) {
                room->Chat(uid, r->utfString);
                // Counted before the grant below, so the player's first message earns its
                // achievement with this same request.
                _accounts.Update(uid, [](Account& a) { ++a.chats; });
                GrantAchievements(_accounts, _send, uid);
            }
            break;
        case T::EMOTION_ICON:
            if (auto* r = As<net::Request2Byte>(request)) room->Emote(uid, r->byteValue, r->byteValue2);
            break;
        case T::PLAYER_MICROPHONE_OPUS:
            if (auto* r = As<VoiceFrameRequest>(request)) room->Voice(uid, r->bytes);
            break;
        case T::DICE_HISTORY:
            room->DiceHistory(uid);
            break;
        default:
            engine::Log::Info(LOG_SOURCE, "{0}: {1} is not answered", uid, net::PackageTypeName(type));
            break;
    }
}

void Lobby::Step() {
    for (auto& [id, room] : _rooms) {
        room->Step();
        // What a finished game earned its players (granted once: later steps find nothing new).
        if (room->CurrentPhase() != Room::Phase::Over) continue;
        // Other kinds of seat have no account to reward. The table's achievements are passed as
        // `extra` because no account counter records at which table a game was played.
        for (int seat = 0; seat < rules::SEATS; ++seat)
            if (const Room::Seat& s = room->SeatAt(seat); s.kind == Room::Seat::Kind::Person)
                GrantAchievements(_accounts, _send, s.uid, TableAchievements(room->Buyin()));
    }
    // Done after the loop, since erasing inside it would invalidate the iterator in use. A room
    // that closed during this step is already removed here, and pointers to it from RoomOf or Find
    // end with it.
    std::erase_if(_rooms, [](const auto& entry) { return entry.second->CurrentPhase() == Room::Phase::Closed; });
}

}  // namespace standin
