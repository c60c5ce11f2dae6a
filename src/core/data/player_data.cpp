/*
 * Moves the player's record between memory and its file, and passes balance changes on to
 * listeners. A load hands each line to one dispatcher that looks the key up in a table; a save
 * walks the same table, adds the level progress and closes with a hash over the text just written.
 * The balance changes in two ways: server amounts replace it, mark it as new and are not saved,
 * while local gains and costs adjust it and save at once. Both raise the same signal.
 */
#include "core/data/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "core/data/saved_lines.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/table_rules.h"
#include "core/utils/text_files.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "PlayerData";
constexpr std::string_view VERSION_KEY = "version";
constexpr std::string_view PROGRESSION_KEY = "progression";

// A flag written as 0 or 1 and read as "not 0".
struct NumericFlag {
    // The wrapper gives these flags a type of their own, by which the visitors choose the 0 or 1
    // form.
    bool PlayerData::*member;
};
using Member = std::variant<int PlayerData::*, std::int64_t PlayerData::*, std::uint32_t PlayerData::*,
                            std::string PlayerData::*, PlayerConnectionType PlayerData::*, NumericFlag>;
// A load hashes the lines as it finds them, not in table order, so adding or moving an entry
// leaves existing files matching their hash. Renaming a key does too, but the value stored under
// the old name is then ignored.
struct Field {
    std::string_view key;
    Member member;
};

// Between the "version" line and the "progression" and "hash" lines, in file order.
const Field FIELDS[] = {
    {"coins", &PlayerData::coins},
    {"counter", &PlayerData::counter},
    {"collect_schedule_time", &PlayerData::collect_schedule_time},
    {"collect_offline_validation", &PlayerData::collect_offline_validation},
    {"dice_collected", &PlayerData::dice_collected},
    {"apple_id", &PlayerData::apple_id},
    {"apple_name", &PlayerData::apple_name},
    {"apple_email", &PlayerData::apple_email},
    {"fb_id", &PlayerData::fb_id},
    {"fb_email", &PlayerData::fb_email},
    {"fb_name", &PlayerData::fb_name},
    {"fb_friends", &PlayerData::fb_friends},
    {"fb_friends_name", &PlayerData::fb_friends_name},
    {"p_name", &PlayerData::p_name},
    {"p_country", &PlayerData::country_code},
    {"p_id", &PlayerData::p_id},
    {"g_id", &PlayerData::generated_id},
    {"join_code", &PlayerData::join_code},
    {"join_rules", &PlayerData::join_rules},
    {"join_dice", &PlayerData::join_dice},
    {"rated", NumericFlag{&PlayerData::rated}},
    {"ptype", &PlayerData::platformType},
    {"ctype", &PlayerData::connectionType},
    {"private_code", &PlayerData::private_code},
    {"private_mode", &PlayerData::private_mode},
    {"private_power", &PlayerData::private_power},
    {"join_community", NumericFlag{&PlayerData::join_community}},
    {"offline_counter", &PlayerData::offline_counter},
    {"offline_mode", &PlayerData::offline_mode},
    {"offline_power", &PlayerData::offline_power},
    {"offline_player1", &PlayerData::offline_player1},
    {"offline_player2", &PlayerData::offline_player2},
    {"offline_player3", &PlayerData::offline_player3},
    {"offline_player4", &PlayerData::offline_player4},
};

