/*
 * Reads and writes the player's values through the preferences store, and builds the text of
 * recorded steps. Reading or writing the nickname or country code also refreshes its static copy
 * in Data, so those methods must run before the copy reflects the store. Consent, sound and
 * vibration have no copy here and go to the store on every call. Steps live in memory as finished
 * text, in the order they were added.
 */
#include "core/prefs/user.h"

#include <array>
#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"
#include "core/utils/hashing.h"

namespace core {

std::string User::ReadPlayerNickname() {
    Data::Nickname = StoredPreferences::GetString(PreferenceKeys::NICKNAME, PreferenceKeys::NICKNAME_DEFAULT);
    return Data::Nickname;
}

void User::SetPlayerNickname(std::string_view nickname) {
    StoredPreferences::SetString(PreferenceKeys::NICKNAME, nickname);
    Data::Nickname = std::string(nickname);
}

std::string User::ReadCountryCode() {
    Data::CountryCode = StoredPreferences::GetString(PreferenceKeys::COUNTRY_CODE, "");
    return Data::CountryCode;
}

void User::SaveCountryCode(std::string_view code) {
    StoredPreferences::SetString(PreferenceKeys::COUNTRY_CODE, code);
    Data::CountryCode = std::string(code);
}

// An empty stored id counts as absent. Once a non-empty id is stored it wins over the device id,
// so the result stays the same even if the device later reports another.
std::string User::UniqueId() {
    std::string id = StoredPreferences::GetString(PreferenceKeys::UNIQUE_ID, "");
    if (id.empty()) {
        id = DataLoader::device().ID;
        StoredPreferences::SetString(PreferenceKeys::UNIQUE_ID, id);
    }
    return id;
}

bool User::ReadGdprConsent() { return StoredPreferences::GetFlag(PreferenceKeys::GDPR_CONSENT); }
void User::SetGdprConsent(bool given) { StoredPreferences::SetFlag(PreferenceKeys::GDPR_CONSENT, given); }

int User::ReadSettingsSound() {
    return StoredPreferences::GetInt(PreferenceKeys::SETTINGS_SOUND, PreferenceKeys::SETTINGS_SOUND_DEFAULT);
}
void User::SetSettingsSound(int state) { StoredPreferences::SetInt(PreferenceKeys::SETTINGS_SOUND, state); }
int User::ReadSettingsVibration() {
    return StoredPreferences::GetInt(PreferenceKeys::SETTINGS_VIBRATION, PreferenceKeys::SETTINGS_VIBRATION_DEFAULT);
}
void User::SetSettingsVibration(int state) { StoredPreferences::SetInt(PreferenceKeys::SETTINGS_VIBRATION, state); }

void User::addStep(std::uint8_t cannon, float force, const glm::quat& rotation) {
    // The memcpy below keeps the host's byte order, so a big-endian build has to stop here.
    static_assert(std::endian::native == std::endian::little, "steps are written little-endian");
    // The parts are named one by one because glm's own memory order for a quaternion depends on
    // its configuration.
    const std::array<float, 5> reals = {force, rotation.x, rotation.y, rotation.z, rotation.w};
    // 1 + 5 * 4 = 21 bytes, a multiple of three, so the Base64 text is 28 characters without
    // padding.
    std::array<std::uint8_t, 1 + sizeof(reals)> bytes{};
    bytes[0] = cannon;
    std::memcpy(bytes.data() + 1, reals.data(), sizeof(reals));
    _steps.push_back(Hashing::Base64Encode(bytes));
}

std::string User::GetStepsPayload() { return fmt::format("{}", fmt::join(_steps, ",")); }

}  // namespace core
