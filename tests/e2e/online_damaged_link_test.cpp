// Online games over a link that a seeded proxy damages: it cuts connections, holds data back, splits it into
// small pieces and changes bytes at random. Each game must end in its result or in the lost-connection notice,
// and from that notice "try again" must bring the player back online, to the menu or to the seat. No crash and
// no hang: every wait is bounded by the clock on the wall.
//
// Two games by default. LUDO_E2E_DAMAGED_GAMES=n plays n games, LUDO_E2E_SEED=s damages them otherwise, and
// LUDO_E2E_CHANGED_BYTES=1 changes bytes as well as cutting, holding back and splitting; the summary line counts
// the results, the notices and the recoveries.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "app/scenes/scene_names.h"
#include "e2e/online_standin.h"
#include "engine/core/random.h"
#include "net/client/app_connection.h"
#include "support/loopback_http_server.h"

namespace {

using namespace e2e_online;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// A loopback TCP proxy in front of `upstreamPort`. Each connection it takes is given a fate by the seed: left
// whole, slowed (held back and split), cut after some bytes, or with a byte changed after some bytes (slowed too).
class DamagingProxy {
public:
    struct Counts {
        std::atomic<int> connections = 0, whole = 0, slowed = 0, cut = 0, corrupted = 0;
    };

    // Without `changeBytes` the fate of a changed byte becomes a cut.
    DamagingProxy(int upstreamPort, std::uint64_t seed, bool changeBytes)
        : _upstream(upstreamPort), _random(seed), _changeBytes(changeBytes) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = Loopback(0);
        if (::bind(_listener, Address(address), sizeof address) != 0 || ::listen(_listener, 16) != 0) return;
        socklen_t length = sizeof address;
        ::getsockname(_listener, Address(address), &length);
        _port = ntohs(address.sin_port);
        _accepting = std::thread([this] { Accept(); });
    }
    ~DamagingProxy() {
        ::shutdown(_listener, SHUT_RDWR);
        if (_accepting.joinable()) _accepting.join();
        ::close(_listener);
        std::lock_guard lock(_linksLock);
        for (Link& link : _links) {
            ::shutdown(link.client, SHUT_RDWR);
            ::shutdown(link.server, SHUT_RDWR);
            link.up.join();
            link.down.join();
            ::close(link.client);
            ::close(link.server);
        }
    }
    DamagingProxy(const DamagingProxy&) = delete;
    DamagingProxy& operator=(const DamagingProxy&) = delete;

    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] const Counts& counts() const { return _counts; }

