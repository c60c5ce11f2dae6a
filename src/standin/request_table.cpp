/*
 * Fills the table that pairs each request code a client may send with the parser type of its body,
 * so the group a code is listed in decides how its bytes are read.
 */
#include "standin/request_table.h"

#include "net/wire/requests.h"

namespace standin {

ClientRequestTable::ClientRequestTable() {
    using T = net::RequestFactory;
    // These requests consist of their code alone, which EMPTY tells the parser.
    add<net::RequestBase>(
        {T::LEAVE_ROOM, T::PLAYER_CONFIRM_PLAY_AGAIN, T::FORCE_TO_START, T::GET_PURCHASES_TOKEN,
         T::SECONDS_LEFT_TO_WEEKEND_TABLE, T::COLLECT_REWARD, T::SHARE_CODE, T::ROLL_THE_DIE, T::DICE_HISTORY},
        net::RequestSizeType::EMPTY);
    add<net::Request1Byte>(
        {T::LEADERBOARD, T::EQUIP_DIE, T::BUY_DIE, T::BUY_POWERUP, T::AUTOPLAY, T::COLLECT_ACHIEVEMENT_PRIZE});
    add<net::Request2Byte>({T::EMOTION_ICON});
    add<net::Request3Byte>({T::PLAYER_MADE_DECISION});
    add<net::RequestByteShort>({T::ROOM_AVAILABILITY});
    add<net::RequestUint>({T::GET_ROOM_INFO, T::PAIR_DEVICE});
    add<net::RequestUintAndByte>({T::ENTER_ROOM});
    add<net::RequestString>({T::SEND_TEXT, T::PING, T::NICKNAME, T::POKE_PLAYER, T::REPORT_PLAYER, T::FOLLOW_LISTS,
                             T::GET_PLAYER_INFO, T::UNFOLLOW_PLAYER, T::REMOVE_FOLLOWER_PLAYER, T::INITIATE_CHAT,
                             T::GET_NEW_CHAT_MESSAGES, T::MARK_MESSAGE_AS_READ});
    add<net::RequestByteAndString>({T::IDENTIFY, T::PLAYER_EXTRA_PROFILE_DATA, T::FOLLOW_PLAYER});
    add<net::RequestByteShortUintAndString>({T::CREATE_ROOM});
    // The sender's seat is not part of this body; Room::Voice puts it in front when it passes the
    // frame on.
    add<VoiceFrameRequest>({T::PLAYER_MICROPHONE_OPUS});
    add<ClaimRequest>({T::PROCESS_PURCHASE});
}

}  // namespace standin
