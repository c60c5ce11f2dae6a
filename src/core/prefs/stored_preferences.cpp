/*
 * Reads and writes typed values in the preferences shared through AppStorage. Each write made here
 * is followed by a save, so callers have no separate flush to remember. Moments are kept as text
 * and bytes as checked integers, both built on the plain getters and setters.
 */
#include "core/prefs/stored_preferences.h"

#include "core/app_storage.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "Preferences";

void SaveNow() {
    engine::Preferences& preferences = AppStorage::Prefs();
    // Skips the save when nothing is waiting to be written.
    if (!preferences.Dirty()) return;
    // A failed save is only logged; the setters report nothing to their callers.
    if (auto saved = preferences.Save(); !saved) engine::Log::Error(LOG_SOURCE, "{0}", saved.error);
}

}  // namespace

bool StoredPreferences::HasKey(std::string_view key) { return AppStorage::Prefs().HasKey(key); }

int StoredPreferences::GetInt(std::string_view key, int fallback) { return AppStorage::Prefs().GetInt(key, fallback); }

std::string StoredPreferences::GetString(std::string_view key, std::string_view fallback) {
    return AppStorage::Prefs().GetString(key, fallback);
}

void StoredPreferences::SetInt(std::string_view key, int value) {
    AppStorage::Prefs().SetInt(key, value);
    SaveNow();
}

void StoredPreferences::SetString(std::string_view key, std::string_view value) {
    AppStorage::Prefs().SetString(key, value);
    SaveNow();
}

std::optional<std::uint8_t> StoredPreferences::GetByte(std::string_view key, int fallback) {
    const int value = GetInt(key, fallback);
    // The fallback passes through the same range check as a stored number.
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

StoredPreferences::StoredMoment StoredPreferences::ReadDateTimeFromPrefs(std::string_view key) {
    if (HasKey(key)) {
        // Text that is not a whole number falls through to the current time and false, just like
        // an absent key.
        if (auto millis = ParseWhole<std::int64_t>(GetString(key, ""))) {
            return {DateTime{} + std::chrono::milliseconds(*millis), true};
        }
    }
    return {engine::Clock::Current().Now(), false};
}

void StoredPreferences::WriteDateTimeToPrefs(std::string_view key, DateTime moment) {
    // Anything finer than a millisecond is dropped, so a moment read back may differ slightly from
    // the one written.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    SetString(key, std::to_string(millis));
}

}  // namespace core
