#pragma once
// The stand-in's game connections: one session per accepted socket, each with its own frame reader. A session
// must identify first — the login token of a start-up reply, then the answer to a time challenge — and every
// other request before that, a wrong token, a wrong answer or a damaged frame ends the session with
// NOTIFY_ERROR. Pings are echoed; every other request of an identified player goes to the lobby. A session's
// bytes never reach another session's reader.
//
// Runs on the server's one game thread (the io_context's).

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "net/wire/bytes.h"
#include "net/wire/request_processor.h"
#include "standin/accounts.h"
#include "standin/lobby.h"
#include "standin/request_table.h"

namespace standin {

class TcpServer;

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(TcpServer& server, asio::ip::tcp::socket socket, std::uint8_t shift);

    void Start();
    void Send(const net::Bytes& package);
    // Sends NOTIFY_ERROR with `code`, then closes once it is written.
    void Fail(std::uint8_t code, std::string_view why);
    void Close();
    // Ends a session that is too slow to identify or silent for too long.
    void CheckTimeouts(std::chrono::steady_clock::time_point now);

    [[nodiscard]] bool Identified() const { return _state == State::Identified; }
    [[nodiscard]] const std::string& Uid() const { return _uid; }
    [[nodiscard]] bool Open() const { return _socket.is_open() && !_closing; }

private:
    enum class State { AwaitToken, AwaitAnswer, Identified };

    void Read();
    void Received(std::size_t count);
    void Process(net::IRequest& request);
    void Identify(net::IRequest& request);
    void Write();

    TcpServer& _server;
    asio::ip::tcp::socket _socket;
    std::uint8_t _shift;
    ClientRequestTable _table;
    net::RequestProcessor _reader;
    std::array<std::uint8_t, 10240> _buffer{};
    std::deque<net::Bytes> _outgoing;
    bool _writing = false;
    bool _closing = false;
    State _state = State::AwaitToken;
    std::string _uid;
    std::string _token;
    std::string _challenge;
    std::chrono::steady_clock::time_point _opened;
    std::chrono::steady_clock::time_point _lastReceived;
};

class TcpServer {
public:
    TcpServer(asio::io_context& io, AccountStore& accounts, Lobby& lobby);

    // Listens on 127.0.0.1 at `port` (0: a free one). False, logged, when it cannot.
    bool Listen(int port);
    void Stop();
    // Closes every session and goes on listening.
    void DropConnections();
    [[nodiscard]] int Port() const { return _port; }

    // A package for the identified session of an account; nothing when it has none.
    void Send(const std::string& uid, const net::Bytes& package);
    void Step();
    [[nodiscard]] std::size_t Sessions() const;

    // From the sessions.
    void Identified(const std::shared_ptr<Session>& session);
    void Closed(Session& session);
    void Request(Session& session, net::IRequest& request);
    [[nodiscard]] AccountStore& Accounts() { return _accounts; }

private:
    void Accept();

    AccountStore& _accounts;
    Lobby& _lobby;
    asio::ip::tcp::acceptor _acceptor;
    int _port = 0;
    std::uint8_t _shift = 0;
    std::vector<std::weak_ptr<Session>> _sessions;
    std::map<std::string, std::weak_ptr<Session>> _byUid;
};

}  // namespace standin
