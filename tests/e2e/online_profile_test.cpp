// The player's own side of the online game, against the stand-in server: the statistics and an achievement
// after a game, the leaderboard, the die shop, the bonus and the free-coin videos (one of them claimed while
// the connection is down), following another player and linking an outside identity. Each test ends by
// restarting both programs over the same data, and finds what it did still there.
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "app/scenes/scene_names.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "e2e/online_standin.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "gameplay/board/board.h"
#include "gameplay/hud/achievement.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"
#include "ui/dice/die_view.h"
#include "ui/menu/achievements_panel.h"
#include "ui/menu/dice_shop_scroller.h"
#include "ui/menu/leaders_panel.h"
#include "ui/menu/profile_panel.h"
#include "ui/menu/shop_panel.h"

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
        _game = std::make_unique<e2e::Game>(e2e::Game::Options{
            .settings = _server.GameSettings() + _settings, .clientThreads = true, .dataFolder = _data.path()});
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

// The first live T of the active scene or of the roots kept across loads (the dialogs' canvas).
template <typename T>
T* Component(e2e::Game& game) {
    std::vector<engine::Scene*> scenes{&game.loop().scenes().ActiveScene()};
    if (ui::Popups* popups = ui::Popups::instance()) scenes.push_back(&popups->node().scene());
    for (engine::Scene* scene : scenes)
        for (engine::Node* root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>())
                if (component->isActiveAndEnabled()) return component;
    return nullptr;
}

std::string Shown(const engine::Handle<engine::Label>& label) { return label ? label->text() : "(no label)"; }

// The value of `key` in the stand-in's account file of `uid`, or of its only account.
std::string AccountValue(const e2e::StandinServer& server, std::string_view key, std::string_view uid = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(server.Accounts())) {
        if (!uid.empty() && entry.path().filename().string().find(uid) == std::string::npos) continue;
        std::smatch found;
        const std::string text = ReadFile(entry.path());
        if (std::regex_search(text, found, std::regex(fmt::format("(^|\n){0}=([^\n]*)", key)))) return found[2];
    }
    return {};
}

