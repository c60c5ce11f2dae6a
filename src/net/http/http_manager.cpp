/*
 * Holds the signed requests in slots and runs the picture downloads, both driven by Update once a
 * frame. A download's state is owned by the handle given to the caller, while the manager keeps
 * just a weak pointer to it. Update first delivers the requests' replies, then drops abandoned
 * downloads and calls back for the finished ones.
 */
#include "net/http/http_manager.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace net {

namespace {

constexpr std::string_view LOG_SOURCE = "HttpManager";

}  // namespace

HttpManager::HttpManager(HttpOwner& owner) : _owner(owner) {
    slots[STARTUP] = std::make_unique<HttpStartupRequest>(*this);
    slots[AVATAR] = std::make_unique<HttpAvatarRequest>(*this);
    slots[MERGE] = std::make_unique<HttpMergeRequest>(*this);
}

HttpManager::~HttpManager() = default;

HttpStartupRequest* HttpManager::GetStartupRequest() { return dynamic_cast<HttpStartupRequest*>(slots[STARTUP].get()); }
HttpAvatarRequest* HttpManager::GetAvatarRequest() { return dynamic_cast<HttpAvatarRequest*>(slots[AVATAR].get()); }
HttpMergeRequest* HttpManager::GetMergeRequest() { return dynamic_cast<HttpMergeRequest*>(slots[MERGE].get()); }

void HttpManager::Update() {
    // Most slots are empty: the constructor fills three of them.
    for (auto& slot : slots) {
        if (slot) slot->Update();
    }

    // Callbacks may start or stop downloads: take the finished ones out first, and keep each alive through
    // its callback even when the callback drops its handle.
    std::vector<std::shared_ptr<PictureDownload::State>> finished;
    for (auto it = _downloads.begin(); it != _downloads.end();) {
        auto state = it->lock();
        // The handle was the state's owner, so a failed lock means that the caller has dropped or
        // stopped the download.
        if (!state) {
            it = _downloads.erase(it);
        } else if (state->request.IsDone()) {
            finished.push_back(std::move(state));
            it = _downloads.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& state : finished) {
        // Set before the callback runs, so IsRunning already answers false inside it.
        state->finished = true;
        const engine::WebResponse& reply = state->request.Response();
        PictureCallback callback = std::move(state->callback);
        // A transfer that succeeded but gave no texture counts as a failure too.
        if (reply.status != engine::WebStatus::Success || !reply.texture) {
            engine::Log::Warning(LOG_SOURCE, "Error loading picture {0}, error: {1}", state->url, reply.error);
            state->request = engine::WebRequest();  // the transfer is disposed of
            if (callback) callback(std::nullopt, {});
            continue;
        }
        const engine::Texture& texture = *reply.texture;
        engine::Log::Info(LOG_SOURCE, "Picture laoded {0}, size: {1}x{2}", state->url, texture.width(),
                          texture.height());
        engine::Sprite sprite = engine::Sprite::FromTexture(reply.texture, state->url, {0.5f, 0.5f});
        // The bytes are copied and the sprite is made before the request is replaced below,
        // because `reply` belongs to that request.
        std::vector<std::uint8_t> bytes = reply.body;
        state->request = engine::WebRequest();  // the transfer is disposed of
        if (callback) callback(std::move(sprite), std::move(bytes));
    }
}

PictureDownload HttpManager::GetImageFromURL(std::string url, PictureCallback callback) {
    auto state = std::make_shared<PictureDownload::State>();
    // Copied, since `url` itself is moved into the request below; the log lines and the sprite use
    // this copy.
    state->url = url;
    state->callback = std::move(callback);
    state->request = _web.Get(std::move(url), PICTURE_TIMEOUT, true);
    // Stored as a weak pointer. If the caller discards the returned handle, the next Update
    // removes the entry without a callback.
    _downloads.push_back(state);
    return PictureDownload(std::move(state));
}

}  // namespace net
