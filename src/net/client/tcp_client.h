#pragma once
// The one connection to the game server. The client owns a TCP socket, a reader thread ("TCPSocketThread")
// that connects, reads and parses, a timer thread ("ThreadTimer") that pings, checks for silence and flushes
// the outgoing buffer every 10 ms, and one completion thread for the socket's asynchronous connect and
// writes. It connects over IPv6, then IPv4, then the fall-back port 1080, identifies itself by answering a
// time challenge with the login token, drops a link that stays silent for 10 seconds and reconnects by itself
// whenever the reason allows. Received packages become records for the main thread (KelmResponseCallback).
//
// The same client carries offline games: with a VirtualHost plugged the socket is closed and the host takes
// its place on both paths, so nothing above the client can tell an offline game from an online one.
//
// Threads and locks: the main thread runs the pump, the senders, connect/disconnect/destroy and the plug
// operations; the reader thread runs connection attempts, reads, the handlers and the host's clock; the timer
// thread runs pings, the idle check, the flush and the host's handling of client packages. Each of
// clientLock, the outgoing buffer, the record queue, the listener table, the chat ring and the coin-claim
// queue has its own lock, and no two of them are ever held together. What the handlers learn for the menus
// and the game scene to read (the player's online values, the two countdowns) is not written on the reader
// thread: the handler queues the change just ahead of the record that tells it, and the pump makes it on the
// main thread before that record reaches the listeners.
//
// Tests may build a client without threads (Threads::Stepped) and run `ReaderTurn()` and `TimerTurn()` by
// hand; time comes from engine::Clock, so a ManualClock steps pings, drops and reconnection waits.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "net/client/disconnect_reason.h"
#include "net/client/response_callback.h"
#include "net/wire/bytes.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"
#include "rules/configuration.h"
#include "rules/game_state.h"

namespace asio {
class io_context;
}

namespace net {

using LudoBot::Ludo::GameState;
using LudoBot::Ludo::LudoLogicConfiguration;

class VirtualHost;
struct ClientSocket;

// The answer to the server's identification challenge (its time in seconds since 1970 as text): the MD5 of
// the `identify_prefix` setting, the time as "yyyyMMddHHmmss", the `identify_separator` setting and the token.
// Throws PackageError when the challenge is not a time.
std::string IdentificationAnswer(std::string_view challenge, std::string_view token);

// One entry of the chat ring.
struct KelmChatMessage {
    bool used = false;
    std::uint8_t slot = 255;  // 255: nobody
    std::string message;

    void clear() { *this = KelmChatMessage{}; }
    void copyFrom(const KelmChatMessage& other) {
        used = other.used;
        slot = other.slot;
        message = other.message;
    }
};

class KelmTCPClient {
public:
    using TimePoint = engine::Clock::CalendarTime;

    static constexpr int MAX_BUFF_SIZE = 10240;
    static constexpr std::chrono::milliseconds WAIT_TO_RECONNECT{1000};
    static constexpr std::chrono::milliseconds WAIT_TO_PING{5000};
    static constexpr std::chrono::milliseconds WAIT_TO_DISCONNECT_AND_RECONNECT{10000};
    static constexpr std::chrono::milliseconds SOCKET_TIMEOUT{10000};
    static constexpr std::chrono::milliseconds CONNECT_WAIT{5000};
    static constexpr int FALLBACK_PORT = 1080;
    static constexpr std::size_t CHAT_MESSAGES = 10;

    enum Status : std::uint8_t { IDLE = 0, CONNECTING = 1, CONNECTED = 2, DISCONNECTED = 3 };

    // Whether the client runs its own reader and timer threads. `IfPlaying` starts them while a frame loop
    // exists (the game); `Always` starts them regardless; `Stepped` leaves the turns to the caller.
    enum class Threads { IfPlaying, Always, Stepped };

    explicit KelmTCPClient(Threads threads = Threads::IfPlaying);
    KelmTCPClient(const KelmTCPClient&) = delete;
    KelmTCPClient& operator=(const KelmTCPClient&) = delete;
    // Stops the threads (as `destroy(APPLICATION_QUIT)`) if `destroy` was not called.
    ~KelmTCPClient();

    // The byte added to every byte of the stream (the `stream_shift` setting).
    [[nodiscard]] static std::uint8_t BytesShifted();

