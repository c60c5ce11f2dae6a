#pragma once
// Whole games of the rules engine with every seat played by the army bot, one result line per game and a
// summary. Game k of a run with seed S uses the engine seed S + k - 1, so one game can be replayed alone.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "rules/domain.h"

namespace LudoBot::Ludo {

struct BotGamesOptions {
    int count = 1;
    std::uint64_t seed = 0;
    int seats = 4;  // seats 0 to seats-1 are taken, the rest empty
    GameType gameType = GameType::FREE_FOR_ALL_2_TO_WIN;
    std::uint32_t rules = 127;
    // Ticks after which a game that has not ended counts as stalled.
    int tickCap = 200000;
};

struct BotGameResult {
    int game = 0;  // 1-based
    bool stalled = false;
    int winner = -1;
    int ticks = 0;
    std::uint16_t counter = 0;
    std::array<int, 4> home{};  // pieces home per seat
};

BotGameResult PlayBotGame(const BotGamesOptions& options, int game);

// Prints every game and the summary; returns 0, or 1 when any game stalled.
int RunBotGames(const BotGamesOptions& options, std::ostream& out);

}  // namespace LudoBot::Ludo