private:
    enum class Fate { Whole, Slowed, Cut, Corrupted };
    static constexpr std::chrono::steady_clock::time_point NEVER = std::chrono::steady_clock::time_point::max();
    // What one direction of a link does to the bytes through it.
    struct Damage {
        Fate fate = Fate::Whole;
        std::int64_t at = -1;  // the byte where the cut or the change comes; -1: none in this direction
        std::chrono::steady_clock::time_point cutAt = NEVER;
        std::uint64_t seed = 0;
    };
    struct Link {
        int client = -1, server = -1;
        std::thread up, down;
    };

    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static sockaddr* Address(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Accept() {
        for (;;) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address = Loopback(_upstream);
            if (::connect(server, Address(address), sizeof address) != 0) {
                ::close(client);
                ::close(server);
                continue;
            }
            ++_counts.connections;
            const int roll = _random.Range(0, 100);
            const Fate fate = roll < 30                    ? Fate::Whole
                              : roll < 50                  ? Fate::Slowed
                              : roll < 75 || !_changeBytes ? Fate::Cut
                                                           : Fate::Corrupted;
            ++(fate == Fate::Whole    ? _counts.whole
               : fate == Fate::Slowed ? _counts.slowed
               : fate == Fate::Cut    ? _counts.cut
                                      : _counts.corrupted);
            // A cut or a change strikes one direction, within its first bytes (the game sends far fewer than it
            // receives); half the cuts come at a moment instead, a few seconds in.
            const bool upward = _random.Range(0, 2) == 0;
            const std::int64_t at = _random.Range(0, upward ? 300 : 6000);
            const bool timed = fate == Fate::Cut && _random.Range(0, 2) == 0;
            const auto cutAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(_random.Range(200, 15000));
            Damage up{fate, timed || !upward ? -1 : at, timed ? cutAt : NEVER, _random.NextBits()};
            Damage down{fate, timed || upward ? -1 : at, timed ? cutAt : NEVER, _random.NextBits()};
            std::lock_guard lock(_linksLock);
            Link& link = _links.emplace_back();
            link.client = client;
            link.server = server;
            link.up = std::thread([=, this] { Pump(client, server, up); });
            link.down = std::thread([=, this] { Pump(server, client, down); });
        }
    }

    // Carries the bytes from `from` to `to`, damaged as `damage` says, until either side ends.
    static void Pump(int from, int to, Damage damage) {
        engine::Random random(damage.seed);
        std::int64_t passed = 0;
        char buffer[4096];
        // Reads wake now and then, to cut at the fated moment.
        const timeval wake{0, 100'000};
        ::setsockopt(from, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
        for (;;) {
            if (std::chrono::steady_clock::now() >= damage.cutAt) break;
            const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (got <= 0) break;
            auto size = static_cast<std::int64_t>(got);
            bool cut = false;
            if (damage.at >= passed && damage.at < passed + size) {
                if (damage.fate == Fate::Cut) {
                    size = damage.at - passed;
                    cut = true;
                } else if (damage.fate == Fate::Corrupted) {
                    buffer[damage.at - passed] = static_cast<char>(random.Range(0, 256));
                }
            }
            const bool slow = damage.fate != Fate::Whole && damage.fate != Fate::Cut;
            std::int64_t sent = 0;
            while (sent < size) {
                const std::int64_t piece = slow ? std::min<std::int64_t>(size - sent, random.Range(1, 48)) : size;
                if (slow && random.Range(0, 4) == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(1, 40)));
                if (::send(to, buffer + sent, static_cast<std::size_t>(piece), MSG_NOSIGNAL) != piece) {
                    cut = true;
                    break;
                }
                sent += piece;
            }
            passed += size;
            if (cut) break;
        }
        ::shutdown(from, SHUT_RDWR);
        ::shutdown(to, SHUT_RDWR);
    }

    int _upstream;
    engine::Random _random;
    bool _changeBytes;
    int _listener = -1;
    int _port = 0;
    Counts _counts;
    std::thread _accepting;
    std::mutex _linksLock;
    std::list<Link> _links;
};

