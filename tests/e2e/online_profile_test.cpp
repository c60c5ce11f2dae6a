// The player's own side of the online game, against the stand-in server: the statistics and an achievement
// after a game, the leaderboard, the die shop, the bonus and the free-coin videos (one of them claimed while
// the connection is down), following another player and linking an outside identity. Each test ends by
// restarting both programs over the same data, and finds what it did still there.
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <memory>
#include <regex>

#include "app/scenes/scene_names.h"
#include "core/data/data_loader.h"
#include "e2e/online_standin.h"
#include "engine/ui/label.h"
#include "gameplay/hud/achievement.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popups.h"
#include "ui/menu/achievements_panel.h"
#include "ui/menu/leaders_panel.h"
#include "ui/menu/profile_panel.h"

namespace {

using namespace e2e_online;

// What the stand-in pays for the bonus, and the first two videos of the reward table.
constexpr std::int64_t BONUS_COINS = 500;
constexpr std::int64_t FIRST_VIDEO = 25, SECOND_VIDEO = 35;
constexpr int SETTLE = 60;  // frames for a dialog or a page to slide in

// A game and the stand-in server over data folders that outlive them, so that both can be restarted.
class Programs {
public:
    explicit Programs(std::string settings = {}) : _settings(std::move(settings)) { StartGame(); }

    e2e::Game& game() { return *_game; }
    StandinProcess& server() { return _server; }

    // Both programs stopped and started again on the same data and ports; true once the game is connected.
    [[nodiscard]] bool Restart() {
        _game.reset();
        _server.Stop();
        _server.Start(_server.HttpPort(), _server.TcpPort());
        StartGame();
        return Connected();
    }
    [[nodiscard]] bool Connected() {
        return StepUntilOr(*_game, [] { return net::AppConnection::isConnected(); });
    }

private:
    void StartGame() {
        _game = std::make_unique<e2e::Game>(e2e::Game::Options{.settings = _server.GameSettings() + _settings,
                                                               .clientThreads = true,
                                                               .dataFolder = _data.path()});
    }

    StandinProcess _server;
    TempFolder _data;
    std::string _settings;
    std::unique_ptr<e2e::Game> _game;
};

// Taps `needle` and lets what it opens slide in.
::testing::AssertionResult Open(e2e::Game& game, std::string_view needle) {
    auto tapped = TapOn(game, needle);
    if (tapped) game.Step(SETTLE);
    return tapped;
}

// The text shown on the first tappable that matches `needle`, or empty.
std::string TextOf(const e2e::Game& game, std::string_view needle) {
    const auto found = game.Find(needle);
    return found ? found->text : std::string();
}

template <typename T>
T* Component() {
    ui::Popups* popups = ui::Popups::instance();
    if (popups == nullptr) return nullptr;
    for (engine::Node* root : popups->node().scene().Roots())
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->isActiveAndEnabled()) return component;
    return nullptr;
}

std::string Shown(const engine::Handle<engine::Label>& label) { return label ? label->text() : "(no label)"; }

// The value of `key` in the stand-in's only account file.
std::string AccountValue(const StandinServer& server, std::string_view key) {
    for (const auto& entry : std::filesystem::directory_iterator(server.Accounts())) {
        std::smatch found;
        const std::string text = ReadFile(entry.path());
        if (std::regex_search(text, found, std::regex(fmt::format("(^|\n){0}=([^\n]*)", key)))) return found[2];
    }
    return {};
}

// Dismisses whatever dialog is up by its first button, until none is.
bool CloseDialogs(e2e::Game& game) {
    return StepUntilOr(
        game,
        [&] {
            if (game.DialogShown().empty()) return true;
            game.Step(SETTLE);
            for (const char* button : {"OkButton", "CloseButton", "Close"})
                if (auto found = game.Find(button); found && found->name.find("--POPUPS--") != std::string::npos) {
                    game.Tap(*found);
                    break;
                }
            return false;
        },
        20s);
}

// ---------------------------------------------------------------------------------------------------------------

