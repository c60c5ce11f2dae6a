#pragma once
// Every key the game keeps in the preferences store, with its default, so that the whole store can be read
// in one place.

#include <string_view>

namespace core::PreferenceKeys {

inline constexpr std::string_view BUYINS = "buyins";  // whole numbers joined by "|"
inline constexpr std::string_view BUYINS_DEFAULT = "1|4|10|20|40|100|400|18|4000";
inline constexpr std::string_view BUYIN_MULTIPLIER = "buyin_multiplier";
inline constexpr int BUYIN_MULTIPLIER_DEFAULT = 25;
inline constexpr std::string_view NICKNAME = "Nickname";
inline constexpr std::string_view NICKNAME_DEFAULT = "YOU!";
inline constexpr std::string_view COUNTRY_CODE = "countryCode";
inline constexpr std::string_view SETTINGS_SOUND = "settingsSound";  // 0-2, music and effects = 2
inline constexpr int SETTINGS_SOUND_DEFAULT = 2;
inline constexpr std::string_view SETTINGS_VIBRATION = "settingsVibration";  // 0 or 1
inline constexpr int SETTINGS_VIBRATION_DEFAULT = 1;
inline constexpr std::string_view APPLE_USER_ID = "AppleUserIdKey";
inline constexpr std::string_view IS_CONSENT_GIVEN = "IsConsentGiven";  // default 0
inline constexpr std::string_view IS_TARGETED_ADS_POPUP_SHOWN = "IsTargetedAdsPopupShown";
inline constexpr std::string_view BUILDINGS_SCROLL_INDEX = "Buildings_scroll_index";
inline constexpr int BUILDINGS_SCROLL_INDEX_DEFAULT = -1;

// Offered by the configuration classes, used by nothing yet.
inline constexpr std::string_view FIRST_PLAY = "firstPlay";
inline constexpr std::string_view FIRST_DAILY_SESSION = "firstDailySession";
inline constexpr std::string_view CREATE_DAY = "createDay";
inline constexpr std::string_view TARGETED_ADS_CONSENT = "targetedAdsConsent";
inline constexpr std::string_view FIRST_CONSENT_DISPLAYED = "firstConsentDisplayed";
inline constexpr std::string_view ADS_CONSENT_DISPLAYED = "adsConsentDisplayed";
inline constexpr std::string_view START_UP_COUNTER = "startUpCounter";
inline constexpr std::string_view USER_ACCEPTED_TO_RATE_APP = "userAcceptedToRateApp";
inline constexpr std::string_view LAST_RATE_POPUP_COUNTER = "lastRatePopupCounter";
inline constexpr std::string_view NEXT_RATE_POPUP_COUNTER = "nextRatePopupCounter";
inline constexpr std::string_view PLAYER_NICKNAME = "playerNickname";
inline constexpr std::string_view UNIQUE_ID = "uniqueId";
inline constexpr std::string_view GDPR_CONSENT = "gdprConsent";

}  // namespace core::PreferenceKeys
