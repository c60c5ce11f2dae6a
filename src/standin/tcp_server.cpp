/*
 * Accepts game connections on loopback, takes each through a token and challenge log-in, and
 * passes its later requests to the lobby under the player's uid. A Session decodes what arrives
 * and queues what it sends; TcpServer maps uids to identified sessions and tells the lobby of
 * arrivals and losses. The server holds sessions weakly: their pending read and write handlers
 * keep them alive. Nothing here takes a lock, so handlers and outside calls must not run at the
 * same time. Timeouts are checked only when Step is called.
 */
#include "standin/tcp_server.h"

#include <exception>

#include "core/settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/http/http_text.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_factory.h"
#include "net/wire/requests.h"
#include "standin/standin_rules.h"

namespace standin {

namespace {

using net::PackageFormatter;
using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";
using Error = net::KelmErrorDTO;

// Only the low byte of the setting counts: 300 gives a shift of 44.
std::uint8_t StreamShift() {
    return static_cast<std::uint8_t>(core::Settings::Current().Int(core::SettingKeys::STREAM_SHIFT) & 0xFF);
}

}  // namespace

// ---- Session ----------------------------------------------------------------------------------------------

Session::Session(TcpServer& server, asio::ip::tcp::socket socket, std::uint8_t shift)
    : _server(server), _socket(std::move(socket)), _shift(shift), _reader(_table) {
    _opened = engine::Clock::Current().Steady();
    _lastReceived = _opened;
}

// Kept out of the constructor because Read calls shared_from_this, which needs a shared_ptr that
// already owns the session.
void Session::Start() { Read(); }

void Session::Read() {
    _socket.async_read_some(asio::buffer(_buffer),
                            [self = shared_from_this()](std::error_code error, std::size_t count) {
                                if (error) {
                                    self->Close();
                                    return;
                                }
                                self->Received(count);
                                // Received may have ended the session; with no new read, this
                                // handler gives up its hold on it.
                                if (self->_socket.is_open() && !self->_closing) self->Read();
                            });
}

// The reader keeps its state between calls, so a frame may be spread over several reads. Once
// _closing is set, the rest of the buffer is dropped.
void Session::Received(std::size_t count) {
    _lastReceived = engine::Clock::Current().Steady();
    for (std::size_t i = 0; i < count && !_closing; ++i) {
        // Undoes the shift modulo 256: with a shift of 5, a received 3 becomes 254. Send does the
        // reverse.
        const auto b = static_cast<std::uint8_t>(_buffer[i] - _shift);
        try {
            const auto status = _reader.execute(b);
            if (status == net::RequestProcessor::INVALID_CHECKSUM) {
                Fail(Error::INVALID_PACKAGE, "a damaged frame");
                return;
            }
            if (status == net::RequestProcessor::READY && _reader.req != nullptr) Process(*_reader.req);
        } catch (const std::exception& failure) {
            // Also reached by an exception from the lobby, since Process runs inside the try: it
            // ends this connection, not the server.
            Fail(Error::INVALID_PACKAGE, failure.what());
            return;
        }
    }
}

void Session::Process(net::IRequest& request) {
    const std::uint8_t type = request.getTypeCode();
    // Until the log-in is complete only IDENTIFY is accepted; any other type, a PING included,
    // ends the connection.
    if (_state != State::Identified) {
        if (type == RequestFactory::IDENTIFY) {
            Identify(request);
        } else {
            Fail(Error::PACKAGE_WITHOUT_ID, fmt::format("{0} before identification", net::PackageTypeName(type)));
        }
        return;
    }
    if (type == RequestFactory::PING) {
        if (auto* ping = dynamic_cast<net::RequestString*>(&request)) {
            Send(PackageFormatter::make(RequestFactory::PING, std::string_view(ping->utfString)));
        }
        return;
    }
    if (type == RequestFactory::IDENTIFY) return;  // once is enough
    _server.Request(*this, request);
}

// Handles both IDENTIFY packages of a log-in. The first carries the token and is answered with a
// challenge; the second must carry what IdentificationAnswer makes from that challenge and the
// token. Both must name the server's own version.
void Session::Identify(net::IRequest& request) {
    auto* identify = dynamic_cast<net::RequestByteAndString*>(&request);
    if (identify == nullptr) return;
    if (identify->byteValue != RequestFactory::DIALOG_SERVER_VERSION) {
        Fail(identify->byteValue < RequestFactory::DIALOG_SERVER_VERSION ? Error::LOWER_VERSION : Error::HIGHER_VERSION,
             fmt::format("version {0}", identify->byteValue));
        return;
    }
    if (_state == State::AwaitToken) {
        const auto account = _server.Accounts().FindByToken(identify->utfString);
        if (!account) {
            Fail(Error::INVALID_REQUEST, fmt::format("unknown token {0}", net::MaskSecret(identify->utfString)));
            return;
        }
        _uid = account->uid;
        _token = identify->utfString;
        _challenge = std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().Now().time_since_epoch())
                .count());
        _state = State::AwaitAnswer;
        Send(PackageFormatter::make(RequestFactory::IDENTIFY, std::uint8_t{0}, std::string_view(_challenge)));
        return;
    }
    if (identify->utfString != net::IdentificationAnswer(_challenge, _token)) {
        Fail(Error::INVALID_REQUEST, fmt::format("a wrong answer from {0}", _uid));
        return;
    }
    // The IDENTIFIED package is queued before the lobby is told, so that whatever the lobby sends
    // to the player comes behind it.
    _state = State::Identified;
    Send(PackageFormatter::make(RequestFactory::IDENTIFIED));
    engine::Log::Info(LOG_SOURCE, "{0} identified", _uid);
    _server.Identified(shared_from_this());
}

