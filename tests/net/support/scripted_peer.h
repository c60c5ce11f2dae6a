#pragma once
// A scripted game server on loopback for the client's tests: it accepts connections one after the other,
// reads the client's packages with the real frame reader, answers the identification challenge, and lets a
// test send any package and watch what arrives. Plain POSIX sockets on its own thread, so that the client
// under test is the only user of the networking code being tested.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/wire/bytes.h"

namespace test_support {

class ScriptedPeer {
public:
    struct Package {
        int connection = 0;  // 1 for the first accepted connection
        std::uint8_t type = 0;
        net::Bytes payload;  // as it arrived, without marker, size or checksum
        [[nodiscard]] std::string text(std::size_t from = 0) const {
            return from < payload.size() ? std::string(payload.begin() + static_cast<long>(from), payload.end())
                                         : std::string();
        }
    };

    // Listens on 127.0.0.1 at a free port (or at `port`).
    explicit ScriptedPeer(int port = 0);
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    [[nodiscard]] int port() const { return _port; }

    // Behaviour. With `identify`, the first IDENTIFY of a connection is answered with the challenge and a
    // correct answer with IDENTIFIED; a wrong answer is recorded and left unanswered.
    std::atomic<bool> identify{true};
    std::string challenge = "1700000000";
    // Every package as it arrives (on the peer's thread), after it has been recorded.
    std::function<void(ScriptedPeer&, const Package&)> onPackage;

    // Sends one framed package to the current connection, shifted as the stream wants.
    void send(const net::Bytes& framed);
    // Closes the current connection (the listener stays).
    void closeConnection();
    // Stops listening and closes everything.
    void stop();

    [[nodiscard]] std::vector<Package> received() const;
    [[nodiscard]] std::vector<Package> received(std::uint8_t type) const;
    [[nodiscard]] int connections() const { return _connections.load(); }
    [[nodiscard]] int wrongAnswers() const { return _wrongAnswers.load(); }
    [[nodiscard]] std::string lastToken() const;

    // Waits (real time, at most `deadline`) until `condition` holds; true when it did.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds deadline = std::chrono::seconds(10));

private:
    void Run();
    void OnBytes(const std::uint8_t* data, std::size_t size);
    void OnPackage(Package package);
    void CloseClient();

    int _listen = -1;
    int _port = 0;
    std::atomic<int> _client{-1};
    std::atomic<bool> _stop{false};
    std::atomic<bool> _closeRequested{false};
    std::atomic<int> _connections{0};
    std::atomic<int> _wrongAnswers{0};
    mutable std::mutex _lock;
    std::vector<Package> _received;
    std::string _token;
    bool _awaitingAnswer = false;
    std::mutex _sendLock;
    std::thread _thread;
    struct Reader;
    std::unique_ptr<Reader> _reader;
};

}  // namespace test_support
