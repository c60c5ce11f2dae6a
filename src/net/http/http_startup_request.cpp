/*
 * Sends the start-up query and turns its reply into the session's settings. `send` gathers the
 * identity, device and player fields, and the reply comes back through `OnComplete` to
 * `OnResponse`. That method works out once whether the reply carries the expected hash, then
 * passes its values one by one to `ApplyValue`, which writes them to shared stores such as
 * `User::Data`, the device data and the manager. After the last accepted value,
 * `startupReplyVerified` stores the session token and starts the TCP connection. The token is
 * built from values the loop has just applied, so this order matters.
 */
#include <cmath>

#include "core/ads/ads_manager.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/notify/game_analytics.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/startup/app_systems.h"
#include "core/utils/hashing.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/number_format.h"
#include "net/dialogs.h"
#include "net/http/http_manager.h"
#include "net/http/http_text.h"

namespace net {

namespace {

constexpr std::string_view LOG_SOURCE = "HttpStartupRequest";
// Moments of the start-up reply further than this many seconds from 1970 (about the year 2255) are no
// moment: the calendar's nanosecond count could not hold them.
constexpr double LARGEST_MOMENT_SECONDS = 9e9;
// More table buy-ins than this are needed before a list replaces the stored one.
constexpr std::size_t FEWEST_BUYINS = 5;

// Copies the key bytes one for one into a string, zero bytes included, so that they can be joined
// to other text before hashing. `OnResponse` uses the result both for the check and for the
// session token.
std::string KeyText() {
    const std::vector<std::uint8_t> bytes = HttpRequestBase::NewByteReceive();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

HttpStartupRequest::HttpStartupRequest(HttpManager& owner) : HttpRequestBase(owner, "startup") {
    // The callback keeps `this`, so the request has to outlive any call of it.
    OnComplete = [this](core::WebResult result) { OnResponse(result); };
}

// The token is written by `startupReplyVerified` alone in this class and is not cleared here, so a
// later failed reply leaves an earlier success standing.
bool HttpStartupRequest::LoadedSuccessfully() const { return !manager.startupToken.empty(); }

void HttpStartupRequest::send() {
    engine::Log::Info(LOG_SOURCE, "HttpStartupRequest > loading...");
    ++sendCounter;
    const core::DeviceData& device = core::DataLoader::device();
    const core::PlayerData& player = core::DataLoader::player();
    // A repeated send starts from an empty list, otherwise the fields of the previous attempt
    // would go out again.
    fields.clear();
    AddIdentityFields(device.ID);
    AddDeviceFields();
    AddField("vh", core::AppSystems::VERSION_HIGH);
    AddField("vl", core::AppSystems::VERSION_LOW);
    AddField("lang", engine::DeviceInfo::SystemLanguageName());
    AddField("plat", PlatformName());
    AddField("offc", player.offline_counter);
    if (!device.push_token.empty()) {
        engine::Log::Info(LOG_SOURCE, "with push token {0}", MaskSecret(device.push_token));
        AddField("push", device.push_token);
    }
    // The name is sent at the first login only, and which of the two stored names it is depends on
    // the kind of account behind the device id.
    if (manager.owner().firstTimeLogin()) {
        AddField("nickname", core::TextTimeWeb::isFacebookAccount(device.ID) ? player.fb_name : player.p_name);
    }
    SendRequest();
}

// Applies one named value. False means the value could not be read and makes `OnResponse` give up
// the rest of the reply, while values applied earlier stay. Names not listed here return true, so
// a reply may carry more than this method knows.
bool HttpStartupRequest::ApplyValue(const std::string& key, const std::string& value) {
    core::DeviceData& device = core::DataLoader::device();
    if (key == "server") {
        core::User::Data::Server = value;
    } else if (key == "port") {
        auto port = core::ParseWhole<int>(value);
        if (!port) {
            engine::Log::Error(LOG_SOURCE, "port is not a number: {0}", value);
            return false;
        }
        core::User::Data::Port = *port;
    } else if (key == "uid") {
        manager.uid = value;
        // The analytics and rewarded-video services know the player by the same id.
        if (core::AppSystems::initialized()) {
            if (core::GameAnalytics* analytics = core::AppSystems::instance().analytics()) analytics->SetUserId(value);
            if (core::AdsManager* ads = core::AppSystems::instance().ads()) ads->SetUserID(value);
        }
    } else if (key == "now") {
        core::User::Data::StartupTime = value;
    } else if (key == "asize") {
        auto size = core::ParseWhole<std::int64_t>(value);
        if (!size) {
            engine::Log::Error(LOG_SOURCE, "asize is not a number: {0}", value);
            return false;
        }
        device.avatar_size = *size;
    } else if (key == "lbreset") {
        auto seconds = engine::NumberFormat::EnUS().ParseDouble(value);
        // The test for finite values is needed beside the limit, because NaN compares false with
        // everything and would pass the size comparison.
        if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > LARGEST_MOMENT_SECONDS) {
            engine::Log::Error(LOG_SOURCE, "lbreset is not a moment: {0}", value);
            return false;
        }
        manager.owner().setLeaderboardResets(core::TextTimeWeb::UnixTimeStampToDateTime(*seconds));
    } else if (key == "ahash") {
        device.avatar_hash = value;
    } else if (key == "cc") {
        // Reading the stored code also sets the run's code, so it is read before the reply's value is taken.
        const bool noneStored = core::User::ReadCountryCode().empty();
        core::User::Data::CountryCode = value;
        if (!value.empty() && noneStored) {
            core::User::SaveCountryCode(value);
            engine::Log::Info(LOG_SOURCE, "Saved country code {0}", value);
        }
    } else if (key == "bin") {
        // Unlike a bad port, an unreadable, zero or negative multiplier does not stop the reply:
        // the present multiplier simply stays.
        if (auto multiplier = core::ParseWhole<int>(value); multiplier && *multiplier > 0) {
            core::GameConfiguration::SetBuyinMultiplier(*multiplier);
        }
    } else if (key == "offc") {
        if (auto counter = core::ParseWhole<int>(value)) core::DataLoader::player().offline_counter = *counter;
    } else if (key == "bins") {
        std::vector<int> buyins;
        // Unescaping comes before splitting, since a separator may arrive as "%7C", which is "|"
        // only after decoding.
        const std::string pieces = UnescapeURL(value);
        for (std::string_view piece : core::SplitAll(pieces, '|')) {
            // Pieces that are not numbers are skipped. Seven pieces with one unreadable leave six
            // buy-ins, which replace the list; six with one unreadable leave five, which do not.
            if (auto buyin = core::ParseWhole<int>(piece)) buyins.push_back(*buyin);
        }
        if (buyins.size() > FEWEST_BUYINS) core::GameConfiguration::SetTableBuyins(buyins);
    }
    return true;
}

void HttpStartupRequest::OnResponse(core::WebResult) {
    // The check comes first: nothing of a reply is applied before it is known to come from the endpoint.
    remote_pass = response.Get("pass").value_or(std::string());
    const std::string key = KeyText();
    // An empty key or a missing "pass" counts as a failed check before any hash is compared.
    const bool genuine = !key.empty() && !remote_pass.empty() && remote_pass == core::Hashing::GetMD5Hash(pass + key);

    for (const std::string& name : response.Keys()) {
        const std::string value = response.Get(name).value_or(std::string());
        if (name == "e") {
            continue;  // logged as an error when the reply arrived
        }
        if (name == "update") {
            if (value == "1") {
                // The button's action captures nothing of this request, so it can still run after
                // the request is gone.
                Dialogs::Current().showGenericInfo("dialog_download_title", "dialog_connection_error_lower_version",
                                                   "dialog_download_option", true, [] {
                                                       Dialogs::Current().closeAll();
                                                       core::TextTimeWeb::OpenStorePage(false);
                                                   });
            }
            continue;
        }
        // When the check failed, the loop still runs through the names but applies none of these
        // values. A refused value returns at once, so neither the player data below nor the token
        // is set.
        if (genuine && !ApplyValue(name, value)) return;
    }

    if (!genuine) {
        engine::Log::Error(LOG_SOURCE, "validationError.");
        return;
    }
    // Reached only when no value was refused; the player data then reads the whole reply itself.
    core::DataLoader::player().loadFromStartup(response);
    // "now" and "uid" were stored by the loop above, so the token has to be computed after it.
    startupReplyVerified(core::Hashing::GetMD5Hash(core::User::Data::StartupTime + key + manager.uid));
}

void HttpStartupRequest::startupReplyVerified(const std::string& token) {
    if (core::AppSystems::initialized())
        if (core::GameAnalytics* analytics = core::AppSystems::instance().analytics()) analytics->LogLogin();
    engine::Log::Info(LOG_SOURCE, "<color=green>start-up reply verified</color>, token {0}", MaskSecret(token));
    core::DeviceData& device = core::DataLoader::device();
    // Once a reply is verified the old id is dropped, and the device data is saved only if there
    // was one to drop.
    if (!device.oldID.empty()) {
        device.oldID.clear();
        device.save();
    }
    // Set before the socket is started, so that `LoadedSuccessfully` is already true for whatever
    // the connection sets off.
    manager.startupToken = token;
    manager.owner().initializeTcpSocket(true);
}

}  // namespace net
