// The menu's own controls on the game's dialog queue: the settings dialog stores only what changed and, after
// a language change, loads the new texts and starts the scenes again from the loading scene; the sound button
// cycles its three states; one question at most is asked as the menu starts; and the support mail names the
// player and the version.

#include <gtest/gtest.h>

#include "core/startup/app_systems.h"
#include "core/utils/text_time_web.h"
#include "menu_fixture.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_settings.h"
#include "ui/menu/menu_controller.h"

namespace menu_test {
namespace {

using ui::MenuController;
using ui::PopUpSettings;
using Volume = core::SoundManager::VolumeState;

// The two pop-up flags, `lastGameWon` and the link opener are static and outlast a test. SetUp
// therefore raises the flags and installs the opener, and TearDown empties the opener and
// `lastGameWon` again.
class MenuControls : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        loop.scenes().Register(std::string(MenuController::LOADING_SCENE),
                               [](engine::Scene& scene) { scene.CreateRoot("Start"); });
        WatchSceneLoads();
        MenuController::showRatePopup = true;
        MenuController::showJoinCommunityPopup = true;
        core::TextTimeWeb::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The opener holds `this`; left in place, a link opened after the fixture is destroyed
        // would push into a dead `opened`.
        core::TextTimeWeb::SetUrlOpener({});
        MenuController::lastGameWon = {};
        MenuTest::TearDown();
    }

    // A menu whose sound button has its three pictures.
    MenuController& Menu() {
        engine::Node& node = Scene().CreateRoot("Menu");
        auto& menu = node.AddComponent<MenuController>();
        menu.soundIconAll = node.AddChild("All");
        menu.soundIconNoMusic = node.AddChild("EffectsOnly");
        menu.soundMute = node.AddChild("Mute");
        // The pictures are in place before time runs, and a question the menu asks as it starts is
        // on screen by the time the caller gets the menu.
        Seconds(1);
        return menu;
    }
    [[nodiscard]] static PopUpSettings& Settings() { return *ui::Popups::Get<PopUpSettings>(); }
    // The file's existence stands for a save. The settings test does not delete it between its
    // cases, so once written it reads true from then on.
    [[nodiscard]] static bool DeviceFileWritten() {
        return core::AppStorage::Folder().Exists(core::DeviceData::deviceFileName);
    }

    std::vector<std::string> opened;
};

TEST_F(MenuControls, SettingsStoreOnlyWhatChangedAndANewLanguageStartsTheScenesAgain) {
    core::DataLoader::device().lang = "en";
    MenuController& menu = Menu();
    const bool vibration = sound->getVibration();
    const struct {
        const char* story;
        std::function<void(PopUpSettings&)> change;
        bool saved;
        bool restarted;
    } cases[] = {
        {"closed as it opened", [](PopUpSettings&) {}, false, false},
        {"a language not offered", [](PopUpSettings& s) { s.changeLanguage(7); }, false, false},
        {"vibration: the sound service keeps it", [](PopUpSettings& s) { s.toggleTickboxVibration(); }, false, false},
        {"notifications", [](PopUpSettings& s) { s.toggleTickboxNotifications(); }, true, false},
        {"Arabic", [](PopUpSettings& s) { s.changeLanguage(3); }, true, true},
    };
    // Order matters: neither the device file nor `loaded` is cleared between cases, so the ones
    // that expect no save or no restart come before those that do. For Arabic the file is there
    // already from the notifications case; the reload below is what proves its language was
    // stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        menu.onSettingsClick();
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<PopUpSettings>());
        c.change(Settings());
        Settings().dismiss();
        Seconds(1);
        EXPECT_EQ(DeviceFileWritten(), c.saved);
        EXPECT_EQ(!loaded.empty(), c.restarted);
    }
    // Shows that the third case did flip the setting, although no device file was written for it.
    EXPECT_NE(sound->getVibration(), vibration);
    EXPECT_EQ(core::LocalizationManager::instance().languageCode(), "ar") << "loaded at once";
    EXPECT_EQ(loaded, std::vector<std::string>{"Loading"});
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    // Drops the record in memory and reads it back from storage, so the two checks that follow see
    // what was stored rather than what the dialog left in memory.
    core::DataLoader::Reset();
    core::DataLoader::device().load();
    EXPECT_EQ(core::DataLoader::device().lang, "ar");
    EXPECT_FALSE(core::DataLoader::device().notifications);
}