    // ---- life cycle (main thread)
    void connect(std::string server, int port, std::string id);
    void disconnect(bool reconnect, DisconnectSocketReason reason);
    void destroy(DisconnectSocketReason reason);
    void forceReconnection();
    void forceInmediateReconnectionIfDisconnected();

    [[nodiscard]] bool isClientAvailable() const;
    [[nodiscard]] bool isReady() const { return isClientAvailable() && (identified || IsVirtualHostPlugged()); }
    [[nodiscard]] bool isTryingToConnect() const { return connecting || identifying; }
    [[nodiscard]] Status getStatus() const;
    [[nodiscard]] float getLastPackageLatency() const { return latency.load(); }
    [[nodiscard]] std::string GetConnectionEndPoint() const;

    void addListener(ISocketListener* listener) { callback.addListener(listener); }
    void removeListener(ISocketListener* listener) { callback.removeListener(listener); }
    // The per-frame pump: records to the listeners, then the connection events.
    void processCallback();

    // ---- sending
    // The one way to queue a framed package. False when the package was dropped.
    bool addToWriteBuffer(Bytes package, bool ifFailsTryToReconnect);
    // Writes at once, outside the buffer (the flush and the identification).
    bool sendBytesInmediatelly(Bytes pack);

    void RollTheDie();
    void SendDecision(std::uint8_t decision, std::uint8_t piece, std::uint8_t extra);
    void EnterRoom(std::uint32_t roomID, std::uint8_t slot);
    void CreateRoom(std::uint8_t mode, std::uint16_t buyin, std::uint32_t roomIDifKnown,
                    const std::string& facebookIDsComaSeparated);
    void BuyPowerup(std::uint8_t powerup);
    void sendNickname(const std::string& str);
    void sendPing();
    void tryToPairWithUser(std::uint32_t code);
    void renewShareCode();
    bool sendIdentification();

    // ---- coin claims: pending for the whole run, across clients, until the server answers each one
    static void AddPendingPurchasePack(Bytes buyingCommPackage);
    void sendCurrentPendingPurchasePack();
    static void processPendingPurchase(const class KelmPurchaseResultDTO& dto);
    [[nodiscard]] static std::size_t PendingPurchaseCount();
    static void ClearPendingPurchasesForTests();

    // ---- the offline host
    void PlugVirtualHost(const LudoLogicConfiguration& conf);
    // Tests: plugs a host whose rules engine and pauses follow `seed`.
    void PlugVirtualHost(const LudoLogicConfiguration& conf, std::uint64_t seed);
    void UnplugVirtualHost();
    [[nodiscard]] bool IsVirtualHostPlugged() const;
    [[nodiscard]] bool IsOfflineLocalPlayerConnected(std::uint8_t slot) const;
    [[nodiscard]] std::optional<LudoLogicConfiguration> GetVirtualHostConfiguration() const;
    [[nodiscard]] std::optional<GameState> GetVirtualHostGameState() const;
    void LoadVirtualHostState(int file, bool especial);
    void SaveVirtualHostState(bool especial);
    void SetDieInVirtualHost(std::uint8_t dieNumber);

    // ---- the chat ring and the handlers' client-wide values (read by the menus and the game scene)
    void cleanUpChatMessages();
    [[nodiscard]] bool areChatMessagesEmpty() const;
    [[nodiscard]] bool lastChatMessageWasLocalPlayer() const;
    [[nodiscard]] std::array<KelmChatMessage, CHAT_MESSAGES> chatMessages() const;
    [[nodiscard]] bool requireSwitchServer() const;

    // Un-shifts and parses received bytes and runs the handler of every complete package (the reader thread's
    // work on one read). Offered to tests, which feed packages without a socket.
    void ProcessReceivedBytes(std::span<const std::uint8_t> shifted);

    // ---- one turn of each thread's loop (the threads call them; stepped tests call them by hand)
    void ReaderTurn();
    void TimerTurn();

