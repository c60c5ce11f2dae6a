// The game from its start as a new player meets it: the main menu, and the offline set-up over it.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/scenes/scene_names.h"
#include "e2e/support/game.h"
#include "support/loopback_http_server.h"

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

// However late the start-up reply comes, a new player meets the bare menu: the reply is in before the menu
// starts, so no "connecting" notice covers it, and a seeded run meets the same screens on every machine.
TEST(Menu, ALateStartUpReplyIsInBeforeTheMenuStarts) {
    test_support::LoopbackHttpServer gate([](const test_support::RecordedRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        test_support::ScriptedReply unavailable;
        unavailable.status = 503;
        return unavailable;
    });
    e2e::Game game({.settings = "endpoint=" + gate.Url("/ludo/gate") + "\n"});
    ASSERT_EQ(game.ActiveSceneName(), app::SceneNames::MAIN_MENU);
    EXPECT_EQ(gate.RequestCount(), 1u);
    EXPECT_EQ(game.DialogShown(), "");
    EXPECT_TRUE(game.Find("OfflineButton")) << game.DescribeScreen();
}

// A language without texts shows every key in place of its text: the harness reports it as an error, which
// every game of these tests is held to.
TEST(Menu, AKeyShownInPlaceOfItsTextIsAnError) {
    e2e::Game game({.language = "xx"});
    ASSERT_EQ(game.ActiveSceneName(), app::SceneNames::MAIN_MENU);
    // The set-up dialog looks its texts up as it opens.
    const auto offline = game.Find("OfflineButton");
    ASSERT_TRUE(offline) << game.DescribeScreen();
    game.Tap(*offline);
    ASSERT_TRUE(game.StepUntil([&] { return game.DialogShown() == "PopupLocalGame"; }, 120)) << game.DescribeScreen();
    game.Step(60);
    const std::vector<std::string> errors = game.Errors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
        return line.find("is shown in place of its text") != std::string::npos;
    })) << fmt::format("{0}", fmt::join(errors, "\n"));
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

// A new player walks the tab bar offline: the shop and profile pages offer their buttons, the goals and
// rankings pages show without a tap to offer (no prize granted, no board without a server), and the play tab
// brings the lobby back.
TEST(Menu, EveryTabShowsItsPage) {
    e2e::Game game({.window = true});
    const char* dir = std::getenv("LUDO_SAVE_FRAMES");
    const std::filesystem::path shots = dir ? dir : std::filesystem::temp_directory_path();
    const struct {
        const char* tab;
        const char* shown;  // something only that page offers to tap; none: only the tab bar is tappable
    } tabs[] = {
        {"Shop", "Watch video"}, {"Profile", "Link account"}, {"Goals", nullptr}, {"Rankings", nullptr},
        {"Play", "PLAY"},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        const auto tab = game.Find(t.tab);
        ASSERT_TRUE(tab) << game.DescribeScreen();
        game.Tap(*tab);
        game.Step(60);
        if (t.shown != nullptr) {
            EXPECT_TRUE(game.Find(t.shown)) << game.DescribeScreen();
        } else {
            EXPECT_FALSE(game.Find("Watch video") || game.Find("Link account") || game.Find("PLAY"))
                << "the other pages are hidden\n"
                << game.DescribeScreen();
        }
        game.Screenshot(shots / (std::string("e2e_tab_") + t.tab + ".png"));
    }
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}