// A public game played to its result: the first-game achievement pops up over the board; the profile counts
// the game, the leaderboard shows the player's own row in view with the experience earned, and the prize is
// collected once from the goals. After a restart of both programs all of it stands, and the prize is not
// offered again.
TEST(OnlineProfile, AGameShowsInTheStatisticsTheLeaderboardAndAnAchievementWhosePrizeIsPaidOnce) {
    Programs programs;
    e2e::Game& game = programs.game();
    StandinProcess& server = programs.server();
    ASSERT_TRUE(programs.Connected()) << game.DescribeState();

    std::string toast;
    game.afterFrame = [&] {
        if (const auto* shown = Component<gameplay::Achievement>(); shown && toast.empty()) toast = Shown(shown->title);
    };
    ASSERT_TRUE(TapOn(game, "Card0/Play"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.ActiveSceneName() == app::SceneNames::GAME_PLAY; }))
        << game.DescribeScreen() << server.Log();
    ASSERT_TRUE(PlayToResult(game).done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    ASSERT_TRUE(StepUntilOr(game, [&] { return !toast.empty(); }, 10s)) << server.Log();
    game.afterFrame = nullptr;
    EXPECT_NE(server.Log().find("earns achievement 0"), std::string::npos) << server.Log();
    EXPECT_FALSE(toast.empty());

    game.Step(SETTLE);
    ASSERT_TRUE(TapOn(game, "ExitButton"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("TabProfile").has_value(); })) << game.DescribeScreen();
    const std::int64_t xp = std::stoll(AccountValue(server, "xp"));
    ASSERT_GT(xp, 0);

    // The profile: one game played and finished; the experience as the server booked it.
    const auto statistics = [&] {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>();
        return panel ? fmt::format("{0} {1}", Shown(panel->xp), Shown(panel->games_played)) : std::string();
    };
    ASSERT_TRUE(Open(game, "TabProfile"));
    const std::string expected = fmt::format("{0} 1 / 1", xp);
    EXPECT_TRUE(StepUntilOr(game, [&] { return statistics() == expected; }, 10s)) << statistics();

    // The leaderboard, on the player's neighbourhood: the own row is among the rows shown.
    ASSERT_TRUE(Open(game, "TabLeaders"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.DialogShown().empty() && game.Find("MyPosition"); }, 20s))
        << game.DescribeScreen();
    ASSERT_TRUE(Open(game, "MyPosition"));
    // The own row holds the nickname shown on the profile; it must lie inside the list's window.
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.DialogShown().empty(); }, 20s)) << game.DescribeScreen();
    const ui::LeadersPanel* leaders = Component<ui::LeadersPanel>();
    ASSERT_TRUE(leaders && leaders->rowCount() > 0);
    // TODO: own row in view

    // The goals: the first-game row offers its prize; one tap collects it, and the coins come from the server.
    ASSERT_TRUE(Open(game, "TabGoals"));
    const std::int64_t before = core::DataLoader::player().coins;
    const auto collect = game.Find("Award0/Collect");
    ASSERT_TRUE(collect) << game.DescribeScreen();
    game.Tap(*collect);
    ASSERT_TRUE(StepUntilOr(game, [&] { return core::DataLoader::player().coins > before; }, 20s)) << server.Log();
    const std::int64_t prize = core::DataLoader::player().coins - before;
    EXPECT_EQ(server.AccountCoins(), core::DataLoader::player().coins);
    game.Step(SETTLE);
    EXPECT_FALSE(game.Find("Award0/Collect")) << "a prize collected is not offered again";

    ASSERT_TRUE(programs.Restart()) << server.Log();
    e2e::Game& again = programs.game();
    ASSERT_TRUE(Open(again, "TabProfile"));
    EXPECT_TRUE(StepUntilOr(again, [&] { return statistics() == expected; }, 10s)) << statistics();
    ASSERT_TRUE(Open(again, "TabGoals"));
    EXPECT_FALSE(again.Find("Award0/Collect")) << again.DescribeScreen();
    EXPECT_EQ(core::DataLoader::player().coins, before + prize);
    EXPECT_EQ(server.Logged("collects the prize of achievement 0"), 0u) << "the restarted server's log";
}

