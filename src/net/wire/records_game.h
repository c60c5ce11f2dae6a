/*
 * Declares the records that carry a room, its seats and the course of a game from the parser
 * objects to the listeners. Values that must be decoded, checked or regrouped have a class with
 * its own constructor; the others are a small fields struct plus a list of Copy entries that tie
 * each field to a parser member. The fields struct becomes a public base of the record, so
 * listeners read the fields directly from it. Fields and parser members often stand in different
 * orders, so the Copy list, not the order of the fields, decides which value goes where.
 */
#pragma once
// The records of rooms and games: room information, game states, seats, turns, dice, game over, and the
// small in-game notices.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/bytes.h"
#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/requests.h"
#include "rules/game_state.h"

namespace net {

// A new game state. Throws DamagedPackage when the 42 bytes hold values no game can hold.
class KelmGameStateDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmGameStateDTO(const RequestGameStateArray& request);
    [[nodiscard]] std::string getName() const override { return "KelmGameStateDTO"; }

    // Held by value, already checked: once the record exists, the state has passed
    // GameState::TryRead.
    LudoBot::Ludo::GameState state;
};

// The room as a whole, with its seats and game state. Throws DamagedPackage when the game state is damaged.
class KelmPellicsRoomInfoDTO : public KelmServerPackageBaseDTO {
public:
    // Copies the plain values as they come; of all the members only the game state is checked
    // here.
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
    // Keep the initialiser list in the order of these members: C++ sets them as declared, whatever
    // the list says.
    LudoBot::Ludo::GameState state;
};

// Keeps the whole parser object instead of picking out fields, so listeners read the results
// through `pack`.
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
    // The request must hold 12 bytes, two for each counter.
    explicit KelmDiceHistoryDTO(const RequestDiceHistory& request);
    [[nodiscard]] std::string getName() const override { return "KelmDiceHistoryDTO"; }

    // The same index means the same face in all three arrays.
    std::array<std::uint16_t, 6> dice{};
    // Fractions, not values up to 100. They add up to about 1, or are all 0 when every counter is
    // 0.
    std::array<float, 6> percentages{};
    // Always holds each of 0 to 5 once. With all counters equal the ranks are simply 0, 1, 2, 3,
    // 4, 5.
    std::array<std::uint8_t, 6> rank{};
};

// The records of one value of a Request1Byte, each under its own name.
template <RecordName NAME, auto FIELD>
using ByteRecord = CopiedRecord<NAME, Request1Byte, typename wirefields::MemberOf<decltype(FIELD)>::Class,
                                Copy<FIELD, &Request1Byte::byteValue>>;

// ByteRecord works out the struct from the member pointer, so an alias names only
// `&SlotField::slot` and the record gains a `slot` member. The records that share this struct are
// still separate types, because their names differ.
struct SlotField {
    std::uint8_t slot = 0;
};
// Has the same layout as SlotField; the separate struct exists so that listeners read the value as
// `turn`.
struct TurnField {
    std::uint8_t turn = 0;
};
// One byte, so no more than 255 seconds can be carried.
struct SecondsField {
    std::uint8_t seconds = 0;
};
// Used by one alias only, but kept as a struct because ByteRecord needs a class to take the field
// from.
struct TotalField {
    std::uint8_t total = 0;
};

using KelmPlayerLeaveDTO = ByteRecord<"KelmPlayerLeaveDTO", &SlotField::slot>;
using KelmPlayerDisconnectedDTO = ByteRecord<"KelmPlayerDisconnectedDTO", &SlotField::slot>;
using KelmAddDieToPlayerDTO = ByteRecord<"KelmAddDieToPlayerDTO", &SlotField::slot>;
using KelmSetTurnDTO = ByteRecord<"KelmSetTurnDTO", &TurnField::turn>;
using KelmExperiencePowerupDTO = ByteRecord<"KelmExperiencePowerupDTO", &TurnField::turn>;
using KelmSecondsLeftDTO = ByteRecord<"KelmSecondsLeftDTO", &SecondsField::seconds>;
using KelmStartingGameCountDownDTO = ByteRecord<"KelmStartingGameCountDownDTO", &SecondsField::seconds>;
using KelmConfirmPlayAgainDTO = ByteRecord<"KelmConfirmPlayAgainDTO", &TotalField::total>;

// The fields stand the other way round from the parser: with byteValue 2 and byteValue2 5, `slot`
// is 2 and `total` is 5. Both are bytes, so swapping them in the Copy list would still compile.
struct KelmForceStartFields {
    std::uint8_t total = 0;
    std::uint8_t slot = 0;
};
using KelmForceStartDTO = CopiedRecord<"KelmForceStartDTO", Request2Byte, KelmForceStartFields,
                                       Copy<&KelmForceStartFields::total, &Request2Byte::byteValue2>,
                                       Copy<&KelmForceStartFields::slot, &Request2Byte::byteValue>>;

