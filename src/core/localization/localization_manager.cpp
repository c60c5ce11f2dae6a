#include "core/localization/localization_manager.h"

#include "core/data/data_loader.h"
#include "core/utils/text_files.h"
#include "engine/core/log.h"
#include "engine/text/arabic_display.h"

namespace core {

namespace {

// Arabic screens read right to left whatever a line starts with, and show Arabic-Indic digits.
constexpr engine::DisplayShaping ARABIC_SHAPING{.arabicIndicDigits = true,
                                                .direction = engine::TextDirection::RightToLeft};

}  // namespace

std::unique_ptr<LocalizationManager>& LocalizationManager::Slot() {
    static std::unique_ptr<LocalizationManager> manager;
    return manager;
}

LocalizationManager& LocalizationManager::instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalizationManager>();
        DeviceData::SetLanguageHooks({
            .deviceLanguageCode = &LocalizationManager::getDeviceLanguageCode,
            .loadLanguage = [](const std::string& code) { instance().load(code); },
        });
        slot->load(getDeviceLanguageCode());
        // The saved device record may have been read before the manager existed.
        if (const std::string& stored = DataLoader::device().lang; !stored.empty()) slot->load(stored);
    }
    return *slot;
}

void LocalizationManager::Reset() {
    Slot().reset();
    DeviceData::SetLanguageHooks({});
}

std::string LocalizationManager::getDeviceLanguageCode() { return DeviceData::SystemLanguageCode(); }

void LocalizationManager::load(const std::string& languageCode) {
    if (languageCode == lang_code) return;
    lang_code = languageCode;
    localizedText.clear();
    const auto lines = TextFiles::LoadTextFile(std::string(RESOURCE_FOLDER) + languageCode, true);
    if (lines) localizedText = BuildLocalizationTable(*lines);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, bool applyArabic) const {
    const auto found = localizedText.find(std::string(key));
    if (found == localizedText.end()) {
        NoteMissing(key);
        return std::string(key);
    }
    if (!IsShapedLookup(key, applyArabic)) return found->second;
    return engine::ShapeForDisplay(found->second, ARABIC_SHAPING);
}

bool LocalizationManager::IsShapedLookup(std::string_view key, bool applyArabic) const {
    return applyArabic && (IsArabic() || key == ARABIC_LANGUAGE_NAME_KEY) && Contains(key);
}

void LocalizationManager::ReportBadFormat(std::string_view key, std::string_view why) {
    engine::Log::Error("localization", "the text of [{0}] does not fit its values ({1}); shown unfilled", key, why);
}

std::string LocalizationManager::Unshaped(std::string_view key) const {
    const auto found = localizedText.find(std::string(key));
    if (found != localizedText.end()) return found->second;
    NoteMissing(key);
    return std::string(key);
}

bool LocalizationManager::IsKeyShaped(std::string_view text) {
    bool letter = false, joint = false;
    for (const char c : text) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        letter = letter || isLetter;
        joint = joint || c == '_' || c == '.';
        if (!isLetter && !(c >= '0' && c <= '9') && std::string_view("_.{}-").find(c) == std::string_view::npos)
            return false;
    }
    return letter && joint;
}

void LocalizationManager::NoteMissing(std::string_view key) const {
    if (missingKeys.contains(key)) return;
    missingKeys.emplace(key);
    if (IsKeyShaped(key))
        engine::Log::Warning("localization", "no text for the key [{0}] in the language \"{1}\"", key, lang_code);
}

std::string LocalizationManager::ShapedIfArabic(std::string text) const {
    return IsArabic() ? engine::ShapeForDisplay(text, ARABIC_SHAPING) : std::move(text);
}

}  // namespace core
