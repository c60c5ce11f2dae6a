#pragma once
// The records of rooms and games: room information, game states, seats, turns, dice, game over, and the
// small in-game notices.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/bytes.h"
#include "net/wire/records_base.h"
#include "net/wire/requests.h"
#include "rules/game_state.h"

namespace net {

// A new game state. Throws DamagedPackage when the 42 bytes hold values no game can hold.
class KelmGameStateDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmGameStateDTO(const RequestGameStateArray& request);
    [[nodiscard]] std::string getName() const override { return "KelmGameStateDTO"; }

    LudoBot::Ludo::GameState state;
};

// The room as a whole, with its seats and game state. Throws DamagedPackage when the game state is damaged.
class KelmPellicsRoomInfoDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPellicsRoomInfoDTO(const RequestPellicsRoomInfo& request);
    [[nodiscard]] std::string getName() const override { return "KelmPellicsRoomInfoDTO"; }

    std::uint32_t ID;
    std::uint32_t rules;
    std::uint8_t status;
    std::uint8_t slot;
    std::uint16_t buyin;
    bool public_access;
    std::uint8_t total_player_buyin;
    std::uint32_t pot;
    std::array<RequestPlayerSlot, 4> slots;
    LudoBot::Ludo::GameState state;
};

class KelmGameOverDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmGameOverDTO(const RequestGameOver& request) : KelmServerPackageBaseDTO(request), pack(request) {}
    [[nodiscard]] std::string getName() const override { return "KelmGameOverDTO"; }

    RequestGameOver pack;  // a copy of the values
};

// Six face counters, their shares of the total and their ranks: the rarest face has rank 0, the most frequent
// rank 5, equal counters in index order.
class KelmDiceHistoryDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmDiceHistoryDTO(const RequestDiceHistory& request);
    [[nodiscard]] std::string getName() const override { return "KelmDiceHistoryDTO"; }

    std::array<std::uint16_t, 6> dice{};
    std::array<float, 6> percentages{};
    std::array<std::uint8_t, 6> rank{};
};

class KelmDieStreakDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmDieStreakDTO(const RequestByteShort& request)
        : KelmServerPackageBaseDTO(request), counter(request.ushortValue), die(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmDieStreakDTO"; }

    std::uint16_t counter;
    std::uint8_t die;
};

class KelmPlayerEnterDTO : public KelmServerPackageBaseDTO {
public:
    // Throws PackageError when the seat text's numbers cannot be read.
    explicit KelmPlayerEnterDTO(const RequestByteAndString& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), raw(request.utfString), data(raw) {}
    [[nodiscard]] std::string getName() const override { return "KelmPlayerEnterDTO"; }

    std::uint8_t slot;
    std::string raw;
    RequestPlayerSlot data;
};

class KelmPlayerLeaveDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPlayerLeaveDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmPlayerLeaveDTO"; }

    std::uint8_t slot;
};

class KelmPlayerDisconnectedDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPlayerDisconnectedDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmPlayerDisconnectedDTO"; }

    std::uint8_t slot;
};

class KelmSetTurnDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmSetTurnDTO(const Request1Byte& request) : KelmServerPackageBaseDTO(request), turn(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmSetTurnDTO"; }

    std::uint8_t turn;
};

class KelmExperiencePowerupDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmExperiencePowerupDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), turn(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmExperiencePowerupDTO"; }

    std::uint8_t turn;
};

class KelmSecondsLeftDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmSecondsLeftDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), seconds(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmSecondsLeftDTO"; }

    std::uint8_t seconds;
};

class KelmStartingGameCountDownDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmStartingGameCountDownDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), seconds(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmStartingGameCountDownDTO"; }

    std::uint8_t seconds;
};

class KelmConfirmPlayAgainDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmConfirmPlayAgainDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), total(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmConfirmPlayAgainDTO"; }

    std::uint8_t total;
};

class KelmAddDieToPlayerDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmAddDieToPlayerDTO(const Request1Byte& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmAddDieToPlayerDTO"; }

    std::uint8_t slot;
};

class KelmForceStartDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmForceStartDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), total(request.byteValue2), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmForceStartDTO"; }

    std::uint8_t total;
    std::uint8_t slot;
};

class KelmDecisionRejectedDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmDecisionRejectedDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), turn(request.byteValue), reason(request.byteValue2) {}
    [[nodiscard]] std::string getName() const override { return "KelmDecisionRejectedDTO"; }

    std::uint8_t turn;    // the room status
    std::uint8_t reason;  // a DECISION_REJECTED_REASON_ code
};

class KelmPopupDieDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPopupDieDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), die(request.byteValue2) {}
    [[nodiscard]] std::string getName() const override { return "KelmPopupDieDTO"; }

    std::uint8_t slot;
    std::uint8_t die;
};

class KelmAutoPlayDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmAutoPlayDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), active(request.byteValue2), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmAutoPlayDTO"; }

    std::uint8_t active;
    std::uint8_t slot;
};

class KelmBuyPowerupResultDTO : public KelmServerPackageBaseDTO {
public:
    static constexpr std::uint8_t ERROR_POWERUP_NONE_SUCCESS = 0;
    static constexpr std::uint8_t ERROR_POWERUP_OUTSIDE_LIST = 1;
    static constexpr std::uint8_t ERROR_INSUFFICIENT_FUNDS = 2;
    static constexpr std::uint8_t ERROR_LOGIC_NOT_ALLOWED = 3;

    explicit KelmBuyPowerupResultDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), powerup(request.byteValue), result(request.byteValue2) {}
    [[nodiscard]] std::string getName() const override { return "KelmBuyPowerupResultDTO"; }

    std::uint8_t powerup;
    std::uint8_t result;
};

class KelmEmoticonDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmEmoticonDTO(const Request3Byte& request)
        : KelmServerPackageBaseDTO(request),
          slot(request.byteValue),
          icon(request.byteValue2),
          extra(request.byteValue3) {}
    [[nodiscard]] std::string getName() const override { return "KelmEmoticonDTO"; }

    std::uint8_t slot;
    std::uint8_t icon;
    std::uint8_t extra;
};

class KelmAuctionModeDecisionsStateDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmAuctionModeDecisionsStateDTO(const Request5Byte& request)
        : KelmServerPackageBaseDTO(request),
          slots{request.byteValue, request.byteValue2, request.byteValue3, request.byteValue4, request.byteValue5} {}
    [[nodiscard]] std::string getName() const override { return "KelmAuctionModeDecisionsState"; }

    std::array<std::uint8_t, 5> slots;
};

class KelmPlayerSetDirectionDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPlayerSetDirectionDTO(const Request2ByteAndShort& request)
        : KelmServerPackageBaseDTO(request),
          turn(request.byteValue),
          clockwise(request.byteValue2 == 0),
          decisions_made(request.shortValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmPlayerSetDirectionDTO"; }

    std::uint8_t turn;
    bool clockwise;
    std::uint16_t decisions_made;
};

class KelmGamesAvailabilityDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmGamesAvailabilityDTO(const RequestByteShortShortAndShort& request)
        : KelmServerPackageBaseDTO(request),
          mode(request.byteValue),
          buyin(request.shortValue1),
          available(request.shortValue2),
          total(request.shortValue3) {}
    [[nodiscard]] std::string getName() const override { return "KelmGamesAvailabilityDTO"; }

    std::uint8_t mode;
    std::uint16_t buyin;
    std::uint16_t available;
    std::uint16_t total;
};

class KelmBreakTimeStatusDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmBreakTimeStatusDTO(const RequestByteAndUint& request)
        : KelmServerPackageBaseDTO(request), status(request.byteValue), seconds(request.uintValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmBreakTimeStatusDTO"; }

    std::uint8_t status;
    std::uint32_t seconds;
};

class KelmTablePotDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmTablePotDTO(const RequestByteAndUint& request)
        : KelmServerPackageBaseDTO(request), amount(request.uintValue), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmTablePotDTO"; }

    std::uint32_t amount;
    std::uint8_t slot;
};

class KelmTicketsWonInGameDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmTicketsWonInGameDTO(const RequestByteShort& request)
        : KelmServerPackageBaseDTO(request), total(request.ushortValue), slot(request.byteValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmTicketsWonInGameDTO"; }

    std::uint16_t total;
    std::uint8_t slot;
};

// Five 3-bit counters packed in a u16: entry 4 in bits 0-2, entry 3 in bits 3-5, ... entry 0 in bits 12-14.
class KelmWildDiceHoldCountersDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmWildDiceHoldCountersDTO(const RequestByteShort& request);
    [[nodiscard]] std::string getName() const override { return "KelmWildDiceHoldCountersDTO"; }

    std::uint8_t slot;
    std::uint16_t amount;
    std::array<std::uint8_t, 5> counters{};
};

class KelmPlayerMicrophoneDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmPlayerMicrophoneDTO(const RequestByteArray& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), buffer(request.bytes) {}
    [[nodiscard]] std::string getName() const override;

    std::uint8_t slot;
    Bytes buffer;  // the voice bytes
};

}  // namespace net