TEST_F(MenuControls, TheSoundButtonCyclesItsThreeStatesAndStoresEach) {
    // Fixes the starting state, so three clicks go once round: effects only, silent, then back to
    // music and effects.
    sound->setVolumeState(Volume::MUSIC_AND_FX, true);
    MenuController& menu = Menu();
    EXPECT_TRUE(menu.soundIconAll->activeSelf());
    for (const Volume expected : {Volume::ONLY_FX, Volume::NO_SOUND, Volume::MUSIC_AND_FX}) {
        menu.onSoundClick();
        EXPECT_EQ(sound->getVolumeState(), expected);
        EXPECT_EQ(core::GameConfiguration::ReadSettingsSound(), static_cast<std::uint8_t>(expected));
        // Adds the three pictures as 0 or 1: a sum of 1 means exactly one is shown, but not which
        // one.
        const int shown = int{menu.soundIconAll->activeSelf()} + int{menu.soundIconNoMusic->activeSelf()} +
                          int{menu.soundMute->activeSelf()};
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(MenuControls, AtMostOneQuestionAsTheMenuStartsAndAYesOpensItsPage) {
    const struct {
        std::int64_t starts;
        bool won;
        const char* title;  // nullptr: nothing asked
        const char* page;
    } cases[] = {
        {5, true, "dialog_rate_it_title", "market://details?id=test.store.id"},
        {5, false, nullptr, nullptr},
        {7, false, "menu.community.join.title", "https://group.test/page"},
        {9, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        core::DataLoader::device().startUpCounter = c.starts;
        MenuController::lastGameWon = [won = c.won] { return won; };
        // Each case builds two menus. The first may ask, the second must stay quiet although the
        // start count and the win are the same.
        for (int menu = 0; menu < 2; ++menu) {
            opened.clear();
            Menu();
            const bool asked = c.title != nullptr && menu == 0;
            ASSERT_EQ(queue->IsPopupTypeShown<ui::PopupGenericConfirm>(), asked) << "menu " << menu;
            if (!asked) continue;
            EXPECT_EQ(ui::Popups::Get<ui::PopupGenericConfirm>()->titleField->text(),
                      core::LocalizationManager::instance().GetLocalizedValue(c.title));
            ui::Popups::Get<ui::PopupGenericConfirm>()->onConfirmYes();
            Seconds(1);
            EXPECT_EQ(opened, std::vector<std::string>{c.page});
        }
    }
    // Both yes answers, to the rating at start 5 and to the community at start 7, are noted on the
    // player record.
    EXPECT_TRUE(core::DataLoader::player().rated);
    EXPECT_TRUE(core::DataLoader::player().join_community);
}

TEST_F(MenuControls, TheSupportMailNamesThePlayerAndTheVersion) {
    core::Settings settings = core::Settings::Current();
    settings.Set(std::string(MenuController::SUPPORT_MAIL_KEY), "help@ludo.test");
    core::Settings::SetCurrent(std::move(settings));
    StartMenu();
    // `app` is null until StartMenu has made it. The space in the id shows the escaping: `(u 42)`
    // has to come out as `%28u%2042%29` in the subject.
    app->httpManager->uid = "u 42";
    MenuController::ContactSupport();
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:help@ludo.test?subject=Kavrex%20Support%20%28u%2042%29&body=v" +
                                               core::AppSystems::VersionText()});
}

}  // namespace
}  // namespace menu_test
