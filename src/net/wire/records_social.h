#pragma once
// The records of the social side: leaderboards, follow lists, public profiles, following, chats and device
// pairing.

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/text_time_web.h"
#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/requests.h"

namespace net {

// Follow lists run from the lowest score to the highest.
struct FollowListsPositionsSorter {
    // -1, 0 or 1; a missing row compares equal to anything.
    static int Compare(const FollowPlayerData* a, const FollowPlayerData* b);
    bool operator()(const FollowPlayerData& a, const FollowPlayerData& b) const { return Compare(&a, &b) < 0; }
};

// Leaderboard rows run from the highest score to the lowest.
struct LeaderboardPositionsSorter {
    // -1, 0 or 1; a missing row compares equal to anything.
    static int Compare(const LearboardRowData* a, const LearboardRowData* b);
    bool operator()(const LearboardRowData& a, const LearboardRowData& b) const { return Compare(&a, &b) < 0; }
};

class KelmLeaderboardDTO : public KelmServerPackageBaseDTO {
public:
    // The board types asked for with LEADERBOARD.
    static constexpr std::uint8_t LEADERBOARD_TYPE_TOP_PLAYERS_WORLDWIDE = 0;
    static constexpr std::uint8_t LEADERBOARD_TYPE_MY_POSITION_WORLDWIDE = 1;
    static constexpr std::uint8_t LEADERBOARD_TYPE_MY_FRIENDS_WORLDWIDE = 2;
    static constexpr std::uint8_t LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT = 3;
    static constexpr std::uint8_t LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT = 4;
    static constexpr std::uint8_t LEADERBOARD_TYPE_MY_FRIENDS_WEEKEND_TOURNAMENT = 5;

    explicit KelmLeaderboardDTO(const RequestLeaderboard& request);
    [[nodiscard]] std::string getName() const override { return "KelmLeaderboardDTO"; }

    std::uint32_t position;
    std::uint32_t total;
    std::vector<LearboardRowData> rows;  // the rows that arrived, highest score first
};

class KelmFollowListsDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmFollowListsDTO(const RequestFollowPlayerLists& request);
    [[nodiscard]] std::string getName() const override { return "KelmFollowListsDTO"; }

    std::vector<FollowPlayerData> followers;  // lowest score first
    std::vector<FollowPlayerData> following;
};

class KelmPublicPlayerProfileDTO : public KelmServerPackageBaseDTO {
public:
    using DateTime = core::TextTimeWeb::DateTime;

    explicit KelmPublicPlayerProfileDTO(const RequestPublicPlayerProfile& request);
    [[nodiscard]] std::string getName() const override { return "KelmPublicPlayerProfileDTO"; }

    std::string id;
    double score;
    std::string country_code;
    bool active;
    std::uint32_t likes;
    std::uint32_t games_played;
    std::uint32_t games_completed;
    std::uint32_t games_won;
    std::uint32_t total_followers;
    std::uint32_t total_following;
    std::uint32_t total_friends;
    DateTime create_date;
    DateTime last_update;
    std::string locale_code;
    std::string os;
    std::string nickname;
};

struct KelmFollowPlayerFields {
    std::uint8_t active = 0;
    std::string player_id;
};
using KelmFollowPlayerDTO = CopiedRecord<"KelmFollowPlayerDTO", RequestByteAndString, KelmFollowPlayerFields,
                                         Copy<&KelmFollowPlayerFields::active, &RequestByteAndString::byteValue>,
                                         Copy<&KelmFollowPlayerFields::player_id, &RequestByteAndString::utfString>>;

// A player no longer followed, or no longer following; the name shows the id.
struct PlayerIdField {
    std::string player_id;
};
template <RecordName NAME>
using PlayerIdRecord =
    CopiedRecord<NAME, RequestString, PlayerIdField, CopyShown<&PlayerIdField::player_id, &RequestString::utfString>>;
using KelmUnfollowPlayerDTO = PlayerIdRecord<"KelmUnfollowPlayerDTO">;
using KelmRemoveFollowerPlayerDTO = PlayerIdRecord<"KelmRemoveFollowerPlayerDTO">;

// An error code and a text that the name shows.
template <RecordName NAME, class Fields, auto TEXT>
using ErrorAndTextRecord =
    CopiedRecord<NAME, RequestByteAndString, Fields, Copy<&Fields::error, &RequestByteAndString::byteValue>,
                 CopyShown<TEXT, &RequestByteAndString::utfString>>;

struct ChatErrors {
    enum ConnectionError : std::uint8_t {
        ERROR_OTHER_USER_NOT_FOUND = 1,
        ERROR_PAIRING_SAME_USER = 2,
        ERROR_INITIALISING_CHAT = 3,
    };

    std::uint8_t error = 0;
};
struct KelmInitialiseChatFields : ChatErrors {
    std::string message;
};
struct KelmNewChatMessagesFields : ChatErrors {
    std::string groupID;
};
using KelmInitialiseChatDTO =
    ErrorAndTextRecord<"KelmInitialiseChatDTO", KelmInitialiseChatFields, &KelmInitialiseChatFields::message>;
using KelmNewChatMessagesDTO =
    ErrorAndTextRecord<"KelmNewChatMessagesDTO", KelmNewChatMessagesFields, &KelmNewChatMessagesFields::groupID>;

// Error 0 answers "ok" with the client id, message id and time stamp joined by "|".
class KelmMarkAsReadDTO : public KelmServerPackageBaseDTO {
public:
    enum ConnectionError : std::uint8_t {
        ERROR_MSG_NOT_FOUND = 1,
        ERROR_INTERNAL_ERROR = 2,
    };

    explicit KelmMarkAsReadDTO(const RequestByteAndString& request);
    [[nodiscard]] std::string getName() const override { return "KelmMarkAsReadDTO(" + error_text + ")"; }

    std::uint8_t error;
    std::string error_text;
    std::string message_id;
    std::string client_id;
    std::string time_stamp;
};

struct KelmPairingDeviceFields {
    enum ConnectionError : std::uint8_t {
        ERROR_OTHER_USER_NOT_FOUND = 1,
        ERROR_PAIRING_SAME_USER = 2,
        ERROR_INTERNAL_CANNOT_CREATE_GROUP = 3,
        ERROR_INTERNAL_CANNOT_CREATE_CONTACT = 4,
        ERROR_MAX_RETRIES_EXCEEDED = 5,
        ERROR_ALREADY_EXIST = 6,
    };

    std::uint8_t error = 0;
    std::string message;
};
using KelmPairingDeviceDTO =
    ErrorAndTextRecord<"KelmPairingDeviceDTO", KelmPairingDeviceFields, &KelmPairingDeviceFields::message>;

}  // namespace net
