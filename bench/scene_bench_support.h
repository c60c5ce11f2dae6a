#pragma once
// What the scene benchmarks share: the process's memory and CPU figures, the baked resources on a fresh data
// folder at noon on a manual clock, and a hidden window of the phone's size with its renderer.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/startup/app_systems.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/text/font_face.h"
#include "ui/theme/theme.h"

namespace bench {

inline constexpr int WIDTH = 540;
inline constexpr int HEIGHT = 960;
inline constexpr auto STEP = std::chrono::nanoseconds(1'000'000'000 / 60);

// A field of /proc/self/status in KiB ("VmRSS:", the resident memory; "VmHWM:", its peak), 0 when unknown.
inline long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return 0;
}
inline double StatusMiB(const char* field) { return static_cast<double>(StatusKiB(field)) / 1024.0; }

// CPU time of every thread of the process (the driver's drawing threads too).
inline double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The baked resources and the theme over an empty data folder, logs silenced, noon on a manual clock. A loop
// drawn by its renderer must be destroyed before it.
class SceneBench {
public:
    SceneBench() : _folder((std::filesystem::temp_directory_path() / "ludo-bench-XXXXXX").string()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Log::SilenceSink();
        engine::Random::SeedDefault(20240101);
        if (!::mkdtemp(_folder.data())) _folder.clear();
        core::AppStorage::Open(engine::DataFolder(_folder), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        core::AppSystems::ResetForTests();
        _theme = ui::Theme::Load(core::AppStorage::Resources(), _fonts);
    }
    ~SceneBench() {
        _renderer.reset();
        _window.reset();
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
        std::error_code ignored;
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
    }
    SceneBench(const SceneBench&) = delete;
    SceneBench& operator=(const SceneBench&) = delete;

    // An empty text when the hidden window and its renderer are open; otherwise why not.
    std::string OpenWindow() {
        engine::WindowSettings settings;
        settings.width = WIDTH;
        settings.height = HEIGHT;
        settings.hidden = true;
        settings.vsync = false;
        auto opened = engine::Window::Open(settings);
        if (!opened.window) return "no GL ES context: " + opened.error;
        _window = std::move(opened.window);
        _renderer = std::make_unique<engine::Renderer>(*_window);
        return {};
    }
    [[nodiscard]] const ui::Theme* theme() const { return _theme.get(); }
    [[nodiscard]] engine::Renderer* renderer() const { return _renderer.get(); }
    [[nodiscard]] engine::ManualClock& clock() { return _clock; }

private:
    std::string _folder;
    engine::ManualClock _clock{engine::Clock::CalendarTime(std::chrono::seconds(1704110400))};  // 2024-01-01 12:00
    engine::ScopedClock _useClock{_clock};
    engine::FontLibrary _fonts;
    std::unique_ptr<ui::Theme> _theme;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace bench
