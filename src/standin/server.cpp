/*
 * Runs the lobby, the game connections and their clock on one io_context thread, beside the web
 * front. Start opens both ports, then launches that thread. From then on other threads reach the
 * lobby and connections through posted tasks, shutdown included.
 */
#include "standin/server.h"

#include <future>

#include "engine/core/log.h"

namespace standin {

Server::Server(ServerOptions options)
    : _options(std::move(options)),
      _accounts(_options.dataDir),
      _work(asio::make_work_guard(_io)),
      _lobby(
          _accounts, [this](const std::string& uid, const net::Bytes& package) { _tcp.Send(uid, package); },
          _options.seed),
      _tcp(_io, _accounts, _lobby),
      _gate(_accounts, [this] { return _tcpPort; }),
      _http(_gate),
      _timer(_io) {}

Server::~Server() { Stop(); }

bool Server::Start() {
    if (!_tcp.Listen(_options.tcpPort)) return false;
    // Set before the web front starts, since the gate's callback reads it.
    _tcpPort = _tcp.Port();
    if (!_http.Start(_options.httpPort)) {
        _tcp.Stop();
        return false;
    }
    _running = true;
    ScheduleStep();
    _thread = std::thread([this] { _io.run(); });
    return true;
}

void Server::ScheduleStep() {
    _timer.expires_after(_options.step);
    _timer.async_wait([this](std::error_code error) {
        // A tick already queued when Stop cancels the timer arrives without an error, so
        // `_running` must end the chain.
        if (error || !_running) return;
        _lobby.Step();
        _tcp.Step();
        ScheduleStep();
    });
}

void Server::OnGameThread(const std::function<void(Lobby&, TcpServer&)>& look) {
    if (!_thread.joinable()) {
        look(_lobby, _tcp);
        return;
    }
    std::promise<void> done;
    // Captures by reference hold because the caller waits; called on the game thread itself, that
    // wait would never end.
    asio::post(_io, [&] {
        look(_lobby, _tcp);
        done.set_value();
    });
    done.get_future().wait();
}

void Server::DropConnections() {
    asio::post(_io, [this] { _tcp.DropConnections(); });
}

void Server::Stop() {
    _http.Stop();
    if (_thread.joinable()) {
        asio::post(_io, [this] {
            _running = false;
            _timer.cancel();
            _tcp.Stop();
            // With the guard gone, run() returns once its remaining handlers finish, and the join
            // can complete.
            _work.reset();
        });
        _thread.join();
        engine::Log::Info("standin", "stopped");
    }
}

}  // namespace standin
