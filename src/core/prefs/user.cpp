#include "core/prefs/user.h"

#include "core/data/data_loader.h"
#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"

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

std::string User::UniqueId() {
    std::string id = StoredPreferences::GetString(PreferenceKeys::UNIQUE_ID, "");
    if (id.empty()) {
        id = DataLoader::device().ID;
        StoredPreferences::SetString(PreferenceKeys::UNIQUE_ID, id);
    }
    return id;
}

}  // namespace core