// Here the fields follow the parser order, byteValue first, unlike KelmForceStartFields.
struct KelmDecisionRejectedFields {
    std::uint8_t turn = 0;    // the room status
    std::uint8_t reason = 0;  // a DECISION_REJECTED_REASON_ code
};
using KelmDecisionRejectedDTO = CopiedRecord<"KelmDecisionRejectedDTO", Request2Byte, KelmDecisionRejectedFields,
                                             Copy<&KelmDecisionRejectedFields::turn, &Request2Byte::byteValue>,
                                             Copy<&KelmDecisionRejectedFields::reason, &Request2Byte::byteValue2>>;

// Same parser and same order as KelmDecisionRejectedFields: `slot` from byteValue, `die` from
// byteValue2.
struct KelmPopupDieFields {
    std::uint8_t slot = 0;
    std::uint8_t die = 0;
};
using KelmPopupDieDTO = CopiedRecord<"KelmPopupDieDTO", Request2Byte, KelmPopupDieFields,
                                     Copy<&KelmPopupDieFields::slot, &Request2Byte::byteValue>,
                                     Copy<&KelmPopupDieFields::die, &Request2Byte::byteValue2>>;

// Crossed like KelmForceStartFields: `active` comes from byteValue2 and `slot` from byteValue.
struct KelmAutoPlayFields {
    // Stays the raw byte and is not turned into a bool.
    std::uint8_t active = 0;
    std::uint8_t slot = 0;
};
using KelmAutoPlayDTO = CopiedRecord<"KelmAutoPlayDTO", Request2Byte, KelmAutoPlayFields,
                                     Copy<&KelmAutoPlayFields::active, &Request2Byte::byteValue2>,
                                     Copy<&KelmAutoPlayFields::slot, &Request2Byte::byteValue>>;

// The result codes sit in the fields struct, so they can be reached through the record type as
// well, as KelmBuyPowerupResultDTO::ERROR_INSUFFICIENT_FUNDS. Being static, they add nothing to
// the size of a record.
struct KelmBuyPowerupResultFields {
    static constexpr std::uint8_t ERROR_POWERUP_NONE_SUCCESS = 0;
    static constexpr std::uint8_t ERROR_POWERUP_OUTSIDE_LIST = 1;
    static constexpr std::uint8_t ERROR_INSUFFICIENT_FUNDS = 2;
    static constexpr std::uint8_t ERROR_LOGIC_NOT_ALLOWED = 3;

    std::uint8_t powerup = 0;
    // Copied without a range check, so a listener must be ready for a value other than the four
    // codes above.
    std::uint8_t result = 0;
};
using KelmBuyPowerupResultDTO = CopiedRecord<"KelmBuyPowerupResultDTO", Request2Byte, KelmBuyPowerupResultFields,
                                             Copy<&KelmBuyPowerupResultFields::powerup, &Request2Byte::byteValue>,
                                             Copy<&KelmBuyPowerupResultFields::result, &Request2Byte::byteValue2>>;

// All three are bytes taken in parser order: byteValue, byteValue2, byteValue3.
struct KelmEmoticonFields {
    std::uint8_t slot = 0;
    std::uint8_t icon = 0;
    std::uint8_t extra = 0;
};
using KelmEmoticonDTO = CopiedRecord<"KelmEmoticonDTO", Request3Byte, KelmEmoticonFields,
                                     Copy<&KelmEmoticonFields::slot, &Request3Byte::byteValue>,
                                     Copy<&KelmEmoticonFields::icon, &Request3Byte::byteValue2>,
                                     Copy<&KelmEmoticonFields::extra, &Request3Byte::byteValue3>>;

struct KelmDieStreakFields {
    // Must stay 16 bits wide: Copy assigns without a check, and a streak of 300 put in a byte
    // would silently become 44.
    std::uint16_t counter = 0;
    std::uint8_t die = 0;
};
using KelmDieStreakDTO = CopiedRecord<"KelmDieStreakDTO", RequestByteShort, KelmDieStreakFields,
                                      Copy<&KelmDieStreakFields::counter, &RequestByteShort::ushortValue>,
                                      Copy<&KelmDieStreakFields::die, &RequestByteShort::byteValue>>;

// Shares its parser with KelmDieStreakFields; the 16-bit value is the total and the byte is the
// slot.
struct KelmTicketsWonInGameFields {
    std::uint16_t total = 0;
    std::uint8_t slot = 0;
};
using KelmTicketsWonInGameDTO = CopiedRecord<"KelmTicketsWonInGameDTO", RequestByteShort, KelmTicketsWonInGameFields,
                                             Copy<&KelmTicketsWonInGameFields::total, &RequestByteShort::ushortValue>,
                                             Copy<&KelmTicketsWonInGameFields::slot, &RequestByteShort::byteValue>>;

