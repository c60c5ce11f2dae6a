// Speed of the frame reader: a long stream of game-state packages fed byte by byte, as the client's reader
// thread does, with and without building the game-state record of each package. One thread.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>

#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"

namespace {

using LudoBot::Ludo::GameState;

// Packages of 1024 different states that any game could hold.
const net::Bytes& GameStateStream() {
    // Built once, on the first call, and shared by both benchmarks; Run asks for it before its
    // timed loop, so building the stream is not measured.
    static const net::Bytes stream = [] {
        // The fixed seed gives the same bytes on every run, so results can be compared.
        std::mt19937 random(7);
        // The bound is inclusive: upTo(5) takes the remainder by 6 and gives 0 to 5.
        const auto upTo = [&](int max) { return static_cast<std::uint8_t>(random() % static_cast<unsigned>(max + 1)); };
        net::Bytes all;
        for (int n = 0; n < 1024; ++n) {
            GameState state;
            for (auto& position : state.Pieces) position = upTo(53);
            for (auto& mark : state.QuestionMarks) mark = upTo(53);
            for (auto& slot : state.PowerUps) slot = upTo(12);
            for (auto& die : state.DieValue) die = upTo(5);
            for (auto& owed : state.AllowBuyPowerUp) owed = upTo(4);
            state.ActingPlayer = upTo(3);
            // The running number keeps the 1024 states different even if their random fields
            // happen to match.
            state.Counter = static_cast<std::uint16_t>(n);
            state.RoomStatus = static_cast<GameState::RoomStatusCode>(upTo(11));
            const GameState::Bytes bytes = state.ToArray();
            const net::Bytes package = net::PackageFormatter::make(net::RequestFactory::GAME_STATE, bytes, false);
            all.insert(all.end(), package.begin(), package.end());
        }
        return all;
    }();
    return stream;
}

template <bool BUILD_RECORDS>
void Run(benchmark::State& state) {
    const net::Bytes& stream = GameStateStream();
    net::RequestFactory table;
    // One processor serves the whole run, so the bytes of each pass continue straight after those
    // of the pass before.
    net::RequestProcessor processor(table);
    std::int64_t packages = 0;
    for (auto _ : state) {
        for (std::uint8_t b : stream) {
            // Most bytes only move the processor along; READY marks the byte that completes a
            // package.
            if (processor.execute(b) != net::RequestProcessor::READY) continue;
            ++packages;
            if constexpr (BUILD_RECORDS) {
                // The cast relies on the stream holding nothing but GAME_STATE packages.
                net::PackagePtr record = std::make_shared<net::KelmGameStateDTO>(
                    static_cast<const net::RequestGameStateArray&>(*processor.req));
                benchmark::DoNotOptimize(record);
            } else {
                benchmark::DoNotOptimize(processor.req);
            }
        }
    }
    // Each pass must yield 1024 packages, so 10 passes give 10240; any other count voids the
    // result.
    if (packages != static_cast<std::int64_t>(state.iterations()) * 1024) state.SkipWithError("packages were lost");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(packages);
}

void BM_WireGameStatesWithRecords(benchmark::State& state) { Run<true>(state); }
void BM_WireGameStatesFramesOnly(benchmark::State& state) { Run<false>(state); }

}  // namespace

BENCHMARK(BM_WireGameStatesWithRecords);
BENCHMARK(BM_WireGameStatesFramesOnly);
