/*
 * Runs an HttpManager against a local server and records its effects on the owner, the dialogs,
 * the URL opener and the log. SetUp resets the shared static state, points the settings at the
 * server and creates the manager last. A test then scripts a reply, sends a request and calls
 * StepUntil, which drives the manager until the reply has been handled. The reply function and the
 * log lines are each guarded by their own mutex, because they may be used from outside the test's
 * thread.
 */
#pragma once
// The web requests against a loopback server: a fake connection owner and dialogs that record what they are
// asked, a log recorder, settings of the test's own on a temporary data folder, and a frame loop that calls
// HttpManager::Update until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/settings.h"
#include "core/utils/hashing.h"
#include "core/utils/text_parsing.h"
#include "core/utils/text_time_web.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/platform_temp_folder.h"
#include "net/dialogs.h"
#include "net/http/http_manager.h"
#include "net/http/http_text.h"
#include "support/loopback_http_server.h"

namespace http_test {

// Both go into the settings through UseEndpoint. GenuinePass uses the same KEY, so the fake server
// and the client compute matching values.
inline constexpr std::string_view SUFFIX = "test-form-suffix";
inline constexpr std::string_view KEY = "abcdefghijkl";

// Only firstLogin steers the client; the other fields record what it called, in order.
class FakeOwner final : public net::HttpOwner {
public:
    bool firstLogin = false;
    std::vector<bool> tcpRequests;  // the performConnect of each initializeTcpSocket
    std::vector<std::string> mergeResults;
    // Stays empty until the client reports a moment, so a test can tell "never set" from any time.
    std::optional<std::chrono::system_clock::time_point> leaderboardResets;

    bool firstTimeLogin() const override { return firstLogin; }
    void setLeaderboardResets(std::chrono::system_clock::time_point moment) override { leaderboardResets = moment; }
    void initializeTcpSocket(bool performConnect) override { tcpRequests.push_back(performConnect); }
    void OnMergeResult(const std::string& result) override { mergeResults.push_back(result); }
};

class FakeDialogs final : public net::Dialogs {
public:
    struct Shown {
        std::string title, text, button;
        bool errorSound;
        // Kept rather than run, so a test can press the button by calling it.
        std::function<void()> onButton;
    };
    std::vector<Shown> shown;
    int closedAll = 0;

    void showGenericInfo(const std::string& title, const std::string& text, const std::string& button, bool errorSound,
                         std::function<void()> onButton) override {
        shown.push_back({title, text, button, errorSound, std::move(onButton)});
    }
    void hideStatusPopup() override {}
    void closeAll() override { ++closedAll; }
};

// Owns its text, so a line stays valid after the log callback that delivered it has returned.
struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

// The form of a request body, decoded, in order.
inline std::vector<std::pair<std::string, std::string>> FormFields(std::string_view body) {
    // A vector of pairs keeps the order and any repeated names, which a map would lose.
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::string_view piece : core::SplitAll(body, '&')) {
        // Splits before unescaping, so an escaped "=" or "&" stays inside its value: "did=a%3Db"
        // gives "did" and "a=b". A piece without "=" becomes a name with an empty value.
        const std::size_t equals = piece.find('=');
        fields.emplace_back(
            net::UnescapeURL(piece.substr(0, equals)),
            equals == std::string_view::npos ? std::string() : net::UnescapeURL(piece.substr(equals + 1)));
    }
    return fields;
}

// The first match wins. The marker keeps a missing field apart from one that was sent empty.
inline std::string Field(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return "<absent>";
}