// The three 16-bit values are told apart only by position: shortValue1 is the buy-in, shortValue2
// the available games, shortValue3 the total. A mix-up in the Copy list would compile without a
// warning.
struct KelmGamesAvailabilityFields {
    std::uint8_t mode = 0;
    std::uint16_t buyin = 0;
    std::uint16_t available = 0;
    std::uint16_t total = 0;
};
using KelmGamesAvailabilityDTO =
    CopiedRecord<"KelmGamesAvailabilityDTO", RequestByteShortShortAndShort, KelmGamesAvailabilityFields,
                 Copy<&KelmGamesAvailabilityFields::mode, &RequestByteShortShortAndShort::byteValue>,
                 Copy<&KelmGamesAvailabilityFields::buyin, &RequestByteShortShortAndShort::shortValue1>,
                 Copy<&KelmGamesAvailabilityFields::available, &RequestByteShortShortAndShort::shortValue2>,
                 Copy<&KelmGamesAvailabilityFields::total, &RequestByteShortShortAndShort::shortValue3>>;

// The byte is the status and the 32-bit value the seconds.
struct KelmBreakTimeStatusFields {
    std::uint8_t status = 0;
    std::uint32_t seconds = 0;
};
using KelmBreakTimeStatusDTO = CopiedRecord<"KelmBreakTimeStatusDTO", RequestByteAndUint, KelmBreakTimeStatusFields,
                                            Copy<&KelmBreakTimeStatusFields::status, &RequestByteAndUint::byteValue>,
                                            Copy<&KelmBreakTimeStatusFields::seconds, &RequestByteAndUint::uintValue>>;

// The same parser as KelmBreakTimeStatusFields, with the 32-bit value as the amount and the byte
// as the slot.
struct KelmTablePotFields {
    std::uint32_t amount = 0;
    std::uint8_t slot = 0;
};
using KelmTablePotDTO = CopiedRecord<"KelmTablePotDTO", RequestByteAndUint, KelmTablePotFields,
                                     Copy<&KelmTablePotFields::amount, &RequestByteAndUint::uintValue>,
                                     Copy<&KelmTablePotFields::slot, &RequestByteAndUint::byteValue>>;

// A seat that a player takes or whose numbers change: the seat and its text, read as a seat. Throws
// PackageError when the seat text's numbers cannot be read.
template <RecordName NAME>
class SeatRecord : public KelmServerPackageBaseDTO {
public:
    // The seat is parsed from the record's own copy of the text, not from the request. A failure
    // while parsing leaves no record behind.
    explicit SeatRecord(const RequestByteAndString& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), raw(request.utfString), data(raw) {}
    [[nodiscard]] std::string getName() const override { return NAME.text(); }

    std::uint8_t slot;
    // Must stay declared above `data`, which is built from it. Were the two swapped, `data` would
    // read a string that does not exist yet.
    std::string raw;
    RequestPlayerSlot data;
};

using KelmPlayerEnterDTO = SeatRecord<"KelmPlayerEnterDTO">;

class KelmAuctionModeDecisionsStateDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmAuctionModeDecisionsStateDTO(const Request5Byte& request)
        : KelmServerPackageBaseDTO(request),
          slots{request.byteValue, request.byteValue2, request.byteValue3, request.byteValue4, request.byteValue5} {}
    // The name has no DTO at its end, unlike the class; log lines show it in this form.
    [[nodiscard]] std::string getName() const override { return "KelmAuctionModeDecisionsState"; }

    // Entry 0 is byteValue and entry 4 is byteValue5, unchanged.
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
    // True when byteValue2 is 0; 1 or any other value gives false.
    bool clockwise;
    std::uint16_t decisions_made;
};

// Five 3-bit counters packed in a u16: entry 4 in bits 0-2, entry 3 in bits 3-5, ... entry 0 in bits 12-14.
class KelmWildDiceHoldCountersDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmWildDiceHoldCountersDTO(const RequestByteShort& request);
    [[nodiscard]] std::string getName() const override { return "KelmWildDiceHoldCountersDTO"; }

    std::uint8_t slot;
    // The packed value as received, kept beside the counters taken from it. Bit 15 belongs to no
    // counter.
    std::uint16_t amount;
    // Three bits each, so every entry lies between 0 and 7.
    std::array<std::uint8_t, 5> counters{};
};

class KelmPlayerMicrophoneDTO : public KelmServerPackageBaseDTO {
public:
    // Takes a copy of the bytes, so the voice data outlives the parser object.
    explicit KelmPlayerMicrophoneDTO(const RequestByteArray& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), buffer(request.bytes) {}
    [[nodiscard]] std::string getName() const override;

    std::uint8_t slot;
    Bytes buffer;  // the voice bytes
};

}  // namespace net
