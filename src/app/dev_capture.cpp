/*
 * Wraps each rendered frame with two optional jobs that each end the run. BeforeFrame must come
 * before the drawing, since it files the screenshot request that AfterFrame then takes as its cue
 * to quit once the frame is done.
 */
#include "app/dev_capture.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/scenes/scene_names.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"

namespace app {

DevCapture::DevCapture(const LaunchOptions& options, std::chrono::steady_clock::time_point processStart)
    : _screenshot(options.screenshot),
      _screenshotStep(options.screenshotStep),
      _timeFirstMenuFrame(options.exitAfterFirstMenuFrame),
      _processStart(processStart) {}

void DevCapture::BeforeFrame(engine::Renderer& renderer) {
    // The flag limits this to one request; with a step of 90, the first frame drawn at count 90 or
    // later is taken.
    if (!_screenshot || _screenshotRequested || engine::Time::frameCount() < _screenshotStep) return;
    renderer.RequestScreenshot(*_screenshot);
    _screenshotRequested = true;
}

void DevCapture::AfterFrame(engine::Loop& loop) {
    if (_screenshotRequested) {
        engine::Log::Info("ludo", "screenshot of step {0} saved to {1}", engine::Time::frameCount(),
                          _screenshot->string());
        loop.Quit();
    }
    if (_timeFirstMenuFrame && loop.scenes().ActiveScene().name() == SceneNames::MAIN_MENU) {
        const auto elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _processStart);
        fmt::print("first menu frame after {0:.0f} ms\n", elapsed.count());
        // Output to a pipe is buffered in blocks, so the line is pushed out for a waiting reader.
        std::fflush(stdout);
        loop.Quit();
    }
}

}  // namespace app
