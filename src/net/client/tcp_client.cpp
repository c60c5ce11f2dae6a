#include "net/client/tcp_client.h"

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <asio.hpp>
#include <cerrno>
#include <cstring>
#include <deque>

#include "core/settings.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "net/host/virtual_host.h"
#include "net/http/http_text.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"

namespace net {

// One socket of the client with the state of its asynchronous operations. Only the completion thread calls
// into the Asio socket once it is published; the reader thread reads from its descriptor directly, and a drop
// shuts the descriptor down (which wakes a pending read) and leaves the closing to the last owner.
struct ClientSocket {
    explicit ClientSocket(asio::io_context& io) : socket(io) {}

    asio::ip::tcp::socket socket;
    int fd = -1;
    std::atomic<bool> connectDone{false};
    std::atomic<bool> broken{false};
    // Completion thread only.
    std::deque<std::shared_ptr<Bytes>> writes;
    bool writing = false;
};

namespace {

constexpr std::string_view kLog = "KelmTCPClient";

using Clock = engine::Clock;

KelmTCPClient::TimePoint Now() { return Clock::Current().Now(); }

bool SystemSupportsIPv6() {
    const int probe = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

void SetTimeouts(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

void StartWrite(const std::shared_ptr<ClientSocket>& sock,
                const std::function<void(const std::shared_ptr<ClientSocket>&, bool, const std::string&)>& done) {
    if (sock->writing || sock->writes.empty()) return;
    sock->writing = true;
    std::shared_ptr<Bytes> data = sock->writes.front();
    asio::async_write(sock->socket, asio::buffer(*data), [sock, data, done](const asio::error_code& ec, std::size_t) {
        sock->writing = false;
        sock->writes.pop_front();
        done(sock, !ec, ec ? ec.message() : std::string());
        if (!ec) StartWrite(sock, done);
    });
}

}  // namespace

std::uint8_t KelmTCPClient::BytesShifted() {
    const int value = core::Settings::Current().Int(core::SettingKeys::STREAM_SHIFT);
    return static_cast<std::uint8_t>(value & 0xFF);
}

KelmTCPClient::KelmTCPClient(Threads threads) : bytesFrom(MAX_BUFF_SIZE) {
    const TimePoint now = Now();
    lastDisconnection = now;
    lastPackageSent = now;
    lastPackageReceived = now;
    secondsLeftTillCollectPackageTime = now;
    secondsLeftTillEnableConvertPackageTime = now;
    ipv6 = SystemSupportsIPv6();
    Log("New KelmTCPClient created.");
    tryToReconnect = true;
    initResponseCases();

    _io = std::make_unique<asio::io_context>(1);
    _ioThread = std::thread([this] {
        NameThisThread("TCPCompletion");
        auto guard = asio::make_work_guard(*_io);
        _io->run();
    });

    const bool start = threads == Threads::Always || (threads == Threads::IfPlaying && engine::Loop::Current());
    if (start) StartThreads();
}

KelmTCPClient::~KelmTCPClient() {
    if (!_destroyed) destroy(DisconnectSocketReason::APPLICATION_QUIT);
}

void KelmTCPClient::StartThreads() {
    _threadTimer = std::thread([this] {
        NameThisThread("ThreadTimer");
        TimerLoop();
    });
    _thread = std::thread([this] {
        NameThisThread("TCPSocketThread");
        ReaderLoop();
    });
}

void KelmTCPClient::Log(std::string_view text) const {
    engine::Log::Info(kLog, "<color=#22AA55>KelmTCPClient:</color>  {}", text);
}

// ---------------------------------------------------------------- life cycle

void KelmTCPClient::connect(std::string target, int targetPort, std::string id) {
    std::lock_guard lock(clientLock);
    server = std::move(target);
    port = targetPort;
    ID = std::move(id);
    if (!switch_server.empty() && switch_server != server) server = switch_server;
    if (switch_port > 0 && switch_port != port) port = switch_port;
    remotePort = port;
    tryToConnect = true;
}

void KelmTCPClient::disconnect(bool reconnect, DisconnectSocketReason reason) {
    destroyClient(reason);
    tryToReconnect = reconnect;
    if (!reconnect) {
        callback.onDisconnected.DisconnectAll();
        callback.clearAllCallbackPacks();
        notifyDisconnection = false;
    }
}

void KelmTCPClient::destroy(DisconnectSocketReason reason) {
    if (_destroyed.exchange(true)) return;
    _running = false;
    { std::lock_guard lock(_connectWaitLock); }
    _connectWait.notify_all();
    if (_threadTimer.joinable()) _threadTimer.join();
    destroyClient(reason);
    if (_thread.joinable()) _thread.join();
    {
        std::lock_guard lock(_socketLock);
        client.reset();
    }
    // What the server told before the end is kept, though its records are never handed on.
    callback.makeQueuedChanges();
    _io->stop();
    if (_ioThread.joinable()) _ioThread.join();
}

void KelmTCPClient::forceReconnection() {
    if (isClientAvailable()) return;
    lastDisconnection = Now();
    std::lock_guard lock(clientLock);
    tryToConnect = true;
}

void KelmTCPClient::forceInmediateReconnectionIfDisconnected() {
    if (!identified) return;
    sendPing();
    forceReconnection();
}

std::shared_ptr<ClientSocket> KelmTCPClient::CurrentSocket() const {
    std::lock_guard lock(_socketLock);
    return client;
}

std::shared_ptr<VirtualHost> KelmTCPClient::CurrentHost() const {
    std::lock_guard lock(_hostLock);
    return virtualHost;
}

std::shared_ptr<VirtualHost> KelmTCPClient::HostForReading() {
    std::shared_ptr<VirtualHost> host;
    std::uint64_t plug = 0;
    {
        std::lock_guard lock(_hostLock);
        host = virtualHost;
        plug = _hostPlugs;
    }
    if (host && plug != _hostPlugsRead) {
        // A package half read from the socket or an earlier host is no part of this host's stream.
        processor.reset();
        _hostPlugsRead = plug;
    }
    return host;
}

bool KelmTCPClient::isClientAvailable() const {
    if (IsVirtualHostPlugged()) return true;
    if (!connected) return false;
    const std::shared_ptr<ClientSocket> sock = CurrentSocket();
    return sock && !sock->broken;
}

KelmTCPClient::Status KelmTCPClient::getStatus() const {
    if (!isClientAvailable()) return DISCONNECTED;
    if (connecting || identifying) return CONNECTING;
    if (identified) return CONNECTED;
    return IDLE;
}

std::string KelmTCPClient::GetConnectionEndPoint() const {
    std::lock_guard lock(clientLock);
    return fmt::format("{0}:{1}", server, port);
}

std::string KelmTCPClient::serverForTests() const {
    std::lock_guard lock(clientLock);
    return server;
}

int KelmTCPClient::portForTests() const {
    std::lock_guard lock(clientLock);
    return port;
}

void KelmTCPClient::destroyClient(DisconnectSocketReason reason) {
    if (IsVirtualHostPlugged()) return;
    std::shared_ptr<ClientSocket> sock;
    {
        std::lock_guard lock(_socketLock);
        sock = std::move(client);
    }
    if (!sock) return;
    Log(fmt::format("destroyClient, disconnected. reason: {0}", DisconnectSocketReasonName(reason)));
    if (AllowsReconnection(reason)) {
        lastDisconnection = Now();
        tryToReconnect = true;
    } else {
        tryToReconnect = false;
    }
    if (reason == DisconnectSocketReason::FORCE_SWITCH_SERVERS_RECONNECT) notifyDisconnection = false;
    connecting = false;
    identifying = false;
    identified = false;
    connected = false;
    {
        std::lock_guard lock(_outgoingLock);
        outgoing_package.clear();
    }
    sock->broken = true;
    // Shutting the descriptor down wakes a read in progress; the socket closes when its last owner (a pending
    // completion, or the reader) lets go of it, so its descriptor can never be reused under a reader.
    if (sock->fd >= 0 && ::shutdown(sock->fd, SHUT_RDWR) != 0 && errno != ENOTCONN) {
        Log(fmt::format("<color=#AA3366>(Exception destroy)</color> {}", std::strerror(errno)));
    }
    asio::post(*_io, [sock] {
        asio::error_code ignored;
        sock->socket.cancel(ignored);
    });
    { std::lock_guard lock(_connectWaitLock); }
    _connectWait.notify_all();
}

// ---------------------------------------------------------------- connection attempts (reader thread)

void KelmTCPClient::validateConnectionAndConnect() {
    {
        std::lock_guard lock(clientLock);
        if (!tryToConnect || server.empty()) return;
        tryToConnect = false;
    }
    makeConnection();
}

void KelmTCPClient::makeConnection() {
    destroyClient(DisconnectSocketReason::MAKING_NEW_CONNECTION_RECONNECT);
    connecting = true;
    std::string target;
    {
        std::lock_guard lock(clientLock);
        if (!switch_server.empty() && switch_server != server) server = switch_server;
        if (switch_port > 0 && switch_port != port) {
            port = switch_port;
            remotePort = switch_port;
        }
        target = server;
    }
    // The port fall-back comes before the socket is made, so that the reset after the fall-back port has
    // failed starts again on IPv6 where the system has it.
    if (remotePort == connectionFailToConnect) {
        if (connectionFailToConnect == FALLBACK_PORT) {
            connectionFailToConnect = 0;
            remotePort = portForTests();
            ipv6 = SystemSupportsIPv6();
        } else {
            remotePort = FALLBACK_PORT;
        }
    }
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
        const auto flags = useV6 ? asio::ip::resolver_base::v4_mapped : asio::ip::resolver_base::flags();
        const auto results = resolver.resolve(useV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), target,
                                              std::to_string(attemptPort), flags);
        if (results.empty()) throw std::runtime_error("no address for " + target);
        const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();

        {
            std::lock_guard lock(_socketLock);
            client = sock;
        }
        asio::post(*_io, [this, sock, endpoint] {
            sock->socket.async_connect(endpoint, [this, sock](const asio::error_code& ec) {
                CompleteConnect(sock, !ec, ec ? ec.message() : std::string());
            });
        });
        std::unique_lock wait(_connectWaitLock);
        _connectWait.wait_for(wait, CONNECT_WAIT, [&] { return sock->connectDone || sock->broken || !_running; });
        const bool done = sock->connectDone;
        wait.unlock();
        if (!done && _running && CurrentSocket() == sock) {
            destroyClient(DisconnectSocketReason::TIMEOUT_TRYING_TO_CONNECT_RECONNECT);
        }
    } catch (const std::exception& e) {
        Log(fmt::format("<color=#AA3366>(Exception makeConnection)</color> {}", e.what()));
        {
            std::lock_guard lock(_socketLock);
            client.reset();
        }
        connecting = false;
        lastDisconnection = Now();
        tryToReconnect = true;
    }
}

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
                ToggleAfterFailedConnect();
                destroyClient(DisconnectSocketReason::TRY_TOGGLING_IPV6_AND_IPV4_RECONNECT);
            } else {
                connecting = false;
                {
                    std::lock_guard lock(clientLock);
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
        std::lock_guard lock(_connectWaitLock);
        sock->connectDone = true;
    }
    _connectWait.notify_all();
}

