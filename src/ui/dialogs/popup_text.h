#pragma once
// How the dialogs put localised text into their labels. A one-line label takes the text as the lookup gives
// it: shaped for display once when the language is Arabic, and then drawn as given. A label that wraps cannot
// take display-ordered text (its lines would come out in reverse), so in Arabic it takes the logical text, with
// Arabic-Indic digits, and lets the layout order each line it breaks.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace ui::popup_text {

// The text of `key`, or `key` itself when the table has none (server messages arrive as ready text).
void ShowKey(const engine::Handle<engine::Label>& label, std::string_view key);
// What ShowKey would put into `label`, to compare with what it shows.
[[nodiscard]] std::string KeyText(const engine::Label& label, std::string_view key);
void Clear(const engine::Handle<engine::Label>& label);

[[nodiscard]] bool TakesLogicalText(const engine::Label& label);
void Show(engine::Label& label, std::string text, bool visualOrder);
[[nodiscard]] std::string WithArabicDigits(const std::string& text);
void ReportBadFormat(std::string_view key, const char* why);

// A text that a formatting lookup (Format below) has already shaped when the language is Arabic, for a
// one-line label.
void ShowFormatted(const engine::Handle<engine::Label>& label, const std::string& text);

// The text of `key` with its placeholders {0}... filled, as the lookup gives it (shaped when Arabic). A
// translation whose placeholders do not match is logged and comes back unfilled rather than thrown.
template <typename... Args>
[[nodiscard]] std::string Format(std::string_view key, const Args&... args) {
    try {
        return core::LocalizationManager::instance().GetLocalizedValue(key, args...);
    } catch (const fmt::format_error& failure) {
        ReportBadFormat(key, failure.what());
        return core::LocalizationManager::instance().GetLocalizedValue(key);
    }
}

// Shows the text of `key` with its placeholders filled in `label`, the way the label takes text (see above).
template <typename... Args>
void ShowFilled(const engine::Handle<engine::Label>& label, std::string_view key, const Args&... args) {
    if (!label) return;
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    const bool logical = TakesLogicalText(*label);
    try {
        if (logical) {
            Show(*label, WithArabicDigits(fmt::format(fmt::runtime(texts.GetLocalizedValue(key, false)), args...)),
                 false);
        } else {
            Show(*label, texts.GetLocalizedValue(key, args...), texts.IsArabic());
        }
    } catch (const fmt::format_error& failure) {
        ReportBadFormat(key, failure.what());
        ShowKey(label, key);
    }
}

}  // namespace ui::popup_text
