#pragma once
// The records of the connection and the account: errors, join rejections, purchases, achievements, pokes,
// server messages, player counts and rooms found by code.

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/requests.h"

namespace net {

class KelmErrorDTO : public KelmServerPackageBaseDTO {
public:
    enum ConnectionError : std::uint8_t {
        INACTIVITY_TIMEOUT = 1,
        IDENTIFY_TIMEOUT = 2,
        ALREADY_EXISTING = 3,
        LOWER_VERSION = 4,
        HIGHER_VERSION = 5,
        INVALID_PACKAGE = 6,
        PACKAGE_WITHOUT_ID = 7,
        INVALID_REQUEST = 8,
        SERVER_TOO_BUSY = 9,
        DATABASE_ERROR = 10,
        PLAYER_ID_EMPTY = 11,
        UNABLE_TO_VALIDATE_TRANSACTION = 12,
        ACCOUNT_SUSPENDED = 13,
    };

    explicit KelmErrorDTO(const Request1Byte& request);
    [[nodiscard]] std::string getName() const override { return "KelmErrorDTO(" + description + ")"; }

    std::uint8_t code;
    std::string description;  // the error's name; empty for a code without one
};

class KelmJoinGameRejectedDTO : public KelmServerPackageBaseDTO {
public:
    enum RejectionReason : std::uint8_t {
        ROOM_ID_NOT_FOUND = 1,
        CLIENT_ALREADY_EXISTS = 2,
        GAME_RUNNING_CLIENT_DIDNT_MATCH = 3,
        MAX_CAPACITY_REACHED = 4,
        INSUFFICIENT_FUNDS = 5,
        UNABLE_TO_FIND_SLOT = 6,
        MARKED_TO_BE_REMOVED = 7,
        EXCEED_TOURNAMENT_MATCHES_LIMIT = 8,
    };

    explicit KelmJoinGameRejectedDTO(const Request1Byte& request);
    [[nodiscard]] std::string getName() const override { return "KelmJoinGameRejectedDTO(" + description + ")"; }

    std::uint8_t code;
    std::string description;  // the reason's name, or its decimal digits when it has none
};

struct KelmPurchaseResultFields {
    std::uint8_t result = 0;
};
// A class rather than an alias, as the TCP client declares it ahead.
class KelmPurchaseResultDTO : public CopiedRecord<"KelmPurchaseResultDTO", Request1Byte, KelmPurchaseResultFields,
                                                  Copy<&KelmPurchaseResultFields::result, &Request1Byte::byteValue>> {
public:
    using CopiedRecordOn::CopiedRecordOn;
};

struct AmountField {
    std::uint32_t amount = 0;
};
template <RecordName NAME>
using UintRecord = CopiedRecord<NAME, RequestUint, AmountField, Copy<&AmountField::amount, &RequestUint::uintValue>>;
using KelmPurchaseTokenDTO = UintRecord<"KelmPurchaseTokenDTO">;
using KelmPokePlayerDTO = UintRecord<"KelmPokePlayerDTO">;

// The number of the lowest set bit of `mask` (0 to 31), 0 when no bit is set.
int LowestSetBit(std::uint32_t mask);

// An achievement granted: the bit mask of one group and its lowest granted achievement.
template <RecordName NAME>
class AchievementGrantedRecord : public KelmServerPackageBaseDTO {
public:
    explicit AchievementGrantedRecord(const RequestUint& request)
        : KelmServerPackageBaseDTO(request), achievement(request.uintValue), index(LowestSetBit(achievement)) {}
    [[nodiscard]] std::string getName() const override { return NAME.text(); }

    std::uint32_t achievement;  // bit mask
    int index;                  // the lowest granted achievement
};

using KelmAchievementGrantedGroup1TDO = AchievementGrantedRecord<"KelmAchievementGrantedGroup1DTO">;
using KelmAchievementGrantedGroup2TDO = AchievementGrantedRecord<"KelmAchievementGrantedGroup2DTO">;

struct KelmServerInfoMessageFields {
    std::string message;
};
using KelmServerInfoMessageDTO =
    CopiedRecord<"KelmServerInfoMessageDTO", RequestString, KelmServerInfoMessageFields,
                 CopyShown<&KelmServerInfoMessageFields::message, &RequestString::utfString>>;

// Throws PackageError when the count is not a decimal whole number.
class KelmOnlinePlayersDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmOnlinePlayersDTO(const RequestByteAndString& request);
    [[nodiscard]] std::string getName() const override { return "KelmOnlinePlayersDTO"; }

    std::uint8_t slot;
    int amount;
};

// A room found by code; `empty` when there is no such room.
class KelmPellicsBasicRoomInfoDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPellicsBasicRoomInfoDTO(const RequestPellicsBasicRoomInfo& request);
    [[nodiscard]] std::string getName() const override { return "KelmPellicsBasicRoomInfoDTO"; }

    bool empty;
    std::uint32_t id = 0;
    std::uint16_t buyin = 0;
    std::uint8_t status = 0;
    std::uint8_t mode = 0;
    std::uint8_t total_players = 0;
    std::string name;
    std::vector<std::string> friends_ids;  // the social ids; none for an empty list
};

}  // namespace net
