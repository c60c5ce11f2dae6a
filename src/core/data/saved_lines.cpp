#include "core/data/saved_lines.h"

#include "core/app_storage.h"
#include "core/settings.h"
#include "core/utils/hashing.h"

namespace core {

std::optional<SavedLine> SplitSavedLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return SavedLine{line.substr(0, equals), line.substr(equals + 1)};
}

std::string ReadUpToDamage(const std::vector<std::string>& lines, const std::function<void(const SavedLine&)>& apply) {
    std::string integrityText;
    for (const std::string& line : lines) {
        auto split = SplitSavedLine(line);
        if (!split) break;
        if (split->name != HASH_KEY) integrityText += line;
        apply(*split);
    }
    return integrityText;
}

IntegrityKeys IntegrityKeys::Player() {
    const Settings& settings = Settings::Current();
    return {settings.Text(SettingKeys::PLAYER_FILE_PREFIX), settings.Text(SettingKeys::PLAYER_FILE_SUFFIX)};
}

IntegrityKeys IntegrityKeys::Game() {
    const Settings& settings = Settings::Current();
    return {settings.Text(SettingKeys::GAME_FILE_PREFIX), settings.Text(SettingKeys::GAME_FILE_SUFFIX)};
}

std::string IntegrityHash(std::string_view text, const IntegrityKeys& keys) {
    return Hashing::GetMD5Hash(text, keys.first, keys.second);
}

std::string DataFilePath(std::string_view fileName) {
    auto path = AppStorage::Folder().Resolve(fileName);
    return path ? path->string() : std::string();
}

}  // namespace core