// One request sent on to the web server at `port` as it came, with the connection closed after the reply; the
// reply's status, content type and body (none: no reply).
std::optional<test_support::ScriptedReply> Forward(int port, const test_support::RecordedRequest& request) {
    const int link = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval timeout{10, 0};
    ::setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(link);
        return std::nullopt;
    }
    std::string out = fmt::format("{0} {1} HTTP/1.1\r\nHost: 127.0.0.1:{2}\r\n", request.method, request.target, port);
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower != "host" && lower != "content-length" && lower != "connection") out += name + ": " + value + "\r\n";
    }
    out += fmt::format("Content-Length: {0}\r\nConnection: close\r\n\r\n", request.body.size());
    out += request.body;
    std::string in;
    if (::send(link, out.data(), out.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(out.size())) {
        char buffer[4096];
        for (ssize_t got; (got = ::recv(link, buffer, sizeof buffer, 0)) > 0;)
            in.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(link);
    const std::size_t headEnd = in.find("\r\n\r\n");
    std::smatch status;
    const std::string head = in.substr(0, headEnd);
    if (headEnd == std::string::npos || !std::regex_search(head, status, std::regex(R"(^HTTP/1\.\d (\d{3}))")))
        return std::nullopt;
    test_support::ScriptedReply reply;
    reply.status = std::stoi(status[1]);
    std::smatch type;
    if (std::regex_search(head, type, std::regex(R"(\r\n[Cc]ontent-[Tt]ype: ([^\r]*))"))) reply.contentType = type[1];
    reply.body = in.substr(headEnd + 4);
    return reply;
}

// The web gate in front of the stand-in's: every request goes on to it unchanged, and its start-up reply names
// the proxy as the game server, so that the game's connections go through the proxy.
class GateToProxy {
public:
    GateToProxy(const StandinProcess& server, int proxyPort)
        : _gate([port = server.HttpPort(), proxyPort](const test_support::RecordedRequest& request) {
              std::optional<test_support::ScriptedReply> reply = Forward(port, request);
              if (!reply) {
                  test_support::ScriptedReply failed;
                  failed.status = 502;
                  return failed;
              }
              reply->body = std::regex_replace(reply->body, std::regex(R"((^|&)port=\d+)"),
                                               "$1port=" + std::to_string(proxyPort));
              return *reply;
          }) {}

    [[nodiscard]] std::string GameSettings() const { return "endpoint=" + _gate.Url("/ludo/gate") + "\n"; }

private:
    test_support::LoopbackHttpServer _gate;
};

// The lost-connection notice: "try again" in a game; in the menu, the notice that it cannot connect, whose
// button connects anew.
std::optional<e2e::Tappable> LostNotice(const e2e::Game& game) {
    if (auto again = game.Find("Try again")) return again;
    if (game.DialogShown() == "PopupGenericInfo" && !net::AppConnection::isConnected())
        return game.Find("PopupGenericInfo/Stage/Window/Card/OkButton");
    return std::nullopt;
}

bool LostShown(const e2e::Game& game) { return LostNotice(game).has_value(); }

struct Tally {
    int games = 0, results = 0, lost = 0, goneByItself = 0, againLost = 0, recoveries = 0, toMenu = 0, toSeat = 0;
    int closedOverNotice = 0;     // dialogs closed to reach the notice behind them
    int tablesTappedOffline = 0;  // tables tapped, left offline in the menu by a server's error notice
    int connections = 0, whole = 0, slowed = 0, cut = 0, corrupted = 0;

    void Add(const DamagingProxy::Counts& counts) {
        connections += counts.connections;
        whole += counts.whole;
        slowed += counts.slowed;
        cut += counts.cut;
        corrupted += counts.corrupted;
    }
};

// "Try again" on the lost-connection notice, and the player online again, in the menu or at the seat.
::testing::AssertionResult TryAgain(e2e::Game& game, Tally& tally) {
    ++tally.lost;
    game.Step(60);  // the notice has slid in
    // The notice may go by itself, when the link comes back first; then the player must be online again too.
    if (const std::optional<e2e::Tappable> notice = LostNotice(game)) {
        game.Tap(*notice);
    } else {
        ++tally.goneByItself;
    }
    std::string where;
    auto online = [&] {
        if (!net::AppConnection::isConnected()) return false;
        const std::string scene = game.ActiveSceneName();
        if (scene == app::SceneNames::GAME_PLAY) where = "seat";
        if (scene == app::SceneNames::MAIN_MENU) where = "menu";
        return !where.empty();
    };
    bool back = StepUntilOr(game, online, 10s);
    // A server's error notice only closes: the client does not reconnect by itself after one. A person left
    // offline in the menu taps a table, whose not-connected notice connects again.
    if (!back && !LostShown(game) && game.ActiveSceneName() == app::SceneNames::MAIN_MENU &&
        game.DialogShown().empty()) {
        if (auto play = game.Find("Card0/Play")) {
            ++tally.tablesTappedOffline;
            game.Tap(*play);
            StepUntilOr(
                game, [&] { return LostShown(game) || online(); }, 10s);
        }
    }
    if (!back && !where.empty()) back = true;
    if (!back && !LostShown(game)) back = StepUntilOr(game, online, 50s);
    if (!back) {
        // The new link may be damaged in its turn: a second notice is a fair outcome, and is tried again.
        if (LostShown(game)) {
            ++tally.againLost;
            return TryAgain(game, tally);
        }
        return ::testing::AssertionFailure() << "not online again after \"try again\"\n"
                                             << game.DescribeScreen() << game.DescribeState();
    }
    ++tally.recoveries;
    ++(where == "seat" ? tally.toSeat : tally.toMenu);
    return ::testing::AssertionSuccess();
}

// One game from a fresh start: to the first table, then played until its result or the lost-connection notice;
// a notice is answered, and a player back at the seat plays on.
::testing::AssertionResult PlayThrough(e2e::Game& game, const StandinProcess& server, Tally& tally) {
    ++tally.games;
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    auto late = [&] { return std::chrono::steady_clock::now() > deadline; };

    // To a table: the notice may come first, as the start-up's link or the room's is damaged.
    while (game.ActiveSceneName() != app::SceneNames::GAME_PLAY) {
        if (late())
            return ::testing::AssertionFailure() << "never at a table\n" << game.DescribeScreen() << server.Log();
        if (LostShown(game)) {
            if (auto again = TryAgain(game, tally); !again) return again;
            continue;
        }
        if (net::AppConnection::isConnected() && game.DialogShown().empty()) {
            if (auto play = game.Find("Card0/Play")) game.Tap(*play);
        }
        StepUntilOr(
            game, [&] { return game.ActiveSceneName() == app::SceneNames::GAME_PLAY || LostShown(game); }, 5s);
    }
    // Through it.
    while (!late()) {
        const PlayedGame played = PlayUntil(
            game,
            [&](const PlayedGame&) {
                if (ResultShown(game) || LostShown(game)) return true;
                // Offline, another dialog may hold the notice back: closed, as a person would.
                if (!net::AppConnection::isConnected() && !game.DialogShown().empty()) {
                    ++tally.closedOverNotice;
                    if (auto close = game.Find("CloseButton")) {
                        game.Tap(*close);
                    } else if (auto cancel = game.Find("PopupGenericConfirm/Stage/Window/Card/NoButton")) {
                        game.Tap(*cancel);  // the question the back key asked: stay
                    } else {
                        game.PressKey(engine::Key::Escape);
                    }
                    game.Step(30);
                }
                return false;
            },
            240s);
        if (!played.done)
            return ::testing::AssertionFailure() << "neither a result nor the notice\n"
                                                 << game.DescribeScreen() << game.DescribeState() << server.Log();
        if (ResultShown(game)) {
            ++tally.results;
            return ::testing::AssertionSuccess();
        }
        if (auto again = TryAgain(game, tally); !again) return again;
        if (game.ActiveSceneName() != app::SceneNames::GAME_PLAY) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the game never ended\n" << game.DescribeScreen() << game.DescribeState();
}

::testing::AssertionResult PlayOneGame(std::uint64_t seed, Tally& tally) {
    StandinProcess server;
    if (server.TcpPort() == 0) return ::testing::AssertionFailure() << "no stand-in server";
    DamagingProxy proxy(server.TcpPort(), seed, EnvInt("LUDO_E2E_CHANGED_BYTES", 0) != 0);
    if (proxy.port() == 0) return ::testing::AssertionFailure() << "the proxy cannot listen";
    GateToProxy gate(server, proxy.port());
    ::testing::AssertionResult played = ::testing::AssertionSuccess();
    {
        e2e::Game game({.seed = seed, .settings = gate.GameSettings(), .clientThreads = true});
        played = PlayThrough(game, server, tally);
    }
    tally.Add(proxy.counts());
    return played;
}

TEST(OnlineDamagedLink, EveryGameEndsInItsResultOrANoticeThatTryAgainRecoversFrom) {
    const int games = EnvInt("LUDO_E2E_DAMAGED_GAMES", 2);
    const auto seed = static_cast<std::uint64_t>(EnvInt("LUDO_E2E_SEED", 1));
    Tally tally;
    for (int i = 0; i < games; ++i) {
        SCOPED_TRACE(fmt::format("game seed {0}", seed + static_cast<std::uint64_t>(i)));
        ASSERT_TRUE(PlayOneGame(seed + static_cast<std::uint64_t>(i), tally));
    }
    std::printf(
        "%s\n",
        fmt::format(
            "{0} games from seed {1}: {2} results, {3} lost-connection notices ({4} gone by themselves, {5} "
            "while recovering), {6} recoveries ({7} to the seat, {8} to the menu); {9} connections: {10} whole, "
            "{11} slowed, {12} cut, {13} with a byte changed; {14} dialogs closed over the notice, {15} tables "
            "tapped while offline in the menu",
            tally.games, seed, tally.results, tally.lost, tally.goneByItself, tally.againLost, tally.recoveries,
            tally.toSeat, tally.toMenu, tally.connections, tally.whole, tally.slowed, tally.cut, tally.corrupted,
            tally.closedOverNotice, tally.tablesTappedOffline)
            .c_str());
    // Every notice led back online, unless the new link was lost in its turn (and that notice was answered).
    EXPECT_EQ(tally.recoveries + tally.againLost, tally.lost);
}

}  // namespace
