/*
 * Runs HTTP transfers on one background thread per client, driven by curl's multi interface. Send
 * checks the address, queues a shared WebTransfer and wakes the worker; Run starts it, lets curl
 * move the data and passes finished handles to Completed, which follows a redirect, decodes a
 * picture or ends the transfer. Whatever the outcome, WebTransfer::Finish publishes it, and the
 * caller polls IsDone before reading the response. The caller's request and the worker each hold
 * the transfer, so dropping one side leaves the other valid.
 */
#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace detail {

// One transfer as both sides see it. The worker fills `response` and then sets `done` (release); the caller
// reads the response only after seeing `done` (acquire).
struct WebTransfer {
    // Filled in by Send before the transfer is queued and only read afterwards, so the worker
    // needs no lock for it.
    WebRequestOptions options;
    WebResponse response;
    std::atomic<bool> done{false};
    // Only a wish: the worker looks at it between steps and then finishes the transfer itself.
    std::atomic<bool> cancelled{false};
    // Weak, so a request that outlives its client does not keep the worker alive.
    std::weak_ptr<WebClient::Worker> worker;

    // The store to `done` must stay last, because the caller may read the response the moment it
    // is visible. Nothing may write to the response after this.
    void Finish(WebStatus status, std::string error) {
        response.status = status;
        response.error = std::move(error);
        if (status != WebStatus::Success) response.texture.reset();
        done.store(true, std::memory_order_release);
    }
};

}  // namespace detail

namespace {

constexpr std::string_view LOG_SOURCE = "Web";
// How long the worker sleeps at most between looks at its queue; a new request or a cancellation wakes it
// at once.
constexpr int IDLE_POLL_MS = 1000;

// Clients on different threads may arrive together; call_once lets one initialise and holds the
// others until it is over.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

// Owns a parsed address until `release` gives it away; copying is barred because two owners would
// free it twice. The pointer may be null when curl is out of memory.
struct UrlHandle {
    CURLU* url = curl_url();
    UrlHandle() = default;
    UrlHandle(const UrlHandle&) = delete;
    UrlHandle& operator=(const UrlHandle&) = delete;
    ~UrlHandle() { curl_url_cleanup(url); }
    CURLU* release() { return std::exchange(url, nullptr); }
};

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string copy(text);
    // The text was allocated by curl and must go back through curl_free, hence the copy.
    curl_free(text);
    return copy;
}

// Parses `text` into `handle` and tells why it may not be contacted, or none. The transfer is given the
// parsed handle itself, so the address checked is the address used.
std::optional<std::string> CheckUrl(std::string_view text, UrlHandle& handle) {
    if (handle.url == nullptr) return "out of memory";
    const std::string copy(text);
    // The flag lets addresses with schemes unknown to curl parse, so they reach the clearer
    // refusal by scheme below.
    if (curl_url_set(handle.url, CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return "not a valid address";
    }
    std::string scheme = UrlPart(handle.url, CURLUPART_SCHEME);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "https") return std::nullopt;
    if (scheme != "http") return fmt::format("the scheme \"{}\" is not spoken", scheme);
    if (!IsLoopbackHost(UrlPart(handle.url, CURLUPART_HOST))) return "plain http is only for loopback hosts";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WebUrlRefusal(std::string_view url) {
    UrlHandle handle;
    return CheckUrl(url, handle);
}

// Works byte by byte, so a multi-byte UTF-8 letter becomes several escapes: a space (0x20) turns
// into %20, and the bytes C3 A9 into %C3%A9.
std::string WebEscape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

// The pairs a = "1 2" and b = "x&y" give a=1%202&b=x%26y. Escaping both sides keeps a '&' or '='
// inside a value from being read as a separator.
std::string WebFormBody(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += WebEscape(name);
        body += '=';
        body += WebEscape(value);
    }
    return body;
}

// ---- the worker -------------------------------------------------------------------------------------------

struct WebClient::Worker {
    std::mutex mutex;
    std::vector<std::shared_ptr<detail::WebTransfer>> incoming;  // under `mutex`
    bool stopping = false;                                       // under `mutex`
    // The thread is made by the first Send, so a client that sends nothing has none.
    bool started = false;                                        // caller's thread only
    // Null when curl could not create it; Send refuses requests then. While the thread runs, the
    // other threads touch it only through Wake.
    CURLM* multi = nullptr;
    std::thread thread;

    // A transfer the worker runs.
    struct Active {
        // Keeps the transfer alive even if the caller has dropped its request.
        std::shared_ptr<detail::WebTransfer> transfer;
        CURL* easy = nullptr;
        // curl borrows this and the header list without copying, so both must live as long as the
        // easy handle uses them.
        CURLU* url = nullptr;
        curl_slist* headers = nullptr;
        char errorText[CURL_ERROR_SIZE] = {};
        // Set by OnBody, so that Completed can tell its deliberate stop from other write errors.
        bool tooLarge = false;
        int redirects = 0;

