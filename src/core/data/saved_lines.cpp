/*
 * Gives the saved records their common steps: finding a path, reading lines, splitting them,
 * setting damaged files aside and hashing the content. The reader collects the hashed text while
 * it applies the lines, so a record can compare hashes as soon as it returns.
 */
#include "core/data/saved_lines.h"

#include "core/app_storage.h"
#include "core/settings.h"
#include "core/utils/hashing.h"
#include "core/utils/text_files.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace core {

// Both parts are views into `line` and last only as long as its text. "a=b=c" splits into "a" and
// "b=c", and "a=" gives an empty value.
std::optional<SavedLine> SplitSavedLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return SavedLine{line.substr(0, equals), line.substr(equals + 1)};
}

namespace {

constexpr std::string_view LOG_SOURCE = "SavedFiles";
constexpr std::string_view DAMAGED_SUFFIX = ".damaged";

}  // namespace

SavedLines ReadSavedLines(const std::vector<std::string>& lines, const std::function<void(const SavedLine&)>& apply) {
    SavedLines read;
    for (const std::string& line : lines) {
        auto split = SplitSavedLine(line);
        if (!split) {
            ++read.damagedLines;
            continue;
        }
        // The raw line is added, "=" included: "version=1" and "coins=5" give "version=1coins=5".
        if (split->name != HASH_KEY) read.integrityText += line;
        apply(*split);
    }
    return read;
}

std::optional<std::vector<std::string>> LoadSavedFile(const std::string& path) {
    auto lines = TextFiles::LoadTextFile(path);
    // The existence test separates a first start, which is no damage, from an unreadable file. The
    // caller gets none in both cases.
    if (!lines && engine::files::Exists(path)) KeepDamagedFile(path, "it cannot be read");
    return lines;
}

void KeepDamagedFile(const std::string& path, std::string_view reason) {
    const std::string kept = path + std::string(DAMAGED_SUFFIX);
    // Renaming is tried only when the copy fails. After a copy the original is still in place;
    // after a rename its path is free.
    if (!TextFiles::CopyFile(path, kept, true) && !TextFiles::RenameFile(path, kept, true)) {
        engine::Log::Error(LOG_SOURCE, "{0} is damaged ({1}) and could not be set aside", path, reason);
        return;
    }
    engine::Log::Warning(LOG_SOURCE, "{0} is damaged ({1}); its content is kept in {2}", path, reason, kept);
}

// Saving and loading must use the same pair, so changing these settings makes earlier player files
// fail their hash check.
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

// A name the data folder cannot resolve gives an empty path.
std::string DataFilePath(std::string_view fileName) {
    auto path = AppStorage::Folder().Resolve(fileName);
    return path ? path->string() : std::string();
}

}  // namespace core