// The text shown on the first tappable that matches `needle`, or empty.
std::string TextOf(const e2e::Game& game, std::string_view needle) {
    const auto found = game.Find(needle);
    return found ? found->text : std::string();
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
        if (const auto* shown = Component<gameplay::Achievement>(game); shown && toast.empty())
            toast = Shown(shown->title);
    };
    ASSERT_TRUE(TapOn(game, "Card0/Play"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.ActiveSceneName() == app::SceneNames::GAME_PLAY; }))
        << game.DescribeScreen() << server.Log();
    ASSERT_TRUE(PlayToResult(game).done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return !toast.empty(); }, 10s))
        << server.Log();
    game.afterFrame = nullptr;
    EXPECT_NE(server.Log().find("earns achievement 0"), std::string::npos) << server.Log();
    EXPECT_EQ(toast, core::LocalizationManager::instance().GetLocalizedValue("achievement_name0"));

    game.Step(SETTLE);
    ASSERT_TRUE(TapOn(game, "ExitButton"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("TabProfile").has_value(); })) << game.DescribeScreen();
    const std::int64_t xp = std::stoll(AccountValue(server, "xp"));
    ASSERT_GT(xp, 0);

    // The profile: one game played and finished; the experience as the server booked it.
    const auto statistics = [&] {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>(programs.game());
        return panel ? fmt::format("{0} {1}", Shown(panel->xp), Shown(panel->games_played)) : std::string();
    };
    ASSERT_TRUE(Open(game, "TabProfile"));
    const std::string shownXp = core::Formatting::formatThousands(static_cast<double>(xp), false);
    const std::string expected = fmt::format("{0} 1 / 1", shownXp);
    EXPECT_TRUE(StepUntilOr(
        game, [&] { return statistics() == expected; }, 10s))
        << statistics();

    const ui::ProfilePanel* profile = Component<ui::ProfilePanel>(game);
    ASSERT_TRUE(profile && profile->slot);
    const std::string nickname = profile->slot->nicknameText();
    ASSERT_FALSE(nickname.empty());

    // The leaderboard on the player's neighbourhood: the row with the player's name and experience lies inside
    // the list's window, and the page names the Saturday on which the tournament starts again.
    ASSERT_TRUE(Open(game, "TabLeaders"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown().empty() && game.Find("MyPosition"); }, 20s))
        << game.DescribeScreen();
    ASSERT_TRUE(Open(game, "MyPosition"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown().empty(); }, 20s))
        << game.DescribeScreen();
    game.Step(SETTLE);
    const ui::LeadersPanel* leaders = Component<ui::LeadersPanel>(game);
    ASSERT_TRUE(leaders && leaders->leaderboardListContainer && leaders->scrollView);
    const engine::RectTransform* viewport = leaders->scrollView->viewport();
    ASSERT_TRUE(viewport);
    std::string ownRow;
    for (engine::Node* row : leaders->leaderboardListContainer->node().Children()) {
        std::vector<std::string> texts;
        bool own = false, inView = false;
        for (const engine::Label* label : row->GetComponentsInChildren<engine::Label>()) {
            if (label->node().name() == "Icon") continue;  // the score's pictogram
            texts.push_back(label->text());
            if (label->text() != nickname) continue;
            own = true;
            inView = viewport->WorldBounds().Contains(engine::RectTransform::Of(label->node()).WorldBounds().center());
        }
        if (own) ownRow = fmt::format("{0}{1}", fmt::join(texts, " | "), inView ? " (in view)" : " (out of view)");
    }
    EXPECT_EQ(ownRow, fmt::format("#1 | {0} | {1} (in view)", nickname, shownXp));
    EXPECT_NE(Shown(leaders->leaderboardResetsDate).find("Saturday"), std::string::npos)
        << Shown(leaders->leaderboardResetsDate);

    // The goals: the first-game row offers its prize; one tap collects it, and the coins come from the server.
    // The first row's tick shows once its prize is collected.
    const auto firstAward = [&]() -> const ui::AchievementAward* {
        for (engine::Node* root : programs.game().loop().scenes().ActiveScene().Roots())
            for (const ui::AchievementAward* award : root->GetComponentsInChildren<ui::AchievementAward>(true))
                if (award->node().name() == "Award0") return award;
        return nullptr;
    };
    const auto collected = [&] {
        const ui::AchievementAward* award = firstAward();
        return award && award->check && award->check->activeSelf();
    };
    ASSERT_TRUE(Open(game, "TabGoals"));
    ASSERT_TRUE(firstAward());
    EXPECT_FALSE(collected());
    const std::int64_t prize = std::stoll(Shown(firstAward()->coinsAmount));
    const std::int64_t before = core::DataLoader::player().coins;
    ASSERT_TRUE(TapOn(game, "Award0/Collect"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return core::DataLoader::player().coins == before + prize; }, 20s))
        << core::DataLoader::player().coins << "\n"
        << server.Log();
    EXPECT_EQ(server.AccountCoins(), before + prize);
    EXPECT_TRUE(collected());
    game.Step(SETTLE);
    EXPECT_FALSE(game.Find("Award0/Collect")) << "a prize collected is not offered again";

    ASSERT_TRUE(programs.Restart()) << server.Log();
    e2e::Game& again = programs.game();
    ASSERT_TRUE(Open(again, "TabProfile"));
    EXPECT_TRUE(StepUntilOr(
        again, [&] { return statistics() == expected; }, 10s))
        << statistics();
    ASSERT_TRUE(Open(again, "TabGoals"));
    EXPECT_TRUE(StepUntilOr(again, collected, 10s));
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

    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.Find("Bonus/CollectButton").has_value(); }, 10s))
        << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "Bonus/CollectButton"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return core::DataLoader::player().coins == start + BONUS_COINS; }, 20s))
        << server.Log();
    // The button turns into the countdown of the next bonus, which runs with the clock.
    const std::regex countdown(R"((\d+)H (\d+)M (\d+)S)");
    const auto secondsLeft = [&]() -> int {
        ui::ShopPanel* shop = Component<ui::ShopPanel>(game);
        std::smatch found;
        const std::string text = shop ? Shown(shop->collectText) : std::string();
        if (!std::regex_search(text, found, countdown)) return -1;
        return std::stoi(found[1]) * 3600 + std::stoi(found[2]) * 60 + std::stoi(found[3]);
    };
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return secondsLeft() > 0; }, 10s));
    const int first = secondsLeft();
    EXPECT_GT(first, 11 * 3600);
    EXPECT_FALSE(game.Find("Bonus/CollectButton")) << "no second bonus while the countdown runs";
    game.Step(3 * 60);
    EXPECT_NEAR(secondsLeft(), first - 3, 1);

    // A video to its end: the reward dialog names the coins, and its button plays another.
    const auto watchToReward = [&](std::int64_t coins) -> ::testing::AssertionResult {
        if (!StepUntilOr(
                game, [&] { return game.DialogShown() == "PopupAdRewarded"; }, 30s))
            return ::testing::AssertionFailure() << "no reward dialog\n" << game.DescribeScreen();
        if (!StepUntilOr(
                game, [&] { return core::DataLoader::player().coins == coins; }, 20s))
            return ::testing::AssertionFailure()
                   << "coins " << core::DataLoader::player().coins << " not " << coins << "\n"
                   << server.Log();
        return ::testing::AssertionSuccess();
    };
    std::int64_t coins = start + BONUS_COINS;
    ASSERT_TRUE(TapOn(game, "FreeCoins/WatchButton"));
    ASSERT_TRUE(watchToReward(coins += FIRST_VIDEO));
    game.Step(SETTLE);
    ASSERT_TRUE(TapOn(game, "WatchAgainButton"));
    ASSERT_TRUE(watchToReward(coins += SECOND_VIDEO));
    EXPECT_EQ(server.AccountCoins(), coins);
    ASSERT_TRUE(CloseDialogs(game));

    // The third video: the server goes down while it plays, so its claim waits for the next connection.
    ASSERT_TRUE(TapOn(game, "FreeCoins/WatchButton"));
    game.Step(30);
    server.Stop();
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown() == "PopupAdRewarded"; }, 30s))
        << game.DescribeScreen();
    EXPECT_EQ(core::DataLoader::player().coins, coins) << "nothing is paid while the server is down";
    game.Step(SETTLE);
    ASSERT_TRUE(TapOn(game, "PopupAdRewarded/Stage/Window/Card/OkButton"));
    game.Step(5 * 60);
    EXPECT_FALSE(net::AppConnection::isConnected());
    EXPECT_EQ(core::DataLoader::player().coins, coins);

    // The server back: the game connects again for the claim it holds (or on "try again", if it asks), and the
    // claim is paid.
    server.Start(server.HttpPort(), server.TcpPort());
    // The lost-connection notice gave way to the reward; a table's Play says that the game is not connected,
    // and its button connects again.
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown().empty(); }, 60s))
        << game.DescribeScreen();
    ASSERT_TRUE(Open(game, "TabPlay"));
    ASSERT_TRUE(Open(game, "Card0/Play"));
    ASSERT_EQ(game.DialogShown(), "PopupGenericInfo") << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "PopupGenericInfo/Stage/Window/Card/OkButton"));
    constexpr std::int64_t THIRD_VIDEO = 50;
    ASSERT_TRUE(StepUntilOr(
        game,
        [&] {
            if (auto again = game.Find("Try again")) game.Tap(*again);
            return core::DataLoader::player().coins == coins + THIRD_VIDEO;
        },
        60s))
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

