/*
 * Accepts connections on a port the system picks, reads one request from each, records it and
 * sends back the scripted reply. Control runs as a chain of asynchronous handlers on the server's
 * thread: Accept starts ReadHead and queues the next accept, ReadHead cuts out the head with
 * ParseHead and waits for the rest of the body, and Answer records the request and then calls the
 * responder. Each handler holds a shared pointer to its Connection, which keeps the socket and
 * buffers alive between steps. The test's thread sees only the recorded requests, guarded by a
 * mutex, and an atomic count of closed held connections.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the web requests. It records every request (request line,
// headers, body) and answers with what the test's responder returns; a held reply never answers, and the
// server notes when the client gives up and closes the connection. One connection per request
// ("Connection: close"). Runs on a thread of its own until destroyed.

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (any letter case), or empty text.
    [[nodiscard]] std::string Header(std::string_view name) const {
        // The size check comes first because this form of std::equal reads as many characters from
        // the name as the key has. With duplicate headers the first one received wins.
        for (const auto& [key, value] : headers) {
            if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                    // The cast matters because std::tolower is undefined for negative values,
                    // which a plain char above 127 can have.
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                }))
                return value;
        }
        return {};
    }
};

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    bool hold = false;  // never answer; the connection stays open until the client closes it
};

class LoopbackHttpServer {
public:
    using Responder = std::function<ScriptedReply(const RecordedRequest&)>;

    // The initialisers rely on the order of the members: the acceptor needs the io_context, and
    // the port is read from the bound acceptor. Binding to port 0 makes the system choose a free
    // port, so several servers can run at once.
    explicit LoopbackHttpServer(Responder responder)
        : _responder(std::move(responder)),
          _acceptor(_io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _port(_acceptor.local_endpoint().port()) {
        // An accept must be pending before the thread starts, since run() returns at once when the
        // io_context has no work.
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }
    // Pending handlers capture `this`, so the object must stay at one address; deleting the copies
    // also rules out implicit moves.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    // Held connections close with the server.
    ~LoopbackHttpServer() {
        // Stopping makes run() return although an accept or a held read is still pending. The join
        // must follow before any member is destroyed, as handlers use them and destroying a
        // joinable thread ends the program.
        _io.stop();
        _thread.join();
    }

    [[nodiscard]] std::uint16_t port() const { return _port; }
    [[nodiscard]] std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
    }

    // Returns a copy made under the lock, so the caller can go through it while the server records
    // more.
    [[nodiscard]] std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    [[nodiscard]] std::size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }
    // Held connections that the client has closed.
    [[nodiscard]] std::size_t ClosedByClient() const { return _closedByClient.load(); }

private:
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        asio::streambuf buffer;
        RecordedRequest request;
        std::string reply;
        // Target of the one-byte read on a held connection; its value is never looked at.
        char probe = 0;
    };

    void Accept() {
        auto connection = std::make_shared<Connection>(_io);
        _acceptor.async_accept(connection->socket, [this, connection](const asio::error_code& error) {
            if (error) return;
            ReadHead(connection);
            // Queued again after each accepted connection, so a held one does not block later
            // requests. After an error the chain ends and nothing more is accepted.
            Accept();
        });
    }

    void ReadHead(const std::shared_ptr<Connection>& c) {
        // The read may take in bytes past the blank line. headLength counts only up to and
        // including that line, so whatever follows in the buffer is the start of the body.
        asio::async_read_until(c->socket, c->buffer, "\r\n\r\n",
                               [this, c](const asio::error_code& error, std::size_t headLength) {
                                   if (error) return;
                                   const std::size_t bodyLength = ParseHead(*c, headLength);
                                   // Measured after ParseHead has consumed the head, so it counts
                                   // body bytes alone. With a body of 10 bytes of which 4 came
                                   // along with the head, the read below waits for exactly 6 more.
                                   const std::size_t buffered = c->buffer.size();
                                   if (buffered >= bodyLength) {
                                       Answer(c, bodyLength);
                                       return;
                                   }
                                   asio::async_read(c->socket, c->buffer, asio::transfer_exactly(bodyLength - buffered),
                                                    [this, c, bodyLength](const asio::error_code& e, std::size_t) {
                                                        // If the client closes before the whole body has
                                                        // come, the request is neither recorded nor
                                                        // answered.
                                                        if (!e) Answer(c, bodyLength);
                                                    });
                               });
    }

    // Reads the request line and headers out of the buffer; gives the body's length.
    static std::size_t ParseHead(Connection& c, std::size_t headLength) {
        std::string head(asio::buffers_begin(c.buffer.data()),
                         asio::buffers_begin(c.buffer.data()) + static_cast<std::ptrdiff_t>(headLength));
        c.buffer.consume(headLength);
        std::size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const std::size_t space1 = requestLine.find(' ');
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from
        // 4, "/a".
        const std::size_t space2 = requestLine.find(' ', space1 + 1);
        c.request.method = requestLine.substr(0, space1);
        c.request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
        std::size_t contentLength = 0;
        // The head ends with an empty line, so the last pass finds no colon and stores nothing.
        // `start` moves on before that check, so skipping a line cannot repeat it.
        for (std::size_t start = lineEnd + 2; start < head.size();) {
            const std::size_t end = head.find("\r\n", start);
            const std::string line = head.substr(start, end - start);
            start = end + 2;
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            c.request.headers.emplace_back(line.substr(0, colon), value);
        }
        // Without the header the body counts as empty, and Answer runs as soon as the head is in.
        if (auto length = c.request.Header("Content-Length"); !length.empty()) contentLength = std::stoul(length);
        return contentLength;
    }

    void Answer(const std::shared_ptr<Connection>& c, std::size_t bodyLength) {
        c->request.body.assign(asio::buffers_begin(c->buffer.data()),
                               asio::buffers_begin(c->buffer.data()) + static_cast<std::ptrdiff_t>(bodyLength));
        c->buffer.consume(bodyLength);
        {
            // The lock ends before the responder runs, so a responder may itself call Requests()
            // or RequestCount(). The request it is answering is already in the list by then.
            std::lock_guard lock(_mutex);
            _requests.push_back(c->request);
        }
        // Runs on the server's thread, so state that a responder shares with the test needs its
        // own synchronisation.
        const ScriptedReply reply = _responder(c->request);
        if (reply.hold) {
            {
                std::lock_guard lock(_mutex);
                // The pointer refers to the socket but shares ownership of the whole Connection,
                // so the connection stays open after the read below has finished too.
                _open.push_back(std::shared_ptr<asio::ip::tcp::socket>(c, &c->socket));
            }
            // Nothing more is expected from the client, so this read serves to notice the close:
            // end of file or a reset adds to the count, while a byte that arrives does not.
            asio::async_read(c->socket, asio::buffer(&c->probe, 1), [this, c](const asio::error_code& e, std::size_t) {
                if (e == asio::error::eof || e == asio::error::connection_reset) ++_closedByClient;
            });
            return;
        }
        c->reply = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
        c->reply += "Content-Type: " + reply.contentType + "\r\n";
        c->reply += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        c->reply += "Connection: close\r\n";
        for (const auto& [name, value] : reply.headers) c->reply += name + ": " + value + "\r\n";
        c->reply += "\r\n" + reply.body;
        // The write does not copy the text, so it lives in the Connection, which the handler keeps
        // alive until the write is done.
        asio::async_write(c->socket, asio::buffer(c->reply), [c](const asio::error_code&, std::size_t) {
            // The overloads taking an error code do not throw when the client has already gone.
            asio::error_code ignored;
            c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            c->socket.close(ignored);
        });
    }

    Responder _responder;
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<RecordedRequest> _requests;
    // Filled by held replies and never emptied while the server runs. Declared after _io, so these
    // references are released before the io_context is destroyed.
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> _open;
    std::atomic<std::size_t> _closedByClient{0};
};

}  // namespace test_support
