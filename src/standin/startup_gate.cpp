#include "standin/startup_gate.h"

#include <chrono>

#include <fmt/format.h>
#include <httplib.h>

#include "core/settings.h"
#include "core/utils/hashing.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/http/http_manager.h"
#include "net/http/http_text.h"
#include "standin/device_merge.h"
#include "standin/standin_rules.h"

namespace standin {

namespace {

constexpr std::string_view LOG_SOURCE = "standin";
constexpr int REFUSED = 403;
// The largest web post taken: an avatar's megabyte of Base64, escaped in the form, and the other fields.
constexpr std::size_t MAX_POST = 4 * net::HttpAvatarRequest::MAX_PICTURE_TEXT;

std::string ReplyKey() {
    const std::vector<std::uint8_t> bytes = net::HttpRequestBase::NewByteReceive();
    return {bytes.begin(), bytes.end()};
}

// "|" escaped, as the client unescapes the list.
std::string EscapedBuyins() {
    std::string text;
    for (const char c : rules::TABLE_BUYINS_TEXT) text += c == '|' ? std::string("%7C") : std::string(1, c);
    return text;
}

// The start of the next weekend tournament after `seconds` (since 1970, UTC): the coming Saturday at 00:00,
// a week on when that day is a Saturday already.
long long NextTournament(long long seconds) {
    constexpr long long DAY = 24LL * 3600;
    constexpr long long THURSDAY = 4, SATURDAY = 6;  // 1970-01-01 was a Thursday; Sunday is 0
    const long long days = seconds / DAY;
    const long long weekday = (days + THURSDAY) % 7;
    const long long ahead = (SATURDAY - weekday + 7) % 7;
    return (days + (ahead == 0 ? 7 : ahead)) * DAY;
}

}  // namespace

std::string FormField(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

StartupGate::StartupGate(AccountStore& accounts, std::function<int()> tcpPort)
    : _accounts(accounts), _tcpPort(std::move(tcpPort)), _avatars(accounts, accounts.Folder() / "avatars") {}

std::optional<std::string> StartupGate::Picture(std::string_view path) const { return _avatars.Picture(path); }

std::vector<std::pair<std::string, std::string>> StartupGate::ReadForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (body.empty()) return fields;
    for (std::string_view piece : core::SplitAll(body, '&')) {
        const std::size_t equals = piece.find('=');
        fields.emplace_back(
            net::UnescapeURL(piece.substr(0, equals)),
            equals == std::string_view::npos ? std::string() : net::UnescapeURL(piece.substr(equals + 1)));
    }
    return fields;
}

std::string StartupGate::Signature(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string text;
    for (const auto& [key, value] : fields)
        if (key != "pass") text += value;
    text += core::Settings::Current().Text(core::SettingKeys::HTTP_SIGNATURE_SUFFIX);
    return core::Hashing::GetMD5Hash(text);
}

WebAnswer StartupGate::Answer(std::string_view processor, std::string_view body) {
    const auto fields = ReadForm(body);
    const std::string pass = FormField(fields, "pass");
    if (pass.empty() || pass != Signature(fields)) {
        engine::Log::Error(LOG_SOURCE, "a {0} post with a wrong signature is refused", processor);
        return {REFUSED, "e=bad signature"};
    }
    if (processor == "startup") return Startup(fields, pass);
    if (processor == "avatar") return _avatars.Upload(fields);
    if (processor == "merge") return MergeDevice(_accounts, fields);
    engine::Log::Warning(LOG_SOURCE, "a post for the unknown processor \"{0}\" is refused", processor);
    return {404, "e=unknown processor"};
}

WebAnswer StartupGate::Startup(const std::vector<std::pair<std::string, std::string>>& fields,
                               const std::string& pass) {
    const std::string did = FormField(fields, "did");
    if (did.empty()) {
        engine::Log::Error(LOG_SOURCE, "a start-up post without a device id is refused");
        return {REFUSED, "e=no device id"};
    }
    const std::string key = ReplyKey();
    if (key.empty()) return {500, "e=the reply key is not set"};

    // The game names the player only after a log-in with an outside identity: that name is the nickname now,
    // even when the account was made before (the avatar post may come first).
    const std::string nickname = FormField(fields, "nickname");
    const std::string uid = _accounts.ForDevice(did, nickname).uid;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().Now().time_since_epoch()).count();
    const std::string now = std::to_string(seconds);
    const std::string token = core::Hashing::GetMD5Hash(now + key + uid);
    const auto account = _accounts.Update(uid, [&](Account& changed) {
        changed.token = token;
        if (!nickname.empty()) changed.nickname = nickname;
    });
    if (!account) return {500, "e=the account is gone"};
    engine::Log::Info(LOG_SOURCE, "start-up of {0} (device {1})", account->uid, net::MaskSecret(did));

    // "offc=0": an answered start-up allows offline games again.
    std::string body = fmt::format("e=&server=127.0.0.1&port={0}&uid={1}&now={2}&bin={3}&bins={4}&offc=0&coins={5}",
                                   _tcpPort(), account->uid, now, rules::BUYIN_MULTIPLIER, EscapedBuyins(),
                                   static_cast<long long>(account->coins));
    // When the leaderboard's tournament starts again.
    body += fmt::format("&lbreset={0}", NextTournament(seconds));
    body += "&pass=" + core::Hashing::GetMD5Hash(pass + key);
    return {200, std::move(body)};
}

// ---- HTTP --------------------------------------------------------------------------------------------------

HttpFront::HttpFront(StartupGate& gate) : _gate(gate) {}

HttpFront::~HttpFront() { Stop(); }

bool HttpFront::Start(int port) {
    _server = std::make_unique<httplib::Server>();
    // The body is read here rather than by the library, whose limit for forms (a few kilobytes) would refuse
    // an avatar post; a body beyond the largest one the game sends is refused.
    _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& content) {
        std::string body;
        const bool read = content([&](const char* data, std::size_t length) {
            body.append(data, length);
            return body.size() <= MAX_POST;
        });
        if (!read || body.size() > MAX_POST) {
            engine::Log::Warning(LOG_SOURCE, "a web post above {0} bytes is refused", MAX_POST);
            response.status = 413;
            return;
        }
        const std::string processor = request.has_param("p") ? request.get_param_value("p") : std::string();
        const WebAnswer answer = _gate.Answer(processor, body);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (auto picture = _gate.Picture(request.path)) {
            response.set_content(*picture, "image/jpeg");
        } else {
            response.status = 404;
        }
    });
    const int bound =
        port == 0 ? _server->bind_to_any_port("127.0.0.1") : (_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        engine::Log::Error(LOG_SOURCE, "cannot listen for web posts on 127.0.0.1:{0}", port);
        return false;
    }
    _port = bound;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Log::Info(LOG_SOURCE, "web posts on 127.0.0.1:{0}", bound);
    return true;
}

void HttpFront::Stop() {
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
    _server.reset();
}

}  // namespace standin
