/*
 * Maps one-byte type codes to the parser objects that decode their payloads, and type codes to
 * names for log lines. The two constructors at work here, one for the client and one for the
 * offline host, fill their tables once through `add`, which passes every new parser to `keep`.
 * After that a lookup finds the slot, clears the parser, stamps it with the code and hands it out
 * for the payload bytes. Codes with the same payload shape share a parser, so a lookup discards
 * what the previous package left in it. The name lookup is independent of both tables.
 */
#include "net/wire/request_factory.h"

#include "net/wire/requests.h"

namespace net {

// The slots start as null through the initializer of `reqs`, so a code that no constructor
// registers reads as having no parser.
RequestTable::RequestTable() = default;
// `_owned` deletes the parsers through the virtual destructor of IRequest. The slots are plain
// pointers and need no cleanup, but a pointer obtained from a lookup dangles once the table is
// gone.
RequestTable::~RequestTable() = default;

// A lookup changes the parser, so it is no harmless way to ask whether a code is known: it resets
// values that a caller may still be reading. With the client's table, looking up EXPERIENCE (28)
// after SET_TURN (16) returns the same Request1Byte object, now relabelled 28.
IRequest* RequestTable::pointToRequestObject(std::uint8_t type) {
    // The array has 255 slots, 0 to 254, while a byte reaches 255. Code 255 would index one past
    // the end.
    if (type >= reqs.size()) return nullptr;
    IRequest* request = reqs[type];
    // An empty slot is a normal result: ENTER_ROOM (2) has a name but no parser in either table.
    // Callers must handle null.
    if (request == nullptr) return nullptr;
    request->reset();
    // The code is written on every lookup because a shared parser cannot know which of its codes
    // arrived. Doing it after `reset` means that no override of `reset` can wipe it.
    request->setTypeCode(type);
    return request;
}

// Takes ownership of the parser and points the slots of `types` at it. If a code is registered
// twice, the later parser wins the slot and the earlier one stays owned but unreachable through
// that code.
void RequestTable::keep(std::unique_ptr<IRequest> parser, std::initializer_list<std::uint8_t> types) {
    for (std::uint8_t type : types) {
        if (type < reqs.size()) reqs[type] = parser.get();
    }
    // Moving the unique_ptr, or a later growth of the vector, leaves the parser at its address, so
    // the slots filled above stay valid.
    _owned.push_back(std::move(parser));
}

RequestFactory::RequestFactory() {
    // Packages without payload still need a slot, or the lookup would return null as it does for
    // an unknown code. The type code is all that such a package conveys.
    add<RequestBase>(
        {LEAVE_ROOM_SUCCESS, ROOM_KICKED_OUT, GET_BIRTH_TIME, IDENTIFIED, REFRESH_PLAYER_DATA_FROM_DATABASE,
         REFRESH_PLAYER_DATA_FROM_CACHE, BUY_SKIP_TURN, FORCE_REFRESH_FACEBOOK_PROFILE, NEW_FOLLOWER_NOTIFICATION},
        RequestSizeType::EMPTY);
    add<Request1Byte>({ENTER_ROOM_REJECTED, PLAYER_LEAVE_ROOM, SET_TURN, PLAYER_DISCONNECTED, NOTIFY_ERROR,
                       PLAYER_CONFIRM_PLAY_AGAIN, STARTING_NEWGAME_COUNTDOWN, EXPERIENCE, TAKE_ONE_OUT_FROM_JAIL,
                       SET_SERVER_TOO_BUSY, SET_PLAYER_PROGRESS_LEVEL, SET_SERVER_PARTY, SET_MACHINE_LEARNING_RECORDING,
                       PROCESS_PURCHASE, TURN_SECONDS_LEFT, ADD_DIE_TO_PLAYER});
    add<Request2Byte>({FORCE_TO_START, ACQUIRE_POWERUP, PLAYER_DECISION_REJECTED, PLAYER_PROFILE_BYTE, POPUP_DIE,
                       BUY_POWERUP_RESULT, AUTOPLAY});
    add<Request3Byte>({EMOTION_ICON});
    add<RequestByteShort>({WILD_DICE_HOLD_COUNTERS, TICKETS_WON_IN_GAME, DIE_STREAK});
    add<RequestUint>({ACHIVEMENT_GROUP1_GRANTED, ACHIVEMENT_GROUP2_GRANTED, GET_PURCHASES_TOKEN, POKE_PLAYER});
    add<RequestByteByteAndShort>({GET_WILD_DICE, ROLLING_DICE});
    // This parser is separate from the one for GET_WILD_DICE and ROLLING_DICE, so a SET_DIRECTION
    // package leaves their values alone.
    add<Request2ByteAndShort>({SET_DIRECTION});
    add<RequestByteAndUint>({PLAYER_PROFILE_UINT, GAME_SPEC_UINT, BREAK_TIME_STATUS, TABLE_POT});
    add<Request5Byte>({AUCTION_DECISIONS_STATE});
    add<Request4ByteAndShort>({PLAYER_MADE_DECISION});
    add<RequestByteShortShortAndShort>({ROOM_AVAILABILITY});
    add<RequestByteAndDouble>({PLAYER_PROFILE_DOUBLE});
    add<Request5Short>({REVEAL_ALL_DICE});
    add<RequestDiceHistory>({DICE_HISTORY});
    add<RequestGameOver>({GAMEOVER});
    add<RequestGameStateArray>({GAME_STATE});
    add<RequestString>({SERVER_STATUS, PING, NICKNAME, SERVER_STATUS_SIMPLE, REFRESH_PLAYER_PROFILE,
                        SERVER_INFO_MESSAGE, UNFOLLOW_PLAYER, REMOVE_FOLLOWER_PLAYER});
    // The follow, pairing and chat records in records_social.h are built from this parser type, so
    // giving one of their codes another payload shape means changing the record as well.
    add<RequestByteAndString>({IDENTIFY, SEND_TEXT, PLAYER_ENTER_ROOM, GET_ONLINE_PLAYERS, GET_PLAYER_DATA_FROM_MASTER,
                               UPDATE_PLAYER_STATS, PLAYER_PROFILE_STR, FOLLOW_PLAYER, PAIR_DEVICE, INITIATE_CHAT,
                               GET_NEW_CHAT_MESSAGES, MARK_MESSAGE_AS_READ});
    add<RequestShortAndString>({SWITCH_SERVER_ENDPOINT});
    add<RequestUintAndString>({GAME_BRIDGE_RESPONSE});
    add<RequestDoubleAndString>({FRIEND_ONLINE});
    // Both microphone codes fill the same object; `getTypeCode` is what tells them apart.
    add<RequestByteArray>({PLAYER_MICROPHONE, PLAYER_MICROPHONE_OPUS});
    add<RequestPellicsRoomInfo>({GET_ROOM_STATE, ENTER_ROOM_GRANTED, NEWGAME_STARTED});
    add<RequestPellicsBasicRoomInfo>({GET_EXISTING_ROOM, GET_ROOM_INFO});
    add<RequestLeaderboard>({LEADERBOARD});
    add<RequestFollowPlayerLists>({FOLLOW_LISTS});
    add<RequestPublicPlayerProfile>({GET_PLAYER_INFO});
}

// Payload shapes depend on direction, so this table may not borrow entries from the client's.
// PLAYER_MADE_DECISION is a Request3Byte here and a Request4ByteAndShort there; DICE_HISTORY is
// empty here but has a parser of its own there. The parsers are separate objects too, so the two
// tables never overwrite each other's values.
RequestFactoryVirtualHost::RequestFactoryVirtualHost() {
    using T = RequestFactory;
    add<RequestBase>({T::LEAVE_ROOM, T::ROLL_THE_DIE, T::DICE_HISTORY}, RequestSizeType::EMPTY);
    add<Request1Byte>({T::BUY_POWERUP});
    add<Request3Byte>({T::PLAYER_MADE_DECISION});
    add<RequestByteShortUintAndString>({T::CREATE_ROOM});
    add<RequestString>({T::PING});
}

// The numbers repeat the values of `PackageType`, so a new code must be added in both places. The
// result points to a string literal: it stays valid for the whole run and must not be freed.
const char* PackageTypeName(std::uint8_t type) {
    switch (type) {
        case 2:
            return "ENTER_ROOM";
        case 3:
            return "LEAVE_ROOM";
        case 4:
            return "IDENTIFY";
        case 5:
            return "SEND_TEXT";
        case 6:
            return "GET_DIE_RESULT";
        case 7:
            return "GET_ROOM_STATE";
        case 8:
            return "SERVER_STATUS";
        case 9:
            return "ENTER_ROOM_GRANTED";
        case 10:
            return "ENTER_ROOM_REJECTED";
        case 11:
            return "LEAVE_ROOM_SUCCESS";
        case 12:
            return "PLAYER_ENTER_ROOM";
        case 13:
            return "PLAYER_LEAVE_ROOM";
        case 14:
            return "PLAYER_MADE_DECISION";
        case 15:
            return "NEWGAME_STARTED";
        case 16:
            return "SET_TURN";
        case 17:
            return "PING";
        case 18:
            return "PLAYER_DISCONNECTED";
        case 19:
            return "NOTIFY_ERROR";
        case 20:
            return "ROOM_KICKED_OUT";
        case 21:
            return "PLAYER_CONFIRM_PLAY_AGAIN";
        case 22:
            return "STARTING_NEWGAME_COUNTDOWN";
        case 23:
            return "SET_WILD_DICE";
        case 24:
            return "GET_WILD_DICE";
        case 25:
            return "TOPUP_ROLLS";
        case 26:
            return "GET_BIRTH_TIME";
        case 27:
            return "NICKNAME";
        case 28:
            return "EXPERIENCE";
        case 29:
            return "FORCE_TO_START";
        case 30:
            return "TAKE_ONE_OUT_FROM_JAIL";
        case 31:
            return "GAMEOVER";
        case 32:
            return "IDENTIFIED";
        case 33:
            return "EMOTION_ICON";
        case 34:
            return "PLAYING_ALONE";
        case 35:
            return "ACHIEVEMENTS_1";
        case 36:
            return "ACHIEVEMENTS_2";
        case 40:
            return "SERVER_STATUS_SIMPLE";
        // Spelled as in the enum, unlike ACHIEVEMENTS_1 above, which matters when searching logs.
        case 41:
            return "ACHIVEMENT_GROUP1_GRANTED";
        case 42:
            return "ACHIVEMENT_GROUP2_GRANTED";
        case 43:
            return "CREATE_ROOM";
        case 44:
            return "REFRESH_PLAYER_PROFILE";
        case 45:
            return "SET_SERVER_TOO_BUSY";
        case 46:
            return "UPDATE_ROOM_ENTRY";
        case 47:
            return "GET_ONLINE_PLAYERS";
        case 49:
            return "GET_EXISTING_ROOM";
        case 50:
            return "SET_PLAYER_PROGRESS_LEVEL";
        case 51:
            return "POWERUPS_MENU";
        case 52:
            return "ACQUIRE_POWERUP";
        case 53:
            return "ACTIVATE_POWERUP";
        case 54:
            return "FACEBOOK_FRIEND";
        case 55:
            return "ROOM_AVAILABILITY";
        case 57:
            return "TOTAL_ROOMS_AVAILABLE_TO_JOIN";
        case 58:
            return "GAME_BRIDGE_REQUEST";
        case 59:
            return "GAME_BRIDGE_RESPONSE";
        case 60:
            return "GET_PLAYER_DATA_FROM_MASTER";
        case 61:
            return "REFRESH_PLAYER_DATA_FROM_DATABASE";
        case 63:
            return "REFRESH_PLAYER_DATA_FROM_CACHE";
        case 64:
            return "FRIEND_ONLINE";
        case 65:
            return "SET_SERVER_PARTY";
        case 66:
            return "SET_MACHINE_LEARNING_RECORDING";
        case 67:
            return "POWERUPS_MOVES_COUNTERS";
        case 68:
            return "BUY_SKIP_TURN";
        case 75:
            return "ADDRESS";
        case 77:
            return "WILD_DICE_HOLD_COUNTERS";
        case 78:
            return "TICKETS_WON_IN_GAME";
        case 79:
            return "REVEAL_ALL_DICE";
        case 80:
            return "PLAYER_DECISION_REJECTED";
        case 81:
            return "ROLLING_DICE";
        case 82:
            return "GET_PURCHASES_TOKEN";
        case 83:
            return "PROCESS_PURCHASE";
        case 84:
            return "CONVERT_TICKETS";
        case 85:
            return "EMAIL";
        case 88:
            return "LEADERBOARD";
        case 89:
            return "POKE_PLAYER";
        case 90:
            return "LEADERBOARD_PLAYER_POSITION";
        case 91:
            return "SET_DIRECTION";
        case 92:
            return "TURN_SECONDS_LEFT";
        case 93:
            return "ADD_DIE_TO_PLAYER";
        case 94:
            return "SWITCH_SERVER_ENDPOINT";
        case 95:
            return "REROLL_INGAME_DICE";
        case 96:
            return "UPDATE_PLAYER_STATS";
        case 97:
            return "REROLLING_DICE";
        case 98:
            return "PLAYER_REROLLED_DICE";
        case 99:
            return "PLAYER_EXTRA_PROFILE_DATA";
        case 100:
            return "FORCE_REFRESH_FACEBOOK_PROFILE";
        case 101:
            return "GET_ROOM_INFO";
        case 102:
            return "AUCTION_DECISIONS_STATE";
        case 107:
            return "EQUIP_DIE";
        case 108:
            return "BUY_DIE";
        case 109:
            return "SECONDS_LEFT_TO_WEEKEND_TABLE";
        case 111:
            return "COLLECT_REWARD";
        case 113:
            return "FACEBOOK_FRIEND_UINT64";
        case 114:
            return "SUBMIT_DEVICE_ID";
        case 117:
            return "PLAYER_PROFILE_DOUBLE";
        case 118:
            return "PLAYER_PROFILE_UINT";
        case 119:
            return "PLAYER_PROFILE_BYTE";
        case 120:
            return "PLAYER_PROFILE_STR";
        case 121:
            return "GAME_SPEC_UINT";
        case 122:
            return "SERVER_INFO_MESSAGE";
        case 123:
            return "PLAYER_MICROPHONE";
        case 124:
            return "FOLLOW_PLAYER";
        case 125:
            return "FOLLOW_LISTS";
        case 126:
            return "GET_PLAYER_INFO";
        case 127:
            return "UNFOLLOW_PLAYER";
        case 128:
            return "REMOVE_FOLLOWER_PLAYER";
        case 129:
            return "NEW_FOLLOWER_NOTIFICATION";
        case 130:
            return "POPUP_DIE";
        case 132:
            return "OFFLINE_MESSAGE";
        case 133:
            return "PAIR_DEVICE";
        case 134:
            return "SHARE_CODE";
        case 135:
            return "INITIATE_CHAT";
        case 136:
            return "GET_NEW_CHAT_MESSAGES";
        case 137:
            return "MARK_MESSAGE_AS_READ";
        case 138:
            return "BREAK_TIME_STATUS";
        case 139:
            return "GAME_STATE";
        case 140:
            return "ROLL_THE_DIE";
        case 141:
            return "BUY_POWERUP";
        case 142:
            return "DICE_HISTORY";
        case 143:
            return "TABLE_POT";
        case 144:
            return "BUY_POWERUP_RESULT";
        case 145:
            return "PLAYER_MICROPHONE_OPUS";
        case 146:
            return "REPORT_PLAYER";
        case 147:
            return "DIE_STREAK";
        case 148:
            return "AUTOPLAY";
        case 149:
            return "COLLECT_ACHIEVEMENT_PRIZE";
        // Catches the gaps in the numbering, such as 0, 1, 37 to 39 and 48, and everything from
        // 150 up. A code added to the enum alone also ends here, without a compile error.
        default:
            return "UNKNOWN";
    }
}

}  // namespace net
