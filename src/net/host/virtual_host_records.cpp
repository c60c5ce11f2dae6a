// The offline host's records in the data folder: the last five states in "vhost1.dat" (newest) to
// "vhost5.dat", captures in "vhost_especial1.dat" (newest) to "vhost_especial100.dat", and the loading of
// either back into the room. Developer tools, called on the main thread. Also the developer dump.
#include <optional>

#include <fmt/format.h>

#include "core/app_storage.h"
#include "core/data/saved_lines.h"
#include "core/startup/app_systems.h"
#include "core/utils/hashing.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/text_files.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"
#include "net/host/virtual_host.h"

namespace net {

namespace {

using LudoBot::Ludo::GameType;
using LudoBot::Ludo::PlayerType;

// The highest numbers a record may hold for the game type and for a seat's player type.
// ApplyRecordLine refuses anything above them before it casts the number to the enum.
constexpr std::string_view LOG_SOURCE = "VirtualHost";
constexpr int MAX_GAME_TYPE = static_cast<int>(GameType::TWO_TEAMS_4_TO_WIN);
constexpr int MAX_PLAYER_TYPE = static_cast<int>(PlayerType::AUTOPLAY);

// The names behind the numbered records: RecordName(2) gives "vhost2.dat", CaptureName(2) gives
// "vhost_especial2.dat". Saving and loading both build their names here, so a change reaches both,
// but files already stored under the old pattern are no longer found.
std::string RecordName(int number) { return fmt::format("vhost{0}.dat", number); }
std::string CaptureName(int number) { return fmt::format("vhost_especial{0}.dat", number); }

// Reads a whole number from 0 to `max`, both ends included. Text that is no number, a negative
// number and one above `max` all give nullopt, so a caller may cast the result to an enum without
// another check.
std::optional<int> ParseInRange(std::string_view text, int max) {
    const auto value = core::ParseWhole<int>(text);
    if (!value || *value < 0 || *value > max) return std::nullopt;
    return value;
}

// Applies one line of a record; false when its value cannot be read.
bool ApplyRecordLine(const core::SavedLine& line, LudoBot::Ludo::LudoLogicConfiguration& conf,
                     LudoBot::Ludo::GameState& state) {
    if (line.name == "gametype") {
        const auto type = ParseInRange(line.value, MAX_GAME_TYPE);
        if (!type) return false;
        conf.GameType = static_cast<GameType>(*type);
        // The type goes into the state as well, so the two agree when the record has no "state"
        // line. A "state" line further down replaces the whole state, this field included;
        // recordLines writes it last.
        state.GameType = conf.GameType;
    } else if (line.name == "rules") {
        const auto rules = core::ParseWhole<std::uint32_t>(line.value);
        if (!rules) return false;
        conf.rules = *rules;
    } else if (line.name == "buyin") {
        const auto buyIn = core::ParseWhole<std::uint16_t>(line.value);
        if (!buyIn) return false;
        conf.BuyIn = *buyIn;
    } else if (line.name.size() == 5 && line.name.starts_with("slot") && line.name[4] >= '0' && line.name[4] <= '3') {
        // The fifth character of the name is the seat: "slot2" sets PlayerSlots[2]. The test above
        // limits it to 0 to 3, so "slot4" never becomes an index and is skipped like an unknown
        // name.
        const auto type = ParseInRange(line.value, MAX_PLAYER_TYPE);
        if (!type) return false;
        conf.PlayerSlots[static_cast<std::size_t>(line.name[4] - '0')] = static_cast<PlayerType>(*type);
    } else if (line.name == "state") {
        // The text must pass both steps, Base64 and then the game state's own reader. `state` is
        // assigned only after both succeed, so a bad line leaves it as it was.
        const auto bytes = core::Hashing::Base64Decode(line.value);
        if (!bytes) return false;
        const auto read = LudoBot::Ludo::GameState::TryRead(*bytes);
        if (!read) {
            engine::Log::Error(LOG_SOURCE, "VIRTUALHOST the recorded state is not a game state; it is not loaded");
            return false;
        }
        state = *read;
    }
    return true;  // "version" and unknown names are skipped
}

// Writes `text` as a quoted JSON string. Quotes, backslashes and control characters are escaped;
// bytes from 0x80 up go through unchanged, so UTF-8 names stay as they are.
void AppendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below; the unsigned value prevents that.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += fmt::format("\\u{0:04x}", u);
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes the values as a JSON array: 1, 0, 3 give [1,0,3], and an empty container gives []. The
// cast to long long makes bytes, flags and enums come out as plain numbers.
template <typename Container>
std::string JsonNumbers(const Container& values) {
    std::string out = "[";
    for (const auto& value : values) {
        // The text holds just the bracket before the first value, so a length above 1 means that a
        // comma is due.
        if (out.size() > 1) out += ',';
        out += std::to_string(static_cast<long long>(value));
    }
    return out + "]";
}

// Whole seconds since the clock's epoch; the fraction is dropped, so 12.9 seconds count as 12.
long long UnixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

// Builds the text of a record, one name and value per line. The names must match those
// ApplyRecordLine tests for, or a loaded record silently loses the value. It takes no lock itself;
// SaveCurrentGameState calls it with hostLock held.
std::vector<std::string> VirtualHost::recordLines() const {
    std::vector<std::string> lines;
    core::KeyValueCodec::addToTextLines(lines, "version", core::AppSystems::VersionText());
    core::KeyValueCodec::addToTextLines(lines, "rules", conf.rules);
    core::KeyValueCodec::addToTextLines(lines, "buyin", conf.BuyIn);
    core::KeyValueCodec::addToTextLines(lines, "gametype", conf.GameType);
    for (std::size_t seat = 0; seat < conf.PlayerSlots.size(); ++seat) {
        core::KeyValueCodec::addToTextLines(lines, fmt::format("slot{0}", seat), conf.PlayerSlots[seat]);
    }
    // The packed state is binary; Base64 turns it into text that fits on one line of the record.
    const auto packed = ludoLogic.GameState().ToArray();
    core::KeyValueCodec::addToTextLines(lines, "state", core::Hashing::Base64Encode(packed));
    return lines;
}

// Without `especial` it records the current state as number 1 and shifts the older records up by
// one. With `especial` it writes nothing new from the room, but copies an existing record into the
// captures.
void VirtualHost::SaveCurrentGameState(bool especial) {
    std::lock_guard lock(hostLock);
    const auto path = [](const std::string& name) { return core::DataFilePath(name); };
    if (!especial) {
        const std::uint16_t counter = ludoLogic.GameState().Counter;
        // After state 7 has been saved, a call at counter 7 or lower does nothing and a call at 8
        // saves. Without this, repeated calls would fill the rotation with copies of one position.
        if (_saveStateCounter >= counter) return;  // each state once, and only a newer one
        _saveStateCounter = counter;
        const auto lines = recordLines();
        // The shift runs from the old end: 4 becomes 5, then 3 becomes 4, down to 1 becoming 2. In
        // the other direction, record 1 would land on record 2 before that had been moved on.
        for (int number = RECORDS_ROTATED - 1; number >= 1; --number)
            core::TextFiles::RenameFile(path(RecordName(number)), path(RecordName(number + 1)), true);
        core::TextFiles::SaveTextFile(path(RecordName(1)), lines);
        return;
    }
    // A capture keeps the next-to-last record: the position before the one on the board.
    if (!core::AppStorage::Folder().Exists(RecordName(2))) return;
    // Shifted from the old end like the records, which frees number 1 for the new capture.
    for (int number = MAX_CAPTURES - 1; number >= 1; --number)
        core::TextFiles::RenameFile(path(CaptureName(number)), path(CaptureName(number + 1)), true);
    // Copied rather than renamed, so the rotation keeps its second record.
    core::TextFiles::CopyFile(path(RecordName(2)), path(CaptureName(1)), true);
}

// Reads the record into local objects first and touches the room only afterwards. A file that does
// not exist or cannot be read leaves the room unchanged. Reading stops at a damaged line; the
// lines before it still take effect, and what they did not set keeps its default.
void VirtualHost::LoadGameState(int file, bool especial) {
    std::lock_guard lock(hostLock);
    const std::string name = especial ? CaptureName(file) : RecordName(file);
    if (!core::AppStorage::Folder().Exists(name)) return;
    const auto lines = core::TextFiles::LoadTextFile(core::DataFilePath(name));
    if (!lines) return;

    GameState state;
    LudoLogicConfiguration read;
    // The record holds no room id, so the offline one is set here.
    read.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    for (const auto& text : *lines) {
        const auto line = core::SplitSavedLine(text);
        if (!line || !ApplyRecordLine(*line, read, state)) {
            engine::Log::Error(LOG_SOURCE, "VIRTUALHOST {0} is damaged; reading stopped at: {1}", name, text);
            break;
        }
    }

    conf.CopyFrom(read);
    // The rules live in three places: `conf`, this member and the game logic's configuration. They
    // are set together because getInfoAsJson prints this member beside the buy-in and game type of
    // the logic's configuration.
    rules = conf.rules;
    ludoLogic.SetConfig(conf);
    ludoLogic.SetGameState(state);
    // The loaded slots may seat other players than before, so the amounts are refreshed before the
    // state is broadcast.
    refreshPlayersAmount();
    gameStateCounter = 0;
    broadcastNewGameState();
}

// Builds the dump by hand as a single JSON object. hostLock is held throughout, so the values
// belong to one moment. Names, ids and log lines go through AppendJsonText, since a quote in one
// of them would break the JSON.
std::string VirtualHost::getInfoAsJson(bool includeLogs) {
    std::lock_guard lock(hostLock);
    const auto& state = ludoLogic.GameState();
    const auto& config = ludoLogic.GetConfiguration();
    std::string out = "{";
    out += fmt::format("\"id\":{0},\"internal_room_id\":", id);
    AppendJsonText(out, internal_room_id);
    // The mode is 2 for FREE_FOR_ALL_2_TO_WIN and 4 for every other game type.
    out += fmt::format(",\"mode\":{0},\"name\":\"VirtualHostRoom\",\"buyin\":{1},\"rules\":{2}",
                       config.GameType != GameType::FREE_FOR_ALL_2_TO_WIN ? 4 : 2, config.BuyIn, rules);
    out += fmt::format(",\"created_time\":{0},\"start_time\":{1}", UnixSeconds(created_time), UnixSeconds(start_time));
    out += fmt::format(",\"is_break_available\":{0},\"seconds_left_till_break\":{1},\"seconds_counter\":{2}",
                       is_break_available, seconds_left_till_break, seconds_counter);
    out += fmt::format(",\"players\":{0},\"connected\":{1},\"total_players_buyin\":{2}", playersAmountIncludingBOTS,
                       connectedRealPlayersAmount, totalPlayersBuyIn);
    out += ",\"status\":";
    AppendJsonText(out, RoomStatusName(state.RoomStatus));
    out += ",\"seats\":[";
    for (int seat = 0; seat < 4; ++seat) {
        const auto type = ludoLogic.GetPlayerType(seat);
        const bool person = type == PlayerType::CONNECTED;
        const auto index = static_cast<std::size_t>(seat);
        if (seat > 0) out += ',';
        // Doubled braces are fmt's way to print a single one: type 1 gives {"type":1,"id": and the
        // object is closed by the last two braces of the format text further down.
        out += fmt::format("{{\"type\":{0},\"id\":", static_cast<int>(type));
        // Only a CONNECTED seat shows the player's name and a "LocalPlayer" id. Every other type,
        // AUTOPLAY included, gets a "PPP_" id and the seat's name from cpuNames.
        AppendJsonText(out, person ? fmt::format("LocalPlayer{0}", seat) : fmt::format("PPP_{0}", seat));
        out += ",\"name\":";
        AppendJsonText(out, person ? playerNames[index] : cpuNames[index]);
        out += fmt::format(",\"country\":\"GB\",\"progress\":{0},\"rank\":{1}}}", ludoLogic.GetPlayerProgress(seat),
                           rankPosition[index]);
    }
    out += "],\"state\":{";
    out += fmt::format("\"acting\":{0},\"fresh_turn\":{1},\"repeat_turn\":{2},\"counter\":{3},\"action\":{4}",
                       state.ActingPlayer, state.FreshTurn, state.RepeatTurn, state.Counter, state.ActionReason);
    out += ",\"pieces\":" + JsonNumbers(state.Pieces) + ",\"dice\":" + JsonNumbers(state.DieValue);
    out += ",\"question_marks\":" + JsonNumbers(state.QuestionMarks) + ",\"powerups\":" + JsonNumbers(state.PowerUps);
    out += ",\"purchases\":" + JsonNumbers(state.AllowBuyPowerUp) + "}";
    out += ",\"dice_counter\":" + JsonNumbers(dice.counts);
    // Without logs the "logs" key is absent, not an empty array.
    if (includeLogs) {
        out += ",\"logs\":[";
        for (std::size_t i = 0; i < logs.size(); ++i) {
            if (i > 0) out += ',';
            AppendJsonText(out, logs[i]);
        }
        out += "]";
    }
    return out + "}";
}

}  // namespace net
