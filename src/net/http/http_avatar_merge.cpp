/*
 * Sends a player's picture and an account merge as signed form posts. Each `send` rebuilds the
 * field list and hands it to SendRequest of the base class, which signs and posts it. The reply
 * arrives in a later Update, which fills `response` and calls the handler bound in the
 * constructor. Both handlers log "e" and "r"; the merge also passes "r" to the owner.
 */
#include "core/data/data_loader.h"
#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "net/http/http_manager.h"

namespace net {

namespace {

constexpr std::string_view AVATAR_SOURCE = "HttpAvatarRequest";
constexpr std::string_view MERGE_SOURCE = "HttpMergeRequest";

}  // namespace

HttpAvatarRequest::HttpAvatarRequest(HttpManager& owner) : HttpRequestBase(owner, "avatar") {
    // Capturing `this` works because the base class can be neither copied nor moved.
    OnComplete = [this](core::WebResult result) { OnResponse(result); };
}

void HttpAvatarRequest::send(const std::string& base64pic) {
    // Exactly MAX_PICTURE_TEXT characters still pass. The return comes before the fields are
    // cleared, so a refused picture changes nothing.
    if (base64pic.size() > MAX_PICTURE_TEXT) {
        engine::Log::Warning(AVATAR_SOURCE, "HttpAvatarRequest payload is too big");
        return;
    }
    engine::Log::Info(AVATAR_SOURCE, "HttpAvatarRequest... {0} bytes", base64pic.size());
    fields.clear();
    AddIdentityFields(core::DataLoader::device().ID);
    AddDeviceFields();
    AddField("lang", engine::DeviceInfo::SystemLanguageName());
    AddField("pack", base64pic);
    AddField("ftl", manager.owner().firstTimeLogin() ? "1" : "0");
    SendRequest();
}

void HttpAvatarRequest::OnResponse(core::WebResult) {
    if (auto error = response.Get("e")) engine::Log::Info(AVATAR_SOURCE, "HttpAvatarRequest e: {0}", *error);
    if (auto result = response.Get("r")) engine::Log::Info(AVATAR_SOURCE, "HttpAvatarRequest RESULT {0}", *result);
}

HttpMergeRequest::HttpMergeRequest(HttpManager& owner) : HttpRequestBase(owner, "merge") {
    OnComplete = [this](core::WebResult result) { OnResponse(result); };
}

void HttpMergeRequest::send(const std::string& newID, const std::string& nickname) {
    engine::Log::Info(MERGE_SOURCE, "HttpMergeRequest... {0}", newID);
    const core::DeviceData& device = core::DataLoader::device();
    // Fields left from an earlier send would be signed and posted again.
    fields.clear();
    // "did" carries the old id here, and "new_did" the one to merge with.
    AddIdentityFields(device.oldID);
    AddField("new_did", newID);
    AddDeviceFields();
    AddField("lang", engine::DeviceInfo::SystemLanguageName());
    AddField("plat", PlatformName());
    // An empty token or nickname is left out, not sent as an empty field.
    if (!device.push_token.empty()) AddField("push", device.push_token);
    if (!nickname.empty()) AddField("nickname", nickname);
    SendRequest();
}

void HttpMergeRequest::OnResponse(core::WebResult) {
    if (auto error = response.Get("e")) engine::Log::Info(MERGE_SOURCE, "HttpMergeRequest e: {0}", *error);
    if (auto result = response.Get("r")) {
        engine::Log::Info(MERGE_SOURCE, "HttpMergeRequest RESULT {0}", *result);
        manager.owner().OnMergeResult(*result);
    }
}

}  // namespace net