// The nearest whole number, halves to even; none for a value no 64-bit number holds.
std::optional<std::int64_t> NearestWhole(double amount) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(amount);
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    // 2^63 is exact as a double but one more than the largest 64-bit number, so the upper bound is
    // excluded and the lower one allowed. Infinities and NaN stop here too; converting any of
    // these would be undefined.
    if (!std::isfinite(rounded) || rounded < -LIMIT || rounded >= LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

// An unknown name is ignored here, yet its line still counts in the integrity text, so a file with
// extra keys can match its hash.
void PlayerData::ApplyLine(std::string_view name, std::string_view value) {
    if (name == VERSION_KEY) {
        KeyValueCodec::loadValueFromString(version, value, version);
        return;
    }
    if (name == HASH_KEY) {
        hash = std::string(value);
        return;
    }
    if (name == PROGRESSION_KEY) {
        for (std::string_view text : SplitAll(value, ',')) {
            auto entry = LevelProgression::FromText(text);
            // A malformed entry is dropped alone; those after the next comma are still read.
            if (!entry) continue;
            // The first entry of an id wins, including one the record already holds:
            // "5|yes|no|no|1,5|yes|yes|no|4" keeps the count 1. Lookups by id stop at the first
            // match, so a second entry would never be found.
            const bool known = std::any_of(_levelsProgression.begin(), _levelsProgression.end(),
                                           [&](const LevelProgression& e) { return e.id == entry->id; });
            if (!known) _levelsProgression.push_back(*entry);
        }
        return;
    }
    for (const Field& field : FIELDS) {
        if (field.key != name) continue;
        std::visit(
            [&](auto member) {
                // The branch must be settled at compile time, because a NumericFlag is no member
                // pointer and the other branch would not compile for it. A number such as 2 reads
                // as true; text that is not a whole number leaves the flag alone.
                if constexpr (std::is_same_v<decltype(member), NumericFlag>) {
                    if (auto number = ParseWhole<int>(value)) this->*(member.member) = *number != 0;
                } else {
                    auto& target = this->*member;
                    KeyValueCodec::loadValueFromString(target, value, target);
                }
            },
            field.member);
        return;
    }
}

// `valid` stays false on each early return. With damaged lines the values from the readable ones
// remain in the record.
void PlayerData::load() {
    valid = false;
    const std::string path = DataFilePath(playerFileName);
    auto lines = LoadSavedFile(path);
    if (!lines) return;
    SavedLines read = ReadSavedLines(*lines, [this](const SavedLine& line) { ApplyLine(line.name, line.value); });
    loadedLines = std::move(read.integrityText);
    if (read.damagedLines > 0) {
        KeepDamagedFile(path, fmt::format("lines without \"=\": {0}", read.damagedLines));
        return;
    }
    // Depends on the hash line having been applied during the reading. The version takes no part
    // in this test, unlike for the game state.
    valid = hash == IntegrityHash(loadedLines, IntegrityKeys::Player());
}

void PlayerData::save() {
    std::vector<std::string> lines;
    // Each text returned by addToTextLines must also join integrityText, in the same order. A line
    // written without it would make the next load find a different hash.
    std::string integrityText = KeyValueCodec::addToTextLines(lines, VERSION_KEY, VERSION);
    for (const Field& field : FIELDS) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), NumericFlag>) {
                    integrityText += KeyValueCodec::addToTextLines(lines, field.key, this->*(member.member) ? 1 : 0);
                } else {
                    integrityText += KeyValueCodec::addToTextLines(lines, field.key, this->*member);
                }
            },
            field.member);
    }
    engine::Log::Info(LOG_SOURCE, "saving....");
    // With no entries the line is left out altogether, and a load copes with its absence.
    if (!_levelsProgression.empty()) {
        std::vector<std::string> entries;
        for (const auto& entry : _levelsProgression) entries.push_back(entry.ToText());
        integrityText += KeyValueCodec::addToTextLines(lines, PROGRESSION_KEY, entries);
    }
    // The member takes the new hash as well, but `valid` and `loadedLines` still describe the last
    // load.
    hash = IntegrityHash(integrityText, IntegrityKeys::Player());
    KeyValueCodec::addToTextLines(lines, HASH_KEY, hash);
    TextFiles::SaveTextFile(DataFilePath(playerFileName), lines, false);
    updated = false;
}

// Reading this way uses up the mark of a new server amount; code that only wants to look at the
// balance can read `coins`.
std::int64_t PlayerData::getCoins() {
    CoinsAmountUpdated = false;
    return coins;
}

// Balance and mark are set before the signal, so that a listener that looks at the record finds
// both. The signal is raised even when the amount is the same as before.
void PlayerData::TakeServerCoins(std::int64_t amount, std::string_view origin) {
    coins = amount;
    CoinsAmountUpdated = true;
    engine::Log::Info(LOG_SOURCE, "<color=#1166FF>coins:</color> new value from {0}: {1}", origin, coins);
    OnCoinsChange.Raise(coins);
}

// A reply without the key, or with text that is no whole number, changes nothing and raises no
// signal.
void PlayerData::loadFromStartup(const KeyValueCollection& reply) {
    auto text = reply.Get("coins");
    if (!text) return;
    if (auto amount = ParseWhole<std::int64_t>(*text)) TakeServerCoins(*amount, "startup");
}

void PlayerData::loadFromSocket(double amount) {
    // 1250.5 is taken as 1250. An amount that fits no 64-bit number is dropped and the old balance
    // stays.
    if (auto whole = NearestWhole(amount)) TakeServerCoins(*whole, "socket");
}

void PlayerData::setXP(double amount) {
    if (auto whole = NearestWhole(amount)) xp = *whole;
}

bool PlayerData::bougthDieAlready(std::uint8_t index) const {
    if (index == 0) return true;
    // The two words cover designs 1-32 and 33-64, so the mask for the word a design does not
    // belong to has to be 0. For design 40 the first test must fail whatever data1 holds, and the
    // second decides.
    return (online.data1 & TableRules::getCurrentBitMap(index, true)) != 0 ||
           (online.data2 & TableRules::getCurrentBitMap(index, false)) != 0;
}

// Leaves CoinsAmountUpdated alone, since that mark stands for server amounts only.
void PlayerData::addCoins(std::int64_t amount) {
    coins += amount;
    OnCoinsChange.Raise(coins);
    save();
}

void PlayerData::substractCoins(std::int64_t amount) {
    // Taking 80 from 50 gives 0, not -30. The template argument is spelled out because the literal
    // 0 is an int.
    coins = std::max<std::int64_t>(coins - amount, 0);
    OnCoinsChange.Raise(coins);
    save();
}

// The reference points into the vector, so a later call that adds an entry may leave it dangling;
// use it before asking for another id. A new entry reaches the file only with the next save.
LevelProgression& PlayerData::getLevelProgression(int id) {
    for (auto& entry : _levelsProgression) {
        if (entry.id == id) return entry;
    }
    _levelsProgression.push_back(LevelProgression{id, {}, 0});
    return _levelsProgression.back();
}

}  // namespace core