        Active() = default;
        Active(const Active&) = delete;
        Active& operator=(const Active&) = delete;
        ~Active() {
            // The easy handle goes first, since it still refers to the address and the headers.
            if (easy) curl_easy_cleanup(easy);
            if (url) curl_url_cleanup(url);
            if (headers) curl_slist_free_all(headers);
        }
    };
    // Held by pointer because curl keeps the address of each Active and of its error buffer, which
    // must not move when the vector grows.
    std::vector<std::unique_ptr<Active>> active;  // worker thread only

    Worker() : multi(curl_multi_init()) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (multi) curl_multi_cleanup(multi);
    }

    // Any thread.
    void Wake() {
        // curl_multi_wakeup is the multi call that may come from another thread. A wake sent
        // before the worker starts waiting is not lost: the next poll returns at once.
        if (multi) curl_multi_wakeup(multi);
    }

    void Run();
    void Start(std::shared_ptr<detail::WebTransfer> transfer);
    bool Configure(Active& a);
    void Completed(CURL* easy, CURLcode result);
    void Restart(Active& a, CURLU* next);
    void End(Active* a, WebStatus status, std::string error);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
};

std::size_t WebClient::Worker::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* a = static_cast<Active*>(user);
    const std::size_t bytes = size * count;
    auto& body = a->transfer->response.body;
    // With a limit of 1000 and 900 bytes held, a piece of 200 is refused, while one of 100 still
    // fits. CURLOPT_MAXFILESIZE_LARGE stops replies that announce their size; this also catches
    // those that do not.
    if (body.size() + bytes > a->transfer->options.maxBodyBytes) {
        a->tooLarge = true;
        return 0;  // stops the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

bool WebClient::Worker::Configure(Active& a) {
    const WebRequestOptions& options = a.transfer->options;
    CURL* easy = a.easy;
    bool ok = true;
    // After the first failure the remaining options are skipped, and the result tells Start to
    // give up.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_CURLU, a.url);
    set(CURLOPT_PRIVATE, static_cast<void*>(&a));
    set(CURLOPT_NOSIGNAL, 1L);
    // Threads still resolving a name are left to finish on their own, so a stop never waits for them.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);  // followed by hand, each hop checked
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment must not see loopback traffic.
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    set(CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&a));
    set(CURLOPT_ERRORBUFFER, a.errorText);
    if (options.form) {
        // The whole form goes at once, without waiting for a "100 Continue".
        a.headers = curl_slist_append(nullptr, "Expect:");
        set(CURLOPT_HTTPHEADER, a.headers);
        // The body is a local string, so curl has to copy it. The size must be set before the copy
        // is requested, as it tells curl how much to take.
        const std::string body = WebFormBody(*options.form);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    return ok;
}

void WebClient::Worker::Start(std::shared_ptr<detail::WebTransfer> transfer) {
    // Cancelled while still queued: no handle is ever made.
    if (transfer->cancelled.load()) {
        transfer->Finish(WebStatus::ConnectionError, "cancelled");
        return;
    }
    UrlHandle url;
    if (auto refusal = CheckUrl(transfer->options.url, url)) {  // checked by Send already; kept for redirects' sake
        transfer->Finish(WebStatus::ConnectionError, *refusal);
        return;
    }
    auto a = std::make_unique<Active>();
    a->transfer = std::move(transfer);
    // From here the Active frees the address, on each of the failure paths too.
    a->url = url.release();
    a->easy = curl_easy_init();
    // On failure `a` leaves scope and frees its handles; it was never put in `active`, so End is
    // not needed.
    if (a->easy == nullptr || !Configure(*a) || curl_multi_add_handle(multi, a->easy) != CURLM_OK) {
        a->transfer->Finish(WebStatus::ConnectionError, "the transfer could not be set up");
        return;
    }
    active.push_back(std::move(a));
}

// Takes the handle out of the multi before it is freed, publishes the result, then destroys the
// Active. `a` dangles afterwards, so callers must return or stop using it at once. The error is
// taken by value because its text may come from the buffer that dies here.
void WebClient::Worker::End(Active* a, WebStatus status, std::string error) {
    curl_multi_remove_handle(multi, a->easy);
    a->transfer->Finish(status, std::move(error));
    active.erase(std::find_if(active.begin(), active.end(), [a](const auto& p) { return p.get() == a; }));
}

// Takes ownership of `next`. Removing and adding the easy handle again is what makes curl run it
// anew; its other options stay set. The redirect's own body and error text are dropped so they do
// not mix with the next reply.
void WebClient::Worker::Restart(Active& a, CURLU* next) {
    curl_multi_remove_handle(multi, a.easy);
    curl_url_cleanup(a.url);
    a.url = next;
    a.transfer->response.body.clear();
    a.errorText[0] = '\0';
    ++a.redirects;
    if (curl_easy_setopt(a.easy, CURLOPT_CURLU, a.url) != CURLE_OK ||
        curl_multi_add_handle(multi, a.easy) != CURLM_OK) {
        // Not in the multi handle any more: End's removal is harmless.
        End(&a, WebStatus::ConnectionError, "the redirect could not be followed");
    }
}

// Sorts a finished handle in a fixed order: curl's own error, redirect, HTTP error, picture,
// success. Each branch ends or restarts the transfer and returns, since `a` may be gone by then.
void WebClient::Worker::Completed(CURL* easy, CURLcode result) {
    void* user = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
    auto* a = static_cast<Active*>(user);
    if (a == nullptr) return;
    WebResponse& response = a->transfer->response;
    const WebRequestOptions& options = a->transfer->options;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    response.httpCode = code;

    if (result != CURLE_OK) {
        // The limit can be hit in two ways, by OnBody counting or by curl reading the announced
        // size.
        if (a->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            End(a, WebStatus::DataProcessingError,
                fmt::format("the reply is larger than {} bytes", options.maxBodyBytes));
        } else if (result == CURLE_BAD_CONTENT_ENCODING) {
            End(a, WebStatus::DataProcessingError, curl_easy_strerror(result));
        } else {
            // curl may leave the buffer empty; the general text for the code is used then.
            End(a, WebStatus::ConnectionError, a->errorText[0] ? a->errorText : curl_easy_strerror(result));
        }
        return;
    }
    // The reply to a form is not followed, as that would mean deciding whether to send the form
    // again. It goes on to the checks below with its 3xx code, as does a reply that names no
    // target, such as 304.
    if (code >= 300 && code < 400 && !options.form) {
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr) {
            // With a limit of 5, five hops are followed and the sixth is refused.
            if (a->redirects >= options.maxRedirects) {
                End(a, WebStatus::ConnectionError, "too many redirects");
                return;
            }
            UrlHandle next;
            // Every hop passes the same check as the first address, so an https page cannot lead
            // on to plain http outside the loopback hosts.
            if (auto refusal = CheckUrl(location, next)) {
                End(a, WebStatus::ConnectionError, fmt::format("redirect to {} refused: {}", location, *refusal));
                return;
            }
            Restart(*a, next.release());
            return;
        }
    }
    if (code >= 400) {
        End(a, WebStatus::ProtocolError, fmt::format("HTTP {}", code));
        return;
    }
    if (options.decodeImage) {
        const auto& body = response.body;
        const auto* bytes = reinterpret_cast<const stbi_uc*>(body.data());
        // stb takes the length as an int; the cap keeps the conversion in range.
        const int length = static_cast<int>(std::min<std::size_t>(body.size(), std::size_t{1} << 30));
        int width = 0, height = 0, channels = 0;
        // Reads only the header, so the size can be judged before memory for the pixels is
        // allocated.
        if (body.empty() || !stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
            End(a, WebStatus::DataProcessingError, "the reply is not a picture");
            return;
        }
        if (width <= 0 || height <= 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
            End(a, WebStatus::DataProcessingError, fmt::format("a picture of {}x{} is too large", width, height));
            return;
        }
        // The 4 asks for RGBA whatever the file holds; `channels` still reports the file's own
        // number, so the count below uses 4.
        stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
        if (pixels == nullptr) {
            End(a, WebStatus::DataProcessingError,
                fmt::format("the picture cannot be decoded: {}", stbi_failure_reason()));
            return;
        }
        // Widened before multiplying so the product is not computed in int; a 2x2 picture gives 16
        // bytes.
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        response.texture = Texture::FromPixels(width, height, PixelFormat::Rgba8, std::span(pixels, count), {},
                                               AlphaMode::Straight, response.url);
        stbi_image_free(pixels);
        if (!response.texture) {
            End(a, WebStatus::DataProcessingError, "the picture cannot be decoded");
            return;
        }
    }
    End(a, WebStatus::Success, {});
}

