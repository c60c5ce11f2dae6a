#pragma once
// The parsers of room payloads: the full room information with its four seats, the basic information of a
// room found by code, and the seat description they share.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/wire/bytes.h"
#include "net/wire/dice.h"
#include "net/wire/request.h"

namespace net {

// One seat of a room as the server describes it.
class RequestPlayerSlot {
public:
    RequestPlayerSlot() = default;
    // Reads a seat text: up to six fields separated by "|": type (decimal), id, country code, nickname, a flag
    // that is read past, dice costume (decimal). Missing fields stay unset. Throws PackageError when the type or
    // the costume is not a decimal number from 0 to 255.
    explicit RequestPlayerSlot(std::string_view text);

    [[nodiscard]] bool IsEmpty() const { return id.empty(); }

    std::uint8_t type = 0;  // a PlayerType
    std::string id;
    std::uint8_t dice_costume = 0;
    bool isFacebookAccount = false;
    std::string country_code;
    std::string nickname;
};

// A decision of the older dice game, as a stored pair of bytes. No package carries it.
class RequestHistoricDecision {
public:
    [[nodiscard]] DieFace getDieFace() const { return Dice::numToDieFace(static_cast<std::uint8_t>((data >> 3) + 1)); }
    [[nodiscard]] std::uint8_t getSlot() const {
        return (data & 0x04) != 0 ? std::uint8_t{4} : static_cast<std::uint8_t>(data & 0x07);
    }

    std::uint8_t amount = 0;
    std::uint8_t data = 0;
};

// Room information: bytes 0-3 room id, 4 the receiving player's seat, 5 room status, 6-7 buy-in, 8 public flag
// (1 is public), 9-12 rule bits, 13-16 pot, 17 total player buy-in, 18-59 the 42-byte game state, then four
// seat records in seat order, each a length byte and that many bytes of seat text (none for an empty seat).
// Surplus bytes are ignored.
class RequestPellicsRoomInfo : public RequestBase {
public:
    static constexpr std::uint32_t SEATS_AT = 60;

    RequestPellicsRoomInfo() : RequestBase(RequestSizeType::DYNAMIC) {}
    void populate(std::uint8_t b) override;
    void reset() override;

    std::uint32_t ID = 0;
    std::uint32_t rules = 0;
    std::uint32_t pot = 0;
    std::uint8_t status = 0;
    std::uint8_t slot = 0;
    std::uint16_t buyin = 0;
    bool public_access = false;
    std::uint8_t total_player_buyin = 0;
    std::array<RequestPlayerSlot, 4> slots{};
    std::array<std::uint8_t, 42> state_bytes{};

    std::uint8_t btemp = 0;  // 1 while a seat text is being read
    Bytes chars;
    std::uint8_t utfStringLen = 0;
    std::uint8_t slotIndex = 0;
    std::uint32_t counter = 0;
};

// The basic information of a room: bytes 0-3 id, 4-5 buy-in, 6 status, 7 mode, 8 total players, then two
// length-prefixed texts, the name and the social ids separated by ",". A payload of size 0 means no room.
class RequestPellicsBasicRoomInfo : public RequestBase {
public:
    static constexpr std::uint32_t TEXTS_AT = 9;

    RequestPellicsBasicRoomInfo() : RequestBase(RequestSizeType::DYNAMIC) {}
    void populate(std::uint8_t b) override;
    void reset() override;

    bool empty = true;
    std::uint32_t id = 0;
    std::uint16_t buyin = 0;
    std::uint8_t status = 0;
    std::uint8_t mode = 0;
    std::uint8_t total_players = 0;
    std::string name;
    std::string facebook_ids;

    std::uint8_t utfStringLen = 0;  // the length of the text being read; 0 while a length byte is expected
    std::uint8_t loadingIndex = 0;  // 0 the name, 1 the ids, 2 done
    Bytes chars;
    std::uint32_t counter = 0;
};

}  // namespace net
