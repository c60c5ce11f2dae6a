#pragma once
// The developer aids of the command line, run around each rendered frame: saving a screenshot once enough
// update steps have run, and timing the start-up up to the main menu's first frame. Both end the run.

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/command_line.h"

namespace engine {
class Loop;
class Renderer;
}  // namespace engine

namespace app {

class DevCapture {
public:
    // `processStart`: when main was entered, the start of the start-up time.
    DevCapture(const LaunchOptions& options, std::chrono::steady_clock::time_point processStart);

    // Before the frame is drawn: asks for the screenshot when it is due.
    void BeforeFrame(engine::Renderer& renderer);
    // After the frame is shown: ends the run when what was asked for is done.
    void AfterFrame(engine::Loop& loop);

private:
    std::optional<std::filesystem::path> _screenshot;
    int _screenshotStep;
    bool _screenshotRequested = false;
    bool _timeFirstMenuFrame;
    std::chrono::steady_clock::time_point _processStart;
};

}  // namespace app