void Session::Send(const net::Bytes& package) {
    if (_closing || !_socket.is_open()) return;
    net::Bytes shifted = package;
    for (auto& b : shifted) b = static_cast<std::uint8_t>(b + _shift);
    _outgoing.push_back(std::move(shifted));
    // A write under way picks up the new package when it ends; a second write at the same time
    // could mix their bytes on the stream.
    if (!_writing) Write();
}

// Sends the queue one package at a time, called again by each completed write. With the queue
// empty it rests or, after Fail, closes the socket, so the error package leaves first.
void Session::Write() {
    if (_outgoing.empty()) {
        _writing = false;
        if (_closing) {
            std::error_code ignored;
            _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            _socket.close(ignored);
        }
        return;
    }
    _writing = true;
    asio::async_write(_socket, asio::buffer(_outgoing.front()),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                          // Removed only now, because the buffer given to async_write points into
                          // this package and does not own it.
                          self->_outgoing.pop_front();
                          if (error) {
                              self->_outgoing.clear();
                              self->_writing = false;
                              self->Close();
                              return;
                          }
                          self->Write();
                      });
}

// Ends the connection with an error package, queued before _closing is set because Send refuses
// afterwards. The server is told at once, without waiting for the queue to drain.
void Session::Fail(std::uint8_t code, std::string_view why) {
    if (_closing) return;
    engine::Log::Warning(LOG_SOURCE, "a connection ends with error {0}: {1}", code, why);
    Send(PackageFormatter::make(RequestFactory::NOTIFY_ERROR, code));
    _closing = true;
    _server.Closed(*this);
    if (!_writing) Write();
}

void Session::Close() {
    // Read before the socket is closed, so that a repeated Close, such as the one from the
    // cancelled read, does not report the loss again.
    const bool wasOpen = _socket.is_open();
    _closing = true;
    std::error_code ignored;
    _socket.close(ignored);
    if (wasOpen) _server.Closed(*this);
}

