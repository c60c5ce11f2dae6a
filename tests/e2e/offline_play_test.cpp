// Offline games played from the main menu to their result by a scripted player who only taps and keys what is
// on screen: the set-up (seats, pieces to win, level), the die, the pieces, the power-ups, the shop and the
// dialogs, then back to the menu and into the next game. After every frame a watch checks that whenever the
// board comes to rest on the host's state its pieces stand where that state puts them, and that the host's
// game keeps moving; no error may be logged.
//
// A few games run by default. LUDO_E2E_GAMES=n plays n games, LUDO_E2E_SEED=s starts from another seed; the
// summary line tells what was played.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>

#include "app/scenes/scene_names.h"
#include "e2e/support/game.h"
#include "e2e/support/scripted_player.h"
#include "engine/core/log.h"
#include "rules/domain.h"

namespace {

using LudoBot::Ludo::GameState;
using LudoBot::Ludo::PlayerType;
using Status = LudoLogicCodes::RoomStatus;

constexpr int FPS = 60;
// No change of the host's game for this long, mid-game, is a stall.
constexpr int STALL_FRAMES = 90 * FPS;
// From the menu to a running game, and from the result to the menu.
constexpr int MENU_FRAMES = 120 * FPS;
// One game may last this long on the game's clock.
constexpr int GAME_FRAMES = 90 * 60 * FPS;
// Games played one after another in one run of the application (the menu allows ten offline games).
constexpr int GAMES_PER_RUN = 3;
// A few games by default; two under the address sanitizer, which runs the game several times slower (two, so
// that a game the player happens to leave still leaves one played to its end).
#if defined(__SANITIZE_ADDRESS__)
constexpr int DEFAULT_GAMES = 2;
#else
constexpr int DEFAULT_GAMES = 3;
#endif
constexpr std::size_t RECENT_ACTIONS = 25;
constexpr std::size_t FAULTS_KEPT = 5;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string Steps(const std::array<int, 16>& steps) {
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += fmt::format("{0}{1}", i % 4 == 0 && i ? " | " : " ", steps[i]);
    return text;
}

// Watches the whole run, frame by frame.
class Watch {
public:
    explicit Watch(e2e::Game& game) : _game(game) {
        game.afterFrame = [this] { Frame(); };
    }
    ~Watch() { _game.afterFrame = nullptr; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void Frame() {
        const std::optional<GameState> host = _game.HostState();
        if (!host) {
            _last.reset();
            _wasAtRest = false;
            return;
        }
        if (!_last || !host->IsEqualTo(*_last)) {
            _last = host;
            _progressFrame = _game.frames();
        }
        const std::optional<e2e::ShownBoard> board = _game.Board();
        const bool atRest = board && board->atRest && board->state.IsEqualTo(*host);
        if (atRest && !_wasAtRest) {
            ++restChecks;
            std::array<int, 16> expected{};
            for (int i = 0; i < 16; ++i) expected[static_cast<std::size_t>(i)] = host->Position(i / 4, i % 4);
            if (expected != board->steps) {
                ++mismatches;
                Fault(fmt::format("at rest on the host's state (counter {0}, {1}) the board shows{2}, the host{3}",
                                  host->Counter, RoomStatusName(host->RoomStatus), Steps(board->steps),
                                  Steps(expected)));
            }
        }
        _wasAtRest = atRest;
    }

    // Frames since the host's game last changed, while one is plugged.
    [[nodiscard]] std::int64_t FramesWithoutProgress() const { return _last ? _game.frames() - _progressFrame : 0; }
    [[nodiscard]] const std::optional<GameState>& host() const { return _last; }

    void Fault(std::string text) {
        if (faults.size() < FAULTS_KEPT)
            faults.push_back(fmt::format("frame {0}: {1}", _game.frames(), std::move(text)));
    }

    int restChecks = 0, mismatches = 0;
    std::vector<std::string> faults;

private:
    e2e::Game& _game;
    std::optional<GameState> _last;
    std::int64_t _progressFrame = 0;
    bool _wasAtRest = false;
};

struct Tally {
    int finished = 0, abandoned = 0, stalls = 0, errors = 0, mismatches = 0, restChecks = 0;
    std::int64_t frames = 0;
    double seconds = 0;
    std::map<std::string, int> setUps;    // "3 seats, 1 person, 2 to win" → games
    std::map<std::string, int> warnings;  // by their text without numbers
    e2e::ScriptedPlayer::Counts actions;
    std::vector<std::string> faults;
};

std::string SetUp(const LudoBot::Ludo::LudoLogicConfiguration& conf) {
    int seats = 0, persons = 0;
    for (PlayerType slot : conf.PlayerSlots) {
        if (slot == PlayerType::EMPTY) continue;
        ++seats;
        if (slot == PlayerType::CONNECTED) ++persons;
    }
    const int toWin = conf.GameType == LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN ? 2 : 4;
    return fmt::format("{0} seats, {1} person{2}, {3} to win, buy-in {4}", seats, persons, persons == 1 ? "" : "s",
                       toWin, conf.BuyIn);
}

enum class Outcome { Finished, Abandoned, Stalled };

// Plays from the menu into a game, through it, and back to the menu.
Outcome PlayOne(e2e::Game& game, e2e::ScriptedPlayer& player, Watch& watch, Tally& tally) {
    std::deque<std::string> recent;
    auto stall = [&](const std::string& what) {
        std::string text = what + "\n" + game.DescribeScreen() + game.DescribeState();
        if (const auto& host = watch.host())
            text += fmt::format("host: {0}, seat {1}, counter {2}\n", RoomStatusName(host->RoomStatus),
                                host->ActingPlayer, host->Counter);
        text += "last actions:";
        for (const std::string& action : recent) text += "\n  " + action;
        watch.Fault(text);
        return Outcome::Stalled;
    };
    auto act = [&] {
        recent.push_back(player.Act(game));
        engine::Log::Info("player", "{0}", recent.back());
        if (recent.size() > RECENT_ACTIONS) recent.pop_front();
    };

    // Into a game.
    const std::int64_t start = game.frames();
    while (!(game.ActiveSceneName() == app::SceneNames::GAME_PLAY && game.HostState())) {
        if (game.frames() - start > MENU_FRAMES) return stall("no game started from the menu");
        act();
    }
    if (const auto conf = game.HostConfiguration()) ++tally.setUps[SetUp(*conf)];

    // Through it, to the result or out of it, and back to the menu.
    bool over = false;
    std::int64_t overAt = 0;
    while (game.ActiveSceneName() != app::SceneNames::MAIN_MENU) {
        const auto& host = watch.host();
        if (!over && host && host->RoomStatus == Status::GAME_OVER) {
            over = true;
            overAt = game.frames();
        }
        if (!over && watch.FramesWithoutProgress() > STALL_FRAMES) return stall("the host's game stopped moving");
        if (over && game.frames() - overAt > MENU_FRAMES) return stall("the result never led back to the menu");
        if (game.frames() - start > GAME_FRAMES) return stall("the game never ended");
        act();
    }
    return over ? Outcome::Finished : Outcome::Abandoned;
}

void Play(std::uint64_t seed, int games, Tally& tally,
          e2e::ScriptedPlayer::Style style = e2e::ScriptedPlayer::Style::Mixed) {
    for (int played = 0; played < games;) {
        const auto began = std::chrono::steady_clock::now();
        // A run depends on its seed alone: LUDO_E2E_SEED=that seed plays it again.
        e2e::Game game({.seed = seed * 1000});
        e2e::ScriptedPlayer player(seed * 7919, style);
        Watch watch(game);
        for (int inRun = 0; inRun < GAMES_PER_RUN && played < games; ++inRun, ++played) {
            const Outcome outcome = PlayOne(game, player, watch, tally);
            if (outcome == Outcome::Stalled) {
                ++tally.stalls;
                ++played;
                break;  // this run is stuck: the next game starts the application afresh
            }
            ++(outcome == Outcome::Finished ? tally.finished : tally.abandoned);
        }
        tally.frames += game.frames();
        tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        tally.restChecks += watch.restChecks;
        tally.mismatches += watch.mismatches;
        for (const std::string& fault : watch.faults)
            if (tally.faults.size() < FAULTS_KEPT) tally.faults.push_back(fmt::format("seed {0}: {1}", seed, fault));
        for (const std::string& warning : game.Warnings()) {
            std::string kind;
            for (const char c : warning) kind += std::isdigit(static_cast<unsigned char>(c)) ? '#' : c;
            ++tally.warnings[kind];
        }
        const std::vector<std::string> errors = game.Errors();
        tally.errors += static_cast<int>(errors.size());
        for (const std::string& error : errors)
            if (tally.faults.size() < FAULTS_KEPT)
                tally.faults.push_back(fmt::format("seed {0}: logged {1}", seed, error));
        const e2e::ScriptedPlayer::Counts& counts = player.counts();
        tally.actions.rolls += counts.rolls;
        tally.actions.moves += counts.moves;
        tally.actions.powerUpPanels += counts.powerUpPanels;
        tally.actions.powerUpChoices += counts.powerUpChoices;
        tally.actions.powerUpAborts += counts.powerUpAborts;
        tally.actions.purchases += counts.purchases;
        tally.actions.backKeys += counts.backKeys;
        tally.actions.taps += counts.taps;
        tally.actions.keys += counts.keys;
        ++seed;
    }
}

// What was played, and every fault seen; the games must all have ended cleanly.
void Expect(const Tally& tally, int games, std::uint64_t seed) {
    std::string summary = fmt::format(
        "{0} games from seed {1}: {2} finished, {3} left by the back key, {4} stalls, {5} errors, {6} mismatches in "
        "{7} rests; {8:.1f} game minutes, {9:.2f} s a game\n  {10} taps, {11} keys: {12} rolls, {13} moves, {14} "
        "power-up panels, {15} power-ups chosen, {16} aborted, {17} purchases, {18} back keys\n",
        games, seed, tally.finished, tally.abandoned, tally.stalls, tally.errors, tally.mismatches, tally.restChecks,
        static_cast<double>(tally.frames) / FPS / 60, tally.seconds / std::max(games, 1), tally.actions.taps,
        tally.actions.keys, tally.actions.rolls, tally.actions.moves, tally.actions.powerUpPanels,
        tally.actions.powerUpChoices, tally.actions.powerUpAborts, tally.actions.purchases, tally.actions.backKeys);
    for (const auto& [setUp, count] : tally.setUps) summary += fmt::format("  {0}: {1}\n", setUp, count);
    for (const auto& [warning, count] : tally.warnings) summary += fmt::format("  warned {0}x: {1}\n", count, warning);
    std::string faults;
    for (const std::string& fault : tally.faults) faults += fault + "\n";
    std::printf("%s", summary.c_str());

    EXPECT_EQ(tally.finished + tally.abandoned, games) << summary << faults;
    EXPECT_EQ(tally.stalls, 0) << faults;
    EXPECT_EQ(tally.errors, 0) << faults;
    EXPECT_EQ(tally.mismatches, 0) << faults;
    EXPECT_GT(tally.finished, 0) << summary;
    EXPECT_GT(tally.restChecks, games) << "the board was compared with the host at every rest";
}

TEST(OfflinePlay, AScriptedPlayerFinishesSeededGamesFromTheMenu) {
    const int games = EnvInt("LUDO_E2E_GAMES", DEFAULT_GAMES);
    const auto seed = static_cast<std::uint64_t>(EnvInt("LUDO_E2E_SEED", 1));
    Tally tally;
    Play(seed, games, tally);
    Expect(tally, games, seed);
}

// The same game by the mouse alone, and with the keys wherever a key does what a tap does.
TEST(OfflinePlay, AGameIsPlayedByTheMouseAloneOrWithTheKeys) {
    constexpr std::uint64_t SEED = 5;
    for (const auto style : {e2e::ScriptedPlayer::Style::Taps, e2e::ScriptedPlayer::Style::Keys}) {
        SCOPED_TRACE(style == e2e::ScriptedPlayer::Style::Taps ? "taps" : "keys");
        Tally tally;
        Play(SEED, 1, tally, style);
        Expect(tally, 1, SEED);
        EXPECT_EQ(tally.finished, 1);
        if (style == e2e::ScriptedPlayer::Style::Taps) {
            EXPECT_EQ(tally.actions.keys, 0);
        } else {
            EXPECT_GT(tally.actions.keys, tally.actions.rolls / 2);
        }
    }
}

}  // namespace