void WebClient::Worker::Run() {
    for (;;) {
        std::vector<std::shared_ptr<detail::WebTransfer>> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping keeps the lock short: transfers are started outside it, and Send never
            // waits for curl.
            fresh.swap(incoming);
        }
        for (auto& transfer : fresh) Start(std::move(transfer));
        // Runs backwards because End erases the element, which shifts only those already visited.
        for (std::size_t i = active.size(); i-- > 0;) {
            if (active[i]->transfer->cancelled.load()) End(active[i].get(), WebStatus::ConnectionError, "cancelled");
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        // Collected first and handled afterwards: Completed removes handles from the multi, which
        // would invalidate the message being read.
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) finished.emplace_back(message->easy_handle, message->data.result);
        }
        for (auto [easy, result] : finished) Completed(easy, result);
        if (!finished.empty()) continue;  // a restarted redirect may have work at once

        // Returns early on network activity, a curl timer or Wake.
        curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    while (!active.empty()) End(active.back().get(), WebStatus::ConnectionError, "cancelled");
    // Requests queued but never started must be finished too, or their callers would wait for
    // `done` forever.
    std::vector<std::shared_ptr<detail::WebTransfer>> left;
    {
        std::lock_guard lock(mutex);
        left.swap(incoming);
    }
    for (auto& transfer : left) transfer->Finish(WebStatus::ConnectionError, "cancelled");
}