    // Set every 0.2 s by the game scene: the board is idle. Read by the reader thread while a host is plugged.
    std::atomic<bool> clientAnimationCompleted{true};
    std::atomic<bool> identified{false};
    std::atomic<bool> connected{false};
    std::atomic<bool> connecting{false};
    std::atomic<bool> tryToConnect{false};
    std::atomic<bool> tryToReconnect{false};
    std::atomic<bool> identifying{false};
    std::atomic<bool> calculatingLatency{false};
    std::atomic<bool> PingSent{false};
    std::atomic<bool> notifyDisconnection{false};
    std::atomic<bool> notifyConnectionSuccess{false};
    std::atomic<bool> new_text_message_arrived{false};
    std::atomic<bool> new_follower_notification{false};
    // The two countdowns with the moments they were received; each pair is changed together by the pump.
    std::atomic<std::uint32_t> secondsLeftTillCollectReward{43200};
    std::atomic<TimePoint> secondsLeftTillCollectPackageTime;
    std::atomic<std::uint32_t> secondsLeftTillEnableConvert{3600};
    std::atomic<TimePoint> secondsLeftTillEnableConvertPackageTime;
    std::atomic<std::uint32_t> share_code{0};
    // The last purchase token the server gave, for the coin claims.
    static inline std::atomic<std::uint32_t> purchase_token{0};

    std::atomic<TimePoint> lastDisconnection;
    std::atomic<TimePoint> lastPackageSent;
    std::atomic<TimePoint> lastPackageReceived;
    std::atomic<float> latency{0.0f};

    KelmResponseCallback callback;

    // Reader-thread state that the design exposes; read by tests and the connection-status widget.
    [[nodiscard]] int remotePortForTests() const { return remotePort.load(); }
    [[nodiscard]] bool ipv6ForTests() const { return ipv6.load(); }
    [[nodiscard]] std::string serverForTests() const;
    [[nodiscard]] int portForTests() const;

private:
    using KelmClientProcessResponse = void (KelmTCPClient::*)(IRequest&);

    void Log(std::string_view text) const;
    void initResponseCases();
    void notifyListeners(PackagePtr record);
    // Queues a change of state that the main thread reads, to be made there ahead of the records queued after.
    void changeOnMainThread(KelmResponseCallback::StateChange change);
    void processServerResponse(IRequest& request);
    void destroyClient(DisconnectSocketReason reason);
    void sendOutgoingPackage();
    void validateConnectionAndConnect();
    void makeConnection();
    void CompleteConnect(const std::shared_ptr<ClientSocket>& socket, bool ok, const std::string& error);
    void CompleteWrite(const std::shared_ptr<ClientSocket>& socket, bool ok, const std::string& error);
    int ReadFromSocket(const std::shared_ptr<ClientSocket>& socket);
    void ToggleAfterFailedConnect();
    std::shared_ptr<ClientSocket> CurrentSocket() const;
    std::shared_ptr<VirtualHost> CurrentHost() const;
    // Reader thread: the host to read from; one plugged since the last read starts the frame reader afresh.
    std::shared_ptr<VirtualHost> HostForReading();
    void ReaderLoop();
    void TimerLoop();
    void StartThreads();
    void PlugHost(std::shared_ptr<VirtualHost> host);

