// Frame time of the game scene: the real builder's scene (board, sixteen figures, city backdrop, top bar and
// whatever else the builder puts in it) in a game under way at 540 × 960, on whatever GL ES driver SDL's
// offscreen video driver finds (the software renderer here). A fixed script of moves plays over the frames:
// once the board has been idle for a second, the next state is applied (walks, a capture with its flash and
// trip to jail, a piece out of jail, a piece reaching home, and back to the first position with jumps), so the
// frames mix idle, walking and flashing boards as a game does.
//
// Each iteration is one frame. `GameSceneUpdate` times `Loop::Step` alone, with no window; `GameSceneFrame`
// times the whole frame: the step, drawing, showing the frame and waiting for the driver to finish it.
// Counters: mean_ms, p99_ms and max_ms of the frames; draw_calls (mean, and the most in one frame) and
// triangles per frame; cpu_ms, the CPU time of all the process's threads per frame (the software renderer
// draws on several); allocs, the allocations a frame makes; busy_share, the share of frames in which a piece
// moves or flashes; rss_mb, the resident memory at the end.
// Budget: an update at most 0.5 ms on average; a frame at most 8 ms on average and 16 ms at the 99th
// percentile, in at most 150 draw calls.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/app_storage.h"
#include "core/game_utils.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "gameplay/board/board.h"
#include "gameplay/layout/game_scene_layout.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "rules/game_state.h"
#include "scene_bench_support.h"

// Every allocation through operator new in the process is counted, so the benchmarks can tell how many a frame
// makes (the GL driver allocates with malloc and is not counted).
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// Out of line, so that the compiler does not pair an inlined free() with the new at the call site.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using LudoBot::Ludo::GameState;
using Clock = std::chrono::steady_clock;

constexpr int FRAMES = 600;
constexpr int IDLE_FRAMES = 60;  // frames the board rests between two moves
constexpr std::uint8_t JAIL = 52, HOME = 51;

// Seat-relative step of `seat` on shared ring index `shared`.
std::uint8_t On(int seat, int shared) {
    return core::GameUtils::getInvGlobalTablePos(static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(shared));
}

// The first position: pieces spread over the ring, two stacks (yellow and green share a cell, two of red's
// pieces another), pieces in jail, on a home path and at home, and four question marks.
GameState MidGame() {
    GameState state;
    state.Pieces.fill(JAIL);
    state.QuestionMarks = {7, 19, 30, 44};
    state.RoomStatus = GameState::RoomStatusCode::FRESH_TURN_DECISION;
    state.Counter = 1;
    const std::uint8_t positions[16] = {On(0, 4),  On(0, 17), JAIL, HOME,       // yellow
                                        JAIL,      On(1, 17), 49,   On(1, 15),  // green
                                        On(2, 46), JAIL,      JAIL, On(2, 46),  // red
                                        On(3, 31), On(3, 33), HOME, JAIL};      // blue
    for (std::size_t i = 0; i < 16; ++i) state.Pieces[i] = positions[i];
    return state;
}

// The moves played over and over: each state follows the one before it.
std::vector<GameState> Script() {
    std::vector<GameState> states{MidGame()};
    auto next = [&](int seat, int piece, std::uint8_t step) {
        GameState state = states.back();
        state.Pieces[static_cast<std::size_t>(seat * 4 + piece)] = step;
        ++state.Counter;
        states.push_back(state);
        return &states.back();
    };
    next(0, 0, On(0, 9));                             // a walk of five
    next(1, 3, On(1, 20));                            // green walks five
    next(0, 1, On(0, 20))->Pieces[1 * 4 + 3] = JAIL;  // yellow takes green's piece: it flashes to jail
    next(2, 1, 0);                                    // red leaves jail with a six
    next(3, 0, On(3, 36));                            // blue walks five onto its start
    next(1, 2, HOME);                                 // green's piece on its home path goes home
    GameState back = MidGame();                       // and everything jumps back to the first position
    back.Counter = static_cast<std::uint16_t>(states.back().Counter + 1);
    states.push_back(back);
    return states;
}

