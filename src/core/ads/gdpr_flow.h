#pragma once
// The consent rules of the ads: the countries where consent is asked, and the stored consent flags.

#include <array>
#include <string_view>

namespace core {

struct GDPRFlow {
    static constexpr std::array<std::string_view, 34> EEACountryCodes = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL", "HU", "IE", "IT", "LV", "LT",
        "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "UK", "GB", "NO", "IS", "LI", "BR", "CA"};

    // Exact, case-sensitive.
    static bool IsEEAUser(std::string_view code);
    // The stored flag, else the consent of a player of no listed country, which is given.
    static bool IsConsentGiven();
    static void SaveConsentGiven(bool given);
    static bool IsTargetedAdsPopupShown();
    static void SaveTargetedAdsPopupShown(bool shown);
};

}  // namespace core