    // The handlers of received packages, one per type code (tcp_client_handlers.cpp).
    void responseIdentifyBack(IRequest& r);
    void responseTextMessageReceived(IRequest& r);
    void responsePellicsRoomInfo(IRequest& r);
    void responseJoinGameRejected(IRequest& r);
    void responseSimpleCheckSwitchServer(IRequest& r);
    void responsePlayerEnter(IRequest& r);
    void responsePlayerLeave(IRequest& r);
    void responseDecisionMade(IRequest& r);
    void responseSetTurn(IRequest& r);
    void responsePing(IRequest& r);
    void responsePlayerDisconnected(IRequest& r);
    void responseError(IRequest& r);
    void responseConfirmPlayAgain(IRequest& r);
    void responseStartingGameCountDown(IRequest& r);
    void responseWildDice(IRequest& r);
    void responseNickname(IRequest& r);
    void responseExperiencePowerup(IRequest& r);
    void responseForceStart(IRequest& r);
    void responseGameOver(IRequest& r);
    void responseIdentified(IRequest& r);
    void responseEmoticon(IRequest& r);
    void responseAchievementGrantedFromGroup1(IRequest& r);
    void responseAchievementGrantedFromGroup2(IRequest& r);
    void responseGetOnlinePlayers(IRequest& r);
    void responsePellicsBasicRoomInfo(IRequest& r);
    void responseRoomsAvailability(IRequest& r);
    void responseSimple(IRequest& r);
    void responseFriendIsOnline(IRequest& r);
    void responseWildDiceHoldCountersDice(IRequest& r);
    void responseTicketsWonInGame(IRequest& r);
    void responseRevealDice(IRequest& r);
    void responseDecisionRejected(IRequest& r);
    void responseRollDice(IRequest& r);
    void responsePurchaseToken(IRequest& r);
    void responseProcessPurchase(IRequest& r);
    void responseLeaderboard(IRequest& r);
    void responsePokePlayer(IRequest& r);
    void responseSetDirection(IRequest& r);
    void responseSecondsLeft(IRequest& r);
    void responseAddDieToPlayer(IRequest& r);
    void responseSwitchServerPoint(IRequest& r);
    void responseUpdatePlayerStats(IRequest& r);
    void responseRefreshFacebookProfile(IRequest& r);
    void responseGetRoomInfo(IRequest& r);
    void responseAuctionModeState(IRequest& r);
    void responsePlayerProfileDouble(IRequest& r);
    void responsePlayerProfileUint(IRequest& r);
    void responsePlayerProfileByte(IRequest& r);
    void responsePlayerProfileStr(IRequest& r);
    void responseGameSpecUint(IRequest& r);
    void responseServerMessageInfo(IRequest& r);
    void responsePlayerMicrophoneReceived(IRequest& r);
    void responseFollowPlayer(IRequest& r);
    void responseFollowLists(IRequest& r);
    void responsePublicPlayerProfile(IRequest& r);
    void responseUnfollowPlayer(IRequest& r);
    void responseRemoveFollower(IRequest& r);
    void responseNewFollowerNotification(IRequest& r);
    void responsePopupDie(IRequest& r);
    void responsePairingDevice(IRequest& r);
    void responseInitialiseChat(IRequest& r);
    void responseNewChatMessages(IRequest& r);
    void responseMarkAsRead(IRequest& r);
    void responseBreakTimeStatus(IRequest& r);
    void responseGameState(IRequest& r);
    void responseDiceHistory(IRequest& r);
    void responseTablePot(IRequest& r);
    void responseBuyPowerup(IRequest& r);
    void responsePlayerMicrophoneOpusReceived(IRequest& r);
    void responseDieStreak(IRequest& r);
    void responseAutoPlay(IRequest& r);

    std::atomic<bool> _running{true};
    std::atomic<bool> _destroyed{false};

    // The outgoing buffer: framed, unshifted packages in order.
    mutable std::mutex _outgoingLock;
    Bytes outgoing_package;

    // The target, the token and the attempt request.
    mutable std::mutex clientLock;
    std::string server;
    int port = 0;
    std::string ID;
    std::string switch_server;
    int switch_port = 0;

    std::array<KelmClientProcessResponse, RequestFactory::MAX_REQUEST_TYPE> responseCases{};
    RequestFactory factory;
    RequestProcessor processor{factory};

    // The socket; swapped under its own short lock, used outside it.
    mutable std::mutex _socketLock;
    std::shared_ptr<ClientSocket> client;
    std::unique_ptr<asio::io_context> _io;
    std::thread _ioThread;
    // The reader waits here for a connect completion (or for destroy).
    std::mutex _connectWaitLock;
    std::condition_variable _connectWait;

    mutable std::mutex _hostLock;
    std::shared_ptr<VirtualHost> virtualHost;
    std::uint64_t _hostPlugs = 0;  // under _hostLock: hosts plugged so far

    std::thread _thread;
    std::thread _threadTimer;

    // The reader thread's working state.
    int sizeRead = 0;
    std::vector<std::uint8_t> bytesFrom;
    std::uint8_t incomingByte = 0;
    RequestProcessor::Status status = RequestProcessor::IDLE;
    std::uint64_t _hostPlugsRead = 0;  // the plug whose host the frame reader last read

    std::atomic<int> connectionFailToConnect{0};
    std::atomic<int> remotePort{0};
    std::atomic<bool> ipv6{false};

    mutable std::mutex _chatLock;
    std::array<KelmChatMessage, CHAT_MESSAGES> chat_messages{};

    static std::mutex& PendingLock();
    static std::vector<Bytes>& currentPendingPurchasePack();
};

}  // namespace net