inline std::vector<std::string> Names(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

// The "pass" the endpoint answers a request of this signature with.
inline std::string GenuinePass(std::string_view signature) {
    // The key follows the signature directly: for "ab" the hashed text is "ababcdefghijkl".
    return core::Hashing::GetMD5Hash(std::string(signature) + std::string(KEY));
}

class HttpTest : public ::testing::Test {
protected:
    HttpTest()
        : server([this](const test_support::RecordedRequest& request) {
              // The lock is held while the reply function runs, so that function must not call
              // Reply, which takes the same non-recursive mutex. Without a script the server
              // answers with a default reply.
              std::lock_guard lock(_replyMutex);
              return _reply ? _reply(request) : test_support::ScriptedReply{};
          }) {}

    void SetUp() override {
        engine::Log::SilenceSink();
        UseEndpoint(server.Url("/ludo/gate"));
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(temp / "share"));
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        // A fixed format keeps number texts independent of the machine's locale.
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
        core::User::Data::Server.clear();
        core::User::Data::Port = 0;
        core::User::Data::StartupTime.clear();
        core::User::Data::CountryCode.clear();
        owner = FakeOwner();
        dialogs.shown.clear();
        opened.clear();
        net::Dialogs::Install(&dialogs);
        core::TextTimeWeb::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        {
            // The inner block releases the lock before the listener is connected, since the
            // listener takes the same mutex for each line.
            std::lock_guard lock(_logMutex);
            _log.clear();
        }
        _logConnection = engine::Log::Listeners().Connect([this](const engine::LogLine& line) {
            std::lock_guard lock(_logMutex);
            _log.push_back({line.level, std::string(line.text)});
        });
        // Created after the settings, storage, dialogs and log recorder, so its constructor
        // already works with those of this test.
        manager = std::make_unique<net::HttpManager>(owner);
        // A fixed seed makes the manager's random values repeat from run to run.
        manager->random().Seed(7);
    }

    void TearDown() override {
        // The manager goes first, while the dialogs, opener and log recorder it may use are still
        // installed.
        manager.reset();
        _logConnection = {};
        core::TextTimeWeb::SetUrlOpener(nullptr);
        net::Dialogs::Install(nullptr);
        engine::Log::RestoreSink();
    }

    // As at the start of a test, on an empty data folder: for tables of cases.
    void Fresh() {
        // The manager is gone before its files are deleted, and the folder itself stays because
        // temp still owns it. The scripted reply and the server's recorded requests are not reset,
        // so request counts continue from the case before.
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) std::filesystem::remove_all(entry);
        SetUp();
    }

    // New settings with this endpoint; requests made from then on use it.
    static void UseEndpoint(const std::string& endpoint) {
        core::Settings settings = core::Settings::FromText(
            "player_file_prefix=p-head\nplayer_file_suffix=p-tail\ngame_file_prefix=g-head\n"
            "game_file_suffix=g-tail\nstore_page_prefix=store:\nstore_id=test.id\n"
            "group_page_url=https://group.test/\n",
            "test settings");
        settings.Set("endpoint", endpoint);
        settings.Set("http_signature_suffix", std::string(SUFFIX));
        settings.Set("http_reply_key", std::string(KEY));
        core::Settings::SetCurrent(std::move(settings));
    }

    // Stays in force for all later requests until it is replaced.
    void Reply(std::function<test_support::ScriptedReply(const test_support::RecordedRequest&)> reply) {
        std::lock_guard lock(_replyMutex);
        _reply = std::move(reply);
    }
    // Answers every request with `text`, after its "pass" when `genuine` (computed from the request).
    void ReplyText(std::string text, bool genuine) {
        // Captures by copy because the function outlives this call. A genuine "r=2" goes out as
        // "r=2&pass=" plus the hash made from the "pass" in that very request.
        Reply([text, genuine](const test_support::RecordedRequest& request) {
            test_support::ScriptedReply reply;
            reply.body = text;
            if (genuine) reply.body += "&pass=" + GenuinePass(Field(FormFields(request.body), "pass"));
            return reply;
        });
    }

    // Steps frames until `done` holds; false when it does not within a generous deadline.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before the clock and the first Update, so one that already holds
        // returns true without stepping a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waiting also works after a test has destroyed the manager; then it only sleeps and
            // checks again.
            if (manager) manager->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends the start-up request and steps until its reply has been handled.
    void SendStartup() {
        manager->GetStartupRequest()->send();
        // A failed assertion returns from this helper only; the calling test continues with the
        // failure recorded.
        ASSERT_TRUE(StepUntil([this] { return !manager->GetStartupRequest()->IsLoading(); }));
    }

    [[nodiscard]] std::vector<LoggedLine> Log() const {
        // Returns a copy made under the lock, so callers can walk the lines while new ones arrive.
        std::lock_guard lock(_logMutex);
        return _log;
    }
    [[nodiscard]] bool Logged(std::string_view part, std::optional<engine::LogLevel> level = std::nullopt) const {
        for (const auto& line : Log()) {
            // Matches any part of a line; without a level, lines of every level count.
            if (line.text.find(part) != std::string::npos && (!level || line.level == *level)) return true;
        }
        return false;
    }

    TempFolder temp;
    test_support::LoopbackHttpServer server;
    // Declared before the manager, which refers to it, so it is destroyed after the manager.
    FakeOwner owner;
    FakeDialogs dialogs;
    std::vector<std::string> opened;
    std::unique_ptr<net::HttpManager> manager;

private:
    std::mutex _replyMutex;
    std::function<test_support::ScriptedReply(const test_support::RecordedRequest&)> _reply;
    mutable std::mutex _logMutex;
    std::vector<LoggedLine> _log;
    // Declared last and so destroyed first, before the mutex and the list that its listener uses.
    engine::Connection _logConnection;
};

}  // namespace http_test
