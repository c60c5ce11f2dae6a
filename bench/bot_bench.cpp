// Speed of the bots and the rules: a move decision on positions met in real games, the slowest decision of
// 200 games, and whole four-bot games per second. One thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

namespace {

// Plays seeded four-bot games through the rules engine and times parts of them. PlayGame drives
// one game tick by tick and hands the state to a callback at move points; SampledPositions uses
// that to collect positions once, and the two decision benchmarks cycle through them. The
// slowest-tick benchmark runs its own loop so that it can time each tick alone, while the
// whole-game one times PlayGame with a callback that does nothing. Games stop at TICK_LIMIT if
// they have not ended by then.
constexpr int TICK_LIMIT = 20000;

LudoLogicConfiguration FourBots(std::uint32_t rules = 127) {
    LudoLogicConfiguration config;
    config.GameType = GameType::FREE_FOR_ALL_2_TO_WIN;
    config.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    config.PlayerSlots.fill(PlayerType::ARMY_BOT);
    config.rules = rules;
    return config;
}

// Plays one game to its end; calls `onMoveDecision(state, face)` at each bot move decision point.
template <typename OnMove>
int PlayGame(std::uint64_t seed, OnMove&& onMoveDecision) {
    LudoLogic logic(FourBots(), seed);
    logic.PrepareForStartingNewGame();
    logic.StartGame();
    int ticks = 0;
    while (logic.CurrentRoomStatus() != LudoLogic::RoomStatus::GAME_OVER && ticks < TICK_LIMIT) {
        if (logic.CurrentRoomStatus() == LudoLogic::RoomStatus::MOVE_PIECE) {
            // Called before the tick advances, so the callback sees the state the coming decision
            // starts from.
            onMoveDecision(logic.GameState(), logic.GetActingPlayerDieNumber());
        }
        logic.processNewSecond();
        ++ticks;
    }
    return ticks;
}

struct Position {
    GameState state;
    int face;
};

const std::vector<Position>& SampledPositions() {
    // Built on the first call and shared afterwards. Callers fetch it before their timing loop, so
    // the 40 sampling games are not timed.
    static const std::vector<Position> positions = [] {
        std::vector<Position> out;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The reference is to the running game's state, which later ticks change, so each
            // sample needs its own copy.
            PlayGame(seed, [&](const GameState& s, int face) { out.push_back({GameState(s), face}); });
        }
        return out;
    }();
    return positions;
}

void BM_MoveDecision(benchmark::State& bench) {
    const auto& positions = SampledPositions();
    std::size_t i = 0;
    for (auto _ : bench) {
        // A fresh copy keeps the shared samples unchanged between iterations; its cost is part of
        // the measured time.
        GameState copy(positions[i].state);
        benchmark::DoNotOptimize(MoveAI::GetNextMoveAction(copy, positions[i].face, 0));
        // Wraps to the first sample after the last; the list must not be empty, or this divides by
        // zero.
        i = (i + 1) % positions.size();
    }
    bench.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_MoveDecision)->Unit(benchmark::kMicrosecond);

void BM_TurnStartDecision(benchmark::State& bench) {
    const auto& positions = SampledPositions();
    std::size_t i = 0;
    for (auto _ : bench) {
        GameState copy(positions[i].state);
        // The samples were taken at move decisions, so the flag is set to pose each one as a turn
        // start.
        copy.FreshTurn = true;
        benchmark::DoNotOptimize(PowerUpAI::GetNextPowerUpAction(copy, true));
        i = (i + 1) % positions.size();
    }
}
BENCHMARK(BM_TurnStartDecision)->Unit(benchmark::kMicrosecond);

// The slowest tick met over 200 whole games. A tick holds at most one bot decision (a turn start, a move or a
// purchase) besides the rules, so this bounds the slowest decision from above.
void BM_SlowestTickOf200Games(benchmark::State& bench) {
    double slowestMs = 0, totalMs = 0;
    long ticks = 0;
    for (auto _ : bench) {
        for (std::uint64_t seed = 1000; seed < 1200; ++seed) {
            LudoLogic logic(FourBots(), seed);
            logic.PrepareForStartingNewGame();
            logic.StartGame();
            for (int tick = 0; logic.CurrentRoomStatus() != LudoLogic::RoomStatus::GAME_OVER && tick < TICK_LIMIT;
                 ++tick) {
                const auto start = std::chrono::steady_clock::now();
                logic.processNewSecond();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                slowestMs = std::max(slowestMs, ms);
                totalMs += ms;
                ++ticks;
            }
        }
    }
    bench.counters["slowest_ms"] = slowestMs;
    // Milliseconds to microseconds per tick: 50 ms over 2000 ticks gives 25.
    bench.counters["mean_us"] = ticks ? 1000.0 * totalMs / static_cast<double>(ticks) : 0.0;
    bench.counters["ticks"] = static_cast<double>(ticks);
}
// One iteration already covers all 200 seeds; another would replay the same games.
BENCHMARK(BM_SlowestTickOf200Games)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FourBotGame(benchmark::State& bench) {
    std::uint64_t seed = 1;
    // The seed moves on each iteration, so the figure averages over different games.
    for (auto _ : bench) benchmark::DoNotOptimize(PlayGame(seed++, [](const GameState&, int) {}));
    bench.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourBotGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
