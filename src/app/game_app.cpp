#include "app/game_app.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/dev_capture.h"
#include "app/quit_signal.h"
#include "app/required_files.h"
#include "app/scenes/scene_list.h"
#include "app/window_icon.h"
#include "core/app_storage.h"
#include "core/services/service_links.h"
#include "core/settings.h"
#include "core/sound/sound_output.h"
#include "core/sound/vibration.h"
#include "core/startup/app_systems.h"
#include "core/utils/text_time_web.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"
#include "engine/text/font_face.h"
#include "net/client/service_server_link.h"
#include "platform/links.h"
#include "platform/rumble_vibrator.h"

namespace app {

namespace {

constexpr int START_FAILED = 1;
// Offscreen and some drivers do not wait for the display, so frames are paced to the display's 60 a second.
constexpr std::chrono::microseconds FRAME_PERIOD{16'667};

int Fail(const std::string& line) {
    std::fprintf(stderr, "ludo: %s\n", line.c_str());
    return START_FAILED;
}

core::Settings LoadSettings(const LaunchOptions& options) {
    if (!options.settingsFile) return core::Settings::FromFile(core::Settings::DefaultFile());
    const std::string file = options.settingsFile->string();
    const char* args[] = {"ludo", "--settings", file.c_str()};
    return core::Settings::FromCommandLine(args);
}

}  // namespace

int RunGame(const LaunchOptions& options, std::chrono::steady_clock::time_point processStart) {
    const engine::Resources resources = engine::Resources::BesideExecutable();
    if (auto missing = FindMissingResource(resources)) return Fail(*missing);
    try {
        core::Settings::SetCurrent(LoadSettings(options));
    } catch (const core::SettingsError& error) {
        return Fail(error.what());
    }
    core::AppStorage::Open(engine::DataFolder(options.dataDir.value_or(engine::DataFolder::DefaultRoot())), resources);

    engine::FontLibrary fonts;
    SceneContext context;
    context.resources = &core::AppStorage::Resources();
    auto theme = ui::Theme::Load(*context.resources, fonts);
    if (!theme) return Fail("the interface kit or its fonts cannot be read from " + resources.Root().string());
    context.theme = theme.get();
    if (auto art = resources.Find(ui::Kit::LoadingAtlas, {""})) context.loadingArt = engine::SpriteAtlas::Load(*art);
    if (!context.loadingArt) return Fail("the loading screen's art cannot be read from " + resources.Root().string());

    // Our own handlers end the loop; SDL's would turn the signal into a quit event only while events are read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // the screen never dims while the game runs
    InstallQuitSignals();

    engine::WindowSettings windowSettings;
    windowSettings.title = "Ludo";
    windowSettings.width = options.size.width;
    windowSettings.height = options.size.height;
    auto opened = engine::Window::Open(windowSettings);
    if (!opened.window) return Fail(opened.error);
    engine::Window& window = *opened.window;
    if (auto icon = resources.Find(ui::Kit::WindowIcon, {""}); !icon || !SetWindowIcon(window, *icon))
        engine::Log::Warning("ludo", "no window icon {0}", ui::Kit::WindowIcon);
    engine::Log::Info("ludo", "{0} on {1}", core::AppSystems::VersionText(), window.glVersion());

    engine::Renderer renderer(window);
    renderer.clearColor = ui::Palette::Ink;
    core::SoundOutput::Install(std::make_shared<engine::AudioDevice>());
    // Store pages, the community page and the support mail open in the desktop's own handler for the link;
    // vibrations go to a game controller's rumble when one has it.
    auto links = std::make_shared<platform::DesktopLinks>();
    core::TextTimeWeb::SetUrlOpener([links](const std::string& url) { links->Open(url); });
    core::Vibration::SetVibrator(std::make_shared<platform::RumbleVibrator>());
    // Coin claims, nicknames and the push token of the phone services go through the connection owner.
    net::ServiceServerLink serverLink;
    core::ServiceLinks::Install(&serverLink);

    {
        engine::Loop loop;
        engine::EventPump pump(window);
        DevCapture capture(options, processStart);
        pump.ReportScreen(loop);
        RegisterScenes(loop.scenes(), context);
        if (options.harness) {
            RegisterHarnessScene(loop.scenes(), context, *options.harness);
            loop.scenes().LoadScene(SceneNames::HARNESS);
        } else {
            loop.scenes().LoadScene(SceneNames::LOADING);
        }

        auto lastFrame = std::chrono::steady_clock::now();
        loop.onPollEvents = [&] {
            pump.Pump(loop);
            if (QuitSignalled()) loop.Quit();
        };
        loop.onRender = [&] {
            capture.BeforeFrame(renderer);
            renderer.RenderFrame(loop.scenes());
            capture.AfterFrame(loop);
            const auto due = lastFrame + FRAME_PERIOD;
            if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
            lastFrame = std::max(due, std::chrono::steady_clock::now() - FRAME_PERIOD);
        };
        // One step before the first frame, so the first scene's components have started when it is drawn.
        loop.Step();
        loop.Run();
        engine::Log::Info("ludo", "bye");
    }
    core::TextTimeWeb::SetUrlOpener({});
    core::Vibration::SetVibrator(nullptr);
    core::ServiceLinks::Install(static_cast<core::ServerLink*>(nullptr));
    core::SoundOutput::Install(nullptr);
    return 0;
}

}  // namespace app
