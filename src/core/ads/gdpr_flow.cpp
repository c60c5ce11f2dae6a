/*
 * Answers the consent questions from integer flags in the stored preferences, where an absent flag
 * reads as 0. Only the consent flag has a second source, the country list.
 */
#include "core/ads/gdpr_flow.h"

#include <algorithm>

#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"

namespace core {

namespace {
// The country the consent falls back on: no country, so none of the listed ones.
constexpr std::string_view UNKNOWN_COUNTRY = "ZZ";
}  // namespace

bool GDPRFlow::IsEEAUser(std::string_view code) {
    return std::find(EEACountryCodes.begin(), EEACountryCodes.end(), code) != EEACountryCodes.end();
}

bool GDPRFlow::IsConsentGiven() {
    if (StoredPreferences::GetInt(PreferenceKeys::IS_CONSENT_GIVEN, 0) != 0) return true;
    return !IsEEAUser(UNKNOWN_COUNTRY);
}

// The bool is stored as 1 or 0, which matches the test against 0 in the reader.
void GDPRFlow::SaveConsentGiven(bool given) { StoredPreferences::SetInt(PreferenceKeys::IS_CONSENT_GIVEN, given); }

bool GDPRFlow::IsTargetedAdsPopupShown() {
    return StoredPreferences::GetInt(PreferenceKeys::IS_TARGETED_ADS_POPUP_SHOWN, 0) != 0;
}

void GDPRFlow::SaveTargetedAdsPopupShown(bool shown) {
    StoredPreferences::SetInt(PreferenceKeys::IS_TARGETED_ADS_POPUP_SHOWN, shown);
}

}  // namespace core
