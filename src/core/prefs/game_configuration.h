#pragma once
// The table buy-ins and their multiplier, the sound and vibration settings and the power-up price
// multipliers, over the preferences store. The buy-in list is read once per run: a list stored later takes
// effect at the next run.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/stored_preferences.h"
#include "core/utils/table_rules.h"

namespace core {

class GameConfiguration {
public:
    static constexpr const std::array<std::uint16_t, 16>& PowerupCost = TableRules::PowerupCost;

    // The stored list (or the default one), pieces that are not 32-bit whole numbers dropped; cached by the
    // first call of the run.
    static const std::vector<int>& ReadTableBuyins();
    static void SetTableBuyins(std::span<const int> buyins);
    // The position of `buyin` in the list, or -1.
    static int GetTableIndexFromBuyin(int buyin);

    static int ReadBuyinMultiplier();
    static void SetBuyinMultiplier(int multiplier);

    // None when the stored number does not fit a byte.
    static std::optional<std::uint8_t> ReadSettingsSound();
    static void SetSettingsSound(std::uint8_t state);
    static std::optional<std::uint8_t> ReadSettingsVibration();
    static void SetSettingsVibration(std::uint8_t state);

    // Offered for account and session bookkeeping; nothing uses them yet.
    // "GUEST_" and the first eight characters of the id in lower case.
    static std::string GenerateUserName(std::string_view id);
    // Keeps the first-play moment, and the first moment of today's first session, in the store.
    static void UpdateSessionInfo();
    static StoredPreferences::DateTime FirstPlay();
    static StoredPreferences::DateTime FirstDailySession();
    // "yyyy/MM/dd" of the first play, set by UpdateSessionInfo.
    static const std::string& create_date() { return _createDate; }
    // A moment in the store; an absent or unreadable key gives now and false.
    static StoredPreferences::StoredMoment ReadDateTimeFromPrefs(std::string_view key) {
        return StoredPreferences::ReadDateTimeFromPrefs(key);
    }
    static void WriteDateTimeToPrefs(std::string_view key, StoredPreferences::DateTime moment) {
        StoredPreferences::WriteDateTimeToPrefs(key, moment);
    }

    static std::string ReadCreateDay();
    static void SetCreateDay(std::string_view day);
    static std::string ReadCountryCode();
    static void SaveCountryCode(std::string_view code);
    static std::string ReadPlayerNickname();
    static void SetPlayerNickname(std::string_view nickname);
    static bool ReadTargetedAdsConsent();
    static void SetTargetedAdsConsent(bool given);
    static bool ReadFirstConsentDisplayed();
    static void SetFirstConsentDisplayed(bool shown);
    static bool ReadAdsConsentDisplayed();
    static void SetAdsConsentDisplayed(bool shown);
    static int ReadStartUpCounter();
    static void SetStartUpCounter(int counter);
    static int ReadUserAcceptedToRateApp();
    static void SetUserAcceptedToRateApp(int accepted);
    static int ReadLastRatePopupCounter();
    static void SetLastRatePopupCounter(int counter);
    static int ReadNextRatePopupCounter();
    static void SetNextRatePopupCounter(int counter);

    // Drops the cached buy-ins and the run's session values (tests; a new run).
    static void ResetForNewRun();

private:
    static inline std::optional<std::vector<int>> _tablesBuyins;
    static inline std::string _createDate;
};

}  // namespace core
