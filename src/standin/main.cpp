// `ludo-standin`: the stand-in game server on loopback. See --help for its options.
#include <fmt/format.h>
#include <signal.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "core/settings.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"
#include "standin/server.h"
#include "standin/standin_rules.h"

namespace {

// Used when the endpoint setting is absent, names no port, or names one outside 1 to 65535.
constexpr int FALLBACK_HTTP_PORT = 8780;

// Follows the XDG convention: $XDG_DATA_HOME/ludo-standin when that is set, else
// $HOME/.local/share/ludo-standin.
std::filesystem::path DefaultDataDir() {
    // An empty XDG_DATA_HOME counts as unset; otherwise the folder would be relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "ludo-standin";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at ".", so the accounts land under the directory the server was
    // started in.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "ludo-standin";
}

// The port of the endpoint setting ("http://127.0.0.1:8780/..."), which the game posts to.
int EndpointPort() {
    // This reads the current settings, so it sees the settings file's endpoint only after Run has
    // installed them.
    const auto endpoint = core::Settings::Current().Find(core::SettingKeys::ENDPOINT);
    if (!endpoint) return FALLBACK_HTTP_PORT;
    const std::size_t host = endpoint->find("://");
    const std::size_t colon = endpoint->find(':', host == std::string::npos ? 0 : host + 3);
    if (colon == std::string::npos) return FALLBACK_HTTP_PORT;
    const std::size_t end = endpoint->find('/', colon);
    // With no slash after the port, `end` is npos and the count is huge; substr cuts it to the
    // rest of the text.
    const auto port = core::ParseWhole<int>(std::string_view(*endpoint).substr(colon + 1, end - colon - 1));
    return port && *port > 0 && *port < 65536 ? *port : FALLBACK_HTTP_PORT;
}

// Returns the process's exit code: 0 after a stop by signal, 1 when the settings, a number in them
// or the server's start fails.
int Run(int argc, char** argv) {
    CLI::App cli{"ludo-standin: a small game server on loopback for the game's online side"};
    std::string settingsFile;
    std::string dataDir = DefaultDataDir().string();
    // -1 means not given. The real default needs the settings, which are loaded after the options
    // are parsed.
    int httpPort = -1;
    int tcpPort = standin::rules::DEFAULT_TCP_PORT;
    // Optional, so that a seed of 0 given on the command line still counts as given.
    std::optional<std::uint64_t> seed;
    cli.add_option("--settings", settingsFile, "a key=value file laid over the default settings");
    cli.add_option("--data-dir", dataDir, "where the accounts are kept")->capture_default_str();
    cli.add_option("--http-port", httpPort, "the port of the start-up post (default: the endpoint setting's)");
    cli.add_option("--tcp-port", tcpPort, "the port of the game connections (0: any free one)")->capture_default_str();
    cli.add_option("--seed", seed,
                   "the seed of the dice and the bots' pauses: the same seed plays the same games for the same moves "
                   "(default: the seed setting's, else one from the clock)");
    cli.footer(
        fmt::format("The setting {0}=N makes one step of the rooms' clock N milliseconds (default 1000), and "
                    "{1}=N seeds the dice as --seed does. SIGUSR1 drops every game connection; the rooms keep "
                    "their seats.",
                    standin::rules::STEP_SETTING, standin::rules::SEED_SETTING));
    // The macro returns from Run by itself, with CLI11's exit code, on --help or a bad option.
    CLI11_PARSE(cli, argc, argv);

    try {
        const char* const args[] = {"ludo-standin", "--settings", settingsFile.c_str()};
        // Without a settings file only the program name is passed on, so that no empty path is
        // opened.
        core::Settings::SetCurrent(core::Settings::FromCommandLine(
            settingsFile.empty() ? std::span<const char* const>(args, 1) : std::span<const char* const>(args, 3)));
    } catch (const std::exception& error) {
        engine::Log::Error("standin", "the settings cannot be read: {0}", error.what());
        return 1;
    }
    if (httpPort < 0) httpPort = EndpointPort();

    // SIGTERM and SIGINT (stop) and SIGUSR1 (drop the game connections) are waited for below, on this thread only.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGUSR1);
    // Blocked before the server starts: threads created later inherit this mask, so none of them
    // takes the signal, and sigwait needs its signals blocked.
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    standin::ServerOptions options;
    options.dataDir = dataDir;
    options.httpPort = httpPort;
    options.tcpPort = tcpPort;
    // A step that is no number or below 1 ends the start instead of falling back to the default
    // pace.
    if (const auto step = core::Settings::Current().Find(standin::rules::STEP_SETTING)) {
        const auto milliseconds = core::ParseWhole<int>(*step);
        if (!milliseconds || *milliseconds < 1) {
            engine::Log::Error("standin", "{0}={1} is not a number of milliseconds", standin::rules::STEP_SETTING,
                               *step);
            return 1;
        }
        options.step = std::chrono::milliseconds(*milliseconds);
    }
    // The command line wins over the setting, and the clock is used when neither gives a seed.
    if (!seed) {
        if (const auto setting = core::Settings::Current().Find(standin::rules::SEED_SETTING)) {
            seed = core::ParseWhole<std::uint64_t>(*setting);
            if (!seed) {
                engine::Log::Error("standin", "{0}={1} is not a whole number", standin::rules::SEED_SETTING, *setting);
                return 1;
            }
        }
    }
    options.seed =
        seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Log::Info("standin", "the dice are seeded with {0}", options.seed);
    standin::Server server(options);
    if (!server.Start()) return 1;
    engine::Log::Info("standin", "ready: web 127.0.0.1:{0}, game 127.0.0.1:{1}, data {2}", server.HttpPort(),
                      server.TcpPort(), dataDir);

    int signal = 0;
    // SIGUSR1 keeps the loop going; SIGTERM, SIGINT or a failed wait leaves it and stops the
    // server.
    while (sigwait(&quit, &signal) == 0 && signal == SIGUSR1) {
        engine::Log::Info("standin", "signal {0}: every game connection is dropped", signal);
        server.DropConnections();
    }
    engine::Log::Info("standin", "signal {0}: stopping", signal);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error("standin", "stopped by an error: {0}", error.what());
    } catch (...) {
        engine::Log::Error("standin", "stopped by an error of unknown kind");
    }
    return 1;
}
