/*
 * Plays the game server for tests of the client: it listens on loopback, undoes the byte shift,
 * cuts the stream into packages with the project's own RequestProcessor and keeps them for the
 * test to look at. One thread, started by the constructor, accepts, reads, parses and answers the
 * identification, while tests send, wait and take copies from their own threads. _lock guards the
 * received packages and the identification state, _sendLock the use of the client's descriptor.
 * One client is served at a time, and a new connection replaces the old one.
 */
#include "net/support/scripted_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "net/client/tcp_client.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"

namespace test_support {
namespace {

// A parser that keeps the payload bytes as they come.
class RawPayload final : public net::RequestBase {
public:
    // The size matters for FIXEDSIZE packages; the table passes 0 for the other kinds.
    explicit RawPayload(net::RequestSizeType sizeType, std::uint32_t size = 0) : RequestBase(sizeType) {
        setTargetSize(size);
    }
    void populate(std::uint8_t b) override { bytes.push_back(b); }
    void reset() override { bytes.clear(); }
    net::Bytes bytes;
};

// The server's side of the table: how each package that the client sends is delimited.
class ServerSideFactory final : public net::IRequestFactory {
public:
    // Fills the table by payload kind: EMPTY has none, DYNAMIC varies in length, FIXEDSIZE has the
    // number of bytes given. A wrong entry would put the parser out of step with all that follows
    // in the stream. Codes not listed keep a null parser.
    ServerSideFactory() {
        using F = net::RequestFactory;
        using T = net::RequestSizeType;
        for (std::uint8_t code :
             {F::LEAVE_ROOM, F::PLAYER_CONFIRM_PLAY_AGAIN, F::FORCE_TO_START, F::GET_PURCHASES_TOKEN,
              F::SECONDS_LEFT_TO_WEEKEND_TABLE, F::COLLECT_REWARD, F::SHARE_CODE, F::ROLL_THE_DIE})
            Set(code, T::EMPTY, 0);
        for (std::uint8_t code :
             {F::IDENTIFY, F::SEND_TEXT, F::PING, F::NICKNAME, F::CREATE_ROOM, F::PROCESS_PURCHASE, F::POKE_PLAYER,
              F::PLAYER_EXTRA_PROFILE_DATA, F::FOLLOW_PLAYER, F::GET_PLAYER_INFO, F::UNFOLLOW_PLAYER,
              F::REMOVE_FOLLOWER_PLAYER, F::INITIATE_CHAT, F::GET_NEW_CHAT_MESSAGES, F::MARK_MESSAGE_AS_READ,
              F::PLAYER_MICROPHONE_OPUS, F::REPORT_PLAYER, F::FOLLOW_LISTS})
            Set(code, T::DYNAMIC, 0);
        Set(F::ENTER_ROOM, T::FIXEDSIZE, 5);
        Set(F::PLAYER_MADE_DECISION, T::FIXEDSIZE, 3);
        Set(F::EMOTION_ICON, T::FIXEDSIZE, 2);
        Set(F::ROOM_AVAILABILITY, T::FIXEDSIZE, 3);
        Set(F::GET_ROOM_INFO, T::FIXEDSIZE, 4);
        Set(F::PAIR_DEVICE, T::FIXEDSIZE, 4);
        Set(F::FACEBOOK_FRIEND_UINT64, T::FIXEDSIZE, 8);
        for (std::uint8_t code :
             {F::LEADERBOARD, F::EQUIP_DIE, F::BUY_DIE, F::BUY_POWERUP, F::AUTOPLAY, F::COLLECT_ACHIEVEMENT_PRIZE})
            Set(code, T::FIXEDSIZE, 1);
    }
    // Each code has one parser, owned by the factory and used again, so its bytes last only until
    // the next package of that type. An unlisted code gives null.
    net::IRequest* pointToRequestObject(std::uint8_t type) override {
        RawPayload* parser = _parsers[type].get();
        if (parser == nullptr) return nullptr;
        parser->reset();
        parser->setTypeCode(type);
        return parser;
    }

private:
    void Set(std::uint8_t code, net::RequestSizeType sizeType, std::uint32_t size) {
        _parsers[code] = std::make_unique<RawPayload>(sizeType, size);
    }
    std::array<std::unique_ptr<RawPayload>, 256> _parsers{};
};

}  // namespace

// The factory is declared first because the processor is built from it, and members are built in
// the order of declaration.
struct ScriptedPeer::Reader {
    ServerSideFactory factory;
    net::RequestProcessor processor{factory};
};

ScriptedPeer::ScriptedPeer(int port) : _reader(std::make_unique<Reader>()) {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listen < 0) throw std::runtime_error("peer: no socket");
    // Lets a peer bind a port whose earlier connections are still winding down.
    const int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listen, 4) != 0) {
        ::close(_listen);
        // The destructor does not run when a constructor throws, so the socket is closed by hand
        // before this.
        throw std::runtime_error("peer: cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    // With port 0 the system chose the port, so the real one is read back from the socket.
    _port = ntohs(address.sin_port);
    // Started last, since Run uses the listening socket at once.
    _thread = std::thread([this] { Run(); });
}

ScriptedPeer::~ScriptedPeer() { stop(); }

// Only the first call does the work, so a stop before the destructor is fine. The thread is joined
// before the sockets are closed, so it must not be called from onPackage, which runs on that
// thread.
void ScriptedPeer::stop() {
    if (_stop.exchange(true)) return;
    if (_thread.joinable()) _thread.join();
    CloseClient();
    if (_listen >= 0) ::close(_listen);
    _listen = -1;
}

void ScriptedPeer::Run() {
    std::array<std::uint8_t, 4096> buffer{};
    while (!_stop) {
        if (_closeRequested) {
            CloseClient();
            _closeRequested = false;
        }
        std::array<pollfd, 2> watch{{{_listen, POLLIN, 0}, {_client.load(), POLLIN, 0}}};
        // The short wait of 5 ms bounds how late a stop or a requested close is noticed. Without a
        // client only the listening socket is watched.
        const int ready = ::poll(watch.data(), watch[1].fd >= 0 ? 2 : 1, 5);
        if (ready <= 0) continue;
        if ((watch[0].revents & POLLIN) != 0) {
            const int accepted = ::accept(_listen, nullptr, nullptr);
            if (accepted >= 0) {
                CloseClient();
                _client = accepted;
                {
                    std::lock_guard lock(_lock);
                    // A new connection starts its identification from the beginning.
                    _awaitingAnswer = false;
                }
                // Half a package from the old connection would otherwise swallow the first bytes
                // of the new one.
                _reader->processor.reset();
                ++_connections;
            }
            // watch[1] still holds the descriptor of the client just replaced, so the loop polls
            // again before reading.
            continue;
        }
        if (watch[1].fd >= 0 && (watch[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t got = ::recv(watch[1].fd, buffer.data(), buffer.size(), 0);
            // 0 means that the client closed, a negative value an error; both end the connection.
            if (got <= 0) {
                CloseClient();
                continue;
            }
            OnBytes(buffer.data(), static_cast<std::size_t>(got));
        }
    }
}

// Works in bytes modulo 256: with a shift of 77, 250 travels as 71, and 71 - 77 wraps back to 250.
// A package may be spread over several calls, as the processor keeps its state between them.
void ScriptedPeer::OnBytes(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t shift = net::KelmTCPClient::BytesShifted();
    for (std::size_t i = 0; i < size; ++i) {
        const auto status = _reader->processor.execute(static_cast<std::uint8_t>(data[i] - shift));
        if (status != net::RequestProcessor::READY) continue;
        auto* raw = static_cast<RawPayload*>(_reader->processor.req);
        // The bytes are copied, because the parser is emptied for the next package of its type.
        OnPackage(Package{_connections.load(), raw->getTypeCode(), raw->bytes});
    }
}

// Decides under _lock but sends and calls back after releasing it, since onPackage may well call
// received(), which takes the same lock.
void ScriptedPeer::OnPackage(Package package) {
    bool answerChallenge = false;
    bool identified = false;
    {
        std::lock_guard lock(_lock);
        _received.push_back(package);
        if (identify && package.type == net::RequestFactory::IDENTIFY) {
            const std::string text = package.text(1);
            // The first IDENTIFY brings the token and gets the challenge; the next must be the
            // answer made from both. After a wrong answer the peer goes on waiting, so another
            // IDENTIFY is judged as an answer again.
            if (!_awaitingAnswer) {
                _token = text;
                _awaitingAnswer = true;
                answerChallenge = true;
            } else if (text == net::IdentificationAnswer(challenge, _token)) {
                _awaitingAnswer = false;
                identified = true;
            } else {
                ++_wrongAnswers;
            }
        }
    }
    if (answerChallenge) {
        send(net::PackageFormatter::make(net::RequestFactory::IDENTIFY, std::uint8_t{0}, std::string_view(challenge)));
    }
    if (identified) send(net::PackageFormatter::make(net::RequestFactory::IDENTIFIED));
    if (onPackage) onPackage(*this, package);
}

// Shifts a copy and drops it silently when no client is connected. _sendLock is held for the whole
// package, so that packages from two threads do not mix and the descriptor is not closed halfway.
void ScriptedPeer::send(const net::Bytes& framed) {
    net::Bytes shifted = framed;
    const std::uint8_t shift = net::KelmTCPClient::BytesShifted();
    for (std::uint8_t& b : shifted) b = static_cast<std::uint8_t>(b + shift);
    std::lock_guard lock(_sendLock);
    const int fd = _client.load();
    if (fd < 0) return;
    std::size_t sent = 0;
    while (sent < shifted.size()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, shifted.data() + sent, shifted.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

void ScriptedPeer::closeConnection() {
    // The peer's thread closes it, so that no descriptor is closed under a read.
    _closeRequested = true;
    // Run clears the flag after closing, so the client is gone once this wait succeeds. Called
    // from onPackage, it would wait for its own thread until the deadline.
    WaitFor([this] { return !_closeRequested.load(); });
}

void ScriptedPeer::CloseClient() {
    std::lock_guard lock(_sendLock);
    // The exchange takes the descriptor out in one step, so it is closed once however often this
    // is called.
    if (const int fd = _client.exchange(-1); fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

std::vector<ScriptedPeer::Package> ScriptedPeer::received() const {
    std::lock_guard lock(_lock);
    return _received;
}

// Filters the copy made by received(), so moving packages out of it leaves the stored ones whole.
std::vector<ScriptedPeer::Package> ScriptedPeer::received(std::uint8_t type) const {
    std::vector<Package> matching;
    for (Package& package : received())
        if (package.type == type) matching.push_back(std::move(package));
    return matching;
}

std::string ScriptedPeer::lastToken() const {
    std::lock_guard lock(_lock);
    return _token;
}

// Tests the condition before the time, so it is checked at least once even with a deadline of
// zero. It runs on the caller's thread without any lock held here.
bool ScriptedPeer::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test_support
