#pragma once
// The online side of the whole-game tests: a `ludo-standin` process of its own on free loopback ports, with a
// temporary accounts folder and a short step of the rooms' clock, and the waits that go with a server running
// in real time beside a game stepped frame by frame.
//
//     StandinProcess server;                                   // started; its ports read from its log
//     e2e::Game game({.settings = server.GameSettings()});      // the game's start-up goes to it
//     StepUntilOr(game, [&] { return game.Find("Play"); });    // frames until it holds, or a real deadline
//     server.DropConnections();                                // every game connection cut, seats kept

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "app/scenes/scene_names.h"
#include "e2e/support/game.h"
#include "e2e/support/standin_process.h"
#include "net/client/app_connection.h"

namespace e2e_online {

using namespace std::chrono_literals;

using e2e::ChildProcess;
using e2e::ProgramFolder;
using e2e::ReadFile;

// The shared stand-in server, started by its constructor and by Start with the test failing when it cannot be.
class StandinProcess : public e2e::StandinServer {
public:
    StandinProcess() { Start(); }
    void Start(int httpPort = 0, int tcpPort = 0) {
        const std::string failed = StandinServer::Start(httpPort, tcpPort);
        ASSERT_TRUE(failed.empty()) << failed;
    }
};

// Steps the game until `done` holds; false once `timeout` of real time has passed first. The server runs in
// real time, so waits for it are bounded by the clock on the wall rather than by frames.
inline bool StepUntilOr(e2e::Game& game, const std::function<bool()>& done, std::chrono::seconds timeout = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game.Step();
    }
    return true;
}

// Taps what matches `needle` on screen; a failure naming the screen when nothing does.
inline ::testing::AssertionResult TapOn(e2e::Game& game, std::string_view needle) {
    const std::optional<e2e::Tappable> target = game.Find(needle);
    if (!target)
        return ::testing::AssertionFailure() << "nothing to tap for " << needle << "\n" << game.DescribeScreen();
    game.Tap(*target);
    return ::testing::AssertionSuccess();
}

// The seat that the server's log names the winner of its last game.
inline std::optional<int> WinnerOf(const std::string& log) {
    std::optional<int> winner;
    const std::regex wins(R"(the game is over, seat (\d) wins)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), wins); it != std::sregex_iterator(); ++it)
        winner = std::stoi((*it)[1]);
    return winner;
}

// The won or lost dialog is up.
inline bool ResultShown(const e2e::Game& game) {
    const std::string shown = game.DialogShown();
    return shown == "PopupYouWon" || shown == "PopupYouLose";
}

struct PlayedGame {
    bool done = false;  // what was waited for came
    int rolls = 0;
    int moves = 0;
};

// Plays the local seat as a person would, tapping the die whenever it can be rolled and a piece whenever pieces
// are offered, until `done` holds or `timeout` has passed.
inline PlayedGame PlayUntil(e2e::Game& game, const std::function<bool(const PlayedGame&)>& done,
                            std::chrono::seconds timeout = 240s) {
    PlayedGame played;
    played.done = StepUntilOr(
        game,
        [&] {
            if (done(played)) return true;
            for (const e2e::Tappable& target : game.OnScreen()) {
                const bool die = target.kind == e2e::Tappable::Kind::Die;
                if (!die && target.name.find("/PieceButton") == std::string::npos) continue;
                game.Tap(target);
                ++(die ? played.rolls : played.moves);
                break;
            }
            return false;
        },
        timeout);
    return played;
}

inline PlayedGame PlayToResult(e2e::Game& game) {
    return PlayUntil(game, [&](const PlayedGame&) { return ResultShown(game); });
}

// Waits for the connection, taps the first table's Play and waits until the game scene comes.
inline ::testing::AssertionResult SitAtFirstTable(e2e::Game& game, const StandinProcess& server) {
    if (!StepUntilOr(game, [] { return net::AppConnection::isConnected(); }))
        return ::testing::AssertionFailure() << "never connected\n" << game.DescribeState();
    if (auto tapped = TapOn(game, "Card0/Play"); !tapped) return tapped;
    if (!StepUntilOr(game, [&] { return game.ActiveSceneName() == app::SceneNames::GAME_PLAY; }))
        return ::testing::AssertionFailure() << "never at the table\n" << game.DescribeScreen() << server.Log();
    return ::testing::AssertionSuccess();
}

// Types the code on the private-room keypad and taps Play until the game scene comes (the dialog looks the
// room up a second after the last key and plays only once it knows whether to create or to join).
inline ::testing::AssertionResult EnterPrivateRoom(e2e::Game& game, std::string_view code) {
    if (!StepUntilOr(game, [] { return net::AppConnection::isConnected(); }))
        return ::testing::AssertionFailure() << "never connected\n" << game.DescribeState();
    if (auto tapped = TapOn(game, "PrivateRoomButton"); !tapped) return tapped;
    if (!StepUntilOr(game, [&] { return game.Find("Keypad/Key0").has_value(); }))
        return ::testing::AssertionFailure() << "no keypad\n" << game.DescribeScreen();
    game.Step(60);  // the dialog has slid in
    for (const char digit : code)
        if (auto tapped = TapOn(game, fmt::format("Keypad/Key{0}", digit)); !tapped) return tapped;
    const bool entered = StepUntilOr(game, [&] {
        if (game.ActiveSceneName() == app::SceneNames::GAME_PLAY) return true;
        game.Step(30);
        if (auto play = game.Find("PopupCreateGame/Stage/Window/Card/PlayButton")) game.Tap(*play);
        return false;
    });
    if (!entered) return ::testing::AssertionFailure() << "never in the room\n" << game.DescribeScreen();
    return ::testing::AssertionSuccess();
}

}  // namespace e2e_online
