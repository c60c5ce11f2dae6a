// A connection cut by the server in the middle of an online game: the lost-connection notice, "try again", and
// the player back at the same seat of the same game, which goes on to its result.
#include <gtest/gtest.h>

#include "app/scenes/scene_names.h"
#include "e2e/online_standin.h"
#include "net/client/app_connection.h"

namespace {

using namespace e2e_online;

TEST(OnlineReconnect, TryAgainAfterACutTakesThePlayerBackToTheSameSeat) {
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    ASSERT_TRUE(SitAtFirstTable(game, server));
    ASSERT_TRUE(PlayUntil(game, [](const PlayedGame& played) { return played.rolls >= 2; }).done)
        << game.DescribeScreen() << game.DescribeState() << server.Log();
    const int seat = e2e::Game::LocalSeat();
    const net::AppConnection* owner = net::AppConnection::instance();
    ASSERT_TRUE(owner);
    const std::uint32_t room = owner->current_room_id;

    server.DropConnections();
    ASSERT_TRUE(StepUntilOr(game, [&] { return game.Find("Try again").has_value(); }))
        << game.DescribeScreen() << game.DescribeState() << server.Log();
    EXPECT_NE(server.Log().find(fmt::format("seat {0} lost its connection", seat)), std::string::npos) << server.Log();
    game.Step(60);  // the notice has slid in
    ASSERT_TRUE(TapOn(game, "Try again"));

    const std::string back = fmt::format("is back at seat {0}", seat);
    ASSERT_TRUE(StepUntilOr(game, [&] { return server.Log().find(back) != std::string::npos; }))
        << game.DescribeScreen() << game.DescribeState() << server.Log();
    ASSERT_TRUE(StepUntilOr(game, [&] {
        return game.ActiveSceneName() == app::SceneNames::GAME_PLAY && net::AppConnection::isConnected();
    })) << game.DescribeScreen();
    EXPECT_EQ(e2e::Game::LocalSeat(), seat);
    EXPECT_EQ(net::AppConnection::instance()->current_room_id, room);

    const PlayedGame rest = PlayToResult(game);
    ASSERT_TRUE(rest.done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    const std::optional<int> winner = WinnerOf(server.Log());
    ASSERT_TRUE(winner);
    EXPECT_EQ(game.DialogShown(), *winner == seat ? "PopupYouWon" : "PopupYouLose");
}

}  // namespace
