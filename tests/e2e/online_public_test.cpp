// A public table of the lobby played online against the stand-in server, to its result, by a player who taps
// the die and the pieces whenever they are offered; play again at the same table; a table that costs more than the
// player holds; and no server at all.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/scenes/scene_names.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "e2e/online_standin.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popups.h"

namespace {

using namespace e2e_online;

// The player taps the first table's Play, waits while bots take the free seats, rolls and moves whenever the
// game offers it, and ends on the dialog of the seat the server names the winner, with the coins the server
// has booked: the seat paid, the pot won or not.
TEST(OnlinePublic, AFirstTableGamePlaysToItsResultAndPaysAsTheServerSays) {
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    ASSERT_TRUE(StepUntilOr(game, [] { return net::AppConnection::isConnected(); })) << game.DescribeState();
    const std::int64_t before = core::DataLoader::player().coins;
    ASSERT_TRUE(SitAtFirstTable(game, server));

    const PlayedGame played = PlayToResult(game);
    ASSERT_TRUE(played.done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    EXPECT_GT(played.rolls, 0) << "the player rolled the die";
    EXPECT_NE(server.Log().find("a game of 4 seats starts"), std::string::npos) << "bots took the free seats";

    const std::optional<int> winner = WinnerOf(server.Log());
    ASSERT_TRUE(winner) << server.Log();
    const bool won = *winner == e2e::Game::LocalSeat();
    EXPECT_EQ(game.DialogShown(), won ? "PopupYouWon" : "PopupYouLose");
    constexpr int SEAT = 1 * 25, POT = 4 * SEAT;
    const std::int64_t booked = before - SEAT + (won ? POT : 0);
    EXPECT_EQ(core::DataLoader::player().coins, booked);
    EXPECT_EQ(server.AccountCoins(), booked);

    // The room closes while the player still reads the result: the result stays, over the board, until its
    // Exit takes the player to the menu, with nothing left on screen.
    ASSERT_TRUE(StepUntilOr(game, [&] { return server.Log().find("closes") != std::string::npos; })) << server.Log();
    game.Step(120);
    EXPECT_EQ(game.ActiveSceneName(), app::SceneNames::GAME_PLAY);
    EXPECT_TRUE(ResultShown(game)) << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "ExitButton"));
    EXPECT_TRUE(StepUntilOr(
        game, [&] { return game.ActiveSceneName() == app::SceneNames::MAIN_MENU && game.DialogShown().empty(); }, 20s))
        << game.DescribeScreen();

    EXPECT_EQ(fmt::format("{0}", fmt::join(game.Errors(), "\n")), "") << "errors logged";
}

