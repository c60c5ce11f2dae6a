#pragma once
// A `ludo-standin` server process of its own on free loopback ports, with a temporary accounts folder and a
// short step of the rooms' clock, for the whole-game runs that play online.
//
//     StandinServer server;
//     if (const std::string failed = server.Start(); !failed.empty()) ...   // its ports read from its log
//     e2e::Game game({.settings = server.GameSettings(), .clientThreads = true});
//     server.DropConnections();                                              // every game connection cut

#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform_temp_folder.h"

namespace e2e {

// What the game and the stand-in server must agree on beyond the protocol's settings: the fixed texts of a coin
// claim's check, with values of the tests' own. The game's e2e settings hold them too.
inline constexpr std::string_view SHARED_SETTINGS =
    "claim_separator_first=-e2e-claim-\n"
    "claim_separator_second=-e2e-token-\n";

// The folder of the running program, where the other programs of the build are.
[[nodiscard]] std::filesystem::path ProgramFolder();
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);

// A child process with its standard output and error in a file; SIGTERM and a wait at the end.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // `environment`: "NAME=value" entries added to this process's own.
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& errorFile, const std::vector<std::string>& environment = {});
    void Signal(int signal) const;
    // The exit code once the process has ended by itself; none while it runs.
    std::optional<int> Exited();
    void Stop();

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

class StandinServer {
public:
    // One step of the rooms' clock: bots wait 2-3 steps, a person's turn runs out after 15.
    static constexpr int STEP_MS = 20;

    StandinServer() = default;
    // With a seed, the server's dice and bots play the same games for the same moves, on every start.
    explicit StandinServer(std::uint64_t seed) : _seed(seed) {}
    ~StandinServer() { Stop(); }
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Starts it on `httpPort` and `tcpPort` (0: free ones) and waits until it says where it listens; what
    // went wrong, or empty.
    [[nodiscard]] std::string Start(int httpPort = 0, int tcpPort = 0);
    void Stop() { _process.Stop(); }
    // Every game connection closed by the server, as a cut in the network would; rooms keep their seats.
    void DropConnections();
    // The server stopped where it is (its rooms' clock too) and let go again. Held for long, it lets the
    // game's link run silent, which the game drops.
    void Hold() const { _process.Signal(SIGSTOP); }
    void Release() const { _process.Signal(SIGCONT); }

    [[nodiscard]] int HttpPort() const { return _httpPort; }
    [[nodiscard]] int TcpPort() const { return _tcpPort; }
    [[nodiscard]] std::string Endpoint() const;
    // The game's settings that point it at this server.
    [[nodiscard]] std::string GameSettings() const { return "endpoint=" + Endpoint() + "\n"; }
    [[nodiscard]] std::filesystem::path Accounts() const { return _folder / "accounts"; }
    // What it has logged since its last start.
    [[nodiscard]] std::string Log() const { return ReadFile(_log); }
    // How many times `text` stands in what it has logged since its last start.
    [[nodiscard]] std::size_t Logged(std::string_view text) const;

    // The coins of its only account, or -1.
    [[nodiscard]] std::int64_t AccountCoins() const;
    // Rewrites the coins of every account (while it is stopped); how many accounts there were.
    int SetCoins(std::int64_t coins) const;

private:
    TempFolder _folder;
    ChildProcess _process;
    std::filesystem::path _log;
    std::optional<std::uint64_t> _seed;
    int _starts = 0;
    int _httpPort = 0;
    int _tcpPort = 0;
};

// Holds `server` from a thread beside the test as soon as its log has one more line holding `text` than when
// the watch began; the server runs on once the watch ends. The server's rooms move on in real time, sooner than
// a stepped frame may come, so one of their moments is kept this way. While it is held, the game may run a few
// seconds of its clock before its link, silent, is given up.
class HoldWhenLogged {
public:
    HoldWhenLogged(const StandinServer& server, std::string_view text);
    ~HoldWhenLogged();
    HoldWhenLogged(const HoldWhenLogged&) = delete;
    HoldWhenLogged& operator=(const HoldWhenLogged&) = delete;

    [[nodiscard]] bool held() const { return _held; }

private:
    const StandinServer& _server;
    std::atomic<bool> _stop = false, _held = false;
    std::thread _thread;
};

}  // namespace e2e
