/*
 * Runs the game connection on up to three threads of its own, one for asio completions, one for
 * timing and one for reading, while the main thread calls processCallback to hand on what arrived.
 * The target address, the socket, the plugged host and the outgoing packages have separate locks,
 * and flags carry requests and state between the threads. A plugged VirtualHost stands in for the
 * socket: the client then counts as available and destroyClient does nothing. Coin claims are
 * static, so they pass from one client to the next.
 */
#include "net/client/tcp_client.h"
#include "net/client/tcp_client_socket.h"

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

using namespace tcp_client_parts;

namespace {

// Linux refuses thread names longer than 15 bytes and leaves the old name. TCPSocketThread is
// exactly 15.
void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace

std::uint8_t KelmTCPClient::BytesShifted() {
    const int value = core::Settings::Current().Int(core::SettingKeys::STREAM_SHIFT);
    // Keeps the low byte of the setting: 260 gives 4 and -1 gives 255.
    return static_cast<std::uint8_t>(value & 0xFF);
}

KelmTCPClient::KelmTCPClient(Threads threads) : bytesFrom(MAX_BUFF_SIZE) {
    // One clock reading starts all the timers, so elapsed times count from creation and not from
    // the clock's epoch.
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
        // Without the guard, run() would return as soon as there was nothing to do and later
        // completions would never be delivered.
        auto guard = asio::make_work_guard(*_io);
        _io->run();
    });

    // IfPlaying starts the timer and reader only when an engine loop exists. The completion thread
    // above runs in any case.
    const bool start = threads == Threads::Always || (threads == Threads::IfPlaying && engine::Loop::Current());
    if (start) StartThreads();
}

KelmTCPClient::~KelmTCPClient() {
    // The threads must be joined before their members die, as destroying a joinable std::thread
    // ends the program.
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
    // Only notes the target and raises tryToConnect; no socket is opened here.
    std::lock_guard lock(clientLock);
    server = std::move(target);
    port = targetPort;
    ID = std::move(id);
    // A server switch overrides the caller's target, host and port separately: target a:1000 with
    // switch_server b and switch_port 0 gives b:1000.
    if (!switch_server.empty() && switch_server != server) server = switch_server;
    if (switch_port > 0 && switch_port != port) port = switch_port;
    remotePort = port;
    tryToConnect = true;
}

void KelmTCPClient::disconnect(bool reconnect, DisconnectSocketReason reason) {
    destroyClient(reason);
    // Must follow destroyClient, which sets this flag from the reason when there was a socket to
    // drop; the caller's choice wins.
    tryToReconnect = reconnect;
    if (!reconnect) {
        callback.onDisconnected.DisconnectAll();
        callback.clearAllCallbackPacks();
        notifyDisconnection = false;
    }
}

// Must not be called on the timer, reader or completion thread, since it joins all three. The
// exchange lets just the first call through.
void KelmTCPClient::destroy(DisconnectSocketReason reason) {
    if (_destroyed.exchange(true)) return;
    _running = false;
    { std::lock_guard lock(_connectWaitLock); }
    // The lock was taken and released after _running changed, so a thread that has tested its
    // condition under that lock but not yet begun to wait cannot miss this wake-up.
    _connectWait.notify_all();
    if (_threadTimer.joinable()) _threadTimer.join();
    destroyClient(reason);
    // The reader is joined only after destroyClient, whose shutdown is what wakes it from a
    // blocking read.
    if (_thread.joinable()) _thread.join();
    {
        std::lock_guard lock(_socketLock);
        client.reset();
    }
    // What the server told before the end is kept, though its records are never handed on.
    callback.makeQueuedChanges();
    // stop() makes run() return in spite of the work guard; without it the join below would never
    // end.
    _io->stop();
    if (_ioThread.joinable()) _ioThread.join();
}

void KelmTCPClient::forceReconnection() {
    if (isClientAvailable()) return;
    // Restarts the interval that processCallback measures, so its attempts for pending claims stay
    // at least WAIT_TO_RECONNECT apart.
    lastDisconnection = Now();
    std::lock_guard lock(clientLock);
    tryToConnect = true;
}

void KelmTCPClient::forceInmediateReconnectionIfDisconnected() {
    if (!identified) return;
    sendPing();
    forceReconnection();
}

// The returned copy keeps the socket object alive after the lock is released, even if
// destroyClient drops the member meanwhile.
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
    // Plugging raises the count, say from 1 to 2, and the first read after it resets the processor
    // once. A count also notices a new host placed at an old one's address. _hostPlugsRead is used
    // outside the lock, so only the reader thread may call this.
    if (host && plug != _hostPlugsRead) {
        // A package half read from the socket or an earlier host is no part of this host's stream.
        processor.reset();
        _hostPlugsRead = plug;
    }
    return host;
}

bool KelmTCPClient::isClientAvailable() const {
    // A plugged host needs no socket, so it is asked about first.
    if (IsVirtualHostPlugged()) return true;
    if (!connected) return false;
    const std::shared_ptr<ClientSocket> sock = CurrentSocket();
    return sock && !sock->broken;
}