void Session::CheckTimeouts(std::chrono::steady_clock::time_point now) {
    if (_closing) return;
    // Counted from the opening, so arriving bytes do not prolong the log-in; an identified session
    // is judged by its last received bytes, of whatever kind.
    if (_state != State::Identified && now - _opened > rules::IDENTIFY_TIMEOUT) {
        Fail(Error::IDENTIFY_TIMEOUT, "no identification");
    } else if (_state == State::Identified && now - _lastReceived > rules::INACTIVITY_TIMEOUT) {
        Fail(Error::INACTIVITY_TIMEOUT, "a silent connection");
    }
}

// ---- TcpServer --------------------------------------------------------------------------------------------

TcpServer::TcpServer(asio::io_context& io, AccountStore& accounts, Lobby& lobby)
    : _accounts(accounts), _lobby(lobby), _acceptor(io), _shift(StreamShift()) {}

bool TcpServer::Listen(int port) {
    std::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    _acceptor.open(endpoint.protocol(), error);
    if (!error) _acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) _acceptor.bind(endpoint, error);
    if (!error) _acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        engine::Log::Error(LOG_SOURCE, "cannot listen for game connections on 127.0.0.1:{0}: {1}", port,
                           error.message());
        return false;
    }
    // Read back from the socket, because with port 0 the system chooses one.
    _port = _acceptor.local_endpoint().port();
    engine::Log::Info(LOG_SOURCE, "game connections on 127.0.0.1:{0}", _port);
    Accept();
    return true;
}

// Keeps one accept pending: each new connection asks for the next, until closing the acceptor ends
// the chain with an error.
void TcpServer::Accept() {
    _acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
        if (error) return;  // closed
        auto session = std::make_shared<Session>(*this, std::move(socket), _shift);
        _sessions.push_back(session);
        session->Start();
        Accept();
    });
}

void TcpServer::Stop() {
    std::error_code ignored;
    _acceptor.close(ignored);
    DropConnections();
}

void TcpServer::DropConnections() {
    // Walks a copy, because Close leads through Closed into the lobby, and the loop must not
    // depend on _sessions staying the same meanwhile.
    for (auto& weak : std::vector<std::weak_ptr<Session>>(_sessions))
        if (auto session = weak.lock()) session->Close();
    _sessions.clear();
}

std::size_t TcpServer::Sessions() const {
    std::size_t count = 0;
    for (const auto& weak : _sessions)
        if (auto session = weak.lock(); session && session->Open()) ++count;
    return count;
}

void TcpServer::Send(const std::string& uid, const net::Bytes& package) {
    auto found = _byUid.find(uid);
    if (found == _byUid.end()) return;
    if (auto session = found->second.lock()) session->Send(package);
}

void TcpServer::Step() {
    const auto now = engine::Clock::Current().Steady();
    std::erase_if(_sessions, [](const std::weak_ptr<Session>& weak) { return weak.expired(); });
    for (auto& weak : std::vector<std::weak_ptr<Session>>(_sessions))
        if (auto session = weak.lock()) session->CheckTimeouts(now);
}

void TcpServer::Identified(const std::shared_ptr<Session>& session) {
    // A second connection of the same player takes over from the first.
    if (auto found = _byUid.find(session->Uid()); found != _byUid.end()) {
        // Fail runs Closed for the old session, which erases the entry and makes `found` stale, so
        // the entry below is set by key. The lobby thus hears of the loss before the new arrival.
        if (auto old = found->second.lock(); old && old != session)
            old->Fail(Error::ALREADY_EXISTING, "a newer connection");
    }
    _byUid[session->Uid()] = session;
    _lobby.Identified(session->Uid());
}

// May run twice for one session, from Fail and later from Close. The second call finds no entry,
// or a newer session's, and changes nothing, so the lobby hears of the loss once.
void TcpServer::Closed(Session& session) {
    if (!session.Identified()) return;
    auto found = _byUid.find(session.Uid());
    if (found == _byUid.end()) return;
    const auto current = found->second.lock();
    if (current && current.get() != &session) return;  // a newer session already holds the account
    _byUid.erase(found);
    _lobby.ConnectionLost(session.Uid());
}

void TcpServer::Request(Session& session, net::IRequest& request) { _lobby.Handle(session.Uid(), request); }

}  // namespace standin
