#pragma once
// The signed web requests that come before the game server: the start-up request (where to connect, with
// which token, and a few values for the run), the avatar upload and the account merge, plus picture
// downloads. Each is a form post to the endpoint of the settings, signed with the MD5 of its values and a
// suffix shared with the endpoint; replies are key=value texts.
//
// Transfers run on the web layer's worker thread; `HttpManager::Update()`, once a frame on the main thread,
// delivers the finished ones, so every reply handler runs on the main thread.
//
// A start-up reply proves it came from the endpoint with its "pass": the MD5 of the request's own signature
// and a 12-letter key. The whole reply is read and that check made before any of its values is applied; a
// reply that fails it changes nothing but shows its error text and its update notice.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utils/key_value_collection.h"
#include "core/utils/text_time_web.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/web/web_request.h"
#include "net/http/http_owner.h"

namespace net {

class HttpManager;

// One kind of signed form post. A new `send` replaces the fields, the form and the reply of the last one; a
// second send while the first is under way is allowed, and both replies reach the same handler.
class HttpRequestBase {
public:
    static constexpr std::chrono::milliseconds TIMEOUT{15000};
    // The game-services platform the requests report ("plat"): "IOS", "ANDROID", "EDITOR", or "UNKNOWN" when no
    // platform service runs.
    [[nodiscard]] static std::string PlatformName();

    HttpRequestBase(HttpManager& manager, std::string processorName);
    virtual ~HttpRequestBase() = default;
    HttpRequestBase(const HttpRequestBase&) = delete;
    HttpRequestBase& operator=(const HttpRequestBase&) = delete;

    // The endpoint of the settings.
    [[nodiscard]] static std::string GetEndPoint();
    // The 12 letters that prove a start-up reply genuine; both build the same bytes. Empty, with an error
    // logged, when the setting is not 12 ASCII letters (no reply can then be verified).
    [[nodiscard]] static std::vector<std::uint8_t> NewByteReceive();
    [[nodiscard]] static std::vector<std::uint8_t> NewByteSend();

    void AddField(std::string k, std::string v);
    void AddField(std::string k, int v);

    [[nodiscard]] bool IsLoading() const { return lastRequestDidNotComplete; }
    [[nodiscard]] float GetLastLatencyInMilliseconds() const { return latency; }

    // Delivers the sends that have finished (called by HttpManager::Update).
    void Update();
    // What the reply routine does with a finished transfer: its result and the reply text.
    void HandleFinished(core::WebResult result, std::string_view replyText);

    const std::string ENDPOINT;           // the endpoint, as the settings gave it when this request was made
    std::string pass;                     // the last built request's signature
    std::string processor;                // the request's name in the query: "startup", "avatar" or "merge"
    std::vector<engine::WebRequest> www;  // the sends under way, oldest first
    std::function<void(core::WebResult)> OnComplete;
    std::vector<std::pair<std::string, std::string>> fields;  // in the order they were added
    core::KeyValueCollection response;
    bool lastRequestDidNotComplete = false;
    bool lastRequestFailed = false;
    engine::Clock::SteadyTime _sendRequestTimeStamp{};
    float latency = -1;  // milliseconds; -1 until a reply arrives

protected:
    // "version" and "did": the first fields of every request.
    void AddIdentityFields(std::string_view did);
    // "model", "sw" and "sh": the device and its screen in pixels.
    void AddDeviceFields();
    // Adds "env", "_rad" and "_ts", signs, and posts the form.
    void SendRequest();
    // The name of the request class, for log lines.
    [[nodiscard]] virtual std::string_view LogSource() const = 0;

    HttpManager& manager;
};

class HttpStartupRequest final : public HttpRequestBase {
public:
    explicit HttpStartupRequest(HttpManager& manager);

    void send();
    // True once a login token exists.
    [[nodiscard]] bool LoadedSuccessfully() const;

