#pragma once
// The parser tables: for each one-byte type code, the parser object that reads its payload. The client's table
// reads what the server (or the offline host) sends; the offline host's table reads what the client sends.
// A parser object is shared by every code of its payload shape and reused for each package, so a package must
// be processed completely before the next byte is fed to the reader.
//
// This file also names every type code, shared by both directions, and the byte constants that travel in
// payloads.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "net/wire/request.h"

namespace net {

class IRequestFactory {
public:
    virtual ~IRequestFactory() = default;
    // The parser object of `type`, reset and with its type code set; none when the code has no parser.
    virtual IRequest* pointToRequestObject(std::uint8_t type) = 0;

protected:
    IRequestFactory() = default;
    IRequestFactory(const IRequestFactory&) = default;
    IRequestFactory& operator=(const IRequestFactory&) = default;
};

// A table of 255 slots (codes 0 to 254) over parser objects that it owns; code 255 never has a parser.
class RequestTable : public IRequestFactory {
public:
    IRequest* pointToRequestObject(std::uint8_t type) override;

    RequestTable(const RequestTable&) = delete;
    RequestTable& operator=(const RequestTable&) = delete;
    ~RequestTable() override;

protected:
    RequestTable();
    // Keeps a new parser (made from `args`) and gives it every code of `types`; returns it.
    template <typename T, typename... Args>
    T& add(std::initializer_list<std::uint8_t> types, Args&&... args) {
        auto parser = std::make_unique<T>(std::forward<Args>(args)...);
        T& kept = *parser;
        keep(std::move(parser), types);
        return kept;
    }

private:
    void keep(std::unique_ptr<IRequest> parser, std::initializer_list<std::uint8_t> types);

    std::array<IRequest*, 255> reqs{};
    std::vector<std::unique_ptr<IRequest>> _owned;
};

// The client's table: 88 codes over 28 parser objects.
class RequestFactory : public RequestTable {
public:
    // Every named type code, shared by both directions.
    enum PackageType : std::uint8_t {
        ENTER_ROOM = 2,
        LEAVE_ROOM = 3,
        IDENTIFY = 4,
        SEND_TEXT = 5,
        GET_DIE_RESULT = 6,
        GET_ROOM_STATE = 7,
        SERVER_STATUS = 8,
        ENTER_ROOM_GRANTED = 9,
        ENTER_ROOM_REJECTED = 10,
        LEAVE_ROOM_SUCCESS = 11,
        PLAYER_ENTER_ROOM = 12,
        PLAYER_LEAVE_ROOM = 13,
        PLAYER_MADE_DECISION = 14,
        NEWGAME_STARTED = 15,
        SET_TURN = 16,
        PING = 17,
        PLAYER_DISCONNECTED = 18,
        NOTIFY_ERROR = 19,
        ROOM_KICKED_OUT = 20,
        PLAYER_CONFIRM_PLAY_AGAIN = 21,
        STARTING_NEWGAME_COUNTDOWN = 22,
        SET_WILD_DICE = 23,
        GET_WILD_DICE = 24,
        TOPUP_ROLLS = 25,
        GET_BIRTH_TIME = 26,
        NICKNAME = 27,
        EXPERIENCE = 28,
        FORCE_TO_START = 29,
        TAKE_ONE_OUT_FROM_JAIL = 30,
        GAMEOVER = 31,
        IDENTIFIED = 32,
        EMOTION_ICON = 33,
        PLAYING_ALONE = 34,
        ACHIEVEMENTS_1 = 35,
        ACHIEVEMENTS_2 = 36,
        SERVER_STATUS_SIMPLE = 40,
        ACHIVEMENT_GROUP1_GRANTED = 41,
        ACHIVEMENT_GROUP2_GRANTED = 42,
        CREATE_ROOM = 43,
        REFRESH_PLAYER_PROFILE = 44,
        SET_SERVER_TOO_BUSY = 45,
        UPDATE_ROOM_ENTRY = 46,
        GET_ONLINE_PLAYERS = 47,
        GET_EXISTING_ROOM = 49,
        SET_PLAYER_PROGRESS_LEVEL = 50,
        POWERUPS_MENU = 51,
        ACQUIRE_POWERUP = 52,
        ACTIVATE_POWERUP = 53,
        FACEBOOK_FRIEND = 54,
        ROOM_AVAILABILITY = 55,
        TOTAL_ROOMS_AVAILABLE_TO_JOIN = 57,
        GAME_BRIDGE_REQUEST = 58,
        GAME_BRIDGE_RESPONSE = 59,
        GET_PLAYER_DATA_FROM_MASTER = 60,
        REFRESH_PLAYER_DATA_FROM_DATABASE = 61,
        REFRESH_PLAYER_DATA_FROM_CACHE = 63,
        FRIEND_ONLINE = 64,
        SET_SERVER_PARTY = 65,
        SET_MACHINE_LEARNING_RECORDING = 66,
        POWERUPS_MOVES_COUNTERS = 67,
        BUY_SKIP_TURN = 68,
        ADDRESS = 75,
        WILD_DICE_HOLD_COUNTERS = 77,
        TICKETS_WON_IN_GAME = 78,
        REVEAL_ALL_DICE = 79,
        PLAYER_DECISION_REJECTED = 80,
        ROLLING_DICE = 81,
        GET_PURCHASES_TOKEN = 82,
        PROCESS_PURCHASE = 83,
        CONVERT_TICKETS = 84,
        EMAIL = 85,
        LEADERBOARD = 88,
        POKE_PLAYER = 89,
        LEADERBOARD_PLAYER_POSITION = 90,
        SET_DIRECTION = 91,
        TURN_SECONDS_LEFT = 92,
        ADD_DIE_TO_PLAYER = 93,
        SWITCH_SERVER_ENDPOINT = 94,
        REROLL_INGAME_DICE = 95,
        UPDATE_PLAYER_STATS = 96,
        REROLLING_DICE = 97,
        PLAYER_REROLLED_DICE = 98,
        PLAYER_EXTRA_PROFILE_DATA = 99,
        FORCE_REFRESH_FACEBOOK_PROFILE = 100,
        GET_ROOM_INFO = 101,
        AUCTION_DECISIONS_STATE = 102,
        EQUIP_DIE = 107,
        BUY_DIE = 108,
        SECONDS_LEFT_TO_WEEKEND_TABLE = 109,
        COLLECT_REWARD = 111,
        FACEBOOK_FRIEND_UINT64 = 113,
        SUBMIT_DEVICE_ID = 114,
        PLAYER_PROFILE_DOUBLE = 117,
        PLAYER_PROFILE_UINT = 118,
        PLAYER_PROFILE_BYTE = 119,
        PLAYER_PROFILE_STR = 120,
        GAME_SPEC_UINT = 121,
        SERVER_INFO_MESSAGE = 122,
        PLAYER_MICROPHONE = 123,
        FOLLOW_PLAYER = 124,
        FOLLOW_LISTS = 125,
        GET_PLAYER_INFO = 126,
        UNFOLLOW_PLAYER = 127,
        REMOVE_FOLLOWER_PLAYER = 128,
        NEW_FOLLOWER_NOTIFICATION = 129,
        POPUP_DIE = 130,
        OFFLINE_MESSAGE = 132,
        PAIR_DEVICE = 133,
        SHARE_CODE = 134,
        INITIATE_CHAT = 135,
        GET_NEW_CHAT_MESSAGES = 136,
        MARK_MESSAGE_AS_READ = 137,
        BREAK_TIME_STATUS = 138,
        GAME_STATE = 139,
        ROLL_THE_DIE = 140,
        BUY_POWERUP = 141,
        DICE_HISTORY = 142,
        TABLE_POT = 143,
        BUY_POWERUP_RESULT = 144,
        PLAYER_MICROPHONE_OPUS = 145,
        REPORT_PLAYER = 146,
        DIE_STREAK = 147,
        AUTOPLAY = 148,
        COLLECT_ACHIEVEMENT_PRIZE = 149,
    };

