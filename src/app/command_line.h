#pragma once
// The `ludo` command line: what a run was asked for, or the text to print and the code to end with when the
// line asks only for help or the version, or cannot be used.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/window.h"
#include "gameplay/harness/layout/harness_layout.h"

namespace app {

struct LaunchOptions {
    std::optional<std::filesystem::path> settingsFile;  // laid over the packed settings
    std::optional<std::filesystem::path> dataDir;       // else the default data folder
    engine::WindowSize size{540, 960};
    // Developer aids: save the frame drawn once this many update steps have run, then end.
    std::optional<std::filesystem::path> screenshot;
    int screenshotStep = 90;
    // Print the milliseconds from the start of the process to the main menu's first frame, then end.
    bool exitAfterFirstMenuFrame = false;
    // Open a developer harness on the game board instead of the game.
    std::optional<gameplay::layout::HarnessKind> harness;
};

struct CommandLine {
    std::optional<LaunchOptions> options;  // none: print `message` and end with `exitCode`
    int exitCode = 0;
    std::string message;  // help or version text (stdout), or one error line (stderr)
    bool isError = false;
};

[[nodiscard]] CommandLine ParseCommandLine(std::span<const char* const> args);

// "ludo 1.75"
[[nodiscard]] std::string VersionLine();

}  // namespace app
