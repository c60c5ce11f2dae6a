/*
 * Checks the language files that lie beside the executable, not texts made up for a test. Each is
 * read through the engine's resources and built into a table by the core's own code. English is
 * the yardstick for keys and placeholders, and the Arabic texts are also run through display
 * shaping.
 */
#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "core/localization/localization_manager.h"
#include "engine/platform/resources.h"
#include "engine/text/arabic_display.h"

namespace {

using core::LocalizationManager;
using core::LocalizationTable;

// The texts as the game reads them: from the resources beside the executable.
LocalizationTable Shipped(std::string_view code) {
    const auto read = engine::Resources::BesideExecutable().ReadText(std::string(LocalizationManager::RESOURCE_FOLDER) +
                                                                     std::string(code));
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // and an empty text goes on to the table builder.
    if (!read.ok()) ADD_FAILURE() << "no texts for " << code << ": " << read.error;
    std::vector<std::string> lines;
    std::istringstream in(read.ok() ? *read.bytes : std::string());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return core::BuildLocalizationTable(lines);
}

// A multiset ignores order, which a translation may change, but keeps repeats: "{1} {0}" matches
// "{0} {1}", while "{0} {0}" does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LocalizationAssets, EveryLanguageHoldsTheSameKeysAndPlaceholders) {
    const LocalizationTable english = Shipped("en");
    ASSERT_TRUE(english.contains("generic.loading"));
    // Proves that the pattern finds something; if it matched nothing, the comparisons below would
    // pass as empty against empty.
    EXPECT_EQ(Placeholders(english.at("generic.loading")), std::multiset<std::string>{"{0}"});
    for (std::string_view code : LocalizationManager::LANGUAGES) {
        const LocalizationTable texts = Shipped(code);
        // Equal sizes, together with finding each English key below, also rule out extra keys.
        EXPECT_EQ(texts.size(), english.size()) << code;
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            if (found == texts.end()) {
                ADD_FAILURE() << code << " has no " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << code << " " << key;
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << code << " " << key;
        }
    }
}

TEST(LocalizationAssets, EveryArabicTextShapesWhole) {
    const engine::DisplayShaping arabic{.arabicIndicDigits = true, .direction = engine::TextDirection::RightToLeft};
    for (const auto& [key, text] : Shipped("ar")) {
        const std::u32string written = utf8::utf8to32(text);
        if (std::ranges::none_of(written, [](char32_t c) { return c >= 0x0600 && c <= 0x06FF; })) continue;
        EXPECT_TRUE(engine::IsShapedForDisplay(utf8::utf8to32(engine::ShapeForDisplay(text, arabic)))) << key;
    }
}

}  // namespace
