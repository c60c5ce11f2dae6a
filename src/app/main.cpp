// `ludo`: the game. See --help for its options.
#include <chrono>
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    // Taken before the arguments are parsed, so parsing counts towards the start-up time.
    const auto processStart = std::chrono::steady_clock::now();
    const app::CommandLine command = app::ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    if (!command.options) {
        std::fputs(command.message.c_str(), command.isError ? stderr : stdout);
        // An error line is built without a line break, while the version text brings its own.
        if (command.isError) std::fputc('\n', stderr);
        return command.exitCode;
    }
    return app::RunGame(*command.options, processStart);
}
