/*
 * Checks the game from outside as a child process, by its exit code and what it prints, and calls
 * the command-line parser directly where no process is needed. RunLudo goes through a shell and
 * blocks until the game ends, so it suits runs that stop by themselves. The signal test forks on
 * its own, because it needs the process id while the game is still running. Both routes send
 * output to files in a TempFolder and read them back once the process is over.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "../engine/platform_temp_folder.h"
#include "app/command_line.h"

namespace {

// What one finished run left behind; exitCode is -1 when the shell itself did not exit normally.
struct Outcome {
    int exitCode;
    std::string out, err;
};

// Runs the built game with `arguments` (shell words) and no display, and collects what it printed.
Outcome RunLudo(const TempFolder& temp, const std::string& binary, const std::string& arguments) {
    // Nothing is quoted, so the shell splits `arguments` at spaces ("--size 540" arrives as two
    // words) and the paths must hold no spaces. The two SDL settings apply to this one command and
    // leave the test's own environment alone.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + binary + " --data-dir " +
                                (temp / "data").string() + " " + arguments + " >" + (temp / "out").string() + " 2>" +
                                (temp / "err").string();
    const int status = std::system(command.c_str());
    // The value from std::system is a packed wait status, not an exit code, hence the macros. The
    // files are read after the command has ended, so they are complete.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, temp.Get("out"), temp.Get("err")};
}

bool IsOneLine(const std::string& text) {
    // The first newline must also be the last character: "a\n" passes (1 == 2 - 1), "a\nb\n" fails
    // (1 against 3). The empty check comes first because back() needs a character.
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

TEST(Launch, WhatCannotStartEndsWithOneLineAndAFailingCode) {
    TempFolder temp;
    // A copy of the game with no resources beside it.
    std::filesystem::create_directories(temp / "bare/bin");
    std::filesystem::copy_file(LUDO_BINARY, temp / "bare/bin/ludo");
    // Adding keeps the permissions the copy already has and sets the owner's execute bit, which
    // the shell needs to run it.
    std::filesystem::permissions(temp / "bare/bin/ludo", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // Each row ends with a piece of text the error line must contain, so a refusal has to name
    // what it refused.
    struct {
        std::string binary, arguments, says;
    } cases[] = {
        {LUDO_BINARY, "--bogus", "--bogus"},
        {LUDO_BINARY, "--size 540", "540"},
        {LUDO_BINARY, "--settings " + (temp / "absent.conf").string(), "cannot read the settings file"},
        {(temp / "bare/bin/ludo").string(), "", "resources folder"},
    };
    for (const auto& [binary, arguments, says] : cases) {
        const Outcome run = RunLudo(temp, binary, arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(IsOneLine(run.err)) << arguments << ": " << run.err;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(run.err.rfind("ludo: ", 0), 0u) << run.err;
    }
}

TEST(Launch, TellsItsVersionAndItsOptions) {
    TempFolder temp;
    const Outcome version = RunLudo(temp, LUDO_BINARY, "--version");
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, newline included, so this text changes together with the
    // game's version.
    EXPECT_EQ(version.out, "ludo 1.75\n");

    const Outcome help = RunLudo(temp, LUDO_BINARY, "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--settings", "--data-dir", "--size", "--screenshot", "--exit-after-first-menu-frame"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(Launch, AQuitSignalEndsTheGameCleanly) {
    TempFolder temp;
    // Both strings are built before the fork, so parent and child agree on the paths.
    const std::string data = (temp / "data").string(), err = (temp / "err").string();
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The child's log replaces its standard error before the game starts. execl returns only
        // on failure, and _exit then ends the child without running the test program's own exit
        // handlers.
        const int log = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, STDERR_FILENO);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The GL driver keeps allocations past exit (see support/driver_leaks.h); a sanitizer build of the game
        // would blame them on the game at its exit code.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        ::execl(LUDO_BINARY, LUDO_BINARY, "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The registry is made inside the running loop, after the handlers are in place.
    for (int wait = 0; wait < 400 && temp.Get("err").find("AppSystems has been created.") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The wait above gives up after 400 × 50 ms, 20 seconds. A child that has already ended but is
    // not yet collected still accepts the signal, so an early exit shows up in the status below.
    ASSERT_EQ(::kill(game, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    const std::string log = temp.Get("err");
    // The skip comes after waitpid, so no child is left behind on a machine without the graphics
    // support.
    if (log.find("no OpenGL ES") != std::string::npos) GTEST_SKIP() << log;
    // A game killed by the signal's default action would fail WIFEXITED; the handler has to turn
    // SIGTERM into an ordinary exit with code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_NE(log.find("[ludo] bye"), std::string::npos) << log;
}

TEST(CommandLine, ReadsTheSizeAndTheFolders) {
    // Covers both spellings of a value: as the next word and after an equals sign.
    const char* args[] = {"ludo", "--size", "1280x720", "--data-dir", "/tmp/x", "--settings=/tmp/s.conf"};
    const app::CommandLine line = app::ParseCommandLine(args);
    ASSERT_TRUE(line.options) << line.message;
    EXPECT_EQ(line.options->size.width, 1280);
    EXPECT_EQ(line.options->size.height, 720);
    EXPECT_EQ(line.options->dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(line.options->settingsFile, std::filesystem::path("/tmp/s.conf"));

    const char* plain[] = {"ludo"};
    const app::CommandLine defaults = app::ParseCommandLine(plain);
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->size.width, 540);
    EXPECT_EQ(defaults.options->size.height, 960);
    // A folder that was not given stays unset, so callers can tell it from a chosen one.
    EXPECT_FALSE(defaults.options->dataDir);
}

TEST(CommandLine, OpensANamedHarnessAndRefusesAnUnknownOne) {
    using gameplay::layout::HarnessKind;
    for (const auto& [name, kind] : {std::pair{"state", HarnessKind::State}, std::pair{"chooser", HarnessKind::Chooser},
                                     std::pair{"versus", HarnessKind::Versus}}) {
        const char* args[] = {"ludo", "--harness", name};
        const app::CommandLine line = app::ParseCommandLine(args);
        ASSERT_TRUE(line.options) << line.message;
        EXPECT_EQ(line.options->harness, kind) << name;
    }
    const char* plain[] = {"ludo"};
    EXPECT_FALSE(app::ParseCommandLine(plain).options->harness);

    const char* wrong[] = {"ludo", "--harness", "menu"};
    const app::CommandLine refused = app::ParseCommandLine(wrong);
    EXPECT_FALSE(refused.options);
    EXPECT_TRUE(refused.isError);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.message.find("'menu' is not a harness: state, chooser or versus"), std::string::npos)
        << refused.message;
}

}  // namespace
