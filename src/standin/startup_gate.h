#pragma once
// The web side of the stand-in: the start-up post, checked against the form signature the client makes, and
// answered with the signed reply the client verifies. The reply tells the client where the TCP server is,
// gives it a login token and its coins, and sets its offline counter back to 0. The avatar post stores the
// player's picture, which a picture request gives back, and the merge post moves an account to a new device id.
// `HttpFront` serves it on loopback over HTTP.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "standin/accounts.h"
#include "standin/avatar_store.h"

namespace httplib {
class Server;
}

namespace standin {

struct WebAnswer {
    int status = 200;
    std::string body;
};

// The value of the form field `name`; empty when the form has none.
std::string FormField(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name);

class StartupGate {
public:
    // `tcpPort` is asked at each reply: the port may be known only once the TCP server listens.
    StartupGate(AccountStore& accounts, std::function<int()> tcpPort);

    // A post to the endpoint: `processor` is the query's "p", `body` the url-encoded form.
    WebAnswer Answer(std::string_view processor, std::string_view body);
    // A picture request's answer: the picture at `path`, or none.
    [[nodiscard]] std::optional<std::string> Picture(std::string_view path) const;

    // The form's fields in their order, decoded.
    static std::vector<std::pair<std::string, std::string>> ReadForm(std::string_view body);
    // The signature the client puts in "pass": the MD5 of every other value in order and the suffix.
    static std::string Signature(const std::vector<std::pair<std::string, std::string>>& fields);

private:
    WebAnswer Startup(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& pass);

    AccountStore& _accounts;
    std::function<int()> _tcpPort;
    AvatarStore _avatars;
};

class HttpFront {
public:
    explicit HttpFront(StartupGate& gate);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Listens on 127.0.0.1 at `port` (0: a free one) and serves on a thread of its own. False when it cannot.
    bool Start(int port);
    void Stop();
    [[nodiscard]] int Port() const { return _port.load(); }

private:
    StartupGate& _gate;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<int> _port{0};
};

}  // namespace standin
