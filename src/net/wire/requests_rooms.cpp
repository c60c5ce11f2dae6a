/*
 * Parses room payloads that arrive one byte per populate call. While the fixed part lasts, the
 * running counter decides which field a byte belongs to; after it, a small state machine takes a
 * length byte, collects that many bytes in chars and decodes them. The state lives in the object
 * between calls, so reset has to run before another payload is fed in. Finished seat texts go
 * through RequestPlayerSlot, which splits them into fields.
 */
#include "net/wire/requests_rooms.h"

#include <fmt/format.h>

#include "core/utils/text_parsing.h"
#include "core/utils/text_time_web.h"
#include "net/wire/package_errors.h"
#include "net/wire/wire_text.h"

namespace net {

namespace {

// The field name serves only the error text, so that a rejected seat tells which of its numbers
// was wrong.
std::uint8_t ParseSlotByte(std::string_view part, const char* field) {
    auto value = core::ParseWhole<std::uint8_t>(part);
    if (!value) throw PackageError(fmt::format("player slot {0} \"{1}\" is not a number from 0 to 255", field, part));
    return *value;
}

}  // namespace

// A text such as "1|abc|US|Ann|0|3" gives type 1, id abc, country US, nickname Ann and costume 3;
// "1|abc" stops after the id and leaves the rest at the defaults.
RequestPlayerSlot::RequestPlayerSlot(std::string_view text) {
    const std::vector<std::string_view> parts = core::SplitAll(text, '|');
    if (!parts.empty()) type = ParseSlotByte(parts[0], "type");
    if (parts.size() >= 2) {
        id = std::string(parts[1]);
        isFacebookAccount = core::TextTimeWeb::isFacebookAccount(id);
    }
    if (parts.size() >= 3) country_code = std::string(parts[2]);
    if (parts.size() >= 4) nickname = std::string(parts[3]);
    // The costume is the sixth part, so six parts are needed; parts[4] is skipped.
    if (parts.size() >= 6) dice_costume = ParseSlotByte(parts[5], "dice costume");
}

void RequestPellicsRoomInfo::populate(std::uint8_t b) {
    if (counter < SEATS_AT) {
        if (counter < 4) {
            // Multi-byte fields arrive most significant byte first: 0, 0, 1, 2 makes 258.
            ShiftIn(ID, b);
        } else if (counter == 4) {
            slot = b;
        } else if (counter == 5) {
            status = b;
        } else if (counter < 8) {
            ShiftIn(buyin, b);
        } else if (counter == 8) {
            public_access = b == 1;
        } else if (counter < 13) {
            ShiftIn(rules, b);
        } else if (counter < 17) {
            ShiftIn(pot, b);
        } else if (counter == 17) {
            total_player_buyin = b;
        } else {
            // Here counter runs from 18 to 59, so the index covers 0 to 41, exactly the size of
            // state_bytes.
            state_bytes[counter - 18] = b;
        }
        ++counter;
        return;
    }
    ++counter;
    // Without this stop, surplus bytes would lead to a write past the end of slots.
    if (slotIndex >= slots.size()) return;  // more than four seat records
    if (btemp == 0) {
        utfStringLen = b;
        // No text bytes follow a zero length, so btemp stays 0 and the next byte is read as the
        // length of the next seat.
        if (utfStringLen == 0) {
            ++slotIndex;  // an empty seat
        } else {
            btemp = 1;
            chars.clear();
        }
        return;
    }
    chars.push_back(b);
    if (chars.size() < utfStringLen) return;
    // A PackageError thrown for a bad seat text leaves before btemp and chars are cleared, so the
    // object needs reset before it is used again.
    slots[slotIndex++] = RequestPlayerSlot(DecodeUtf8(chars));
    btemp = 0;
    chars.clear();
}

void RequestPellicsRoomInfo::reset() {
    counter = 0;
    utfStringLen = 0;
    slotIndex = 0;
    btemp = 0;
    chars.clear();
    slots = {};
    state_bytes = {};
    ID = rules = pot = 0;
    status = slot = total_player_buyin = 0;
    buyin = 0;
    public_access = false;
}

void RequestPellicsBasicRoomInfo::populate(std::uint8_t b) {
    // Cleared by the first byte of whatever value, so only a payload without bytes keeps the true
    // that reset sets.
    empty = false;
    if (counter < TEXTS_AT) {
        if (counter < 4) {
            ShiftIn(id, b);
        } else if (counter < 6) {
            ShiftIn(buyin, b);
        } else if (counter == 6) {
            status = b;
        } else if (counter == 7) {
            mode = b;
        } else {
            total_players = b;
        }
        ++counter;
        return;
    }
    ++counter;
    if (loadingIndex >= 2) return;
    // Zero doubles as the state "expecting a length", which is why it is set back to zero after
    // each finished text.
    if (utfStringLen == 0) {
        utfStringLen = b;
        chars.clear();
        if (utfStringLen == 0) ++loadingIndex;  // an empty text: the next byte is the next length
        return;
    }
    chars.push_back(b);
    if (chars.size() < utfStringLen) return;
    (loadingIndex == 0 ? name : facebook_ids) = DecodeUtf8(chars);
    ++loadingIndex;
    utfStringLen = 0;
    chars.clear();
}

void RequestPellicsBasicRoomInfo::reset() {
    empty = true;
    counter = 0;
    utfStringLen = 0;
    loadingIndex = 0;
    chars.clear();
    name.clear();
    facebook_ids.clear();
    id = 0;
    buyin = 0;
    status = mode = total_players = 0;
}

}  // namespace net