// The die shop of the profile tab: 57 designs in the carousel, opened on the one in use. Swiped one design on,
// the next is bought (and put in use) for its price; a free design bought after it takes its place, and the
// first one bought is equipped again from the carousel. The next game's die shows it, and after a restart of
// both programs the shop opens on it, owned.
TEST(OnlineProfile, ADieDesignBoughtAndEquippedInTheShopIsRolledInTheNextGame) {
    Programs programs;
    e2e::Game& game = programs.game();
    StandinProcess& server = programs.server();
    ASSERT_TRUE(programs.Connected()) << game.DescribeState();
    ASSERT_TRUE(Open(game, "TabProfile"));
    ASSERT_TRUE(Open(game, "Profile/DiceButton"));
    const ui::ZeDiceShopScroller* shop = ui::ZeDiceShopScroller::instance();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->totalDice(), 57);
    const int opened = shop->SelectedDieIndex();
    EXPECT_EQ(opened, 1) << "a new account opens on the first design";

    // A swipe from right to left over the dice band brings the next design to the middle.
    const auto swipeTo = [&](int design) -> ::testing::AssertionResult {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>(game);
        engine::Node* band = panel && panel->diceWindow ? panel->diceWindow->Find("DiceBand") : nullptr;
        if (band == nullptr) return ::testing::AssertionFailure() << "no dice band";
        const engine::UiRect box = engine::RectTransform::Of(*band).WorldBounds();
        const glm::vec2 centre = box.center();
        for (int swipes = 0; swipes < 60 && shop->SelectedDieIndex() != design; ++swipes) {
            const float way = shop->SelectedDieIndex() < design ? -1.0f : 1.0f;
            game.Drag(centre - glm::vec2(way * box.width * 0.15f, 0), centre + glm::vec2(way * box.width * 0.15f, 0));
            game.Step(SETTLE);
        }
        if (shop->SelectedDieIndex() != design)
            return ::testing::AssertionFailure() << "the middle is design " << shop->SelectedDieIndex();
        return ::testing::AssertionSuccess();
    };
    const auto buyOrEquip = [&](std::string_view caption) -> ::testing::AssertionResult {
        const auto buy = game.Find("DiceWindow/Buy");
        if (!buy) return ::testing::AssertionFailure() << "no buy button\n" << game.DescribeScreen();
        if (buy->text.find(caption) == std::string::npos)
            return ::testing::AssertionFailure() << "the button says " << buy->text;
        game.Tap(*buy);
        return ::testing::AssertionSuccess();
    };
    const auto equipped = [&](int design) {
        return StepUntilOr(
            game, [&] { return ui::ZeDiceShopScroller::EquippedDesign() == design; }, 20s);
    };

    constexpr int BOUGHT = 2, FREE = 3;
    const std::int64_t coins = core::DataLoader::player().coins;
    const std::int64_t price = ui::ZeDiceShopScroller::PriceOf(BOUGHT);
    ASSERT_GT(price, 0);
    ASSERT_TRUE(swipeTo(BOUGHT));
    ASSERT_TRUE(buyOrEquip("Buy"));
    ASSERT_TRUE(equipped(BOUGHT)) << server.Log();
    EXPECT_EQ(core::DataLoader::player().coins, coins - price);
    EXPECT_EQ(server.AccountCoins(), coins - price);

    ASSERT_TRUE(swipeTo(FREE));
    ASSERT_TRUE(buyOrEquip("Buy"));
    ASSERT_TRUE(equipped(FREE)) << server.Log();
    ASSERT_TRUE(swipeTo(BOUGHT));
    ASSERT_TRUE(buyOrEquip("Equip"));
    ASSERT_TRUE(equipped(BOUGHT)) << server.Log();
    EXPECT_EQ(core::DataLoader::player().coins, coins - price) << "equipping an owned design costs nothing";
    EXPECT_EQ(AccountValue(server, "die"), std::to_string(BOUGHT));

    // The next game: the local seat's die shows the design when the player rolls it.
    ASSERT_TRUE(TapOn(game, "DiceWindow/Close"));
    ASSERT_TRUE(Open(game, "TabPlay"));
    ASSERT_TRUE(TapOn(game, "Card0/Play"));
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.ActiveSceneName() == app::SceneNames::GAME_PLAY; }))
        << game.DescribeScreen() << server.Log();
    ASSERT_TRUE(PlayUntil(game, [](const PlayedGame& played) { return played.rolls >= 1; }).done)
        << game.DescribeScreen() << game.DescribeState();
    const gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    ASSERT_TRUE(registry && registry->board);
    const ui::DieView* die = registry->board->dice[static_cast<std::size_t>(e2e::Game::LocalSeat())].get();
    ASSERT_TRUE(die);
    EXPECT_EQ(die->gridIndex + 1, BOUGHT);

    ASSERT_TRUE(programs.Restart()) << server.Log();
    e2e::Game& again = programs.game();
    ASSERT_TRUE(StepUntilOr(
        again, [&] { return ui::ZeDiceShopScroller::EquippedDesign() == BOUGHT; }, 10s))
        << "the server's record names design " << ui::ZeDiceShopScroller::EquippedDesign();
    ASSERT_TRUE(Open(again, "TabProfile"));
    ASSERT_TRUE(Open(again, "Profile/DiceButton"));
    shop = ui::ZeDiceShopScroller::instance();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(StepUntilOr(
        again, [&] { return shop->SelectedDieIndex() == BOUGHT; }, 10s))
        << "the shop shows the design in use, not " << shop->SelectedDieIndex();
    EXPECT_TRUE(core::DataLoader::player().bougthDieAlready(BOUGHT));
    EXPECT_TRUE(core::DataLoader::player().bougthDieAlready(FREE));
}