KelmTCPClient::Status KelmTCPClient::getStatus() const {
    // Availability is tested first, so an attempt that has no usable socket yet reports
    // DISCONNECTED even though connecting is set. With a host plugged, identified is set and the
    // answer is normally CONNECTED.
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
    // Because of this return, a socket has to be dropped before a host is plugged, not after.
    if (IsVirtualHostPlugged()) return;
    std::shared_ptr<ClientSocket> sock;
    {
        std::lock_guard lock(_socketLock);
        // Moving the pointer out under the lock gives the socket to one caller only; others
        // arriving at the same time find null and leave.
        sock = std::move(client);
    }
    if (!sock) return;
    Log(fmt::format("destroyClient, disconnected. reason: {0}", DisconnectSocketReasonName(reason)));
    // READ_IDLE_TIMEOUT_RECONNECT, 4, restarts the wait and permits a new attempt;
    // SERVER_ERROR_REPORTED, 3, forbids it.
    if (AllowsReconnection(reason)) {
        lastDisconnection = Now();
        tryToReconnect = true;
    } else {
        tryToReconnect = false;
    }
    // A change of server is no lost connection for the listeners: with the flag cleared,
    // processCallback does not raise onDisconnected.
    if (reason == DisconnectSocketReason::FORCE_SWITCH_SERVERS_RECONNECT) notifyDisconnection = false;
    connecting = false;
    identifying = false;
    identified = false;
    connected = false;
    {
        std::lock_guard lock(_outgoingLock);
        // Unsent packages belong to the old session and are discarded. Coin claims survive,
        // because their own list keeps them until a result arrives.
        outgoing_package.clear();
    }
    sock->broken = true;
    // Shutting the descriptor down wakes a read in progress; the socket closes when its last owner (a pending
    // completion, or the reader) lets go of it, so its descriptor can never be reused under a reader.
    if (sock->fd >= 0 && ::shutdown(sock->fd, SHUT_RDWR) != 0 && errno != ENOTCONN) {
        Log(fmt::format("<color=#AA3366>(Exception destroy)</color> {}", std::strerror(errno)));
    }
    // An asio socket must not be used from two threads at once, so the cancel runs on the
    // completion thread. The captured pointer keeps the socket alive until then.
    asio::post(*_io, [sock] {
        asio::error_code ignored;
        sock->socket.cancel(ignored);
    });
    { std::lock_guard lock(_connectWaitLock); }
    _connectWait.notify_all();
}

// ---------------------------------------------------------------- the main thread's pump

void KelmTCPClient::processCallback() {
    // Each step here may run a handler that destroys the client, so _running is tested again
    // before the next one.
    callback.dispatchPacks([this] { return _running.load(); });
    if (!_running) return;
    // The exchange clears the flag as it reads it, so one success set by another thread is
    // announced once.
    if (notifyConnectionSuccess.exchange(false)) callback.onConnected.Raise();
    if (!_running) return;
    if (!isClientAvailable()) {
        // Waiting claims are reason enough to reconnect: with one pending and no attempt under
        // way, a new one is asked for once WAIT_TO_RECONNECT has passed.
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
    // Both flags change before the bytes leave, so a quick reply cannot have its outcome
    // overwritten here.
    identified = false;
    identifying = true;
    std::string token;
    {
        std::lock_guard lock(clientLock);
        // Copied under the lock because connect can replace ID; the lock is not held during the
        // send.
        token = ID;
    }
    Log("starting negotiation... as <b>[" + MaskSecret(token) + "]</b>");
    return sendBytesInmediatelly(PackageFormatter::make(RequestFactory::IDENTIFY, RequestFactory::DIALOG_SERVER_VERSION,
                                                        std::string_view(token)));
}

// ---------------------------------------------------------------- coin claims

std::mutex& KelmTCPClient::PendingLock() {
    // A function-local static is built on first use, and C++ makes that safe across threads.
    static std::mutex lock;
    return lock;
}

// Does no locking itself: hold PendingLock for as long as the reference is used.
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
        // A copy, so the claims stay listed and go out again at the next call until their results
        // come. The lock is free before addToWriteBuffer runs.
        pending = currentPendingPurchasePack();
    }
    for (Bytes& pack : pending) addToWriteBuffer(std::move(pack), true);
}

// Reads nothing from the result and removes the oldest claim: with A and B pending, the first
// result removes A and the second B. A result with none pending changes nothing.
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
    // Runs before PlugHost, because destroyClient would leave the socket alone once a host is in
    // place. It also drops the onDisconnected handlers and queued records of the online session.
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
    // No identification is exchanged with a host, so the flag is set by hand.
    identified = true;
}

void KelmTCPClient::UnplugVirtualHost() {
    {
        std::lock_guard lock(_hostLock);
        // Drops only the client's reference; a thread still holding a copy from CurrentHost can
        // finish its call.
        virtualHost.reset();
    }
    identified = false;
    // Undoes the ban on reconnecting that plugging had set through disconnect(false).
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

// Empty when no host is plugged, which callers must tell apart from a configuration;
// GetVirtualHostGameState does the same.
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
    // Does nothing without a host, like the two methods below. The local pointer keeps the host
    // alive for the whole call, even if it is unplugged meanwhile.
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->LoadGameState(file, especial);
}

void KelmTCPClient::SaveVirtualHostState(bool especial) {
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->SaveCurrentGameState(especial);
}

void KelmTCPClient::SetDieInVirtualHost(std::uint8_t dieNumber) {
    if (std::shared_ptr<VirtualHost> host = CurrentHost()) host->SetDieInVirtualHost(dieNumber);
}

}  // namespace net