    // The version byte sent in IDENTIFY.
    static constexpr std::uint8_t DIALOG_SERVER_VERSION = 20;
    // The length of every table indexed by type code.
    static constexpr std::uint8_t MAX_REQUEST_TYPE = 255;

    // Keys of PLAYER_EXTRA_PROFILE_DATA (client to server).
    static constexpr std::uint8_t PLAYER_EXTRA_GENDER = 0;
    static constexpr std::uint8_t PLAYER_EXTRA_LOCALE = 1;
    static constexpr std::uint8_t PLAYER_EXTRA_AGE_RANGE = 2;
    static constexpr std::uint8_t PLAYER_EXTRA_LOCATION = 3;
    static constexpr std::uint8_t PLAYER_EXTRA_TIME_ZONE = 4;
    static constexpr std::uint8_t PLAYER_EXTRA_PUSH_TOKEN = 5;
    static constexpr std::uint8_t PLAYER_EXTRA_DEVICE = 6;
    static constexpr std::uint8_t PLAYER_EXTRA_OS = 7;
    static constexpr std::uint8_t PLAYER_EXTRA_VERSION = 8;
    static constexpr std::uint8_t PLAYER_EXTRA_LANGUAGE = 9;
    static constexpr std::uint8_t PLAYER_EXTRA_NOTIFICATIONS_ACTIVE = 10;
    static constexpr std::uint8_t PLAYER_EXTRA_PUBLIC_PROFILE = 11;

