// ludo-tour DIR [--lang CODE] [--size WxH]: taps through the real game and saves DIR/NAME.png of every screen
// and dialog, then reads each picture back. Ends with 1 when a screen could not be reached or came out blank.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/localization/localization_manager.h"
#include "e2e/tour/picture_check.h"
#include "e2e/tour/screens.h"
#include "e2e/tour/table_talk.h"
#include "engine/render/window.h"

namespace {

// Bad arguments and a folder that cannot be made end with 2, which keeps 1 free to mean that the
// walk ran and missed a screen.
constexpr int USAGE_ERROR = 2;
constexpr int SCREEN_MISSED = 1;

bool OfferedLanguage(const std::string& code) {
    const auto& offered = core::LocalizationManager::LANGUAGES;
    return std::find(offered.begin(), offered.end(), code) != offered.end();
}

}  // namespace

// The guest check comes before the option parser, which knows nothing of that marker; the guest
// gets the arguments after it. Otherwise the screens are taken in table order, each picture is
// read back, and the exit code follows from the count of missed ones.
int main(int argc, char** argv) {
    // Started again by the walk itself as another person at the table.
    if (argc > 1 && argv[1] == tour::TABLE_GUEST) return tour::RunTableGuest(argc - 2, argv + 2);
    CLI::App cli("Taps through the real game and saves a picture of every screen and dialog.", "ludo-tour");
    std::string folder, language, size = "540x960";
    // Taken from TourOptions so that the help text and the header cannot give different defaults.
    std::uint64_t seed = tour::TourOptions{}.seed;
    std::uint64_t onlineSeed = tour::TourOptions{}.onlineSeed;
    bool trace = false, expectOnline = false, onlineOnly = false;
    cli.add_option("DIR", folder, "The folder for the pictures, NAME.png each")->required();
    cli.add_option("--lang", language, "The game's language: en, es, pt, ar, fr, de or nl")
        ->type_name("CODE")
        ->check([](const std::string& code) {
            // For CLI11 an empty string means accepted, and other text is the error shown. The
            // check runs only when the option is given, so leaving it out keeps the language
            // empty.
            return OfferedLanguage(code) ? std::string() : "'" + code + "' is not one of the game's languages";
        });
    cli.add_option("--size", size, "The window's size in points")
        ->type_name("WxH")
        ->default_str("540x960")
        ->check([](const std::string& text) {
            return engine::ParseWindowSize(text) ? std::string() : "'" + text + "' is not a size such as 540x960";
        });
    cli.add_option("--seed", seed, "The first offline game's seed")->default_str(std::to_string(seed));
    cli.add_option("--online-seed", onlineSeed, "The stand-in server's seed, which decides the online games")
        ->default_str(std::to_string(onlineSeed));
    cli.add_flag("--trace", trace, "Print every step of the walk and what was on screen");
    cli.add_flag("--online-only", onlineOnly, "Walk the online screens alone");
    std::vector<std::string> only;
    cli.add_option("--only", only, "Walk these screens alone (NAME,NAME...)")->delimiter(',')->type_name("NAMES");
    cli.add_flag("--expect-online", expectOnline,
                 "Count the online screens as missed when the stand-in server is not beside this program");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the help or the error. Asking for help gives 0; the library's other codes
        // all become 2.
        const int code = cli.exit(error);
        return code == 0 ? 0 : USAGE_ERROR;
    }

    // Never empty here: a given size has passed the check above, and the default is a valid one.
    const engine::WindowSize window = *engine::ParseWindowSize(size);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "ludo-tour: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return USAGE_ERROR;
    }

    tour::Tour walk({.folder = folder,
                     .language = language,
                     .width = window.width,
                     .height = window.height,
                     .seed = seed,
                     .onlineSeed = onlineSeed,
                     .trace = trace});
    // Pictures of an earlier run must not stand in for this one's.
    for (const tour::Screen& screen : tour::Screens()) std::filesystem::remove(walk.FileOf(screen.name), error);

    int missed = 0, skipped = 0;
    const bool online = tour::Tour::StandinBeside();
    for (const tour::Screen& screen : tour::Screens()) {
        if ((onlineOnly && !screen.online) ||
            (!only.empty() && std::find(only.begin(), only.end(), screen.name) == only.end())) {
            ++skipped;
            continue;
        }
        if (screen.online && !online) {
            std::printf("%-20s skipped: no ludo-standin beside ludo-tour\n", std::string(screen.name).c_str());
            // The conditional picks the counter itself, not a copy of its value, so the increment
            // lands in the right one.
            ++(expectOnline ? missed : skipped);
            continue;
        }
        const bool reached = screen.take(walk, screen.name);
        const auto picture = tour::ReadPicture(walk.FileOf(screen.name));
        // The first reason that applies wins, and an empty verdict means a good picture. A screen
        // can report success and still fail here, when its file cannot be read or has too few
        // colours.
        std::string verdict;
        if (!reached)
            verdict = "not reached";
        else if (!picture)
            verdict = "no picture";
        else if (picture->colours < tour::BLANK_BELOW_COLOURS)
            verdict = fmt::format("blank ({0} colours)", picture->colours);
        // A chance screen that did not come up counts as skipped, but one that was reached with a
        // blank picture is still missed.
        if (!reached && screen.byChance) {
            std::printf("%-20s not met this time (the server's dice)\n", std::string(screen.name).c_str());
            ++skipped;
            continue;
        }
        if (!verdict.empty()) ++missed;
        const std::string shown =
            picture ? fmt::format("{0}x{1}, {2} colours", picture->width, picture->height, picture->colours) : "";
        std::printf("%-20s %s\n", std::string(screen.name).c_str(), verdict.empty() ? shown.c_str() : verdict.c_str());
        // Output to a pipe or file is buffered, so without this a long walk would show its results
        // late.
        std::fflush(stdout);
    }
    // These lines are printed for the reader and do not change the exit code.
    if (!walk.game().Errors().empty()) {
        for (const std::string& line : walk.game().Errors()) std::fprintf(stderr, "logged: %s\n", line.c_str());
    }
    // Saved is what remains: of 30 screens, 2 missed and 5 skipped would leave 23. The size is
    // made signed first, so the subtraction stays in int.
    std::printf("%d of %zu screens saved in %s after %lld frames (%d skipped)\n",
                static_cast<int>(tour::Screens().size()) - missed - skipped, tour::Screens().size(), folder.c_str(),
                static_cast<long long>(walk.game().frames()), skipped);
    return missed == 0 ? 0 : SCREEN_MISSED;
}
