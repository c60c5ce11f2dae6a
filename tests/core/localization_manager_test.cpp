/*
 * Drives the localization manager with small language files written into the test's folder. A load
 * turns one file into the current table, and lookups then fill placeholders, shape Arabic for
 * display and hand unknown keys back. Most of the tests use the fixture's own manager, but the
 * saved device record and LocalizedText work through the shared instance, so the tests about them
 * load and read that one.
 */
#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/localization_manager.h"
#include "core/localization/localized_text.h"
#include "core_test_support.h"
#include "engine/scene/scene.h"

namespace {

using core::LocalizationManager;

// "بيت" (house), and how it is drawn: teh final, yeh medial, beh initial, left to right.
constexpr std::string_view HOUSE = "\u0628\u064A\u062A";
// The three presentation forms stand in reverse of the written order, since a shaped text is
// stored as it is drawn from left to right.
constexpr std::string_view HOUSE_SHOWN = "\uFE96\uFEF4\uFE91";

// The shared manager is reset before and after each test, so a language loaded through instance()
// cannot reach the next one. The member texts is a separate manager that such loads leave alone.
class Localization : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        LocalizationManager::Reset();
    }
    void TearDown() override {
        LocalizationManager::Reset();
        CoreTest::TearDown();
    }

    // Writes the file that load(code) reads. A second call with the same code changes the file but
    // not a table that is already loaded.
    void Texts(std::string_view code, std::string_view lines) const {
        temp.Put("share/Localization/" + std::string(code) + ".txt", lines);
    }

    LocalizationManager texts;
};

TEST_F(Localization, LooksUpTheLoadedLanguageAndGivesUnknownKeysBack) {
    Texts("fr", "menu.play=Jouer\nwelcome=Bonjour {0} !\npadded =with blank\n");
    Texts("de", "menu.play=Spielen\n");
    texts.load("fr");
    EXPECT_EQ(texts.GetLocalizedValue("menu.play"), "Jouer");
    EXPECT_EQ(texts.GetLocalizedValue("Server says hi"), "Server says hi");
    // Blanks around a key belong to it: "padded " is found, while "padded" is unknown and comes
    // back as given.
    EXPECT_EQ(texts.GetLocalizedValue("padded "), "with blank");
    EXPECT_EQ(texts.GetLocalizedValue("padded"), "padded");
    EXPECT_EQ(texts.GetLocalizedValue("welcome", "Ana"), "Bonjour Ana !");
    // An unknown key still serves as the format for its values, so {1} takes "2" and {0} takes
    // "4".
    EXPECT_EQ(texts.GetLocalizedValue("{1} of {0}", "4", "2"), "2 of 4");

    texts.load("de");
    EXPECT_EQ(texts.languageCode(), "de");
    EXPECT_EQ(texts.GetLocalizedValue("menu.play"), "Spielen");
    // A load replaces the table instead of adding to it; the French "welcome" is gone once German
    // is loaded.
    EXPECT_EQ(texts.GetLocalizedValue("welcome"), "welcome");
}

// Lookups that miss are kept, so a screen that shows a key can be caught; only key-shaped misses are warned of,
// since some callers look up texts that are no keys.
TEST_F(Localization, MissedLookupsAreKeptAndKeyShapedOnesWarned) {
    Texts("en", "menu.play=Play\nwelcome=Hello {0}\n");
    texts.load("en");
    LogRecorder log;
    (void)texts.GetLocalizedValue("menu.play");
    (void)texts.GetLocalizedValue("menu.quit");
    (void)texts.GetLocalizedValue("menu.quit");
    (void)texts.GetLocalizedValue("dialog_title{0}", "3");
    (void)texts.GetLocalizedValue("- - -");
    (void)texts.GetLocalizedValue("1234");
    // The misses form a sorted set, so "menu.quit" appears once after two lookups. A key is kept
    // as it was asked for, with {0} unfilled even though a value came with it.
    EXPECT_EQ(texts.MissingKeys(),
              (std::set<std::string, std::less<>>{"- - -", "1234", "dialog_title{0}", "menu.quit"}));
    // The repeated miss of "menu.quit" is warned of once; the two texts that are not key-shaped
    // are kept above but not logged.
    EXPECT_EQ(log.lines, (std::vector<std::string>{R"(no text for the key [menu.quit] in the language "en")",
                                                   R"(no text for the key [dialog_title{0}] in the language "en")"}));

    // An underscore alone does not make a key: "dialog_ok_option" passes and "12_34" does not.
    const std::pair<std::string_view, bool> shapes[] = {{"dialog_ok_option", true},
                                                        {"menu.tab.shop", true},
                                                        {"achievement_name{0}", true},
                                                        {"ui-scroll", false},
                                                        {"Big Bosses", false},
                                                        {"- - -", false},
                                                        {"12_34", false},
                                                        {"", false}};
    for (const auto& [text, keyShaped] : shapes) EXPECT_EQ(LocalizationManager::IsKeyShaped(text), keyShaped) << text;
}