    // Reasons of PLAYER_DECISION_REJECTED.
    static constexpr std::uint8_t DECISION_REJECTED_REASON_1_INVALID_TURN = 1;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_2_NOT_FRESH_TURN = 2;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_3_NO_DIE_ROLLED = 3;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_4_MORE_THAN_TOTAL_DICE = 4;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_5_DECISION_BY_SAME_PLAYER = 5;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_6_DOUBT_WITHOUT_DECISIONS = 6;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_7_LOWER_BID = 7;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_8_THERE_ARE_ALREADY_DECISIONS = 8;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_9_PALIFICO_DIE_FACE = 9;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_10_INVALID_TABLE_STAKE = 10;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_11_PLAYER_ALREADY_BIDED = 11;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_12_PLAYER_IS_SPECTATOR = 12;
    static constexpr std::uint8_t DECISION_REJECTED_REASON_13_INSUFICIENT_FUNDS = 13;

    // Keys of PLAYER_PROFILE_DOUBLE, _UINT, _BYTE and _STR (server to client).
    static constexpr std::uint8_t PLAYER_PROFILE_CURRENT_COINS = 0;
    static constexpr std::uint8_t PLAYER_PROFILE_CURRENT_TICKETS = 1;
    static constexpr std::uint8_t PLAYER_PROFILE_CURRENT_DIAMONDS = 2;
    static constexpr std::uint8_t PLAYER_PROFILE_COINS_EARNED = 3;
    static constexpr std::uint8_t PLAYER_PROFILE_HONESTY = 4;
    static constexpr std::uint8_t PLAYER_PROFILE_PELLIC = 5;
    static constexpr std::uint8_t PLAYER_PROFILE_FOLLOWER = 6;
    static constexpr std::uint8_t PLAYER_PROFILE_DICE_COLLECTED = 7;
    static constexpr std::uint8_t PLAYER_PROFILE_KNOCKOUT = 8;
    static constexpr std::uint8_t PLAYER_PROFILE_GAMES_PLAYED = 9;
    static constexpr std::uint8_t PLAYER_PROFILE_GAMES_COMPLETED = 10;
    static constexpr std::uint8_t PLAYER_PROFILE_GAMES_WON = 11;
    static constexpr std::uint8_t PLAYER_PROFILE_WALLET = 12;
    static constexpr std::uint8_t PLAYER_PROFILE_POKES = 14;
    static constexpr std::uint8_t PLAYER_PROFILE_COUNTRY_CODE = 15;
    static constexpr std::uint8_t PLAYER_PROFILE_DATA_1 = 16;
    static constexpr std::uint8_t PLAYER_PROFILE_DATA_2 = 17;
    static constexpr std::uint8_t PLAYER_PROFILE_TAG = 18;
    static constexpr std::uint8_t PLAYER_PROFILE_SECONDS_LEFT_TO_COLLECT_REWARD = 19;
    static constexpr std::uint8_t PLAYER_PROFILE_TOURNAMENT_COUNTER = 20;
    static constexpr std::uint8_t PLAYER_PROFILE_COLLECT_COUNTER = 21;
    static constexpr std::uint8_t PLAYER_PROFILE_SECONDS_LEFT_TO_WEEKEND_TABLE = 22;
    static constexpr std::uint8_t PLAYER_PROFILE_SECONDS_LEFT_TO_ENABLE_CONVERT = 23;
    static constexpr std::uint8_t PLAYER_PROFILE_PUBLIC_PROFILE = 24;
    static constexpr std::uint8_t PLAYER_PROFILE_NOTIFICATIONS_ACTIVE = 25;
    static constexpr std::uint8_t PLAYER_PROFILE_SHARE_CODE = 27;
    static constexpr std::uint8_t PLAYER_PROFILE_NICKNAME = 28;
    static constexpr std::uint8_t PLAYER_PROFILE_XP = 29;
    static constexpr std::uint8_t PLAYER_PROFILE_ACHIEVEMENTS_GRANTED = 31;
    static constexpr std::uint8_t PLAYER_PROFILE_ACHIEVEMENTS_COLLECTED = 32;

    // Keys of GAME_SPEC_UINT (server to client).
    static constexpr std::uint8_t GAME_SPEC_0_SHOP_COINS_PER_INVITE = 0;
    static constexpr std::uint8_t GAME_SPEC_1_SHOP_COINS_PER_SHARE = 1;
    static constexpr std::uint8_t GAME_SPEC_2_SHOP_COINS_DAILY_COLLECT_1 = 2;
    static constexpr std::uint8_t GAME_SPEC_3_SHOP_COINS_DAILY_COLLECT_2 = 3;
    static constexpr std::uint8_t GAME_SPEC_4_SHOP_COINS_PER_AD_WATCHED = 4;
    static constexpr std::uint8_t GAME_SPEC_100_DICE_PRICES = 100;

    RequestFactory();
};

// The offline host's table, for what the client sends it: LEAVE_ROOM, PLAYER_MADE_DECISION, PING, CREATE_ROOM,
// ROLL_THE_DIE, BUY_POWERUP and DICE_HISTORY.
class RequestFactoryVirtualHost : public RequestTable {
public:
    RequestFactoryVirtualHost();
};

// The name of a type code for log lines; "UNKNOWN" for a code without a name.
const char* PackageTypeName(std::uint8_t type);

}  // namespace net
