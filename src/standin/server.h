#pragma once
// The stand-in game server on loopback: the web start-up post, the game connections and the rooms, with their
// accounts in a data folder. The game connections, the rooms and their clock share one thread; the web posts
// have their own, and meet the game thread only in the account store.

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "standin/accounts.h"
#include "standin/lobby.h"
#include "standin/startup_gate.h"
#include "standin/tcp_server.h"

namespace standin {

struct ServerOptions {
    std::filesystem::path dataDir;
    int httpPort = 0;  // 0: a free port
    int tcpPort = 0;
    std::chrono::milliseconds step{1000};  // one step of the rooms' clock
    std::uint64_t seed = 1;                // the dice and the bots' pauses
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on both ports and starts the threads; false, logged, when a port cannot be had.
    bool Start();
    // Closes every connection and ends the threads; called again, does nothing.
    void Stop();

    [[nodiscard]] int HttpPort() const { return _http.Port(); }
    [[nodiscard]] int TcpPort() const { return _tcpPort; }
    // Closes every game connection, as a network cut would; the rooms keep their seats for the players' return.
    void DropConnections();
    // Runs `look` on the game thread and waits for it: the rooms and sessions are only read there.
    void OnGameThread(const std::function<void(Lobby&, TcpServer&)>& look);
    [[nodiscard]] AccountStore& Accounts() { return _accounts; }

private:
    void ScheduleStep();

    ServerOptions _options;
    AccountStore _accounts;
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    Lobby _lobby;
    TcpServer _tcp;
    StartupGate _gate;
    HttpFront _http;
    asio::steady_timer _timer;
    std::thread _thread;
    int _tcpPort = 0;
    bool _running = false;
};

}  // namespace standin
