#pragma once
// Web requests that never hold up a frame. A `WebClient` runs every transfer on one worker thread of its own;
// the caller gets a `WebRequest` handle and asks it once a frame whether the transfer has finished. A form
// post sends `application/x-www-form-urlencoded` fields in their order; a download gets the bytes, and may
// decode them as a picture on the worker thread.
//
// What may be contacted: HTTPS with the peer's certificate and host name verified, and plain HTTP only on the
// loopback hosts (127.0.0.1, ::1, localhost), where development servers run. Any other address is refused
// before a transfer starts, with a log line and a connection error. Redirects are followed by hand, so every
// hop passes the same check; only HTTP and HTTPS are spoken.
//
// Dropping a handle cancels its transfer; destroying the client stops the worker promptly, whatever is under
// way.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;

// How a transfer ended.
enum class WebStatus : int {
    Pending = 0,
    Success = 1,
    ConnectionError = 2,      // no answer: refused address, no network, timeout, certificate, cancelled
    ProtocolError = 3,        // the server answered with an HTTP status of 400 or above
    DataProcessingError = 4,  // an answer that could not be taken: too large, or not a picture when one was asked
};

// Form fields in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
    WebStatus status = WebStatus::Pending;
    long httpCode = 0;                 // the last HTTP status seen, 0 without one
    std::vector<std::uint8_t> body;    // the reply's bytes (also when it was an error page)
    std::shared_ptr<Texture> texture;  // the decoded picture, when the request asked for one and succeeded
    std::string error;                 // what went wrong, for logs; empty on success
    std::string url;                   // the address asked for
};

struct WebRequestOptions {
    std::string url;
    std::optional<WebForm> form;  // a POST of these fields when set, else a GET
    std::chrono::milliseconds timeout{15000};
    bool decodeImage = false;                         // decode the reply as a picture (PNG, JPEG, ...)
    std::size_t maxBodyBytes = std::size_t{8} << 20;  // larger replies are a data-processing error
    int maxRedirects = 5;                             // GETs only; a POST never follows a redirect
};

// The pictures a download accepts: wider or taller ones are a data-processing error.
inline constexpr int MAX_PICTURE_SIDE = 4096;

// Why `url` may not be contacted, or none when it may.
[[nodiscard]] std::optional<std::string> WebUrlRefusal(std::string_view url);
// Percent-escapes every byte but letters, digits and "-_.~".
[[nodiscard]] std::string WebEscape(std::string_view text);
// "k1=v1&k2=v2", names and values escaped.
[[nodiscard]] std::string WebFormBody(const WebForm& form);

namespace detail {
struct WebTransfer;
}

// The caller's side of one transfer. Main thread; movable, not copyable. An empty handle is done and failed.
class WebRequest {
public:
    WebRequest() = default;
    ~WebRequest() { Cancel(); }
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] bool Valid() const { return _transfer != nullptr; }
    // True once the response is complete (a refused or cancelled request is done at once).
    [[nodiscard]] bool IsDone() const;
    // The finished response; a pending one (status Pending) while not done.
    [[nodiscard]] const WebResponse& Response() const;
    // Stops the transfer, which then ends as a connection error. Nothing happens when it has finished.
    void Cancel();

private:
    friend class WebClient;
    explicit WebRequest(std::shared_ptr<detail::WebTransfer> transfer) : _transfer(std::move(transfer)) {}

    std::shared_ptr<detail::WebTransfer> _transfer;
};

class WebClient {
public:
    WebClient();
    // Stops the worker: transfers still under way end as cancelled.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a transfer (the worker thread starts with the first). A refused address gives a handle that is
    // already done.
    [[nodiscard]] WebRequest Send(WebRequestOptions options);
    [[nodiscard]] WebRequest Post(std::string url, WebForm form, std::chrono::milliseconds timeout);
    [[nodiscard]] WebRequest Get(std::string url, std::chrono::milliseconds timeout, bool decodeImage = false);

    // The worker's shared state; it outlives the client while handles refer to it.
    struct Worker;

private:
    std::shared_ptr<Worker> _worker;
};

}  // namespace engine
