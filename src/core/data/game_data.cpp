/*
 * Stores two small records: a game state sealed by a hash, and a main menu file that carries just
 * a version. Loading the game applies each line as it is met and judges the whole only at the end,
 * so the fields can be filled while `valid` is false, and a reader has to check that flag first.
 * Saving builds the hashed text in the order the lines are written, which is the order a load
 * joins them again.
 */
#include "core/data/game_data.h"

#include <fmt/format.h>

#include "core/data/saved_lines.h"
#include "core/utils/hashing.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/text_files.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view VERSION_KEY = "version";
constexpr std::string_view STATE_KEY = "state";

}  // namespace

// The flag is cleared first so that each early return leaves it false. With no file, the other
// fields keep what they held.
void GameData::load() {
    valid = false;
    const std::string path = DataFilePath(gameFileName);
    auto lines = LoadSavedFile(path);
    if (!lines) return;
    SavedLines read = ReadSavedLines(*lines, [this](const SavedLine& line) {
        if (line.name == VERSION_KEY) {
            KeyValueCodec::loadValueFromString(version, line.value, version);
        } else if (line.name == STATE_KEY && !line.value.empty()) {
            // Text that does not decode replaces the state with no bytes, while an empty value is
            // skipped and leaves the earlier state. Neither touches `valid`, which depends on the
            // hash of the text and on the version.
            auto state = Hashing::Base64Decode(line.value);
            if (!state) engine::Log::Warning("SavedFiles", "{0} holds a game state that is not Base64", gameFileName);
            _gameState = state.value_or(std::vector<std::uint8_t>{});
        } else if (line.name == HASH_KEY) {
            hash = std::string(line.value);
        }
    });
    loadedLines = std::move(read.integrityText);
    if (read.damagedLines > 0) {
        KeepDamagedFile(path, fmt::format("lines without \"=\": {0}", read.damagedLines));
        return;
    }
    // `hash` was filled by the callback above, so this comparison has to follow the reading.
    valid = hash == IntegrityHash(loadedLines, IntegrityKeys::Game()) && version == VERSION;
}

// Writes the given bytes without taking them into the record: `_gameState`, `hash` and `valid`
// stay as they were.
void GameData::save(std::span<const std::uint8_t> binState) {
    std::vector<std::string> lines;
    std::string integrityText = KeyValueCodec::addToTextLines(lines, VERSION_KEY, VERSION);
    integrityText += KeyValueCodec::addToTextLines(lines, STATE_KEY, Hashing::Base64Encode(binState));
    // The hash line goes last and its own text is not added to the hashed text, because a load
    // leaves that line out too.
    KeyValueCodec::addToTextLines(lines, HASH_KEY, IntegrityHash(integrityText, IntegrityKeys::Game()));
    TextFiles::SaveTextFile(DataFilePath(gameFileName), lines, false);
}

void GameData::clear() {
    valid = false;
    TextFiles::RemoveTextFile(DataFilePath(gameFileName));
}

void MainMenuData::load() {
    // Within this class the name stands for "mainmenu.dat", not for the device record's file.
    auto lines = LoadSavedFile(DataFilePath(deviceFileName));
    bool anyRead = false;
    if (lines) {
        for (const auto& line : *lines) {
            auto split = SplitSavedLine(line);
            // Lines with other names are passed over, and with several version lines the last one
            // is applied last.
            if (!split || split->name != VERSION_KEY) continue;
            KeyValueCodec::loadValueFromString(version, Trimmed(split->value), version);
            anyRead = true;
        }
    }
    if (lines && (!anyRead || version != VERSION)) {
        // Nothing rewrites this file, so it is only reported.
        engine::Log::Warning("SavedFiles", "{0} holds no version {1} line; read as version {1}", deviceFileName,
                             VERSION);
    }
    // A file saying "version=3" is reported above and then treated as version 1, so the record
    // ends at the current version on every path.
    if (!lines || !anyRead || version != VERSION) version = VERSION;
}

void MainMenuData::save() {
    std::vector<std::string> lines;
    KeyValueCodec::addToTextLines(lines, VERSION_KEY, VERSION);
    TextFiles::SaveTextFile(DataFilePath(deviceFileName), lines, false);
}

}  // namespace core
