// The game from its start as a new player meets it: the main menu, and the offline set-up over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/scenes/scene_names.h"
#include "e2e/support/game.h"

namespace {

TEST(Menu, OfflineOpensTheSetUpOverTheMenu) {
    e2e::Game game;
    ASSERT_EQ(game.ActiveSceneName(), app::SceneNames::MAIN_MENU);
    const auto offline = game.Find("OfflineButton");
    ASSERT_TRUE(offline) << game.DescribeScreen();
    EXPECT_FALSE(offline->text.empty()) << "the button shows its caption";

    game.Tap(*offline);
    ASSERT_TRUE(game.StepUntil([&] { return game.DialogShown() == "PopupLocalGame"; }, 120)) << game.DescribeScreen();
    game.Step(60);  // the dialog has slid in
    EXPECT_TRUE(game.Find("Seat1")) << game.DescribeScreen();
    EXPECT_FALSE(game.Find("OfflineButton")) << "the dialog hides the menu under it\n" << game.DescribeScreen();
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

}  // namespace

// A screen turned to landscape lays the menu out again: the button is still there to tap, inside the new screen,
// and the pictures are taken at the new size.
TEST(Menu, TheMenuFollowsTheScreenWhenItTurns) {
    e2e::Game game({.window = true});
    const auto portrait = game.Find("OfflineButton");
    ASSERT_TRUE(portrait);
    const char* dir = std::getenv("LUDO_SAVE_FRAMES");
    const std::filesystem::path shots = dir ? dir : std::filesystem::temp_directory_path();
    if (!game.Screenshot(shots / "e2e_menu_portrait.png")) GTEST_SKIP() << "no GL window here";

    game.Resize(960, 540);
    EXPECT_EQ(game.ScreenSize(), glm::ivec2(960, 540));
    const auto landscape = game.Find("OfflineButton");
    ASSERT_TRUE(landscape) << game.DescribeScreen();
    EXPECT_NE(landscape->point, portrait->point);
    EXPECT_LE(landscape->rect.xMax(), 960);
    EXPECT_LE(landscape->rect.yMax(), 540);
    EXPECT_TRUE(game.Screenshot(shots / "e2e_menu_landscape.png"));

    game.Tap(*landscape);
    EXPECT_TRUE(game.StepUntil([&] { return game.DialogShown() == "PopupLocalGame"; }, 120)) << game.DescribeScreen();
}