// A translation with too many placeholders, or a server's message passed through as its own key with a brace
// in it, is shown unfilled and logged; it never throws into the interface.
TEST_F(Localization, AFormatWhosePlaceholdersDoNotMatchIsShownUnfilledAndLogged) {
    Texts("en", "pair={0} and {1}\n");
    texts.load("en");
    LogRecorder log;
    EXPECT_EQ(texts.GetLocalizedValue("pair", "one"), "{0} and {1}");
    EXPECT_EQ(texts.GetLocalizedValue("Room {closed", "7"), "Room {closed");
    ASSERT_EQ(log.lines.size(), 2u) << "each bad format once (the message is no key-shaped miss)";
    EXPECT_NE(log.lines[0].find("the text of [pair] does not fit its values"), std::string::npos) << log.lines[0];
    // The same entry is filled normally once both values are given, so an earlier mismatch does
    // not spoil it.
    EXPECT_EQ(texts.GetLocalizedValue("pair", "one", "two"), "one and two");
}

TEST_F(Localization, AMissingOrEscapingLanguageLeavesAnEmptyTable) {
    Texts("en", "menu.play=Play\n");
    // From share/Localization, "../../secret" with ".txt" added leads to exactly this file. If the
    // code were used as a path unchecked, the lookup below would give "Stolen".
    temp.Put("secret.txt", "menu.play=Stolen\n");
    for (std::string code : {"xx", "../../secret", ""}) {
        // English is loaded first in each round, so a count of 0 shows that the failed load
        // emptied a filled table.
        texts.load("en");
        texts.load(code);
        EXPECT_EQ(texts.Count(), 0u) << code;
        EXPECT_EQ(texts.GetLocalizedValue("menu.play"), "menu.play") << code;
    }
}

TEST_F(Localization, LoadingTheCurrentLanguageAgainKeepsTheTable) {
    Texts("en", "menu.play=Play\n");
    texts.load("en");
    // The file now differs from the table, which tells a second read from a load that leaves the
    // current language as it is.
    Texts("en", "menu.play=Changed\n");
    texts.load("en");
    EXPECT_EQ(texts.GetLocalizedValue("menu.play"), "Play");
}

TEST_F(Localization, ArabicTextsAreShapedOnceAtLookup) {
    const std::string house(HOUSE), shown(HOUSE_SHOWN);
    Texts("ar", "home=" + house + "\nalias=[home]\ncount={0} " + house + "\nlatin=Ludo\n");
    texts.load("ar");
    EXPECT_EQ(texts.GetLocalizedValue("home"), shown);
    // Asked twice on purpose: shaping puts the letters in drawn order, so a text shaped again at
    // the second lookup could come out different.
    EXPECT_EQ(texts.GetLocalizedValue("home"), shown);
    // The alias takes the text of "home" as written and is shaped at lookup, so it is not shaped
    // twice.
    EXPECT_EQ(texts.GetLocalizedValue("alias"), shown);
    // Passing false gives the text in its written order, and IsShapedLookup answers for the same
    // choice.
    EXPECT_EQ(texts.GetLocalizedValue("home", false), house);
    EXPECT_FALSE(texts.IsShapedLookup("home", false));
    // Read right to left: the number first, in Arabic-Indic digits.
    EXPECT_EQ(texts.GetLocalizedValue("count", "12"), shown + " \u0661\u0662");
    // A key the table does not hold comes back as given, even when it is Arabic.
    EXPECT_EQ(texts.GetLocalizedValue(house), house);
    EXPECT_FALSE(texts.IsShapedLookup(house));
    // The answer depends on the language and on the key being in the table, not on the letters:
    // "Ludo" counts as shaped although it holds no Arabic.
    EXPECT_TRUE(texts.IsShapedLookup("latin"));
}

