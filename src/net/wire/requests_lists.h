#pragma once
// The parsers of list payloads: a leaderboard, the follow lists and a public profile. Their rows are read one
// at a time by a row reader that belongs to the parser object; rows are new for each package, so a record may
// keep them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/bytes.h"
#include "net/wire/request.h"

namespace net {

// Reads one row: a length-prefixed id text, the score (f64), an active flag (follow rows only), two bytes of
// country code taken as characters, the pokes (u32) and a length-prefixed nickname.
class RowReader {
public:
    enum State : std::uint8_t { ID_LENGTH, ID, SCORE, ACTIVE, COUNTRY, POKES, NICKNAME_LENGTH, NICKNAME, READY };

    void start();
    // Feeds one byte of `row`; true once the row is complete (further bytes are ignored).
    template <typename Row>
    bool read(Row& row, std::uint8_t b);
    [[nodiscard]] bool isReady() const { return state == READY; }

    State state = ID_LENGTH;
    std::uint8_t counter = 0;
    std::uint8_t len = 0;
    std::array<std::uint8_t, 8> d{};
    Bytes chars;
};

// One row of a leaderboard.
class LearboardRowData {
public:
    static constexpr bool HAS_ACTIVE = false;
    void setIdText(std::string text) { id = std::move(text); }

    std::string id;
    double score = 0;
    std::string nickname;
    std::uint32_t pokes = 0;
    std::string country_code;
};

// One row of a follow list. Its id text may carry the date the link was made: "id|date".
class FollowPlayerData {
public:
    static constexpr bool HAS_ACTIVE = true;
    // Exactly two parts separated by "|" are the id and the creation date; any other text is the whole id.
    void setIdText(std::string text);

    std::string id;
    double score = 0;
    std::string nickname;
    std::uint32_t pokes = 0;
    bool active = false;
    std::string country_code;
    std::string create_date;
};

// A leaderboard: bytes 0-3 the requesting player's position, 4-7 the number of ranked players, 8 the number of
// rows, then the rows. Rows beyond the announced number are ignored; rows announced but not sent are missing.
class RequestLeaderboard : public RequestBase {
public:
    RequestLeaderboard() : RequestBase(RequestSizeType::DYNAMIC) {}
    void populate(std::uint8_t b) override;
    void reset() override;

    std::uint32_t position = 0;
    std::uint32_t total = 0;
    std::uint8_t totalRows = 0;
    std::vector<LearboardRowData> rows;  // the complete rows, in arrival order
    std::uint32_t counter = 0;
    std::uint8_t index = 0;
    LearboardRowData row;  // the row being read
    RowReader reader;
};

// The follow lists: lists one after the other, each a list type byte (0 the followers, any other value the
// followed players), a row count and that many rows. A list of 0 rows ends at once; the followers' list ends
// after its last row; the followed list is the last, and bytes after its rows are ignored. A list that is not
// sent stays empty.
class RequestFollowPlayerLists : public RequestBase {
public:
    RequestFollowPlayerLists() : RequestBase(RequestSizeType::DYNAMIC) {}
    void populate(std::uint8_t b) override;
    void reset() override;

    std::vector<FollowPlayerData> followers;
    std::vector<FollowPlayerData> following;
    std::uint8_t totalRows = 0;
    std::uint8_t type = 0;
    int counter = 0;
    std::uint8_t index = 0;
    FollowPlayerData row;
    RowReader reader;

private:
    enum class Phase : std::uint8_t { LIST_TYPE, ROW_COUNT, ROWS, DONE };
    std::vector<FollowPlayerData>& list() { return type == 0 ? followers : following; }
    Phase _phase = Phase::LIST_TYPE;
};

// A public profile, in order: active (u8), a length-prefixed id, score (f64), two country characters, seven
// u32 counters (likes, games played, completed and won, followers, following, friends), two u32 Unix times
// (created, last update), two locale characters, two flag bytes that are read past, a length-prefixed os and
// a length-prefixed nickname. Bytes after the nickname are ignored; fields not reached stay empty.
class RequestPublicPlayerProfile : public RequestBase {
public:
    RequestPublicPlayerProfile() : RequestBase(RequestSizeType::DYNAMIC) {}
    void populate(std::uint8_t b) override { read(b); }
    void reset() override;
    void read(std::uint8_t b);

    std::string id;
    double score = 0;
    std::string country_code;
    std::uint8_t active = 0;
    std::uint32_t likes = 0;
    std::uint32_t games_played = 0;
    std::uint32_t games_completed = 0;
    std::uint32_t games_won = 0;
    std::uint32_t total_followers = 0;
    std::uint32_t total_following = 0;
    std::uint32_t total_friends = 0;
    std::uint32_t create_date = 0;
    std::uint32_t last_update = 0;
    std::string locale_code;
    std::string os;
    std::string nickname;
    std::uint8_t state = 0;

    std::uint32_t kk = 0;  // bytes read of the current field
    std::uint8_t len = 0;  // length of the current text
    Bytes chars;
    std::array<std::uint8_t, 8> d{};

private:
    std::uint32_t* counterField(int i);
    // Reads a length byte or a text byte into `text`; true when the text is complete.
    bool readText(std::string& text, std::uint8_t b);
};

}  // namespace net
