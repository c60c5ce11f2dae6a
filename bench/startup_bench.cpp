// Start-up speed of the game: the built `ludo` is started under SDL's offscreen driver until it has shown the
// main menu's first frame. The time is from spawning the process to its exit; the counter "menu_ms" is the
// game's own figure, from entering main to the first menu frame. Target: under a second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void StartToFirstMenuFrame(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "ludo-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(LUDO_BINARY) +
                                " --data-dir " + folder + " --exit-after-first-menu-frame 2>/dev/null";
    double menuMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* game = ::popen(command.c_str(), "r");
        if (!game) {
            state.SkipWithError("cannot start ludo");
            break;
        }
        double reported = 0;
        const int read = std::fscanf(game, "first menu frame after %lf ms", &reported);
        const int status = ::pclose(game);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (read != 1 || status != 0) {
            state.SkipWithError("ludo did not reach the main menu (is there an OpenGL ES driver?)");
            break;
        }
        menuMs += reported;
    }
    state.counters["menu_ms"] = benchmark::Counter(menuMs, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