TEST_F(Localization, OtherLanguagesShapeOnlyTheNameOfArabic) {
    const std::string house(HOUSE), shown(HOUSE_SHOWN);
    Texts("en", "section_languages_ar=" + house + "\nquote=" + house + "\n");
    texts.load("en");
    EXPECT_EQ(texts.GetLocalizedValue("section_languages_ar"), shown);
    EXPECT_EQ(texts.GetLocalizedValue("section_languages_ar", false), house);
    // The same Arabic word under another key stays as written while English is loaded; the
    // exception goes by key, not by content.
    EXPECT_EQ(texts.GetLocalizedValue("quote"), house);
    // The form that takes values does not apply the exception, so even this key comes back
    // unshaped.
    EXPECT_EQ(texts.GetLocalizedValue("section_languages_ar", "unused"), house);
}

TEST_F(Localization, TheSavedLanguageWinsWhicheverIsMadeFirst) {
    Texts("en", "menu.play=Play\n");
    Texts("nl", "menu.play=Spelen\n");
    core::DataLoader::device().load();  // a first start: the device's language is stored
    EXPECT_EQ(core::DataLoader::device().lang, LocalizationManager::getDeviceLanguageCode());
    core::DataLoader::device().lang = "nl";
    // The choice must be on disk, because the Reset that follows drops the record in memory and
    // the next load reads the file.
    core::DataLoader::device().save();

    // The manager first, then the saved record.
    core::DataLoader::Reset();
    LocalizationManager& shared = LocalizationManager::instance();
    EXPECT_EQ(shared.languageCode(), LocalizationManager::getDeviceLanguageCode());
    core::DataLoader::device().load();
    // Loading the record switches the shared manager in place, so the reference taken before the
    // load sees the new language.
    EXPECT_EQ(shared.languageCode(), "nl");
    EXPECT_EQ(shared.GetLocalizedValue("menu.play"), "Spelen");

    // The saved record first, then the manager.
    LocalizationManager::Reset();
    core::DataLoader::Reset();
    core::DataLoader::device().load();
    EXPECT_EQ(LocalizationManager::instance().languageCode(), "nl");
}

TEST_F(Localization, ALabelIsFilledWhenItFirstAppears) {
    Texts("en", "menu.play=Play\n");
    Texts("ar", "menu.play=" + std::string(HOUSE) + "\n");
    // LocalizedText looks its key up in the shared manager, so the language is loaded there and
    // not into the fixture's texts.
    LocalizationManager::instance().load("en");
    engine::Scene scene("Menu");
    engine::Node& button = scene.CreateRoot("button");
    // Switched off before the components are added, so that adding them does not yet count as
    // appearing; the label is still empty below.
    button.SetActive(false);
    auto& label = button.AddComponent<engine::Label>();
    button.AddComponent<core::LocalizedText>("menu.play");
    EXPECT_EQ(label.text(), "");

    button.SetActive(true);
    EXPECT_EQ(label.text(), "Play");
    // The flag follows the lookup: false for plain English, true for the shaped Arabic below,
    // whose characters already stand in drawn order.
    EXPECT_FALSE(label.visualOrder());

    // Shown again after a language change, it keeps its text until its scene is built again.
    button.SetActive(false);
    LocalizationManager::instance().load("ar");
    button.SetActive(true);
    EXPECT_EQ(label.text(), "Play");

    engine::Node& title = scene.CreateRoot("title");
    auto& arabic = title.AddComponent<engine::Label>();
    // This node is active, so the label is filled as soon as the component is added. The label has
    // to be there first; without one, the lookup ends in the report tested below.
    title.AddComponent<core::LocalizedText>("menu.play");
    EXPECT_EQ(arabic.text(), HOUSE_SHOWN);
    EXPECT_TRUE(arabic.visualOrder());
}

TEST_F(Localization, ATextWithoutLabelIsReported) {
    LogRecorder log;
    engine::Scene scene("Menu");
    scene.CreateRoot("bare").AddComponent<core::LocalizedText>("menu.play");
    // Searches for the line instead of comparing the whole log, so other messages do not matter.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Unable to find Text instance for menu.play"),
              log.lines.end());
}

}  // namespace