// ---- the handles ------------------------------------------------------------------------------------------

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Moving onto itself would otherwise cancel the request it is meant to keep. The request being
    // replaced is cancelled, not left running.
    if (this != &other) {
        Cancel();
        _transfer = std::move(other._transfer);
    }
    return *this;
}

// An empty handle counts as done, so a loop waiting on it ends; Response then tells that there was
// no request.
bool WebRequest::IsDone() const { return !_transfer || _transfer->done.load(std::memory_order_acquire); }

const WebResponse& WebRequest::Response() const {
    static const WebResponse pending{};
    static const WebResponse empty{WebStatus::ConnectionError, 0, {}, nullptr, "no request", {}};
    if (!_transfer) return empty;
    // Until `done` is seen the caller gets a constant placeholder, since the worker may still be
    // writing the real response. The reference to the real one is valid only while its transfer
    // lives.
    return IsDone() ? _transfer->response : pending;
}

// Returns without waiting. The worker normally ends the transfer as "cancelled", but one that
// completes first keeps its own result. If the client is already gone, lock yields null and there
// is nobody to wake.
void WebRequest::Cancel() {
    if (!_transfer || _transfer->done.load(std::memory_order_acquire)) return;
    _transfer->cancelled.store(true);
    if (auto worker = _transfer->worker.lock()) worker->Wake();
}

WebClient::WebClient() : _worker(std::make_shared<Worker>()) {}

// The flag, the wake and the join must come in this order. Run finishes active and queued
// transfers before it returns, so after the join no request is left pending. The wait also covers
// a picture being decoded at that moment.
WebClient::~WebClient() {
    {
        std::lock_guard lock(_worker->mutex);
        _worker->stopping = true;
    }
    _worker->Wake();
    if (_worker->thread.joinable()) _worker->thread.join();
}

WebRequest WebClient::Send(WebRequestOptions options) {
    GlobalInit();
    auto transfer = std::make_shared<detail::WebTransfer>();
    // Copied before the options are moved from on the next line.
    transfer->response.url = options.url;
    transfer->options = std::move(options);
    transfer->worker = _worker;
    if (auto refusal = WebUrlRefusal(transfer->options.url)) {
        Log::Warning(LOG_SOURCE, "refusing {0}: {1}", transfer->options.url, *refusal);
        transfer->Finish(WebStatus::ConnectionError, *refusal);
        // A refused request comes back already done, so callers handle it like any other failure
        // and no thread is started.
        return WebRequest(std::move(transfer));
    }
    if (_worker->multi == nullptr) {
        transfer->Finish(WebStatus::ConnectionError, "the web layer could not start");
        return WebRequest(std::move(transfer));
    }
    {
        std::lock_guard lock(_worker->mutex);
        // Pushes a second reference; the first is returned to the caller below.
        _worker->incoming.push_back(transfer);
    }
    if (!_worker->started) {
        _worker->started = true;
        // A raw pointer is enough, because the destructor joins the thread before _worker is
        // released.
        _worker->thread = std::thread([worker = _worker.get()] { worker->Run(); });
    }
    _worker->Wake();
    return WebRequest(std::move(transfer));
}

WebRequest WebClient::Post(std::string url, WebForm form, std::chrono::milliseconds timeout) {
    WebRequestOptions options;
    options.url = std::move(url);
    // The presence of a form makes this a POST, even when it has no fields.
    options.form = std::move(form);
    options.timeout = timeout;
    return Send(std::move(options));
}

WebRequest WebClient::Get(std::string url, std::chrono::milliseconds timeout, bool decodeImage) {
    WebRequestOptions options;
    options.url = std::move(url);
    options.timeout = timeout;
    options.decodeImage = decodeImage;
    return Send(std::move(options));
}

}  // namespace engine
