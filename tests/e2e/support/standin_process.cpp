#include "e2e/support/standin_process.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "net/support/net_settings.h"

namespace e2e {

using namespace std::chrono_literals;

// Taken from the running executable, so programs beside it are found whatever the working
// directory is.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// A file that cannot be opened reads as empty, so a log the child has not created yet can be
// polled.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True means the fork worked, not that the program runs: a log that cannot be opened ends the
// child with 126 and a failed exec with 127, both seen later through Exited. One _pid is kept, so
// stop an earlier child first.
bool ChildProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& errorFile, const std::vector<std::string>& environment) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test killed midway leaves no server behind
        if (FILE* out = std::freopen(errorFile.c_str(), "w", stderr); out == nullptr) ::_exit(126);
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        // putenv keeps the pointer instead of copying; the strings stay alive in the child until
        // exec replaces it.
        for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    _pid = pid;
    return true;
}

// The guard matters because kill treats 0 and negative numbers as groups of processes.
void ChildProcess::Signal(int signal) const {
    if (_pid > 0) ::kill(_pid, signal);
}

// Empty while the child runs. The call that finds it ended also reaps it and stores the code for
// later calls; death by a signal gives 128 plus its number, so SIGTERM (15) gives 143.
std::optional<int> ChildProcess::Exited() {
    if (_pid <= 0) return _status;
    int status = 0;
    if (::waitpid(_pid, &status, WNOHANG) != _pid) return std::nullopt;
    // Once reaped, the number may be given to another process, so it must not be signalled again.
    _pid = -1;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _status;
}

void ChildProcess::Stop() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    ::kill(_pid, SIGCONT);  // a held process takes the signal only once it runs again
    // Blocks until the child has ended, so the program has to react to SIGTERM. The status is
    // dropped.
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
}

// Returns an empty string on success, otherwise the reason with what was logged so far.
std::string StandinServer::Start(int httpPort, int tcpPort) {
    _folder.Put("standin.conf",
                fmt::format("{0}{1}standin_step_ms={2}\n", test_support::NET_TEST_SETTINGS, SHARED_SETTINGS, STEP_MS));
    std::filesystem::create_directories(Accounts());
    ++_starts;
    // A new log for each start keeps the ready line of an earlier run from being taken for this
    // one; the accounts folder stays the same.
    _log = _folder / fmt::format("standin{0}.log", _starts);
    const std::filesystem::path program = ProgramFolder() / "ludo-standin";
    std::vector<std::string> args{"--settings",  (_folder / "standin.conf").string(),
                                  "--data-dir",  Accounts().string(),
                                  "--http-port", std::to_string(httpPort),
                                  "--tcp-port",  std::to_string(tcpPort)};
    if (_seed) args.insert(args.end(), {"--seed", std::to_string(*_seed)});
    if (!_process.Start(program, args, _log)) return fmt::format("{0} could not be started", program.string());
    const std::regex ready(R"(ready: web 127\.0\.0\.1:(\d+), game 127\.0\.0\.1:(\d+))");
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    std::smatch found;
    // Lives outside the loop because `found` points into it and is read after the loop.
    std::string text;
    while (!std::regex_search(text = ReadFile(_log), found, ready)) {
        if (_process.Exited()) return "the stand-in ended at start:\n" + text;
        if (std::chrono::steady_clock::now() > deadline) return "the stand-in never said it was ready:\n" + text;
        std::this_thread::sleep_for(10ms);
    }
    _httpPort = std::stoi(found[1]);
    _tcpPort = std::stoi(found[2]);
    return {};
}

void StandinServer::DropConnections() { _process.Signal(SIGUSR1); }

// Counts matches that do not overlap. `text` must not be empty, or the search would never advance.
std::size_t StandinServer::Logged(std::string_view text) const {
    const std::string log = Log();
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
}

std::string StandinServer::Endpoint() const { return fmt::format("http://127.0.0.1:{0}/ludo/gate", _httpPort); }

// Gives -1 when no file holds a coins entry. With several accounts the last match in directory
// order counts, and that order is unspecified.
std::int64_t StandinServer::AccountCoins() const {
    std::int64_t coins = -1;
    for (const auto& entry : std::filesystem::directory_iterator(Accounts())) {
        std::smatch found;
        const std::string text = ReadFile(entry.path());
        if (std::regex_search(text, found, std::regex("coins=(\\d+)"))) coins = std::stoll(found[1]);
    }
    return coins;
}

// Returns how many files were rewritten, including those without a coins entry.
int StandinServer::SetCoins(std::int64_t coins) const {
    int accounts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Accounts())) {
        std::string text = ReadFile(entry.path());
        text = std::regex_replace(text, std::regex("coins=\\d+"), "coins=" + std::to_string(coins));
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
        ++accounts;
    }
    return accounts;
}

// The count is taken before the thread starts, so older lines do not trigger it: with 2 already
// logged, the third does. The text is copied because the thread may outlast the caller's string;
// the server must outlive this object.
HoldWhenLogged::HoldWhenLogged(const StandinServer& server, std::string_view text)
    : _server(server), _thread([this, text = std::string(text), before = server.Logged(text)] {
          while (!_stop) {
              if (_server.Logged(text) > before) {
                  _server.Hold();
                  _held = true;
                  return;
              }
              std::this_thread::sleep_for(1ms);
          }
      }) {}

HoldWhenLogged::~HoldWhenLogged() {
    _stop = true;
    _thread.join();
    // Read after the join, so a hold made just as the stop was asked for is still released.
    if (_held) _server.Release();
}

}  // namespace e2e
