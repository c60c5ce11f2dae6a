#pragma once
// The player's nickname and country code in the preferences store, and the values of the last start-up
// reply, which live for the run only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/prefs/game_configuration.h"

namespace core {

class User {
public:
    // The last start-up reply's values, and the last nickname and country read or written.
    struct Data {
        static inline std::string Server;
        static inline int Port = 0;
        static inline std::string StartupTime;
        static inline std::string Nickname;
        static inline std::string CountryCode;
    };

    static std::string ReadPlayerNickname();
    static void SetPlayerNickname(std::string_view nickname);
    static std::string ReadCountryCode();
    static void SaveCountryCode(std::string_view code);

    // The id kept under "uniqueId"; the device id the first time, which is then kept there.
    static std::string UniqueId();

    // Offered beside the configuration's session bookkeeping; nothing uses them yet.
    static std::string GenerateUserName(std::string_view id) { return GameConfiguration::GenerateUserName(id); }
    static void UpdateSessionInfo() { GameConfiguration::UpdateSessionInfo(); }
    static StoredPreferences::DateTime FirstPlay() { return GameConfiguration::FirstPlay(); }
    static StoredPreferences::DateTime FirstDailySession() { return GameConfiguration::FirstDailySession(); }
    static StoredPreferences::StoredMoment ReadDateTimeFromPrefs(std::string_view key) {
        return StoredPreferences::ReadDateTimeFromPrefs(key);
    }
    static void WriteDateTimeToPrefs(std::string_view key, StoredPreferences::DateTime moment) {
        StoredPreferences::WriteDateTimeToPrefs(key, moment);
    }
    static bool ReadGdprConsent();
    static void SetGdprConsent(bool given);
    static int ReadStartUpCounter() { return GameConfiguration::ReadStartUpCounter(); }
    static void SetStartUpCounter(int counter) { GameConfiguration::SetStartUpCounter(counter); }
    static int ReadSettingsSound();
    static void SetSettingsSound(int state);
    static int ReadSettingsVibration();
    static void SetSettingsVibration(int state);

    // Recorded steps of a level: each the Base64 text of the cannon byte followed by five little-endian
    // 32-bit reals (force, then the rotation's x, y, z, w).
    static void resetLevelSteps() { _steps.clear(); }
    static void addStep(std::uint8_t cannon, float force, const glm::quat& rotation);
    // The steps joined by ",".
    static std::string GetStepsPayload();

private:
    static inline std::vector<std::string> _steps;
};

}  // namespace core