// ---------------------------------------------------------------- the reader thread

void KelmTCPClient::ReaderLoop() {
    while (_running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!_running) break;
        ReaderTurn();
    }
    Log("<b>Communication thread ended.</b>");
}

void KelmTCPClient::ReaderTurn() {
    if (!isClientAvailable()) {
        if (tryToReconnect && Now() - lastDisconnection.load() >= WAIT_TO_RECONNECT) {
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
        if (sizeRead < 1) {
            destroyClient(DisconnectSocketReason::READING_THREAD_SIZE_ZERO_RECONNECT);
            return;
        }
        ProcessReceivedBytes(std::span<const std::uint8_t>(bytesFrom.data(), static_cast<std::size_t>(sizeRead)));
    } catch (const std::exception& e) {
        Log(fmt::format("<color=#AA3366>(Exception thread)</color> sizeRead:{}, {}", sizeRead, e.what()));
        processor.reset();
        destroyClient(DisconnectSocketReason::READING_THREAD_EXCEPTION_RECONNECT);
    }
}

void KelmTCPClient::ProcessReceivedBytes(std::span<const std::uint8_t> shifted) {
    const std::uint8_t shift = BytesShifted();
    for (const std::uint8_t received : shifted) {
        incomingByte = static_cast<std::uint8_t>(received - shift);
        status = processor.execute(incomingByte);
        if (status != RequestProcessor::READY) continue;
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
    lastPackageReceived = Now();
    const std::uint8_t code = request.getTypeCode();
    const KelmClientProcessResponse handler = code < responseCases.size() ? responseCases[code] : nullptr;
    if (handler == nullptr) {
        Log(fmt::format("<color=#AA3366>WARNING!</color> response not found for package type {}", code));
        return;
    }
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
        block.swap(outgoing_package);
    }
    sendBytesInmediatelly(std::move(block));
}

bool KelmTCPClient::sendBytesInmediatelly(Bytes pack) {
    if (!isClientAvailable()) {
        tryToReconnect = true;
        return false;
    }
    if (pack.empty()) return true;
    try {
        lastPackageSent = Now();
        const std::uint8_t shift = BytesShifted();
        for (std::uint8_t& b : pack) b = static_cast<std::uint8_t>(b + shift);
        if (std::shared_ptr<VirtualHost> host = CurrentHost()) {
            host->processPackageFromClient(pack);
            return true;
        }
        std::shared_ptr<ClientSocket> sock = CurrentSocket();
        if (!sock) return false;
        if (pack.size() > 100) Log(fmt::format(".... sending large package, size:{0} bytes", pack.size()));
        auto data = std::make_shared<Bytes>(std::move(pack));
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

// ---------------------------------------------------------------- the main thread's pump

void KelmTCPClient::processCallback() {
    callback.dispatchPacks([this] { return _running.load(); });
    if (!_running) return;
    if (notifyConnectionSuccess.exchange(false)) callback.onConnected.Raise();
    if (!_running) return;
    if (!isClientAvailable()) {
        if (!connecting && PendingPurchaseCount() > 0 && Now() - lastDisconnection.load() >= WAIT_TO_RECONNECT) {
            forceReconnection();
        }
        if (notifyDisconnection.exchange(false)) callback.onDisconnected.Raise();
    }
}

// ---------------------------------------------------------------- senders

void KelmTCPClient::RollTheDie() {
    Log("rolling die...");
    addToWriteBuffer(PackageFormatter::make(RequestFactory::ROLL_THE_DIE), true);
}

void KelmTCPClient::SendDecision(std::uint8_t decision, std::uint8_t piece, std::uint8_t extra) {
    Log(fmt::format("send decision... {0}, piece:{1}, extra:{2}", decision, piece, extra));
    addToWriteBuffer(PackageFormatter::make(RequestFactory::PLAYER_MADE_DECISION, decision, piece, extra), true);
}

void KelmTCPClient::EnterRoom(std::uint32_t roomID, std::uint8_t slot) {
    addToWriteBuffer(PackageFormatter::make(RequestFactory::ENTER_ROOM, roomID, slot), true);
}

void KelmTCPClient::CreateRoom(std::uint8_t mode, std::uint16_t buyin, std::uint32_t roomIDifKnown,
                               const std::string& facebookIDsComaSeparated) {
    addToWriteBuffer(
        PackageFormatter::make(RequestFactory::CREATE_ROOM, mode, buyin, roomIDifKnown, facebookIDsComaSeparated),
        true);
}

void KelmTCPClient::BuyPowerup(std::uint8_t powerup) {
    Log(fmt::format("buy powerup... {0}", powerup));
    addToWriteBuffer(PackageFormatter::make(RequestFactory::BUY_POWERUP, powerup), true);
}

void KelmTCPClient::sendNickname(const std::string& str) {
    Log("sending nickname <b>" + str + "</b>, address...");
    addToWriteBuffer(PackageFormatter::make(RequestFactory::NICKNAME, std::string_view(str)), true);
}

void KelmTCPClient::sendPing() {
    addToWriteBuffer(PackageFormatter::make(RequestFactory::PING, std::string_view("hi")), false);
    PingSent = true;
}

void KelmTCPClient::tryToPairWithUser(std::uint32_t code) {
    addToWriteBuffer(PackageFormatter::make(RequestFactory::PAIR_DEVICE, code), true);
}

void KelmTCPClient::renewShareCode() { addToWriteBuffer(PackageFormatter::make(RequestFactory::SHARE_CODE), true); }

bool KelmTCPClient::sendIdentification() {
    identified = false;
    identifying = true;
    std::string token;
    {
        std::lock_guard lock(clientLock);
        token = ID;
    }
    Log("starting negotiation... as <b>[" + MaskSecret(token) + "]</b>");
    return sendBytesInmediatelly(PackageFormatter::make(RequestFactory::IDENTIFY, RequestFactory::DIALOG_SERVER_VERSION,
                                                        std::string_view(token)));
}

// ---------------------------------------------------------------- coin claims

std::mutex& KelmTCPClient::PendingLock() {
    static std::mutex lock;
    return lock;
}

std::vector<Bytes>& KelmTCPClient::currentPendingPurchasePack() {
    static std::vector<Bytes> pending;
    return pending;
}

void KelmTCPClient::AddPendingPurchasePack(Bytes buyingCommPackage) {
    std::lock_guard lock(PendingLock());
    currentPendingPurchasePack().push_back(std::move(buyingCommPackage));
}

void KelmTCPClient::sendCurrentPendingPurchasePack() {
    std::vector<Bytes> pending;
    {
        std::lock_guard lock(PendingLock());
        pending = currentPendingPurchasePack();
    }
    for (Bytes& pack : pending) addToWriteBuffer(std::move(pack), true);
}

void KelmTCPClient::processPendingPurchase(const KelmPurchaseResultDTO&) {
    std::lock_guard lock(PendingLock());
    auto& pending = currentPendingPurchasePack();
    if (!pending.empty()) pending.erase(pending.begin());
}

std::size_t KelmTCPClient::PendingPurchaseCount() {
    std::lock_guard lock(PendingLock());
    return currentPendingPurchasePack().size();
}

void KelmTCPClient::ClearPendingPurchasesForTests() {
    std::lock_guard lock(PendingLock());
    currentPendingPurchasePack().clear();
}

// ---------------------------------------------------------------- the offline host

void KelmTCPClient::PlugVirtualHost(const LudoLogicConfiguration& conf) {
    disconnect(false, DisconnectSocketReason::REASON_PLUG_VIRTUALHOST_LOCAL_PLAY_NO_RECONNECT);
    PlugHost(std::make_shared<VirtualHost>(conf));
}

void KelmTCPClient::PlugVirtualHost(const LudoLogicConfiguration& conf, std::uint64_t seed) {
    disconnect(false, DisconnectSocketReason::REASON_PLUG_VIRTUALHOST_LOCAL_PLAY_NO_RECONNECT);
    PlugHost(std::make_shared<VirtualHost>(conf, seed));
}

void KelmTCPClient::PlugHost(std::shared_ptr<VirtualHost> host) {
    {
        std::lock_guard lock(_hostLock);
        virtualHost = std::move(host);
        ++_hostPlugs;  // the reader thread starts its frame reader afresh for it
    }
    // A board left busy by an earlier game would otherwise keep the new one from ever starting.
    clientAnimationCompleted = true;
    identified = true;
}

void KelmTCPClient::UnplugVirtualHost() {
    {
        std::lock_guard lock(_hostLock);
        virtualHost.reset();
    }
    identified = false;
    tryToReconnect = true;
}

bool KelmTCPClient::IsVirtualHostPlugged() const {
    std::lock_guard lock(_hostLock);
    return virtualHost != nullptr;
}

bool KelmTCPClient::IsOfflineLocalPlayerConnected(std::uint8_t slot) const {
    const std::shared_ptr<VirtualHost> host = CurrentHost();
    return host && host->IsLocalPlayerConnected(slot);
}

std::optional<LudoLogicConfiguration> KelmTCPClient::GetVirtualHostConfiguration() const {
    const std::shared_ptr<VirtualHost> host = CurrentHost();
    if (!host) return std::nullopt;
    return host->GetConfiguration();
}

std::optional<GameState> KelmTCPClient::GetVirtualHostGameState() const {
    const std::shared_ptr<VirtualHost> host = CurrentHost();
    if (!host) return std::nullopt;
    return host->GetGameState();
}

void KelmTCPClient::LoadVirtualHostState(int file, bool especial) {
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->LoadGameState(file, especial);
}

void KelmTCPClient::SaveVirtualHostState(bool especial) {
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->SaveCurrentGameState(especial);
}

void KelmTCPClient::SetDieInVirtualHost(std::uint8_t dieNumber) {
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->SetDieInVirtualHost(dieNumber);
}

}  // namespace net
