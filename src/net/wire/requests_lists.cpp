/*
 * Parses list payloads a byte at a time, keeping the place between calls in state and counter
 * members. The leaderboard and follow parsers read their own header bytes, then feed a row reader
 * until it reports a complete row, move that row into a list and restart the reader on an empty
 * one. The profile parser steps through its own states instead. `reset` must run between payloads,
 * because the end of a payload does not clear these positions.
 */
#include "net/wire/requests_lists.h"

#include "core/utils/text_parsing.h"
#include "net/wire/wire_text.h"

namespace net {

void RowReader::start() {
    state = ID_LENGTH;
    counter = 0;
    len = 0;
    chars.clear();
}

// Serves both row types. With a 3-byte id and a 2-byte nickname, a leaderboard row takes 1 + 3 + 8
// + 2 + 4 + 1 + 2 = 21 bytes and a follow row 22, one more for the active flag.
template <typename Row>
bool RowReader::read(Row& row, std::uint8_t b) {
    switch (state) {
        case ID_LENGTH:
            len = b;
            chars.clear();
            // An empty id must skip ID: that state tests the length after adding a byte, so a
            // length of 0 would never match.
            state = len == 0 ? SCORE : ID;
            counter = 0;
            break;
        case ID:
            chars.push_back(b);
            if (chars.size() == len) {
                row.setIdText(DecodeUtf8(chars));
                state = SCORE;
            }
            break;
        case SCORE:
            d[counter++] = b;
            if (counter == d.size()) {
                row.score = DoubleFromLittleEndian(d);
                state = Row::HAS_ACTIVE ? ACTIVE : COUNTRY;
                counter = 0;
            }
            break;
        case ACTIVE:
            // Leaderboard rows have no `active` member, so this assignment may only be compiled
            // for follow rows.
            if constexpr (Row::HAS_ACTIVE) row.active = b != 0;
            state = COUNTRY;
            break;
        case COUNTRY:
            AppendByteChar(row.country_code, b);
            if (++counter == 2) {
                state = POKES;
                counter = 0;
            }
            break;
        case POKES:
            ShiftIn(row.pokes, b);
            if (++counter == 4) {
                state = NICKNAME_LENGTH;
                counter = 0;
            }
            break;
        case NICKNAME_LENGTH:
            len = b;
            // Still holds the bytes of the id.
            chars.clear();
            state = len == 0 ? READY : NICKNAME;
            break;
        case NICKNAME:
            chars.push_back(b);
            if (chars.size() == len) {
                row.nickname = DecodeUtf8(chars);
                state = READY;
            }
            break;
        case READY:
            break;
    }
    return state == READY;
}

void FollowPlayerData::setIdText(std::string text) {
    // The parts are views, so strings are made from them while `text` is intact; it is moved from
    // only in the branch that does not use them.
    const std::vector<std::string_view> parts = core::SplitAll(text, '|');
    if (parts.size() == 2) {
        create_date = std::string(parts[1]);
        id = std::string(parts[0]);
    } else {
        id = std::move(text);
    }
}

void RequestLeaderboard::populate(std::uint8_t b) {
    if (counter < 4) {
        ShiftIn(position, b);
    } else if (counter < 8) {
        ShiftIn(total, b);
    } else if (counter == 8) {
        totalRows = b;
        rows.clear();
        rows.reserve(totalRows);
        row = {};
        // Once `index` reaches `totalRows` the reader is no longer fed, so surplus bytes only
        // advance `counter`.
        reader.start();
    } else if (index < totalRows && reader.read(row, b)) {
        rows.push_back(std::move(row));
        ++index;
        row = {};
        reader.start();
    }
    ++counter;
}

void RequestLeaderboard::reset() {
    position = total = counter = 0;
    totalRows = index = 0;
    rows.clear();
    row = {};
    reader.start();
}

void RequestFollowPlayerLists::populate(std::uint8_t b) {
    ++counter;
    switch (_phase) {
        case Phase::LIST_TYPE:
            type = b;
            _phase = Phase::ROW_COUNT;
            break;
        case Phase::ROW_COUNT:
            totalRows = b;
            index = 0;
            // A second list of the same type in one payload replaces the first.
            list().clear();
            list().reserve(totalRows);
            row = {};
            reader.start();
            // With 0 rows even a followed list returns to LIST_TYPE, so another list may come
            // after it.
            _phase = totalRows == 0 ? Phase::LIST_TYPE : Phase::ROWS;
            break;
        case Phase::ROWS:
            if (!reader.read(row, b)) break;
            list().push_back(std::move(row));
            // The moved-from row must be emptied, since the reader appends country characters and
            // shifts pokes into what is there.
            row = {};
            reader.start();
            if (++index == totalRows) _phase = type == 0 ? Phase::LIST_TYPE : Phase::DONE;
            break;
        case Phase::DONE:
            break;
    }
}

void RequestFollowPlayerLists::reset() {
    counter = 0;
    totalRows = type = index = 0;
    followers.clear();
    following.clear();
    row = {};
    reader.start();
    _phase = Phase::LIST_TYPE;
}

namespace {
// The order is the payload order: `read` moves on with ++state, and `reset` starts at 0, which is
// ACTIVE.
enum ProfileState : std::uint8_t { ACTIVE, ID, SCORE, COUNTRY, COUNTERS, LOCALE, FLAGS, OS, NICKNAME, DONE };
constexpr std::uint32_t COUNTER_FIELDS = 9;
}  // namespace

// Maps a position in the counter block to its member, in payload order. `reset` dereferences the
// result for each index below COUNTER_FIELDS, so that constant and these cases must change
// together.
std::uint32_t* RequestPublicPlayerProfile::counterField(int i) {
    switch (i) {
        case 0:
            return &likes;
        case 1:
            return &games_played;
        case 2:
            return &games_completed;
        case 3:
            return &games_won;
        case 4:
            return &total_followers;
        case 5:
            return &total_following;
        case 6:
            return &total_friends;
        case 7:
            return &create_date;
        case 8:
            return &last_update;
        default:
            return nullptr;
    }
}

bool RequestPublicPlayerProfile::readText(std::string& text, std::uint8_t b) {
    // The first byte of a field is its length: 02 68 69 sets `len` to 2 and then yields "hi". A
    // length of 0 completes at once with an empty text.
    if (kk++ == 0) {
        len = b;
        chars.clear();
        text.clear();
    } else {
        chars.push_back(b);
    }
    if (chars.size() < len) return false;
    if (len > 0) text = DecodeUtf8(chars);
    chars.clear();
    return true;
}

void RequestPublicPlayerProfile::read(std::uint8_t b) {
    bool done = false;
    switch (state) {
        case ACTIVE:
            active = b;
            done = true;
            break;
        case ID:
            done = readText(id, b);
            break;
        case SCORE:
            d[kk++] = b;
            if (kk == d.size()) {
                score = DoubleFromLittleEndian(d);
                done = true;
            }
            break;
        case COUNTRY:
            if (kk == 0) country_code.clear();
            AppendByteChar(country_code, b);
            done = ++kk == 2;
            break;
        case COUNTERS:
            // Byte 13 of the block belongs to field 13 / 4 = 3, `games_won`, as its second byte.
            if (std::uint32_t* field = counterField(static_cast<int>(kk / 4))) {
                if (kk % 4 == 0) *field = 0;
                ShiftIn(*field, b);
            }
            done = ++kk == COUNTER_FIELDS * 4;
            break;
        case LOCALE:
            if (kk == 0) locale_code.clear();
            AppendByteChar(locale_code, b);
            done = ++kk == 2;
            break;
        case FLAGS:
            done = ++kk == 2;
            break;
        case OS:
            done = readText(os, b);
            break;
        case NICKNAME:
            done = readText(nickname, b);
            break;
        default:
            return;  // bytes after the nickname
    }
    // `kk` must be 0 for the next field: it marks a text's length byte and indexes `d`.
    if (done) {
        ++state;
        kk = 0;
    }
}

void RequestPublicPlayerProfile::reset() {
    state = 0;
    kk = 0;
    len = 0;
    chars.clear();
    d = {};
    id.clear();
    score = 0;
    country_code.clear();
    active = 0;
    for (int i = 0; i < static_cast<int>(COUNTER_FIELDS); ++i) *counterField(i) = 0;
    locale_code.clear();
    os.clear();
    nickname.clear();
}

}  // namespace net
