// The TCP client's link: connection attempts and the reader thread that makes them, the reading and parsing
// of the stream, and the timer thread with the write path.
#include "net/client/tcp_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <asio.hpp>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "net/client/tcp_client_socket.h"
#include "net/host/virtual_host.h"

namespace net {

using namespace tcp_client_parts;

namespace {

// Splits the timeout into whole seconds and the microseconds left over, since `timeval` keeps them
// apart: 1500 ms gives `tv_sec` 1 and `tv_usec` 500000.
void SetTimeouts(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Sends the queued blocks strictly one after another. An asynchronous write may go out in several
// parts, so two running at once on a socket could mix their bytes; `writing` prevents that, and
// each successful completion starts the next block.
void StartWrite(const std::shared_ptr<ClientSocket>& sock,
                const std::function<void(const std::shared_ptr<ClientSocket>&, bool, const std::string&)>& done) {
    if (sock->writing || sock->writes.empty()) return;
    sock->writing = true;
    std::shared_ptr<Bytes> data = sock->writes.front();
    // The lambda holds `data` and `sock`, which keeps the buffer and the socket alive until the
    // write has ended, even if the client has dropped the socket by then.
    asio::async_write(sock->socket, asio::buffer(*data), [sock, data, done](const asio::error_code& ec, std::size_t) {
        sock->writing = false;
        sock->writes.pop_front();
        done(sock, !ec, ec ? ec.message() : std::string());
        if (!ec) StartWrite(sock, done);
    });
}

}  // namespace

// ---------------------------------------------------------------- connection attempts (reader thread)

void KelmTCPClient::validateConnectionAndConnect() {
    {
        // Testing and clearing the request under one lock makes each request start one attempt.
        // The lock is released before `makeConnection`, which takes it again itself.
        std::lock_guard lock(clientLock);
        if (!tryToConnect || server.empty()) return;
        tryToConnect = false;
    }
    makeConnection();
}

// Makes one attempt on the reader thread: drops the old link, picks server, port and address
// family, then hands the connect to the completion thread and waits for its result.
void KelmTCPClient::makeConnection() {
    destroyClient(DisconnectSocketReason::MAKING_NEW_CONNECTION_RECONNECT);
    connecting = true;
    std::string target;
    {
        std::lock_guard lock(clientLock);
        if (!switch_server.empty() && switch_server != server) server = switch_server;
        if (switch_port > 0 && switch_port != port) {
            port = switch_port;
            // A switch to another port also replaces the port in use, so an earlier fall-back does
            // not outlive the switch.
            remotePort = switch_port;
        }
        target = server;
    }
    // The port fall-back comes before the socket is made, so that the reset after the fall-back port has
    // failed starts again on IPv6 where the system has it.
    if (remotePort == connectionFailToConnect) {
        // With IPv6 on and a first port P, failed connects lead through P on IPv6, P on IPv4 and
        // `FALLBACK_PORT` on IPv4. The next attempt then lands here and starts over with
        // `portForTests()`.
        if (connectionFailToConnect == FALLBACK_PORT) {
            connectionFailToConnect = 0;
            remotePort = portForTests();
            ipv6 = SystemSupportsIPv6();
        } else {
            remotePort = FALLBACK_PORT;
        }
    }
    // The socket and the resolver must use the same family, so both work from this one copy of the
    // shared field.
    const bool useV6 = ipv6;
    const int attemptPort = remotePort;
    try {
        auto sock = std::make_shared<ClientSocket>(*_io);
        sock->socket.open(useV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4());
        sock->fd = sock->socket.native_handle();
        sock->socket.set_option(asio::ip::tcp::no_delay(false));
        sock->socket.set_option(asio::socket_base::receive_buffer_size(MAX_BUFF_SIZE));
        sock->socket.set_option(asio::socket_base::send_buffer_size(MAX_BUFF_SIZE));
        SetTimeouts(sock->fd, SOCKET_TIMEOUT);
        Log(fmt::format("connecting... {}:{}, ipv6:{}", target, attemptPort, useV6 ? "True" : "False"));

        asio::ip::tcp::resolver resolver(*_io);
        // With `v4_mapped`, a server that has only IPv4 addresses still resolves for an IPv6
        // socket, in the form ::ffff:a.b.c.d.
        const auto flags = useV6 ? asio::ip::resolver_base::v4_mapped : asio::ip::resolver_base::flags();
        const auto results = resolver.resolve(useV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), target,
                                              std::to_string(attemptPort), flags);
        if (results.empty()) throw std::runtime_error("no address for " + target);
        const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();

        {
            // The socket is published before the connect is posted, because `CompleteConnect`
            // ignores the result of a socket that is not the current one.
            std::lock_guard lock(_socketLock);
            client = sock;
        }
        asio::post(*_io, [this, sock, endpoint] {
            sock->socket.async_connect(endpoint, [this, sock](const asio::error_code& ec) {
                CompleteConnect(sock, !ec, ec ? ec.message() : std::string());
            });
        });
        std::unique_lock wait(_connectWaitLock);
        // The predicate is tested again after each wake-up, so a spurious one does not end the
        // wait; a drop or a shutdown counts as an end as well as a result does.
        _connectWait.wait_for(wait, CONNECT_WAIT, [&] { return sock->connectDone || sock->broken || !_running; });
        const bool done = sock->connectDone;
        wait.unlock();
        // Only an attempt that is still the current one is timed out; a socket that has been
        // replaced meanwhile must not take its successor down.
        if (!done && _running && CurrentSocket() == sock) {
            destroyClient(DisconnectSocketReason::TIMEOUT_TRYING_TO_CONNECT_RECONNECT);
        }
    } catch (const std::exception& e) {
        Log(fmt::format("<color=#AA3366>(Exception makeConnection)</color> {}", e.what()));
        {
            std::lock_guard lock(_socketLock);
            client.reset();
        }
        // `ReaderTurn` raises no new request while `connecting` is set, so it must be cleared here
        // for the retry to happen, `WAIT_TO_RECONNECT` from now.
        connecting = false;
        lastDisconnection = Now();
        tryToReconnect = true;
    }
}

// Chooses what the next attempt changes. After IPv6 only the family changes and the same port is
// tried again; after IPv4 the port is marked as failed, which `makeConnection` compares with
// `remotePort`.
void KelmTCPClient::ToggleAfterFailedConnect() {
    if (ipv6) {
        ipv6 = false;
    } else {
        connectionFailToConnect = remotePort.load();
    }
}

void KelmTCPClient::CompleteConnect(const std::shared_ptr<ClientSocket>& sock, bool ok, const std::string& error) {
    const bool current = CurrentSocket() == sock;
    if (current) {
        try {
            if (!ok) {
                // The family or port for the next attempt is settled before the drop, so that a
                // reconnection cannot start with the old choice.
                ToggleAfterFailedConnect();
                destroyClient(DisconnectSocketReason::TRY_TOGGLING_IPV6_AND_IPV4_RECONNECT);
            } else {
                connecting = false;
                {
                    std::lock_guard lock(clientLock);
                    // Clears a request raised during the attempt; left standing, it would start a
                    // connection at the next loss without the usual wait.
                    tryToConnect = false;
                }
                connected = true;
                if (!sendIdentification()) ToggleAfterFailedConnect();
            }
        } catch (const std::exception& e) {
            Log(fmt::format("<color=#AA3366>(Exception CompleteConnect)</color> {}", e.what()));
            destroyClient(DisconnectSocketReason::EXCEPTION_WHEN_COMPLETING_CONNECTION_RECONNECT);
        }
    }
    (void)error;
    {
        // The flag is atomic, yet it is set under the lock: otherwise the reader could find it
        // false, miss the notification just before going to sleep, and wait out `CONNECT_WAIT`.
        // This also runs for a replaced socket, whose waiter still has to wake.
        std::lock_guard lock(_connectWaitLock);
        sock->connectDone = true;
    }
    _connectWait.notify_all();
}

// ---------------------------------------------------------------- the reader thread

void KelmTCPClient::ReaderLoop() {
    while (_running) {
        // Keeps the loop from spinning when a turn returns at once, as it does without a link or
        // while the board is still animating.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!_running) break;
        ReaderTurn();
    }
    Log("<b>Communication thread ended.</b>");
}

// Does one of two things per turn: without a usable client it looks after reconnecting, otherwise
// it reads once and parses what came.
void KelmTCPClient::ReaderTurn() {
    if (!isClientAvailable()) {
        if (tryToReconnect && Now() - lastDisconnection.load() >= WAIT_TO_RECONNECT) {
            // Restarting the clock here spaces the requests at least `WAIT_TO_RECONNECT` apart,
            // even if an attempt fails quickly.
            lastDisconnection = Now();
            std::lock_guard lock(clientLock);
            if (!connecting) tryToConnect = true;
        }
        validateConnectionAndConnect();
        return;
    }
    sizeRead = 0;
    try {
        if (std::shared_ptr<VirtualHost> host = HostForReading()) {
            if (!clientAnimationCompleted) return;  // the host's clock waits until the board has caught up
            sizeRead = host->Read(bytesFrom.data(), 0, MAX_BUFF_SIZE);
        } else if (std::shared_ptr<ClientSocket> sock = CurrentSocket()) {
            sizeRead = ReadFromSocket(sock);
        }
        // Zero means that the peer closed the stream, that the read was ended by a drop or
        // shutdown, or that neither host nor socket was there. All of them end in a drop.
        if (sizeRead < 1) {
            destroyClient(DisconnectSocketReason::READING_THREAD_SIZE_ZERO_RECONNECT);
            return;
        }
        ProcessReceivedBytes(std::span<const std::uint8_t>(bytesFrom.data(), static_cast<std::size_t>(sizeRead)));
    } catch (const std::exception& e) {
        Log(fmt::format("<color=#AA3366>(Exception thread)</color> sizeRead:{}, {}", sizeRead, e.what()));
        // Discards a half-parsed package, whose remains would otherwise be joined to the first
        // bytes of the next connection.
        processor.reset();
        destroyClient(DisconnectSocketReason::READING_THREAD_EXCEPTION_RECONNECT);
    }
}

// Undoes the sender's shift modulo 256 and feeds the parser byte by byte: with a shift of 10, a
// received 4 becomes 250. The parser is a member that outlives the call, so a package may be
// spread over several reads, and one read may hold several packages.
void KelmTCPClient::ProcessReceivedBytes(std::span<const std::uint8_t> shifted) {
    const std::uint8_t shift = BytesShifted();
    for (const std::uint8_t received : shifted) {
        incomingByte = static_cast<std::uint8_t>(received - shift);
        status = processor.execute(incomingByte);
        if (status != RequestProcessor::READY) continue;
        // Measures from the last send to the first package completed after a finished write; the
        // flag then stays down until `CompleteWrite` raises it again.
        if (calculatingLatency) {
            const auto elapsed = Now() - lastPackageSent.load();
            latency = std::chrono::duration<float>(elapsed).count();
            calculatingLatency = false;
        }
        processServerResponse(*processor.req);
    }
}

int KelmTCPClient::ReadFromSocket(const std::shared_ptr<ClientSocket>& sock) {
    // A blocking read of at most SOCKET_TIMEOUT, polled in short slices so that a drop or `destroy` ends it
    // at once.
    const auto deadline = std::chrono::steady_clock::now() + SOCKET_TIMEOUT;
    while (_running && !sock->broken) {
        pollfd watch{sock->fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, 10);
        if (ready < 0) {
            // A signal is no failure. The deadline is a fixed point in time, so interruptions do
            // not lengthen the wait.
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (ready == 0) {
            if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("read timed out");
            continue;
        }
        const ssize_t got = ::recv(sock->fd, bytesFrom.data(), bytesFrom.size(), 0);
        if (got >= 0) return static_cast<int>(got);
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        throw std::runtime_error(std::string("read: ") + std::strerror(errno));
    }
    return 0;
}

void KelmTCPClient::processServerResponse(IRequest& request) {
    // Set before the type is looked up, so even an unknown package counts as a sign of life for
    // the idle check in `TimerTurn`.
    lastPackageReceived = Now();
    const std::uint8_t code = request.getTypeCode();
    const KelmClientProcessResponse handler = code < responseCases.size() ? responseCases[code] : nullptr;
    if (handler == nullptr) {
        Log(fmt::format("<color=#AA3366>WARNING!</color> response not found for package type {}", code));
        return;
    }
    // Only `DamagedPackage` is held back here; any other exception reaches `ReaderTurn`, which
    // resets the parser and drops the link.
    try {
        (this->*handler)(request);
    } catch (const DamagedPackage& damaged) {
        // A package whose content no game can hold is dropped alone; the link stays.
        engine::Log::Error(kLog, "damaged package of type {} dropped: {}", code, damaged.what());
    }
}

void KelmTCPClient::notifyListeners(PackagePtr record) { callback.addToList(std::move(record)); }

void KelmTCPClient::changeOnMainThread(KelmResponseCallback::StateChange change) {
    callback.addChange(std::move(change));
}

// ---------------------------------------------------------------- the timer thread and the write path

void KelmTCPClient::TimerLoop() {
    while (_running) {
        TimerTurn();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Log("<b>Timer thread ended.</b>");
}

// Keeps an identified link alive and then flushes the queue. The check for a silent server is
// reached only in a turn where no ping is due.
void KelmTCPClient::TimerTurn() {
    if (identified) {
        const TimePoint now = Now();
        if (now - lastPackageSent.load() >= WAIT_TO_PING) {
            sendPing();
        } else if (now - lastPackageReceived.load() >= WAIT_TO_DISCONNECT_AND_RECONNECT) {
            destroyClient(DisconnectSocketReason::READ_IDLE_TIMEOUT_RECONNECT);
            tryToReconnect = true;
        }
    }
    sendOutgoingPackage();
}

void KelmTCPClient::sendOutgoingPackage() {
    if (!isClientAvailable() || !identified) return;
    Bytes block;
    {
        std::lock_guard lock(_outgoingLock);
        if (outgoing_package.empty()) return;
        // The swap takes everything queued and leaves an empty buffer, so the lock is not held
        // during the send and packages gathered between two turns leave as one block.
        block.swap(outgoing_package);
    }
    sendBytesInmediatelly(std::move(block));
}

// True means that the bytes were handed over, or that there were none; a later failure of a socket
// write shows up in `CompleteWrite`. Unlike `addToWriteBuffer`, this does not require
// `identified`.
bool KelmTCPClient::sendBytesInmediatelly(Bytes pack) {
    if (!isClientAvailable()) {
        tryToReconnect = true;
        return false;
    }
    if (pack.empty()) return true;
    try {
        lastPackageSent = Now();
        const std::uint8_t shift = BytesShifted();
        // `pack` is this call's own copy, so it can be shifted in place. The sum wraps at 256: 250
        // with a shift of 10 goes out as 4.
        for (std::uint8_t& b : pack) b = static_cast<std::uint8_t>(b + shift);
        if (std::shared_ptr<VirtualHost> host = CurrentHost()) {
            host->processPackageFromClient(pack);
            return true;
        }
        std::shared_ptr<ClientSocket> sock = CurrentSocket();
        if (!sock) return false;
        if (pack.size() > 100) Log(fmt::format(".... sending large package, size:{0} bytes", pack.size()));
        auto data = std::make_shared<Bytes>(std::move(pack));
        // The write queue has no lock of its own, so it is touched only in handlers run by `_io`.
        asio::post(*_io, [this, sock, data] {
            sock->writes.push_back(data);
            StartWrite(sock, [this](const std::shared_ptr<ClientSocket>& s, bool ok, const std::string& error) {
                CompleteWrite(s, ok, error);
            });
        });
        return true;
    } catch (const std::exception& e) {
        Log(fmt::format("<color=#AA3366>(Exception sendBytesInmediatelly)</color> {}", e.what()));
        return false;
    }
}

void KelmTCPClient::CompleteWrite(const std::shared_ptr<ClientSocket>& sock, bool ok, const std::string& error) {
    // A completion of a socket that has already been replaced concerns nobody.
    if (CurrentSocket() != sock) return;
    if (!isClientAvailable()) {
        destroyClient(DisconnectSocketReason::WRITE_ON_UNAVAILABLE_SOCKET_RECONNECT);
        return;
    }
    if (!ok) {
        Log(fmt::format("<color=#AA3366>(Exception CompleteWrite)</color> {}", error));
        destroyClient(DisconnectSocketReason::WRITE_STREAM_EXCEPTION_RECONNECT);
        return;
    }
    calculatingLatency = true;
}

// Appends whole packages under the lock, in call order and still unshifted; the timer thread sends
// them. Before identification a package is refused, not kept for later.
bool KelmTCPClient::addToWriteBuffer(Bytes package, bool ifFailsTryToReconnect) {
    if (!isClientAvailable() && ifFailsTryToReconnect) {
        tryToReconnect = true;
        return false;
    }
    if (!identified) return false;
    if (package.size() > 100) {
        Log(fmt::format(".... adding large package to ouput, type:{0}, size:{1} bytes",
                        package.size() > 4 ? package[4] : 0, package.size()));
    }
    std::lock_guard lock(_outgoingLock);
    outgoing_package.insert(outgoing_package.end(), package.begin(), package.end());
    return true;
}

}  // namespace net