    std::string remote_pass;  // the last reply's "pass"
    std::uint32_t sendCounter = 0;

private:
    [[nodiscard]] std::string_view LogSource() const override { return "HttpStartupRequest"; }
    void OnResponse(core::WebResult result);
    // False when a value that must be a number is not one: the handling stops there.
    bool ApplyValue(const std::string& key, const std::string& value);
    void startupReplyVerified(const std::string& token);
};

class HttpAvatarRequest final : public HttpRequestBase {
public:
    static constexpr std::size_t MAX_PICTURE_TEXT = 1048576;

    explicit HttpAvatarRequest(HttpManager& manager);
    // `base64pic`: the Base64 text of a JPEG picture; a text above MAX_PICTURE_TEXT characters is not sent.
    void send(const std::string& base64pic);

private:
    [[nodiscard]] std::string_view LogSource() const override { return "HttpAvatarRequest"; }
    void OnResponse(core::WebResult result);
};

class HttpMergeRequest final : public HttpRequestBase {
public:
    explicit HttpMergeRequest(HttpManager& manager);
    void send(const std::string& newID, const std::string& nickname);

private:
    [[nodiscard]] std::string_view LogSource() const override { return "HttpMergeRequest"; }
    void OnResponse(core::WebResult result);
};

// A downloaded picture as a sprite of the whole picture (pivot at the centre) with the downloaded bytes; no
// sprite and no bytes when the download failed.
using PictureCallback = std::function<void(std::optional<engine::Sprite> sprite, std::vector<std::uint8_t> fileData)>;

// A running picture download. Dropping the handle (or `Stop`) ends it: its callback is then never called.
class PictureDownload {
public:
    PictureDownload() = default;
    ~PictureDownload() = default;
    PictureDownload(PictureDownload&&) noexcept = default;
    PictureDownload& operator=(PictureDownload&&) noexcept = default;

    void Stop() { _state.reset(); }
    // True until the callback has been called or the download stopped.
    [[nodiscard]] bool IsRunning() const { return _state && !_state->finished; }

    struct State {
        std::string url;
        engine::WebRequest request;
        PictureCallback callback;
        bool finished = false;
    };

private:
    friend class HttpManager;
    explicit PictureDownload(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

class HttpManager {
public:
    enum Slot : std::size_t { STARTUP = 0, AVATAR = 1, MERGE = 2 };
    static constexpr std::size_t SLOT_COUNT = 16;
    static constexpr std::chrono::milliseconds PICTURE_TIMEOUT{15000};

    explicit HttpManager(HttpOwner& owner);
    ~HttpManager();
    HttpManager(const HttpManager&) = delete;
    HttpManager& operator=(const HttpManager&) = delete;

    std::string uid;           // the player's id from the start-up reply
    std::string startupToken;  // the login token of the TCP identification; never logged unmasked
    std::array<std::unique_ptr<HttpRequestBase>, SLOT_COUNT> slots;

    // The request of that slot, or null when the slot holds another kind.
    [[nodiscard]] HttpStartupRequest* GetStartupRequest();
    [[nodiscard]] HttpAvatarRequest* GetAvatarRequest();
    [[nodiscard]] HttpMergeRequest* GetMergeRequest();
    void releaseAll() {}

    // Once a frame on the main thread: runs the handlers of every finished request and download.
    void Update();

    // Downloads a picture over HTTP(S). The callback runs from a later Update.
    [[nodiscard]] PictureDownload GetImageFromURL(std::string url, PictureCallback callback);

    [[nodiscard]] HttpOwner& owner() { return _owner; }
    [[nodiscard]] engine::WebClient& web() { return _web; }
    // The chance of the requests' "_rad" field; tests seed it.
    [[nodiscard]] engine::Random& random() { return _random; }

private:
    HttpOwner& _owner;
    engine::Random _random;
    std::vector<std::weak_ptr<PictureDownload::State>> _downloads;
    engine::WebClient _web;  // last, so the worker stops before the requests and downloads go
};

}  // namespace net
