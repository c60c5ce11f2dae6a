/*
 * Follows the real scenes from loading to the main menu and checks what start-up leaves there: the
 * service registry, the music for the hour and the version text. SetUp prepares storage, theme,
 * scene context and loop, in that order, since each builds on the one before. A test then calls
 * StartAt, which fixes the time before the loading scene opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/scenes/scene_list.h"
#include "app_test_support.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_output.h"
#include "core/startup/generic_assets.h"
#include "engine/core/clock.h"
#include "engine/scene/loop.h"
#include "engine/ui/label.h"
#include "ui/theme/theme.h"

namespace {

// The real scenes over the baked resources, stepped without a window, on a silent audio device.
class SceneFlow : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // With the zone fixed, the hour is the same on every machine; the choice between day and
        // night music depends on it.
        setenv("TZ", "UTC", 1);
        tzset();
        // Saved data goes to the temporary folder while resources come from the baked one. The
        // theme below reads through this storage, so it must be opened first.
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::SoundOutput::Install(nullptr);
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        // A failure here leaves SetUp at once and the test body is not run, but TearDown still is,
        // with `loop` empty.
        ASSERT_TRUE(theme) << "the baked kit under " << LUDO_SHARE_DIR;
        context.resources = &core::AppStorage::Resources();
        context.theme = theme.get();
        context.loadingArt = engine::SpriteAtlas::Load(*context.resources->Find(ui::Kit::LoadingAtlas, {""}));
        loop = std::make_unique<engine::Loop>();
        // There is no window to report a size, so the screen is given by hand.
        loop->input().InjectScreen(540, 960, 0);
        app::RegisterScenes(loop->scenes(), context);
    }
    void TearDown() override {
        // The loop goes first, so its scenes and components are destroyed before the services are
        // reset.
        loop.reset();
        core::SoundOutput::Install(nullptr);
        StartupTest::TearDown();
    }

    void StartAt(engine::Clock::CalendarTime now) {
        clock = std::make_unique<engine::ManualClock>(now);
        useClock = std::make_unique<engine::ScopedClock>(*clock);
        loop->scenes().LoadScene(app::SceneNames::LOADING);
        // Stops as soon as the menu is active, or after 10 steps, so a stuck load shows up in the
        // test's checks.
        for (int step = 0; step < 10 && loop->scenes().ActiveScene().name() != app::SceneNames::MAIN_MENU; ++step)
            loop->Step();
        loop->Step();  // the menu's first step: its components start
    }

    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    app::SceneContext context;
    // Declared before `useClock` because members are destroyed in reverse: the scoped clock goes
    // while the clock it refers to still exists.
    std::unique_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::ScopedClock> useClock;
    std::unique_ptr<engine::Loop> loop;
};

constexpr auto NOON = engine::Clock::CalendarTime(std::chrono::seconds(1704110400));  // 2024-01-01 12:00 UTC
// 39600 seconds after NOON, which is 11 hours.
constexpr auto LATE = engine::Clock::CalendarTime(std::chrono::seconds(1704150000));  // 2024-01-01 23:00 UTC

TEST_F(SceneFlow, StartingUpLeadsToTheMainMenuWithItsMusicAndVersion) {
    StartAt(NOON);
    ASSERT_EQ(loop->scenes().ActiveScene().name(), app::SceneNames::MAIN_MENU);
    EXPECT_TRUE(core::AppSystems::initialized());
    EXPECT_NE(core::AppSystems::instance().assets()->getCountryFlag("FR"), nullptr) << "the baked flags are loaded";

    // The pointer is null while no manager exists, hence the check before it is used.
    core::SoundManager* sound = core::SoundManager::instance();
    ASSERT_NE(sound, nullptr) << "the sound manager outlives the loading scene";
    EXPECT_TRUE(sound->IsCurrentLoop(core::SoundManager::SOUND_MUSIC_KAVREX_MENU_DAY));
    EXPECT_TRUE(sound->musicSource().clip()->IsStreaming()) << "music is read while it plays, not decoded at start";

    // The title is hidden while the menu shows, so the label search below is told to include
    // inactive nodes.
    engine::Node* version = loop->scenes().ActiveScene().Find("Version");
    ASSERT_NE(version, nullptr);
    // On the title, which the back key leads to.
    const auto* label = version->GetComponentInChildren<engine::Label>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "v1.75");
}

TEST_F(SceneFlow, LateAtNightTheMenuPlaysTheNightMusic) {
    StartAt(LATE);
    ASSERT_NE(core::SoundManager::instance(), nullptr);
    EXPECT_TRUE(core::SoundManager::instance()->IsCurrentLoop(core::SoundManager::SOUND_MUSIC_KAVREX_MENU_NIGHT));
}

}  // namespace