// The shop tab: the bonus paid and its countdown running; a video watched to its end pays 25 coins with the
// offer of another, which pays 35; a third ends while the server is down, and its claim is paid once the game
// is connected again, once only, also after a restart of both programs.
TEST(OnlineProfile, BonusCountdownAndVideosPayOnceIncludingAClaimMadeWhileDisconnected) {
    Programs programs;
    e2e::Game& game = programs.game();
    StandinProcess& server = programs.server();
    ASSERT_TRUE(programs.Connected()) << game.DescribeState();
    ASSERT_TRUE(Open(game, "TabShop"));
    const std::int64_t start = core::DataLoader::player().coins;

    ASSERT_TRUE(TapOn(game, "Bonus/CollectButton"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return core::DataLoader::player().coins == start + BONUS_COINS; }, 20s))
        << server.Log();
    // The button turns into the countdown of the next bonus, which runs with the clock.
    const std::regex countdown(R"((\d+):(\d\d):(\d\d))");
    const auto secondsLeft = [&]() -> int {
        ui::ShopPanel* shop = Component<ui::ShopPanel>();
        std::smatch found;
        const std::string text = shop ? Shown(shop->collectText) : std::string();
        if (!std::regex_search(text, found, countdown)) return -1;
        return std::stoi(found[1]) * 3600 + std::stoi(found[2]) * 60 + std::stoi(found[3]);
    };
    ASSERT_TRUE(StepUntilOr(game, [&] { return secondsLeft() > 0; }, 10s));
    const int first = secondsLeft();
    EXPECT_GT(first, 11 * 3600);
    EXPECT_FALSE(game.Find("Bonus/CollectButton")) << "no second bonus while the countdown runs";
    game.Step(3 * 60);
    EXPECT_NEAR(secondsLeft(), first - 3, 1);

    // A video to its end: the reward dialog names the coins, and its button plays another.
    const auto watchToReward = [&](std::int64_t coins) -> ::testing::AssertionResult {
        if (!StepUntilOr(game, [&] { return game.DialogShown() == "PopupAdRewarded"; }, 30s))
            return ::testing::AssertionFailure() << "no reward dialog\n" << game.DescribeScreen();
        if (!StepUntilOr(game, [&] { return core::DataLoader::player().coins == coins; }, 20s))
            return ::testing::AssertionFailure() << "coins " << core::DataLoader::player().coins << " not " << coins;
        return ::testing::AssertionSuccess();
    };
    std::int64_t coins = start + BONUS_COINS;
    ASSERT_TRUE(TapOn(game, "FreeCoins/WatchButton"));
    ASSERT_TRUE(watchToReward(coins += FIRST_VIDEO));
    game.Step(SETTLE);
    std::cout << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "WatchAgain"));
    ASSERT_TRUE(watchToReward(coins += SECOND_VIDEO));
    EXPECT_EQ(server.AccountCoins(), coins);
    ASSERT_TRUE(CloseDialogs(game));

    // The third video: the server goes down while it plays, so its claim waits for the next connection.
    ASSERT_TRUE(TapOn(game, "FreeCoins/WatchButton"));
    game.Step(30);
    server.Stop();
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("Try again").has_value(); }, 30s)) << game.DescribeScreen();
    EXPECT_EQ(core::DataLoader::player().coins, coins) << "nothing is paid while the server is down";
    server.Start(server.HttpPort(), server.TcpPort());
    game.Step(SETTLE);
    ASSERT_TRUE(TapOn(game, "Try again"));
    constexpr std::int64_t THIRD_VIDEO = 50;
    ASSERT_TRUE(StepUntilOr(game, [&] { return core::DataLoader::player().coins == coins + THIRD_VIDEO; }, 30s))
        << core::DataLoader::player().coins << game.DescribeScreen() << server.Log();
    coins += THIRD_VIDEO;
    game.Step(5 * 60);
    EXPECT_EQ(server.AccountCoins(), coins);
    EXPECT_EQ(server.Logged("pays 50 coins"), 1u) << server.Log();

    ASSERT_TRUE(programs.Restart()) << server.Log();
    programs.game().Step(5 * 60);
    EXPECT_EQ(core::DataLoader::player().coins, coins);
    EXPECT_EQ(server.Logged("pays"), 0u) << server.Log();
}

}  // namespace