// The game scene on a fresh loop with the baked resources, noon on a manual clock.
class GameScene {
public:
    GameScene() = default;
    ~GameScene() { _loop.reset(); }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // An empty text when the scene is ready; otherwise why it is not.
    std::string Build(bool draw) {
        if (!_bench.theme()) return "no baked kit under " LUDO_SHARE_DIR;
        int width = bench::WIDTH, height = bench::HEIGHT;
        if (draw) {
            if (std::string why = _bench.OpenWindow(); !why.empty()) return why;
            _renderer = _bench.renderer();
            width = _renderer->width();
            height = _renderer->height();
        }
        _loop = std::make_unique<engine::Loop>();
        _loop->input().InjectScreen(width, height, 0);
        const ui::Theme* theme = _bench.theme();
        _loop->scenes().Register("GamePlay", [theme](engine::Scene& scene) {
            gameplay::layout::BuildGamePlayScene(scene, *theme, core::AppStorage::Resources());
        });
        _loop->scenes().LoadScene("GamePlay");
        Step();
        auto* registry = gameplay::GamePlayAssetsManager::instance();
        if (!registry || !registry->board) return "the game scene has no board";
        _board = registry->board.get();
        registry->RefreshTableName(100123, 4);
        registry->RefreshTablePot(400);
        // Settle in the first position; then once more so the question marks come up, and let them pop.
        _board->SetState(_script.front());
        for (int i = 0; i < 1200 && !Idle(); ++i) Step();
        _board->SetState(_script.front());
        for (int i = 0; i < 180; ++i) Step();
        _busyFrames = 0;
        if (_renderer) Draw();  // compiles the programs and uploads the meshes before the timed frames
        return {};
    }

    // One update: the script's next state once the board has rested long enough, then the step.
    void Step() {
        if (_board) {
            _rested = Idle() ? _rested + 1 : 0;
            if (_rested >= IDLE_FRAMES) {
                _next = (_next + 1) % _script.size();
                _board->SetState(_script[_next]);
                _rested = 0;
            }
        }
        _bench.clock().Advance(bench::STEP);
        _loop->Step();
        if (_board && !Idle()) ++_busyFrames;
    }
    // Draws and shows the frame and waits until the driver has finished it.
    void Draw() {
        _renderer->Draw(_loop->scenes());
        _renderer->Present();
        glFinish();
    }
    [[nodiscard]] const engine::Renderer& renderer() const { return *_renderer; }
    // Steps after which a piece was still moving or flashing, counted from the last call.
    int TakeBusyFrames() { return std::exchange(_busyFrames, 0); }

private:
    [[nodiscard]] bool Idle() const {
        bool still = _board->AreAllPiecesPositionsInSynch() && _board->HowManyLudoPiecesMoving() == 0;
        for (const auto& piece : _board->ludos) still = still && !piece->IsFlashing() && !piece->IsTeleportingToJail();
        return still;
    }

    bench::SceneBench _bench;
    engine::Renderer* _renderer = nullptr;
    std::unique_ptr<engine::Loop> _loop;
    gameplay::Board* _board = nullptr;
    std::vector<GameState> _script = Script();
    std::size_t _next = 0;
    int _rested = 0;
    int _busyFrames = 0;
};

void Report(benchmark::State& state, std::vector<double> ms, GameScene& scene) {
    if (ms.empty()) return;
    state.counters["busy_share"] = scene.TakeBusyFrames() / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    const auto at = [&](double share) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["rss_mb"] = bench::StatusMiB("VmRSS:");
}

void GameSceneUpdate(benchmark::State& state) {
    GameScene scene;
    if (const std::string why = scene.Build(false); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    const std::uint64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - allocationsBefore) /
                               static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    Report(state, std::move(ms), scene);
}
BENCHMARK(GameSceneUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

void GameSceneFrame(benchmark::State& state) {
    GameScene scene;
    if (const std::string why = scene.Build(true); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    double drawCalls = 0, mostDrawCalls = 0, triangles = 0;
    const std::uint64_t allocationsBefore = allocations.load();
    const double cpuStart = bench::ProcessCpuSeconds();
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Step();
        scene.Draw();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        const auto& stats = scene.renderer().stats();
        drawCalls += stats.drawCalls;
        mostDrawCalls = std::max(mostDrawCalls, static_cast<double>(stats.drawCalls));
        triangles += static_cast<double>(stats.triangles);
    }
    const double cpuSeconds = bench::ProcessCpuSeconds() - cpuStart;
    Report(state, std::move(ms), scene);
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cpu_ms"] = cpuSeconds * 1e3 / frames;
    state.counters["allocs"] = static_cast<double>(allocations.load() - allocationsBefore) / frames;
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["triangles"] = triangles / frames;
}
BENCHMARK(GameSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(FRAMES);

}  // namespace
