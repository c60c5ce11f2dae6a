// Four game processes in one private room: this one creates the room under a code typed on the keypad, three
// more of this test program join by that code, every one plays its own seat by taps, and all end on the same
// final state of the board and the same winner. A private room holds no bots, so it starts once its four seats
// are taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/scenes/scene_names.h"
#include "e2e/online_standin.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"

namespace {

using namespace e2e_online;

// "<endpoint> <code> <result file> [vote]": with "vote", the joiner votes to start once seated.
constexpr const char* JOINER_ENVIRONMENT = "LUDO_E2E_PRIVATE_JOINER";
constexpr const char* CODE = "4321";
constexpr int JOINERS = 3;

// The first person in: the room opens under `code` with this game at its first seat.
::testing::AssertionResult CreateRoom(e2e::Game& game, const StandinProcess& server, std::string_view code) {
    if (auto entered = EnterPrivateRoom(game, code); !entered) return entered;
    if (!StepUntilOr(game, [&] { return server.Log().find("sits at seat 0") != std::string::npos; }))
        return ::testing::AssertionFailure() << "not seated\n" << server.Log();
    return ::testing::AssertionSuccess();
}

// Taps "Start now" once it shows, and Yes on the question that the first vote of a run asks.
::testing::AssertionResult VoteToStart(e2e::Game& game) {
    if (!StepUntilOr(game, [&] { return game.Find("ForceStartButton").has_value(); }))
        return ::testing::AssertionFailure() << "no force-start button\n" << game.DescribeScreen();
    if (auto tapped = TapOn(game, "ForceStartButton"); !tapped) return tapped;
    if (!StepUntilOr(game, [&] { return game.DialogShown() == "PopupGenericConfirm"; }))
        return ::testing::AssertionFailure() << "no question before the vote\n" << game.DescribeScreen();
    game.Step(60);  // the question has slid in
    return TapOn(game, "Yes");
}

// The vote count on the force-start button.
std::string VotesShown() {
    const gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    const engine::Label* votes = registry ? registry->ForceStartAmount.get() : nullptr;
    return votes ? votes->text() : "(no vote label)";
}

// The last state the game scene's board was given, kept after every frame: the room may close and send the
// player back to the menu soon after its result.
class LastBoardState {
public:
    explicit LastBoardState(e2e::Game& game) : _game(game) {
        _game.afterFrame = [this] {
            if (const auto board = _game.Board()) {
                _state.clear();
                for (const std::uint8_t byte : board->state.ToArray()) _state += fmt::format("{0:02x}", byte);
                _seat = e2e::Game::LocalSeat();
            }
        };
    }
    ~LastBoardState() { _game.afterFrame = nullptr; }
    LastBoardState(const LastBoardState&) = delete;
    LastBoardState& operator=(const LastBoardState&) = delete;

