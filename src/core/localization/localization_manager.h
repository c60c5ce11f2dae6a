#pragma once
// Every text the player sees is a key looked up here, in the table of the current language. The table is read
// from the text resource "Localization/<code>" packed with the application. For Arabic the looked-up text is
// shaped for right-to-left display once, at lookup; labels then draw it in visual order. Main thread only.

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/localization/localization_table.h"

namespace core {

class LocalizationManager {
public:
    // The languages the settings dialog offers, in its order.
    static constexpr std::array<std::string_view, 7> LANGUAGES = {"en", "es", "pt", "ar", "fr", "de", "nl"};
    static constexpr std::string_view RESOURCE_FOLDER = "Localization/";
    static constexpr std::string_view ARABIC = "ar";
    // The name of Arabic in the language list, shown in Arabic letters whatever the language.
    static constexpr std::string_view ARABIC_LANGUAGE_NAME_KEY = "section_languages_ar";

    // An empty table; `instance` is the one the game uses.
    LocalizationManager() = default;

    // Created on first use: loads the device's language, then the one of the saved device record when that
    // has been read already, and takes over naming and loading the record's language from then on.
    static LocalizationManager& instance();
    // Forgets the instance (tests; a new run).
    static void Reset();

    // The system language mapped to an offered code: es, pt, ar, fr, de, nl, any other en.
    static std::string getDeviceLanguageCode();

    // Replaces the table with the language's, unless it is the language already loaded. A code whose
    // resource is missing (or whose name could leave the resource folder) leaves the table empty, so every
    // lookup gives its key.
    void load(const std::string& languageCode);

    // The text of `key`, or `key` itself when the table has none. With `applyArabic`, a found text is shaped
    // for display when the language is Arabic, and so is the Arabic language's own name in any language.
    [[nodiscard]] std::string GetLocalizedValue(std::string_view key, bool applyArabic = true) const;
    // The text of `key` (or `key`) as a format with the placeholders {0} to {3}, filled with `args`, and
    // shaped when the language is Arabic. A text whose placeholders do not match (a damaged translation, or a
    // server's message with a brace in it) is logged and comes back unfilled.
    template <typename... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4 &&
             (std::convertible_to<const Args&, std::string_view> && ...)) [[nodiscard]] std::string
        GetLocalizedValue(std::string_view key, const Args&... args) const {
        std::string text = Unshaped(key);
        try {
            return ShapedIfArabic(fmt::format(fmt::runtime(text), std::string_view(args)...));
        } catch (const fmt::format_error& failure) {
            ReportBadFormat(key, failure.what());
            return ShapedIfArabic(std::move(text));
        }
    }

    // Whether GetLocalizedValue(key, applyArabic) hands back display-ordered text (a label shows it as given).
    [[nodiscard]] bool IsShapedLookup(std::string_view key, bool applyArabic = true) const;
    // Whether the formatting lookups hand back display-ordered text.
    [[nodiscard]] bool IsArabic() const { return lang_code == ARABIC; }

    [[nodiscard]] const std::string& languageCode() const { return lang_code; }
    [[nodiscard]] bool Contains(std::string_view key) const { return localizedText.contains(std::string(key)); }
    [[nodiscard]] std::size_t Count() const { return localizedText.size(); }
    // Every key looked up since the manager was made that the table of its language lacked, so that came
    // back as the key itself. Some callers look up texts that are no keys ("- - -", numbers); the first
    // miss of a key-shaped one is logged as a warning.
    [[nodiscard]] const std::set<std::string, std::less<>>& MissingKeys() const { return missingKeys; }
    // Whether a text reads as a key rather than as words: letters, digits and "_.{}-" only, with a letter and
    // a "_" or "." among them ("dialog_ok_option", "menu.tab.shop").
    [[nodiscard]] static bool IsKeyShaped(std::string_view text);

private:
    [[nodiscard]] std::string Unshaped(std::string_view key) const;
    static void ReportBadFormat(std::string_view key, std::string_view why);
    [[nodiscard]] std::string ShapedIfArabic(std::string text) const;
    void NoteMissing(std::string_view key) const;

    LocalizationTable localizedText;
    std::string lang_code;
    mutable std::set<std::string, std::less<>> missingKeys;

    static std::unique_ptr<LocalizationManager>& Slot();
};

}  // namespace core