// Linking the account: the desktop log-in signs in as the settings' test identity, and the profile shows the
// identity's first name and the picture that the game posted to the server's avatar store and fetched back
// from it, also after a restart of both programs.
TEST(OnlineProfile, LinkingAnIdentityGivesTheAccountItsNameAndPicture) {
    TempFolder identity;
    identity.Put("profile.json", R"({"id": "7700112233", "first_name": "Ada", "email": "ada@example.invalid"})");
    Programs programs(fmt::format("test_identity_profile={0}\ntest_identity_picture=icons/window_icon.png\n",
                                  (identity / "profile.json").string()));
    StandinProcess& server = programs.server();
    ASSERT_TRUE(programs.Connected()) << programs.game().DescribeState();
    ASSERT_TRUE(Open(programs.game(), "TabProfile"));
    const auto avatar = [&]() -> const ui::PlayerAvatar* {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>(programs.game());
        return panel ? panel->slot.get() : nullptr;
    };
    const auto shownName = [&] { return avatar() ? avatar()->nicknameText() : std::string(); };
    // The player's own picture, fetched from the store: not the default one.
    const auto ownPicture = [&] {
        const ui::PlayerAvatar* shown = avatar();
        const engine::Sprite* sprite = shown && shown->picture ? shown->picture->sprite() : nullptr;
        return sprite && shown->defaultPicture && sprite->texture != shown->defaultPicture->texture;
    };
    EXPECT_NE(shownName(), "Ada");

    e2e::Game& game = programs.game();
    ASSERT_TRUE(TapOn(game, "Profile/LinkButton"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return shownName() == "Ada"; }, 30s))
        << shownName() << "\n"
        << game.DescribeScreen() << server.Log();
    ASSERT_TRUE(CloseDialogs(game));
    EXPECT_EQ(TextOf(game, "Profile/LinkButton"), "Unlink account");
    EXPECT_TRUE(StepUntilOr(
        game, [&] { return AccountValue(server, "nickname") == "Ada"; }, 10s))
        << server.Log();
    const auto stored = [&] {
        std::error_code ignored;
        return std::filesystem::file_size(server.Accounts() / "avatars" / (AccountValue(server, "uid") + ".jpg"),
                                          ignored);
    };
    EXPECT_TRUE(StepUntilOr(
        game, [&] { return stored() != static_cast<std::uintmax_t>(-1); }, 10s))
        << server.Log();
    EXPECT_TRUE(StepUntilOr(game, ownPicture, 10s));

    ASSERT_TRUE(programs.Restart()) << server.Log();
    ASSERT_TRUE(Open(programs.game(), "TabProfile"));
    EXPECT_TRUE(StepUntilOr(
        programs.game(), [&] { return shownName() == "Ada"; }, 20s))
        << shownName() << programs.game().DescribeScreen() << server.Log();
    EXPECT_TRUE(StepUntilOr(programs.game(), ownPicture, 10s));
    EXPECT_EQ(TextOf(programs.game(), "Profile/LinkButton"), "Unlink account");
}

