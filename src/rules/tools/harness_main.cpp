// ludo-harness: the bot harnesses without a window. Whole engine games of bots, the weighted chooser's
// self-play, the move bot against the chooser, a state's board diagram, and the bots' questions over a pipe.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "rules/tools/ai_test.h"
#include "rules/tools/ai_test2.h"
#include "rules/tools/ask.h"
#include "rules/tools/bot_games.h"
#include "rules/tools/ludo_html_view.h"

namespace {

using namespace LudoBot::Ludo;

// The remainder is taken on the full 64-bit seed before the cast, so a large seed still gives a
// seat from 0 to 3: seed 7 gives seat 3.
int RunChooser(std::optional<std::uint64_t> seed) {
    AITest test(seed ? static_cast<int>(*seed % 4) : 0);
    std::cout << test.Run() << std::flush;
    return 0;
}

// The subscription must come before Run, as the log lines reach the output only through it. To
// repeat a run, pass a seed: a random one is not printed here.
int RunVersus(std::optional<std::uint64_t> seed) {
    AITest2 test(seed ? *seed : std::random_device{}());
    test.LogEvent.Subscribe([](const std::string& line) { std::cout << line << '\n'; });
    test.Run();
    std::cout << std::flush;
    return 0;
}

// Errors go to standard error, so that standard output holds HTML or nothing when it is sent to a
// file.
int RunHtml(const std::string& hex) {
    const auto parsed = ParseStateHex(hex);
    if (!parsed.state) {
        std::cerr << "error: " << parsed.error << '\n';
        return 1;
    }
    std::cout << LudoHtmlView::GetBoardHtml(*parsed.state) << std::flush;
    return 0;
}

// Declares the subcommands, parses the arguments into the local variables bound to them, then runs
// the chosen one and returns its result as the exit code. CLI11 keeps references to those
// variables, so they must stay alive until parsing is done.
int Run(int argc, char** argv) {
    CLI::App app{"The bot harnesses of the rules engine, without a window."};
    // Exactly one subcommand must be given. A call with none ends in the parse step, and the last
    // return below is only a fallback.
    app.require_subcommand(1);

    BotGamesOptions games;
    // Parsed as a plain number and turned into a GameType after parsing. The 0 to 3 range check on
    // the option is what limits the values that reach that cast.
    int gameType = 0;
    auto* gamesCommand = app.add_subcommand("games", "Whole engine games with every taken seat played by the army bot");
    gamesCommand->add_option("--count", games.count, "Number of games")->required()->check(CLI::PositiveNumber);
    gamesCommand->add_option("--seed", games.seed, "Seed; game k uses seed + k - 1")->required();
    gamesCommand->add_option("--seats", games.seats, "Seats taken, from seat 0")
        ->check(CLI::Range(2, 4))
        ->capture_default_str();
    gamesCommand->add_option("--type", gameType, "Game type 0 to 3")->check(CLI::Range(0, 3))->capture_default_str();
    gamesCommand->add_option("--rules", games.rules, "Rule bits allowing power-ups")->capture_default_str();
    gamesCommand->add_option("--tick-cap", games.tickCap, "Ticks after which a game counts as stalled")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    // Stays empty when the option is not given, which keeps "no seed" apart from a seed of 0.
    std::optional<std::uint64_t> chooserSeed;
    auto* chooserCommand = app.add_subcommand(
        "chooser", "The weighted chooser plays all four seats on a fixed die cycle, up to 100000 turns");
    chooserCommand->add_option("--seed", chooserSeed, "Picks the first seat (seed mod 4); seat 0 without it");

    std::optional<std::uint64_t> versusSeed;
    auto* versusCommand = app.add_subcommand(
        "versus", "The move bot (yellow, red) against the weighted chooser (green, blue): 100 passes of 10000 turns");
    versusCommand->add_option("--seed", versusSeed, "Seed of the dice and first seats; random without it");

    std::string stateHex;
    auto* htmlCommand = app.add_subcommand("html", "Prints the HTML board diagram of a state");
    htmlCommand->add_option("STATE", stateHex, "The 42-byte state as 84 hex digits")->required();

    auto* askCommand = app.add_subcommand(
        "ask",
        "Answers one question per line of standard input:\n"
        "  move STATE DIE       -> none | PIECE SCORE\n"
        "  powerup STATE ARMY   -> none | ID PIECE TAG SCORE\n"
        "  buy STATE 8,9,12     -> ID\n"
        "STATE is the 42-byte state as 84 hex digits. Bad lines answer 'error: ...' and make the exit code 1.");

    // This macro returns from Run on a parse error or a help request, with the exit code CLI11
    // picks. The code below it therefore sees only arguments that passed their checks.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true when it was named on the command line.
    if (*gamesCommand) {
        games.gameType = static_cast<GameType>(gameType);
        return RunBotGames(games, std::cout);
    }
    if (*chooserCommand) return RunChooser(chooserSeed);
    if (*versusCommand) return RunVersus(versusSeed);
    if (*htmlCommand) return RunHtml(stateHex);
    if (*askCommand) return AnswerQuestions(std::cin, std::cout);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "error: an exception of unknown kind\n";
    }
    // Reached only after one of the handlers above, so every exception that leaves Run gives exit
    // code 1.
    return 1;
}