    // What this process saw at the end: its seat, the dialog up, and the board's last state.
    [[nodiscard]] std::string Outcome() const {
        return fmt::format("seat={0}\ndialog={1}\nstate={2}\n", _seat, _game.DialogShown(), _state);
    }

private:
    e2e::Game& _game;
    std::string _state;
    int _seat = -1;
};

std::string Field(const std::string& outcome, const std::string& name) {
    std::smatch found;
    return std::regex_search(outcome, found, std::regex(name + "=([^\n]*)")) ? found[1].str() : std::string();
}

// Run by the room test in a process of its own: joins the room and plays to the result.
TEST(OnlinePrivate, JoinerProcess) {
    const char* joining = std::getenv(JOINER_ENVIRONMENT);
    if (joining == nullptr) GTEST_SKIP() << "runs as a process of the private-room test";
    std::istringstream words(joining);
    std::string endpoint, code, resultFile, vote;
    words >> endpoint >> code >> resultFile >> vote;
    e2e::Game game({.settings = "endpoint=" + endpoint + "\n", .clientThreads = true});
    const LastBoardState watch(game);
    ASSERT_TRUE(EnterPrivateRoom(game, code));
    if (vote == "vote") {
        ASSERT_TRUE(VoteToStart(game));
    }
    ASSERT_TRUE(PlayToResult(game).done) << game.DescribeScreen() << game.DescribeState();
    std::ofstream(resultFile) << watch.Outcome();
}

TEST(OnlinePrivate, FourProcessesInOneRoomEndOnTheSameState) {
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    const LastBoardState watch(game);
    ASSERT_TRUE(CreateRoom(game, server, CODE));
    EXPECT_NE(server.Log().find(fmt::format("room {0} opens", CODE)), std::string::npos) << server.Log();

    TempFolder results;
    std::array<ChildProcess, JOINERS> joiners;
    for (int i = 0; i < JOINERS; ++i) {
        const std::string role = fmt::format("{0}={1} {2} {3}", JOINER_ENVIRONMENT, server.Endpoint(), CODE,
                                             (results / fmt::format("outcome{0}", i)).string());
        ASSERT_TRUE(joiners[static_cast<std::size_t>(i)].Start(ProgramFolder() / "ludo_e2e_tests",
                                                               {"--gtest_filter=OnlinePrivate.JoinerProcess"},
                                                               results / fmt::format("joiner{0}.log", i), {role}));
    }
    const PlayedGame played = PlayToResult(game);
    ASSERT_TRUE(played.done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    EXPECT_GT(played.rolls, 0);
    const std::string mine = watch.Outcome();

    const std::optional<int> winner = WinnerOf(server.Log());
    ASSERT_TRUE(winner) << server.Log();
    std::set<std::string> seats{Field(mine, "seat")};
    for (int i = 0; i < JOINERS; ++i) {
        ChildProcess& joiner = joiners[static_cast<std::size_t>(i)];
        const auto log = [&] { return ReadFile(results / fmt::format("joiner{0}.log", i)); };
        ASSERT_TRUE(StepUntilOr(game, [&] { return joiner.Exited().has_value(); })) << log();
        ASSERT_EQ(joiner.Exited(), 0) << log();
        const std::string theirs = ReadFile(results / fmt::format("outcome{0}", i));
        EXPECT_EQ(Field(theirs, "state"), Field(mine, "state")) << "joiner " << i << "\n" << theirs << "\n" << log();
        const bool won = Field(theirs, "seat") == std::to_string(*winner);
        EXPECT_EQ(Field(theirs, "dialog"), won ? "PopupYouWon" : "PopupYouLose") << theirs;
        seats.insert(Field(theirs, "seat"));
    }
    EXPECT_EQ(seats.size(), 4u) << "every process had a seat of its own";
    EXPECT_FALSE(Field(mine, "state").empty());
    EXPECT_EQ(Field(mine, "dialog"), Field(mine, "seat") == std::to_string(*winner) ? "PopupYouWon" : "PopupYouLose");
}

// Two persons in a private room, which would wait for four: both vote "Start now", the count on the button
// goes to 1/2 with the first vote, and the game of two seats starts and plays to its result.
TEST(OnlinePrivate, TwoPersonsWhoBothVoteStartTheirGame) {
    constexpr const char* TWO_CODE = "5678";
    StandinProcess server;
    e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
    const LastBoardState watch(game);
    ASSERT_TRUE(CreateRoom(game, server, TWO_CODE));
    EXPECT_FALSE(game.Find("ForceStartButton")) << "one person alone cannot vote";

    TempFolder results;
    ChildProcess joiner;
    const std::string role = fmt::format("{0}={1} {2} {3} vote", JOINER_ENVIRONMENT, server.Endpoint(), TWO_CODE,
                                         (results / "outcome").string());
    ASSERT_TRUE(joiner.Start(ProgramFolder() / "ludo_e2e_tests", {"--gtest_filter=OnlinePrivate.JoinerProcess"},
                             results / "joiner.log", {role}));
    const auto log = [&] { return ReadFile(results / "joiner.log"); };
    ASSERT_TRUE(StepUntilOr(game, [&] { return VotesShown() == "1/2"; })) << VotesShown() << "\n"
                                                                          << server.Log() << log();
    EXPECT_EQ(server.Log().find("a game of"), std::string::npos) << "one vote of two starts nothing";

    ASSERT_TRUE(VoteToStart(game));
    ASSERT_TRUE(StepUntilOr(game, [&] { return server.Log().find("a game of 2 seats starts") != std::string::npos; }))
        << server.Log() << log();
    ASSERT_TRUE(PlayToResult(game).done) << game.DescribeScreen() << game.DescribeState() << server.Log();
    ASSERT_TRUE(StepUntilOr(game, [&] { return joiner.Exited().has_value(); })) << log();
    EXPECT_EQ(joiner.Exited(), 0) << log();
    EXPECT_EQ(Field(ReadFile(results / "outcome"), "state"), Field(watch.Outcome(), "state"));
}

}  // namespace
