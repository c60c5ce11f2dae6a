/*
 * Plays whole games between bots by ticking a LudoLogic engine, then reports each game and the
 * totals as text. RunBotGames calls PlayBotGame once per game number and counts the outcomes. Each
 * call builds its own engine from the options and the game number, so a result does not depend on
 * how many games the run has.
 */
#include "rules/tools/bot_games.h"

#include <ostream>

#include <fmt/format.h>

#include "rules/ludo_logic.h"

namespace LudoBot::Ludo {

BotGameResult PlayBotGame(const BotGamesOptions& options, int game) {
    LudoLogicConfiguration config;
    config.GameType = options.gameType;
    config.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    config.rules = options.rules;
    for (int s = 0; s < 4; ++s) {
        config.PlayerSlots[static_cast<std::size_t>(s)] = s < options.seats ? PlayerType::ARMY_BOT : PlayerType::EMPTY;
    }

    LudoLogic logic(config, options.seed + static_cast<std::uint64_t>(game - 1));
    logic.PrepareForStartingNewGame();
    logic.StartGame();

    BotGameResult result;
    result.game = game;
    while (logic.CurrentRoomStatus() != LudoLogic::RoomStatus::GAME_OVER) {
        // The loop condition comes first, so with a cap of 5 a game that ends on tick 5 is
        // finished, and one still running after it is stalled.
        if (result.ticks >= options.tickCap) {
            result.stalled = true;
            break;
        }
        logic.processNewSecond();
        ++result.ticks;
    }
    const auto& state = logic.GameState();
    // The seat acting when the game ended is taken as the winner. A stalled game has -1, which
    // must never be used as an index into wins.
    result.winner = result.stalled ? -1 : state.ActingPlayer;
    result.counter = state.Counter;
    for (int s = 0; s < 4; ++s) result.home[static_cast<std::size_t>(s)] = logic.HowManyPiecesInHeaven(s);
    return result;
}

int RunBotGames(const BotGamesOptions& options, std::ostream& out) {
    std::array<int, 4> wins{};
    long long finishedTicks = 0;
    int finished = 0;
    int stalled = 0;
    for (int game = 1; game <= options.count; ++game) {
        const BotGameResult r = PlayBotGame(options, game);
        if (r.stalled) {
            ++stalled;
            out << fmt::format("game {}: error: stalled after {} ticks, counter {}, home {}\n", r.game, r.ticks,
                               r.counter, fmt::join(r.home, " "));
            continue;
        }
        ++finished;
        ++wins[static_cast<std::size_t>(r.winner)];
        finishedTicks += r.ticks;
        out << fmt::format("game {}: winner {}, ticks {}, counter {}, home {}\n", r.game, r.winner, r.ticks, r.counter,
                           fmt::join(r.home, " "));
    }
    // Stalled games are left out of the mean, and a run where none finished prints 0.0 instead of
    // dividing by zero.
    const double meanTicks = finished > 0 ? static_cast<double>(finishedTicks) / finished : 0.0;
    out << fmt::format("summary: games {}, stalled {}, wins {}, mean ticks {:.1f}\n", options.count, stalled,
                       fmt::join(wins, " "), meanTicks);
    return stalled > 0 ? 1 : 0;
}

}  // namespace LudoBot::Ludo
