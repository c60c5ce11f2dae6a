#include "core/data/game_data.h"

#include "core/data/saved_lines.h"
#include "core/utils/hashing.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/text_files.h"
#include "core/utils/text_parsing.h"

namespace core {

namespace {

constexpr std::string_view VERSION_KEY = "version";
constexpr std::string_view STATE_KEY = "state";

}  // namespace

void GameData::load() {
    valid = false;
    auto lines = TextFiles::LoadTextFile(DataFilePath(gameFileName));
    if (!lines) return;
    loadedLines = ReadUpToDamage(*lines, [this](const SavedLine& line) {
        if (line.name == VERSION_KEY) {
            KeyValueCodec::loadValueFromString(version, line.value, version);
        } else if (line.name == STATE_KEY && !line.value.empty()) {
            _gameState = Hashing::Base64Decode(line.value).value_or(std::vector<std::uint8_t>{});
        } else if (line.name == HASH_KEY) {
            hash = std::string(line.value);
        }
    });
    valid = hash == IntegrityHash(loadedLines, IntegrityKeys::Game()) && version == VERSION;
}

void GameData::save(std::span<const std::uint8_t> binState) {
    std::vector<std::string> lines;
    std::string integrityText = KeyValueCodec::addToTextLines(lines, VERSION_KEY, VERSION);
    integrityText += KeyValueCodec::addToTextLines(lines, STATE_KEY, Hashing::Base64Encode(binState));
    KeyValueCodec::addToTextLines(lines, HASH_KEY, IntegrityHash(integrityText, IntegrityKeys::Game()));
    TextFiles::SaveTextFile(DataFilePath(gameFileName), lines, false);
}

void GameData::clear() {
    valid = false;
    TextFiles::RemoveTextFile(DataFilePath(gameFileName));
}

void MainMenuData::load() {
    auto lines = TextFiles::LoadTextFile(DataFilePath(deviceFileName));
    bool anyRead = false;
    if (lines) {
        for (const auto& line : *lines) {
            auto split = SplitSavedLine(line);
            if (!split || split->name != VERSION_KEY) continue;
            KeyValueCodec::loadValueFromString(version, Trimmed(split->value), version);
            anyRead = true;
        }
    }
    if (!lines || !anyRead || version != VERSION) version = VERSION;
}

void MainMenuData::save() {
    std::vector<std::string> lines;
    KeyValueCodec::addToTextLines(lines, VERSION_KEY, VERSION);
    TextFiles::SaveTextFile(DataFilePath(deviceFileName), lines, false);
}

}  // namespace core
