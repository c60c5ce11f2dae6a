/*
 * Turns the program's arguments into either launch options or a text and an exit code, by way of
 * CLI11. Values land in local strings or directly in the options, and checks attached to the
 * options turn down bad text while parsing. Help, version and bad input leave the parser as
 * exceptions, which become results without options. Only after a clean parse are the strings
 * converted and moved into the result.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "core/startup/app_systems.h"

namespace app {

namespace {

constexpr const char* PROGRAM = "ludo";
constexpr int USAGE_ERROR = 2;

// CLI11's messages may run over lines; an error is one line.
std::string OneLine(std::string text) {
    // CLI11 text such as "a\nb\n" becomes "a b": breaks turn into spaces, then trailing spaces go.
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string VersionLine() { return std::string(PROGRAM) + " " + core::AppSystems::VersionText(); }

CommandLine ParseCommandLine(std::span<const char* const> args) {
    CLI::App cli("Ludo: race your pieces home across the rooftops.", PROGRAM);
    cli.set_version_flag("--version", VersionLine(), "Print the version and exit");

    LaunchOptions options;
    // An empty string after parsing means the option was not given; only the size starts with a
    // value.
    std::string settingsFile, dataDir, size = "540x960", screenshot;
    cli.add_option("--settings", settingsFile, "A key=value file laid over the packed settings")->type_name("FILE");
    cli.add_option("--data-dir", dataDir, "Where saved files and preferences live (default: ~/.local/share/ludo)")
        ->type_name("DIR");
    cli.add_option("--size", size, "The window's size in points")
        ->type_name("WxH")
        ->default_str("540x960")
        ->check([](const std::string& text) {
            // A CLI11 check answers with an empty string to accept the text, or with the error
            // message to refuse it.
            return engine::ParseWindowSize(text) ? std::string() : "'" + text + "' is not a size such as 540x960";
        });
    auto* shot = cli.add_option("--screenshot", screenshot,
                                "Developer aid: save the frame drawn after --screenshot-step update steps as a PNG, "
                                "then exit")
                     ->type_name("FILE");
    cli.add_option("--screenshot-step", options.screenshotStep,
                   "Update steps (60 a second) before the screenshot; 1 catches the loading screen")
        ->type_name("N")
        ->default_str("90")
        ->check([](const std::string& text) {
            // Testing the characters first keeps signs, spaces and decimals out: "90" passes,
            // while "-1", "1.5" and "0" are refused.
            return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text != "0"
                       ? std::string()
                       : "'" + text + "' is not a positive number of steps";
        })
        ->needs(shot);
    cli.add_flag("--exit-after-first-menu-frame", options.exitAfterFirstMenuFrame,
                 "Developer aid: print the milliseconds from start to the main menu's first frame, then exit");

    std::string harness;
    cli.add_option("--harness", harness,
                   "Developer aid: open a harness on the game board instead of the game: state (the rules run on "
                   "the board), chooser (the weighted chooser plays itself) or versus (the move bot against it)")
        ->type_name("NAME")
        ->check([](const std::string& text) {
            return gameplay::layout::HarnessKindNamed(text)
                       ? std::string()
                       : "'" + text + "' is not a harness: state, chooser or versus";
        });

    // CLI11 takes the arguments without the program name, last first.
    std::vector<std::string> rest;
    // Stops before index 0, the program name: {"ludo", "--size", "540x960"} becomes {"540x960",
    // "--size"}. An empty argument list leaves nothing to parse, and a null entry becomes an empty
    // string.
    for (std::size_t i = args.size(); i > 1; --i) rest.emplace_back(args[i - 1] ? args[i - 1] : "");
    try {
        cli.parse(rest);
    } catch (const CLI::CallForHelp&) {
        // Help and version requests derive from ParseError in CLI11, so they must be caught before
        // it or they would end as usage errors.
        return {std::nullopt, 0, cli.help(), false};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, VersionLine() + "\n", false};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, USAGE_ERROR, std::string(PROGRAM) + ": " + OneLine(error.what()) + " (see --help)", true};
    }

    if (!settingsFile.empty()) options.settingsFile = settingsFile;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!screenshot.empty()) options.screenshot = screenshot;
    // Dereferenced without a test because the check has already parsed any size given, and
    // otherwise the default text is used.
    options.size = *engine::ParseWindowSize(size);
    if (!harness.empty()) options.harness = gameplay::layout::HarnessKindNamed(harness);
    return {std::move(options), 0, {}, false};
}

}  // namespace app
