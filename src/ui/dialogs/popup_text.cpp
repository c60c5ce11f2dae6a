/*
 * Chooses between display-ordered and logical text for a label and tells the label which one it
 * gets. KeyText() and ShowKey() share the TakesLogicalText() test, so a caller can compare a
 * label's text with what ShowKey() would put there.
 */
#include "ui/dialogs/popup_text.h"

#include "engine/core/log.h"

namespace ui::popup_text {

namespace {

const core::LocalizationManager& Texts() { return core::LocalizationManager::instance(); }

}  // namespace

bool TakesLogicalText(const engine::Label& label) { return label.wrap() && Texts().IsArabic(); }

std::string KeyText(const engine::Label& label, std::string_view key) {
    if (TakesLogicalText(label)) return WithArabicDigits(Texts().GetLocalizedValue(key, false));
    return Texts().GetLocalizedValue(key);
}

void ShowKey(const engine::Handle<engine::Label>& label, std::string_view key) {
    if (!label) return;
    // Logical text must not be flagged as visual, or the layout would leave its order alone.
    Show(*label, KeyText(*label, key), !TakesLogicalText(*label) && Texts().IsShapedLookup(key));
}

void ShowFormatted(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) Show(*label, text, Texts().IsArabic());
}

void Clear(const engine::Handle<engine::Label>& label) {
    if (label) label->SetText({});
}

void Show(engine::Label& label, std::string text, bool visualOrder) {
    label.SetVisualOrder(visualOrder);
    label.SetText(std::move(text));
}

std::string WithArabicDigits(const std::string& text) {
    // U+0660 ARABIC-INDIC DIGIT ZERO and the nine after it, two bytes each in UTF-8.
    std::string out;
    // A digit grows from one byte to two, so twice the input size is an upper bound and the string
    // does not reallocate.
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            out += '\xD9';
            // For '7' this gives 0xA7, and D9 A7 is U+0667. Bytes of multi-byte UTF-8 characters
            // are 0x80 or above, so they fail the digit test and are copied unchanged.
            out += static_cast<char>(0xA0 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

void ReportBadFormat(std::string_view key, const char* why) {
    engine::Log::Error("Popups", "the text of {0} does not take its arguments: {1}", key, why);
}

}  // namespace ui::popup_text
