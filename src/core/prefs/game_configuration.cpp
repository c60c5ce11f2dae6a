/*
 * Gives the game's settings, counters and session dates typed accessors over StoredPreferences,
 * with their keys and defaults taken from PreferenceKeys. Most calls go straight to the store. The
 * exceptions are the buy-in list, parsed once and kept in memory, and the creation date, which
 * stays empty until UpdateSessionInfo fills it. This state is static, so it is shared by the whole
 * run until ResetForNewRun clears it.
 */
#include "core/prefs/game_configuration.h"

#include <cctype>

#include <fmt/format.h>

#include "core/prefs/preference_keys.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/platform/local_time.h"

namespace core {

namespace {

constexpr std::size_t GUEST_ID_LENGTH = 8;

// The day of the year alone would match the same date in different years, so the year is compared
// too. Both moments are taken in local time, so the day changes at local midnight.
bool SameLocalDay(StoredPreferences::DateTime a, StoredPreferences::DateTime b) {
    const auto x = engine::LocalCalendar(a);
    const auto y = engine::LocalCalendar(b);
    return x.year == y.year && x.yearDay == y.yearDay;
}

}  // namespace

const std::vector<int>& GameConfiguration::ReadTableBuyins() {
    // An empty optional means not yet read. A list that parses to nothing is still cached, so it
    // is not read again on every call.
    if (!_tablesBuyins) {
        std::vector<int> buyins;
        const std::string stored = StoredPreferences::GetString(PreferenceKeys::BUYINS, PreferenceKeys::BUYINS_DEFAULT);
        for (std::string_view piece : SplitAll(stored, '|')) {
            // A dropped piece moves the later ones forward: "1|x|10" gives {1, 10}, and 10 then
            // has index 1.
            if (auto buyin = ParseWhole<int>(piece)) buyins.push_back(*buyin);
        }
        _tablesBuyins = std::move(buyins);
    }
    return *_tablesBuyins;
}

// Stores {1, 4, 10} as "1|4|10", the form ReadTableBuyins splits. The cached list is left alone,
// so indexes already handed out keep their meaning during the run.
void GameConfiguration::SetTableBuyins(std::span<const int> buyins) {
    StoredPreferences::SetString(PreferenceKeys::BUYINS, fmt::format("{}", fmt::join(buyins, "|")));
}

int GameConfiguration::GetTableIndexFromBuyin(int buyin) {
    const auto& buyins = ReadTableBuyins();
    // The list need not be sorted, so it is searched from the front: in the default list 18 comes
    // after 400 and has index 7. With duplicates the first position is returned.
    for (std::size_t i = 0; i < buyins.size(); ++i) {
        if (buyins[i] == buyin) return static_cast<int>(i);
    }
    return -1;
}

int GameConfiguration::ReadBuyinMultiplier() {
    return StoredPreferences::GetInt(PreferenceKeys::BUYIN_MULTIPLIER, PreferenceKeys::BUYIN_MULTIPLIER_DEFAULT);
}

void GameConfiguration::SetBuyinMultiplier(int multiplier) {
    StoredPreferences::SetInt(PreferenceKeys::BUYIN_MULTIPLIER, multiplier);
}

// An absent key gives the default, while a stored number such as 256 gives none instead of
// wrapping round to 0.
std::optional<std::uint8_t> GameConfiguration::ReadSettingsSound() {
    return StoredPreferences::GetByte(PreferenceKeys::SETTINGS_SOUND, PreferenceKeys::SETTINGS_SOUND_DEFAULT);
}

void GameConfiguration::SetSettingsSound(std::uint8_t state) {
    StoredPreferences::SetInt(PreferenceKeys::SETTINGS_SOUND, state);
}

std::optional<std::uint8_t> GameConfiguration::ReadSettingsVibration() {
    return StoredPreferences::GetByte(PreferenceKeys::SETTINGS_VIBRATION, PreferenceKeys::SETTINGS_VIBRATION_DEFAULT);
}

void GameConfiguration::SetSettingsVibration(std::uint8_t state) {
    StoredPreferences::SetInt(PreferenceKeys::SETTINGS_VIBRATION, state);
}

std::string GameConfiguration::GenerateUserName(std::string_view id) {
    std::string name = "GUEST_";
    // An id shorter than eight characters is used whole, and an empty one leaves just "GUEST_".
    // "ABCDEF123456" gives "GUEST_abcdef12". The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (char c : id.substr(0, GUEST_ID_LENGTH)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void GameConfiguration::UpdateSessionInfo() {
    const auto now = engine::Clock::Current().Now();
    // A key that exists but cannot be read counts as not found too, so the first play is then set
    // to now.
    if (!StoredPreferences::ReadDateTimeFromPrefs(PreferenceKeys::FIRST_PLAY).found) {
        StoredPreferences::WriteDateTimeToPrefs(PreferenceKeys::FIRST_PLAY, now);
    }
    // Read back after the write above, so on a first run the date is that of the moment just
    // stored.
    const auto first = engine::LocalCalendar(FirstPlay());
    _createDate = fmt::format("{:04}/{:02}/{:02}", first.year, first.month, first.day);
    const auto daily = StoredPreferences::ReadDateTimeFromPrefs(PreferenceKeys::FIRST_DAILY_SESSION);
    // Later sessions on the same local day keep the stored moment; the first one on another day
    // replaces it.
    if (!daily.found || !SameLocalDay(daily.moment, now)) {
        StoredPreferences::WriteDateTimeToPrefs(PreferenceKeys::FIRST_DAILY_SESSION, now);
    }
}

// Without a stored moment this returns the current time, and the caller cannot tell the two apart.
// Call UpdateSessionInfo first to have a fixed value.
StoredPreferences::DateTime GameConfiguration::FirstPlay() {
    return StoredPreferences::ReadDateTimeFromPrefs(PreferenceKeys::FIRST_PLAY).moment;
}

StoredPreferences::DateTime GameConfiguration::FirstDailySession() {
    return StoredPreferences::ReadDateTimeFromPrefs(PreferenceKeys::FIRST_DAILY_SESSION).moment;
}

std::string GameConfiguration::ReadCreateDay() { return StoredPreferences::GetString(PreferenceKeys::CREATE_DAY, ""); }
void GameConfiguration::SetCreateDay(std::string_view day) {
    StoredPreferences::SetString(PreferenceKeys::CREATE_DAY, day);
}

std::string GameConfiguration::ReadCountryCode() {
    return StoredPreferences::GetString(PreferenceKeys::COUNTRY_CODE, "");
}
void GameConfiguration::SaveCountryCode(std::string_view code) {
    StoredPreferences::SetString(PreferenceKeys::COUNTRY_CODE, code);
}

// Uses the "playerNickname" key, which is separate from "Nickname", and falls back to "YOU!".
std::string GameConfiguration::ReadPlayerNickname() {
    return StoredPreferences::GetString(PreferenceKeys::PLAYER_NICKNAME, PreferenceKeys::NICKNAME_DEFAULT);
}
void GameConfiguration::SetPlayerNickname(std::string_view nickname) {
    StoredPreferences::SetString(PreferenceKeys::PLAYER_NICKNAME, nickname);
}

bool GameConfiguration::ReadTargetedAdsConsent() {
    return StoredPreferences::GetFlag(PreferenceKeys::TARGETED_ADS_CONSENT);
}
void GameConfiguration::SetTargetedAdsConsent(bool given) {
    StoredPreferences::SetFlag(PreferenceKeys::TARGETED_ADS_CONSENT, given);
}
bool GameConfiguration::ReadFirstConsentDisplayed() {
    return StoredPreferences::GetFlag(PreferenceKeys::FIRST_CONSENT_DISPLAYED);
}
void GameConfiguration::SetFirstConsentDisplayed(bool shown) {
    StoredPreferences::SetFlag(PreferenceKeys::FIRST_CONSENT_DISPLAYED, shown);
}
bool GameConfiguration::ReadAdsConsentDisplayed() {
    return StoredPreferences::GetFlag(PreferenceKeys::ADS_CONSENT_DISPLAYED);
}
void GameConfiguration::SetAdsConsentDisplayed(bool shown) {
    StoredPreferences::SetFlag(PreferenceKeys::ADS_CONSENT_DISPLAYED, shown);
}

// This and the rating values below read as 0 until first stored. The setters replace the number,
// so a caller that counts has to read, add and write back.
int GameConfiguration::ReadStartUpCounter() { return StoredPreferences::GetInt(PreferenceKeys::START_UP_COUNTER, 0); }
void GameConfiguration::SetStartUpCounter(int counter) {
    StoredPreferences::SetInt(PreferenceKeys::START_UP_COUNTER, counter);
}
int GameConfiguration::ReadUserAcceptedToRateApp() {
    return StoredPreferences::GetInt(PreferenceKeys::USER_ACCEPTED_TO_RATE_APP, 0);
}
void GameConfiguration::SetUserAcceptedToRateApp(int accepted) {
    StoredPreferences::SetInt(PreferenceKeys::USER_ACCEPTED_TO_RATE_APP, accepted);
}
int GameConfiguration::ReadLastRatePopupCounter() {
    return StoredPreferences::GetInt(PreferenceKeys::LAST_RATE_POPUP_COUNTER, 0);
}
void GameConfiguration::SetLastRatePopupCounter(int counter) {
    StoredPreferences::SetInt(PreferenceKeys::LAST_RATE_POPUP_COUNTER, counter);
}
int GameConfiguration::ReadNextRatePopupCounter() {
    return StoredPreferences::GetInt(PreferenceKeys::NEXT_RATE_POPUP_COUNTER, 0);
}
void GameConfiguration::SetNextRatePopupCounter(int counter) {
    StoredPreferences::SetInt(PreferenceKeys::NEXT_RATE_POPUP_COUNTER, counter);
}

// Clears only what is held in memory; the stored preferences remain. References obtained from
// ReadTableBuyins are invalid afterwards, and its next call parses the stored list again.
void GameConfiguration::ResetForNewRun() {
    _tablesBuyins.reset();
    _createDate.clear();
}

}  // namespace core