// "<endpoint> <code> <data folder>": a second player, run by the follow test in a process of its own, who sits
// in that private room until the file "leave" appears in its data folder.
constexpr const char* FRIEND_ENVIRONMENT = "LUDO_E2E_PROFILE_FRIEND";

TEST(OnlineProfile, FriendProcess) {
    const char* role = std::getenv(FRIEND_ENVIRONMENT);
    if (role == nullptr) GTEST_SKIP() << "runs as a process of the follow test";
    std::istringstream words(role);
    std::string endpoint, code, folder;
    words >> endpoint >> code >> folder;
    e2e::Game game({.settings = "endpoint=" + endpoint + "\n" + std::string(e2e::SHARED_SETTINGS),
                    .clientThreads = true,
                    .dataFolder = folder});
    ASSERT_TRUE(EnterPrivateRoom(game, code));
    EXPECT_TRUE(StepUntilOr(
        game, [&] { return std::filesystem::exists(std::filesystem::path(folder) / "leave"); }, 120s));
}

// Following: another player sits in the same private room; from the options on that player's seat the
// profile opens, and its button follows them. The follower list of the profile tab holds them after a restart
// of both programs; its remove button, after a question, unfollows them, and the list stays empty after the
// next restart.
TEST(OnlineProfile, APlayerFollowedFromTheTableIsInTheListUntilUnfollowedAcrossRestarts) {
    constexpr const char* CODE = "2468";
    Programs programs;
    StandinProcess& server = programs.server();
    ASSERT_TRUE(programs.Connected()) << programs.game().DescribeState();
    e2e::Game& game = programs.game();
    ASSERT_TRUE(EnterPrivateRoom(game, CODE));

    TempFolder other;
    ChildProcess friendProcess;
    const std::string role =
        fmt::format("{0}={1} {2} {3}", FRIEND_ENVIRONMENT, server.Endpoint(), CODE, other.path().string());
    ASSERT_TRUE(friendProcess.Start(ProgramFolder() / "ludo_e2e_tests", {"--gtest_filter=OnlineProfile.FriendProcess"},
                                    other / "friend.log", {role}));
    const auto friendLog = [&] { return ReadFile(other / "friend.log"); };
    std::smatch seated;
    const std::regex second(fmt::format(R"(room {0}: (S[0-9a-f]+) sits at seat 1)", CODE));
    std::string log;
    ASSERT_TRUE(StepUntilOr(game, [&] { return std::regex_search(log = server.Log(), seated, second); }))
        << server.Log() << friendLog();
    const std::string friendId = seated[1];
    std::smatch first;
    ASSERT_TRUE(
        std::regex_search(log, first, std::regex(fmt::format(R"(room {0}: (S[0-9a-f]+) sits at seat 0)", CODE))));
    const std::string ownId = first[1];
    EXPECT_EQ(AccountValue(server, "following", ownId), "");
    const std::string friendName = AccountValue(server, "nickname", friendId);
    ASSERT_FALSE(friendName.empty());

    // The other player's seat: its options, the profile, and Follow.
    std::optional<e2e::Tappable> seat;
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return (seat = game.Find(friendName)).has_value(); }, 30s))
        << game.DescribeScreen();
    game.Tap(*seat);
    game.Step(SETTLE);
    ASSERT_TRUE(Open(game, "Options/Info"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.Find("PopupProfile/Stage/Window/Card/FollowButton").has_value(); }, 20s))
        << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "PopupProfile/Stage/Window/Card/FollowButton"));
    const std::string follows = fmt::format("follows {0}", friendId);
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return server.Logged(follows) == 1; }, 20s))
        << server.Log();
    EXPECT_NE(AccountValue(server, "following", ownId).find(friendId), std::string::npos);
    ASSERT_TRUE(CloseDialogs(game));

    // The follower list after a restart of both programs (the other player has left by then).
    std::ofstream(other / "leave") << "";
    ASSERT_TRUE(StepUntilOr(game, [&] { return friendProcess.Exited().has_value(); })) << friendLog();
    EXPECT_EQ(friendProcess.Exited(), 0) << friendLog();
    ASSERT_TRUE(programs.Restart()) << server.Log();
    // The profile's count of followed players and followers, as the statistics show it.
    const auto followCount = [&] {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>(programs.game());
        return panel ? Shown(panel->followers) : std::string();
    };
    const auto rows = [&] {
        const ui::ProfilePanel* panel = Component<ui::ProfilePanel>(programs.game());
        std::vector<std::string> names;
        if (panel)
            for (const ui::PlayerSlotRow* row : panel->Rows())
                names.push_back(fmt::format("{0}{1}", row->avatar ? row->avatar->nicknameText() : "?",
                                            row->following() ? " (followed)" : " (follower)"));
        return fmt::format("{0}", fmt::join(names, ", "));
    };
    ASSERT_TRUE(Open(programs.game(), "TabProfile"));
    ASSERT_TRUE(StepUntilOr(
        programs.game(), [&] { return followCount() == "1 / 0"; }, 20s))
        << followCount();
    ASSERT_TRUE(Open(programs.game(), "Profile/FollowersButton"));
    ASSERT_TRUE(StepUntilOr(
        programs.game(), [&] { return !rows().empty(); }, 20s))
        << programs.game().DescribeScreen();
    EXPECT_EQ(rows(), friendName + " (followed)");

    // Remove, and Yes to the question: the row goes, and the server's link with it.
    e2e::Game& again = programs.game();
    ASSERT_TRUE(TapOn(again, "FollowersWindow/List/Row/Remove")) << again.DescribeScreen();
    ASSERT_TRUE(StepUntilOr(
        again, [&] { return again.DialogShown() == "PopupGenericConfirm"; }, 10s));
    again.Step(SETTLE);
    ASSERT_TRUE(TapOn(again, "Yes"));
    EXPECT_TRUE(StepUntilOr(
        again, [&] { return rows().empty(); }, 20s))
        << rows();

    EXPECT_TRUE(StepUntilOr(
        again, [&] { return AccountValue(server, "following", ownId).empty(); }, 20s))
        << AccountValue(server, "following", ownId);

    // After the next restart the profile counts nobody, and the list says so instead of opening.
    ASSERT_TRUE(programs.Restart()) << server.Log();
    ASSERT_TRUE(Open(programs.game(), "TabProfile"));
    ASSERT_TRUE(StepUntilOr(
        programs.game(), [&] { return followCount() == "0 / 0"; }, 20s))
        << followCount();
    ASSERT_TRUE(Open(programs.game(), "Profile/FollowersButton"));
    const ui::PopupGenericInfo* notice = ui::Popups::Get<ui::PopupGenericInfo>();
    ASSERT_EQ(programs.game().DialogShown(), "PopupGenericInfo");
    EXPECT_EQ(Shown(notice->contentField), core::LocalizationManager::instance().GetLocalizedValue(
                                               std::string(ui::ProfilePanel::NO_FOLLOWERS_TEXT)));
    EXPECT_EQ(rows(), "");
}

}  // namespace
