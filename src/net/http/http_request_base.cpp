/*
 * Carries the shared path of the signed requests, from field list to reply handler. A concrete
 * request fills `fields` and calls SendRequest, which adds the closing fields, signs the values
 * and queues the post in `www`. Update later takes out the finished transfers and gives each to
 * HandleFinished, which sets the result flags, parses the text into `response` and calls
 * OnComplete. Fields must be complete before SendRequest, as the signature covers their values in
 * the order they were added.
 */
#include <algorithm>
#include <cctype>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/login/platform_manager.h"
#include "core/settings.h"
#include "core/startup/app_systems.h"
#include "core/utils/hashing.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "net/http/http_manager.h"

namespace net {

namespace {

constexpr std::size_t REPLY_KEY_LENGTH = 12;

core::WebResult ToWebResult(engine::WebStatus status) {
    switch (status) {
        case engine::WebStatus::Pending:
            return core::WebResult::InProgress;
        case engine::WebStatus::Success:
            return core::WebResult::Success;
        case engine::WebStatus::ConnectionError:
            return core::WebResult::ConnectionError;
        case engine::WebStatus::ProtocolError:
            return core::WebResult::ProtocolError;
        case engine::WebStatus::DataProcessingError:
            return core::WebResult::DataProcessingError;
    }
    // The switch has no default; a value outside the enum ends here as a connection error.
    return core::WebResult::ConnectionError;
}

// The key's letters, checked once per call: the setting is read at run time, never kept in the code.
std::vector<std::uint8_t> ReplyKeyBytes() {
    const std::string& text = core::Settings::Current().Text(core::SettingKeys::HTTP_REPLY_KEY);
    // The length is tested first, then each letter. std::isalpha is undefined for negative values,
    // hence the cast to unsigned char.
    const bool letters = text.size() == REPLY_KEY_LENGTH && std::all_of(text.begin(), text.end(), [](char c) {
                             return std::isalpha(static_cast<unsigned char>(c)) != 0;
                         });
    if (!letters) {
        engine::Log::Error("HttpRequestBase", "the reply key setting is not {0} ASCII letters", REPLY_KEY_LENGTH);
        return {};
    }
    std::vector<std::uint8_t> bytes(REPLY_KEY_LENGTH);
    for (std::size_t i = 0; i < REPLY_KEY_LENGTH; ++i) bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

}  // namespace

HttpRequestBase::HttpRequestBase(HttpManager& owner, std::string processorName)
    : ENDPOINT(GetEndPoint()), processor(std::move(processorName)), manager(owner) {}

std::string HttpRequestBase::GetEndPoint() { return core::Settings::Current().Text(core::SettingKeys::ENDPOINT); }

std::string HttpRequestBase::PlatformName() {
    // The instance is asked for only once the systems are initialized; before that the platform is
    // reported as "UNKNOWN".
    const core::PlatformManager* platform =
        core::AppSystems::initialized() ? core::AppSystems::instance().platform() : nullptr;
    if (platform == nullptr) return "UNKNOWN";
    switch (platform->type) {
        case core::PlatformType::IOS:
            return "IOS";
        case core::PlatformType::ANDROID:
            return "ANDROID";
        case core::PlatformType::EDITOR:
            return "EDITOR";
        case core::PlatformType::UNKNOWN:
            break;
    }
    return "UNKNOWN";
}

std::vector<std::uint8_t> HttpRequestBase::NewByteReceive() { return ReplyKeyBytes(); }
std::vector<std::uint8_t> HttpRequestBase::NewByteSend() { return ReplyKeyBytes(); }

// Appends without looking for an equal name, so adding a name twice sends both values and signs
// both.
void HttpRequestBase::AddField(std::string k, std::string v) { fields.emplace_back(std::move(k), std::move(v)); }
void HttpRequestBase::AddField(std::string k, int v) { fields.emplace_back(std::move(k), std::to_string(v)); }

void HttpRequestBase::AddIdentityFields(std::string_view did) {
    AddField("version", core::AppSystems::VersionText());
    AddField("did", std::string(did));
}

void HttpRequestBase::AddDeviceFields() {
    const engine::DeviceInfo& device = core::AppStorage::Device();
    AddField("model", device.Model());
    AddField("sw", device.ScreenWidth());
    AddField("sh", device.ScreenHeight());
}

void HttpRequestBase::SendRequest() {
    const engine::NumberFormat& culture = engine::NumberFormat::EnUS();
    engine::Random& random = manager.random();
    // The product of two draws stays between 0 and 1 and leans towards 0: 0.5 and 0.5 give 0.25.
    const double rad = random.NextDouble() * random.NextDouble();
    AddField("env", "pro");
    // The fixed en-US format keeps the decimal separator a dot whatever the device's language. The
    // text is signed and posted as it stands, so both sides must see the same characters.
    AddField("_rad", culture.FormatPattern(rad, "0.###############"));
    AddField("_ts", culture.FormatPattern(core::TextTimeWeb::GetUTCMilliSeconds(), "0.###"));

    std::string signed_text;
    // Only the values are joined, without names or separators: the values "12" and "ab" with a
    // suffix "xy" are hashed as "12abxy". Reordering the AddField calls therefore changes the
    // signature.
    for (const auto& field : fields) signed_text += field.second;
    signed_text += core::Settings::Current().Text(core::SettingKeys::HTTP_SIGNATURE_SUFFIX);
    pass = core::Hashing::GetMD5Hash(signed_text);

    engine::WebForm form(fields.begin(), fields.end());
    // Added to the form alone, after signing, so the signature does not cover itself and `fields`
    // stays without it.
    form.emplace_back("pass", pass);
    _sendRequestTimeStamp = engine::Clock::Current().Steady();
    lastRequestDidNotComplete = true;
    lastRequestFailed = false;
    // Added at the back, which keeps `www` oldest first. For the avatar request the address ends
    // in "?p=avatar".
    www.push_back(manager.web().Post(ENDPOINT + "?p=" + processor, std::move(form), TIMEOUT));
}

void HttpRequestBase::Update() {
    // Handlers may send again, which adds to `www`: take the finished ones out first.
    std::vector<engine::WebRequest> finished;
    for (auto it = www.begin(); it != www.end();) {
        if (it->IsDone()) {
            finished.push_back(std::move(*it));
            it = www.erase(it);
        } else {
            ++it;
        }
    }
    // The finished transfers keep their sending order, so when two end in the same frame the older
    // reply is handled first and `response` is left holding the newer one.
    for (const engine::WebRequest& request : finished) {
        const engine::WebResponse& reply = request.Response();
        if (reply.status != engine::WebStatus::Success) {
            engine::Log::Warning(LogSource(), "{0} request failed: {1}", processor, reply.error);
        }
        // A view into the reply's body, not a copy; `finished` keeps the request alive while
        // HandleFinished reads it.
        const std::string_view text(reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
        HandleFinished(ToWebResult(reply.status), text);
    }
}

// A failed transfer or an empty reply sets lastRequestFailed and returns, so OnComplete is not
// called and `response` and `latency` keep their earlier values.
void HttpRequestBase::HandleFinished(core::WebResult result, std::string_view replyText) {
    lastRequestDidNotComplete = false;
    // The second test also catches a result that is no error but not a success either, such as
    // InProgress.
    if (core::TextTimeWeb::checkForWebResultErrors(result) || result != core::WebResult::Success) {
        lastRequestFailed = true;
        return;
    }
    if (replyText.empty()) {
        engine::Log::Warning(LogSource(), "the {0} reply is empty", processor);
        lastRequestFailed = true;
        return;
    }
    // Measured up to this call, so it includes the wait for the next Update after the transfer
    // ended.
    latency =
        std::chrono::duration<float, std::milli>(engine::Clock::Current().Steady() - _sendRequestTimeStamp).count();
    response = core::TextTimeWeb::parseKeyValueURL(replyText);
    // An error text marks the request as failed but does not end the handling: OnComplete still
    // runs, with a Success result, so handlers must look at "e" themselves. An empty "e" counts as
    // no error.
    if (auto error = response.Get("e"); error && !error->empty()) {
        lastRequestFailed = true;
        engine::Log::Error(LogSource(), "{0}", *error);
    }
    if (OnComplete) OnComplete(result);
}

}  // namespace net
