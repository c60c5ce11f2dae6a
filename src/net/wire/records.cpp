/*
 * Builds the records that need more than a field-by-field copy: packed numbers are unpacked, codes
 * become names, texts are split and lists are sorted. Each constructor hands the parser object to
 * the base first, which takes the type code, and then fills its own members from the same object.
 * Bad input is reported by throwing from the constructor, so a listener never receives a
 * half-built record. The helpers at the top turn raw bytes, codes and scores into values for the
 * constructors and sorters below them.
 */
#include "net/wire/records.h"

#include <algorithm>
#include <bit>
#include <optional>

#include <fmt/format.h>

#include "core/utils/text_parsing.h"
#include "net/wire/package_errors.h"

namespace net {

namespace {

// Called from member initialisers, so a throw here abandons the whole record. `record` serves only
// to name the record in the error text.
LudoBot::Ludo::GameState ReadState(std::span<const std::uint8_t> bytes, const char* record) {
    std::optional<LudoBot::Ludo::GameState> state = LudoBot::Ludo::GameState::TryRead(bytes);
    if (!state) throw DamagedPackage(fmt::format("{0}: the game state holds values no game can hold", record));
    return *state;
}

// A code outside the list, such as 0 or 14, gives an empty text and not null, because the caller
// builds a std::string straight from the result.
const char* ConnectionErrorName(std::uint8_t code) {
    switch (code) {
        case KelmErrorDTO::INACTIVITY_TIMEOUT:
            return "INACTIVITY_TIMEOUT";
        case KelmErrorDTO::IDENTIFY_TIMEOUT:
            return "IDENTIFY_TIMEOUT";
        case KelmErrorDTO::ALREADY_EXISTING:
            return "ALREADY_EXISTING";
        case KelmErrorDTO::LOWER_VERSION:
            return "LOWER_VERSION";
        case KelmErrorDTO::HIGHER_VERSION:
            return "HIGHER_VERSION";
        case KelmErrorDTO::INVALID_PACKAGE:
            return "INVALID_PACKAGE";
        case KelmErrorDTO::PACKAGE_WITHOUT_ID:
            return "PACKAGE_WITHOUT_ID";
        case KelmErrorDTO::INVALID_REQUEST:
            return "INVALID_REQUEST";
        case KelmErrorDTO::SERVER_TOO_BUSY:
            return "SERVER_TOO_BUSY";
        case KelmErrorDTO::DATABASE_ERROR:
            return "DATABASE_ERROR";
        case KelmErrorDTO::PLAYER_ID_EMPTY:
            return "PLAYER_ID_EMPTY";
        case KelmErrorDTO::UNABLE_TO_VALIDATE_TRANSACTION:
            return "UNABLE_TO_VALIDATE_TRANSACTION";
        case KelmErrorDTO::ACCOUNT_SUSPENDED:
            return "ACCOUNT_SUSPENDED";
        default:
            return "";
    }
}

// Unlike ConnectionErrorName, an unlisted code gives null, which the caller must test before
// making a string of it.
const char* RejectionReasonName(std::uint8_t code) {
    switch (code) {
        case KelmJoinGameRejectedDTO::ROOM_ID_NOT_FOUND:
            return "ROOM_ID_NOT_FOUND";
        case KelmJoinGameRejectedDTO::CLIENT_ALREADY_EXISTS:
            return "CLIENT_ALREADY_EXISTS";
        case KelmJoinGameRejectedDTO::GAME_RUNNING_CLIENT_DIDNT_MATCH:
            return "GAME_RUNNING_CLIENT_DIDNT_MATCH";
        case KelmJoinGameRejectedDTO::MAX_CAPACITY_REACHED:
            return "MAX_CAPACITY_REACHED";
        case KelmJoinGameRejectedDTO::INSUFFICIENT_FUNDS:
            return "INSUFFICIENT_FUNDS";
        case KelmJoinGameRejectedDTO::UNABLE_TO_FIND_SLOT:
            return "UNABLE_TO_FIND_SLOT";
        case KelmJoinGameRejectedDTO::MARKED_TO_BE_REMOVED:
            return "MARKED_TO_BE_REMOVED";
        case KelmJoinGameRejectedDTO::EXCEED_TOURNAMENT_MATCHES_LIMIT:
            return "EXCEED_TOURNAMENT_MATCHES_LIMIT";
        default:
            return nullptr;
    }
}

// Compares instead of subtracting, since 0.5 - 0.2 cut down to an int would be 0 and look like a
// tie. NaN is neither less nor greater, so it ties with every score.
int CompareScores(double a, double b) {
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

}  // namespace

// --- base ---

std::string KelmServerPackageBaseDTO::ToString() const { return fmt::format("{0}:{1}", type, getName()); }

// --- rooms and games ---

KelmGameStateDTO::KelmGameStateDTO(const RequestGameStateArray& request)
    : KelmServerPackageBaseDTO(request), state(ReadState(request.bytes, "KelmGameStateDTO")) {}

// The members are set in the order the class declares them, so the game state is decoded last,
// after the plain copies.
KelmPellicsRoomInfoDTO::KelmPellicsRoomInfoDTO(const RequestPellicsRoomInfo& request)
    : KelmServerPackageBaseDTO(request),
      ID(request.ID),
      rules(request.rules),
      status(request.status),
      slot(request.slot),
      buyin(request.buyin),
      public_access(request.public_access),
      total_player_buyin(request.total_player_buyin),
      pot(request.pot),
      slots(request.slots),
      state(ReadState(request.state_bytes, "KelmPellicsRoomInfoDTO")) {}

// Works in two passes, as the shares and ranks need all six counters. Reads bytes 0 to 11 of the
// request.
KelmDiceHistoryDTO::KelmDiceHistoryDTO(const RequestDiceHistory& request) : KelmServerPackageBaseDTO(request) {
    float sum = 0;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        // High byte first: the bytes 0x01 0x2C give 300.
        dice[i] = static_cast<std::uint16_t>((request.bytes[2 * i] << 8) | request.bytes[2 * i + 1]);
        // Exact even in a float: six counters of 65535 make 393210, well below the 24 bits a float
        // holds without rounding.
        sum += dice[i];
    }
    for (std::size_t i = 0; i < dice.size(); ++i) {
        // A fraction from 0 to 1: a counter of 3 in a total of 12 gives 0.25. The test keeps a
        // history with no throws at 0, where 0 / 0 would give NaN.
        percentages[i] = sum > 0 ? static_cast<float>(dice[i]) / sum : 0.0f;
        // The place in ascending order, equal counters by index.
        std::uint8_t place = 0;
        // Counts the entries that come before entry i. The index test breaks ties, so no two faces
        // share a rank: counters 4, 2, 4, 0, 7, 2 get ranks 3, 1, 4, 0, 5, 2.
        for (std::size_t j = 0; j < dice.size(); ++j) {
            if (dice[j] < dice[i] || (dice[j] == dice[i] && j < i)) ++place;
        }
        rank[i] = place;
    }
}

KelmWildDiceHoldCountersDTO::KelmWildDiceHoldCountersDTO(const RequestByteShort& request)
    : KelmServerPackageBaseDTO(request), slot(request.byteValue), amount(request.ushortValue) {
    for (std::size_t i = 0; i < counters.size(); ++i) {
        // Fills from the last entry backwards, since the lowest bits belong to entry 4. An amount
        // of 5349 (4096 + 1024 + 192 + 32 + 5) gives 1, 2, 3, 4, 5. Bit 15 is ignored.
        counters[counters.size() - 1 - i] = static_cast<std::uint8_t>((amount >> (3 * i)) & 0x07);
    }
}

// Shows the number of voice bytes, not the bytes, which keeps log lines short.
std::string KelmPlayerMicrophoneDTO::getName() const {
    return fmt::format("KelmPlayerMicrophoneDTO({0})", buffer.size());
}

// --- connection and account ---

KelmErrorDTO::KelmErrorDTO(const Request1Byte& request)
    : KelmServerPackageBaseDTO(request), code(request.byteValue), description(ConnectionErrorName(code)) {}

KelmJoinGameRejectedDTO::KelmJoinGameRejectedDTO(const Request1Byte& request)
    : KelmServerPackageBaseDTO(request), code(request.byteValue) {
    const char* name = RejectionReasonName(code);
    // std::to_string takes the byte as an int, so an unlisted code 9 becomes the digit "9" and not
    // a control character.
    description = name != nullptr ? std::string(name) : std::to_string(code);
}

// std::countr_zero gives 32 for 0, which is no bit number, hence the separate case. A mask of 12
// gives 2. Masks 0 and 1 both give 0, so only the mask itself tells them apart.
int LowestSetBit(std::uint32_t mask) { return mask == 0 ? 0 : std::countr_zero(mask); }

KelmOnlinePlayersDTO::KelmOnlinePlayersDTO(const RequestByteAndString& request)
    : KelmServerPackageBaseDTO(request), slot(request.byteValue) {
    std::optional<int> count = core::ParseWhole<int>(request.utfString);
    if (!count) throw PackageError(fmt::format("online players count \"{0}\" is not a number", request.utfString));
    amount = *count;
}

KelmPellicsBasicRoomInfoDTO::KelmPellicsBasicRoomInfoDTO(const RequestPellicsBasicRoomInfo& request)
    : KelmServerPackageBaseDTO(request), empty(request.empty) {
    // The other members keep the defaults from the class, whatever the request holds.
    if (empty) return;
    id = request.id;
    buyin = request.buyin;
    status = request.status;
    mode = request.mode;
    total_players = request.total_players;
    name = request.name;
    if (request.facebook_ids.empty()) return;  // no ids, rather than one empty id
    // Each part is a view, and emplace_back makes a string of its own from it, so the ids do not
    // depend on the request staying alive.
    for (std::string_view part : core::SplitAll(request.facebook_ids, ',')) friends_ids.emplace_back(part);
}

// --- social ---

int FollowListsPositionsSorter::Compare(const FollowPlayerData* a, const FollowPlayerData* b) {
    // A missing row ties with any other. Lower scores come first.
    if (a == nullptr || b == nullptr) return 0;
    return CompareScores(a->score, b->score);
}

int LeaderboardPositionsSorter::Compare(const LearboardRowData* a, const LearboardRowData* b) {
    if (a == nullptr || b == nullptr) return 0;
    // The sign is turned round to put higher scores first: 10 against 30 gives 1 here, where
    // CompareScores gives -1.
    return -CompareScores(a->score, b->score);
}

KelmLeaderboardDTO::KelmLeaderboardDTO(const RequestLeaderboard& request)
    : KelmServerPackageBaseDTO(request), position(request.position), total(request.total), rows(request.rows) {
    // A stable sort stays within the rows whatever the scores (NaN included).
    std::stable_sort(rows.begin(), rows.end(), LeaderboardPositionsSorter{});
}

KelmFollowListsDTO::KelmFollowListsDTO(const RequestFollowPlayerLists& request)
    : KelmServerPackageBaseDTO(request), followers(request.followers), following(request.following) {
    // Sorts the record's own copies, each list by itself; equal scores keep the order they arrived
    // in.
    std::stable_sort(followers.begin(), followers.end(), FollowListsPositionsSorter{});
    std::stable_sort(following.begin(), following.end(), FollowListsPositionsSorter{});
}

KelmPublicPlayerProfileDTO::KelmPublicPlayerProfileDTO(const RequestPublicPlayerProfile& request)
    : KelmServerPackageBaseDTO(request),
      id(request.id),
      score(request.score),
      country_code(request.country_code),
      active(request.active != 0),
      likes(request.likes),
      games_played(request.games_played),
      games_completed(request.games_completed),
      games_won(request.games_won),
      total_followers(request.total_followers),
      total_following(request.total_following),
      total_friends(request.total_friends),
      create_date(core::TextTimeWeb::UnixTimeStampToDateTime(request.create_date)),
      last_update(core::TextTimeWeb::UnixTimeStampToDateTime(request.last_update)),
      locale_code(request.locale_code),
      os(request.os),
      nickname(request.nickname) {}

KelmMarkAsReadDTO::KelmMarkAsReadDTO(const RequestByteAndString& request)
    : KelmServerPackageBaseDTO(request), error(request.byteValue) {
    switch (error) {
        case ERROR_INTERNAL_ERROR:
            error_text = "ERROR_INTERNAL_ERROR";
            break;
        case ERROR_MSG_NOT_FOUND:
            error_text = "ERROR_MSG_NOT_FOUND";
            break;
        // The braces are required: without them the jump to `default` would pass over the
        // initialisation of `parts`, which does not compile.
        case 0: {
            error_text = "ok";
            const std::vector<std::string_view> parts = core::SplitAll(request.utfString, '|');
            // The text is client id, message id and time stamp: "7|15|1000" fills all three, and
            // further parts are ignored. With fewer parts none of the three is set.
            if (parts.size() >= 3) {
                client_id = std::string(parts[0]);
                message_id = std::string(parts[1]);
                time_stamp = std::string(parts[2]);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace net