// "Play again" on the result seats the player in the table's next game. The fast stand-in would close the room
// before the result has slid in, so it is held from the end of the game until the vote is cast.
TEST(OnlinePublic, PlayAgainAtTheResultStartsTheNextGameAtTheSameTable) {
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    ASSERT_TRUE(SitAtFirstTable(game, server));

    // The game has heard of its end.
    const auto over = [] {
        const gameplay::GamePlayCommunicationProxy* proxy = gameplay::GamePlayCommunicationProxy::instance();
        return proxy != nullptr && proxy->_showingGameOver;
    };
    bool held = false;
    const PlayedGame played = PlayUntil(game, [&](const PlayedGame&) {
        if (!held && over()) {
            server.Hold();
            held = true;
        }
        return ResultShown(game);
    });
    ASSERT_TRUE(played.done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    if (!held) server.Hold();
    game.Step(60);  // the result has slid in
    ASSERT_TRUE(TapOn(game, "PlayAgainButton"));
    game.Step(10);
    server.Release();

    const auto starts = [&] {
        const std::string log = server.Log();
        int count = 0;
        for (std::size_t at = log.find("a game of 4 seats starts"); at != std::string::npos;
             at = log.find("a game of 4 seats starts", at + 1))
            ++count;
        return count;
    };
    ASSERT_TRUE(StepUntilOr(game, [&] { return starts() == 2; })) << server.Log() << game.DescribeScreen();
    EXPECT_EQ(server.Log().find("closes"), std::string::npos) << "the room was closed instead";
    const PlayedGame next = PlayUntil(
        game, [&](const PlayedGame& so) { return so.rolls > 0; }, 60s);
    EXPECT_TRUE(next.done) << "no die to roll in the next game\n" << game.DescribeScreen() << game.DescribeState();
    EXPECT_EQ(game.ActiveSceneName(), app::SceneNames::GAME_PLAY);
    EXPECT_FALSE(ResultShown(game));
    EXPECT_EQ(fmt::format("{0}", fmt::join(game.Errors(), "\n")), "") << "errors logged";
}

// With no server answering at all, a table's Play says that the game cannot connect, and offline play still
// starts from the same menu.
TEST(OnlinePublic, WithNoServerAtAllPlaySaysSoAndOfflinePlayStillStarts) {
    StandinProcess server;
    server.Stop();  // its endpoint now answers nobody
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("Card0/Play").has_value(); })) << game.DescribeScreen();
    game.Step(60);
    ASSERT_TRUE(TapOn(game, "Card0/Play"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown() == "PopupGenericInfo"; }, 10s))
        << game.DescribeScreen();
    const ui::PopupGenericInfo* notice = ui::Popups::Get<ui::PopupGenericInfo>();
    ASSERT_TRUE(notice && notice->titleField);
    EXPECT_EQ(notice->titleField->text(),
              core::LocalizationManager::instance().GetLocalizedValue("dialog_unable_to_connect_title"));
    game.Step(60);
    ASSERT_TRUE(TapOn(game, "OkButton"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown().empty(); }, 10s))
        << game.DescribeScreen();

    ASSERT_TRUE(TapOn(game, "OfflineButton"));
    ASSERT_TRUE(StepUntilOr(
        game, [&] { return game.DialogShown() == "PopupLocalGame"; }, 10s));
    game.Step(60);
    ASSERT_TRUE(TapOn(game, "PlayButton"));
    EXPECT_TRUE(StepUntilOr(game, [&] {
        if (game.ActiveSceneName() != app::SceneNames::GAME_PLAY) return false;
        for (const e2e::Tappable& shown : game.OnScreen())
            if (shown.kind == e2e::Tappable::Kind::Die) return true;
        return false;
    })) << game.DescribeScreen();
}

// The account left with 60 coins while the server was down; after "try again" the second table (100 coins a
// seat) is refused, and the notice names the 40 coins it still needs.
TEST(OnlinePublic, ATableDearerThanTheCoinsHeldIsRefusedWithWhatItNeeds) {
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    ASSERT_TRUE(StepUntilOr(game, [] { return net::AppConnection::isConnected(); })) << game.DescribeState();

    server.Stop();
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("Try again").has_value(); })) << game.DescribeScreen();
    ASSERT_EQ(server.SetCoins(60), 1);
    server.Start(server.HttpPort(), server.TcpPort());
    game.Step(60);  // the notice has slid in
    ASSERT_TRUE(TapOn(game, "Try again"));
    ASSERT_TRUE(StepUntilOr(game, [] { return core::DataLoader::player().coins == 60; }))
        << game.DescribeScreen() << game.DescribeState() << server.Log();

    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("Lobby/ArrowRight").has_value(); })) << game.DescribeScreen();
    ASSERT_TRUE(TapOn(game, "Lobby/ArrowRight"));
    std::optional<e2e::Tappable> second;
    ASSERT_TRUE(StepUntilOr(game, [&] {
        second = game.Find("Card1/Play");
        return second && std::abs(second->point.x - game.ScreenSize().x / 2.0f) < 5;  // the card has snapped in
    })) << game.DescribeScreen();
    game.Tap(*second);
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.DialogShown() == "PopupNotEnoughCoins"; }))
        << game.DescribeScreen() << game.DescribeState() << server.Log();
    const ui::PopupNotEnoughCoins* notice = ui::Popups::Get<ui::PopupNotEnoughCoins>();
    ASSERT_TRUE(notice && notice->content);
    EXPECT_NE(notice->content->text().find(" 40 "), std::string::npos) << notice->content->text();
    EXPECT_EQ(game.ActiveSceneName(), app::SceneNames::MAIN_MENU);
    EXPECT_EQ(core::DataLoader::player().coins, 60) << "a refused seat costs nothing";
}

}  // namespace
