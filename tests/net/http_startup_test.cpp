// The start-up request: its signed form, the check of its reply before anything is applied, the values a
// genuine reply sets, and the failures that call nothing.

#include <asio.hpp>

#include "core/login/platform_manager.h"
#include "core/startup/app_systems.h"
#include "engine/platform/device_info.h"
#include "http_fixture.h"

namespace {

using http_test::Field;
using http_test::FormFields;
using http_test::GenuinePass;
using http_test::HttpTest;
using http_test::Names;
using http_test::SUFFIX;
using namespace std::chrono_literals;

using HttpStartup = HttpTest;

// Sends one real request per case and reads the form back from what the server recorded, so names,
// order and signature are checked as they went over the wire.
TEST_F(HttpStartup, TheFormHasItsFieldsInOrderAndIsSigned) {
    struct Case {
        std::string deviceId;
        bool firstLogin;
        std::string pushToken;
        std::string nickname;  // "<absent>" when the form must not carry one
    };
    // Without a first login no nickname is sent. On a first login the id picks its source: "123"
    // takes fb_name, "abc" takes p_name.
    const Case cases[] = {
        {"abc", false, "", "<absent>"},
        {"123", true, "", "Facebook Name"},  // a numeric id is a social-network account
        {"abc", true, "push-token-1234", "Services Name"},
    };
    // Only the form matters here, so the reply holds an empty error and no value to apply.
    ReplyText("e=", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceId + (c.firstLogin ? " first login" : ""));
        core::DeviceData& device = core::DataLoader::device();
        device.ID = c.deviceId;
        device.push_token = c.pushToken;
        // Both names are set in each case, and differ, so the nickname in the form shows which of
        // them was used.
        core::DataLoader::player().fb_name = "Facebook Name";
        core::DataLoader::player().p_name = "Services Name";
        core::DataLoader::player().offline_counter = 17;
        owner.firstLogin = c.firstLogin;
        const std::size_t before = server.RequestCount();
        SendStartup();
        // Ends the test if nothing arrived; otherwise back() would give the request of the case
        // before.
        ASSERT_EQ(server.RequestCount(), before + 1);
        const test_support::RecordedRequest request = server.Requests().back();

        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/ludo/gate?p=startup");
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        const auto fields = FormFields(request.body);
        // The order is part of the contract, as the signature is made over the values in this
        // order. The two optional fields have fixed places after "offc", push before nickname, and
        // the last four close the form.
        std::vector<std::string> expected = {"version", "did", "model", "sw", "sh", "vh", "vl", "lang", "plat", "offc"};
        if (!c.pushToken.empty()) expected.push_back("push");
        if (c.nickname != "<absent>") expected.push_back("nickname");
        for (const char* name : {"env", "_rad", "_ts", "pass"}) expected.push_back(name);
        EXPECT_EQ(Names(fields), expected);

        EXPECT_EQ(Field(fields, "version"), core::AppSystems::VersionText());
        EXPECT_EQ(Field(fields, "did"), c.deviceId);
        EXPECT_EQ(Field(fields, "model"), core::AppStorage::Device().Model());
        EXPECT_EQ(Field(fields, "sw"), std::to_string(core::AppStorage::Device().ScreenWidth()));
        EXPECT_EQ(Field(fields, "vh"), "1");
        EXPECT_EQ(Field(fields, "vl"), "75");
        EXPECT_EQ(Field(fields, "lang"), engine::DeviceInfo::SystemLanguageName());
        EXPECT_EQ(Field(fields, "plat"), "UNKNOWN");
        EXPECT_EQ(Field(fields, "offc"), "17");
        // In the first case this compares with "<absent>", which is what Field gives for a name
        // that the form does not carry.
        EXPECT_EQ(Field(fields, "nickname"), c.nickname);
        EXPECT_EQ(Field(fields, "env"), "pro");

        std::string signedText;
        // The signature covers the values alone, joined in form order without separators, and
        // leaves out the last field, which is the pass itself. Fields a=1, b=xy and pass would
        // give "1xy", then the suffix, then MD5.
        for (std::size_t i = 0; i + 1 < fields.size(); ++i) signedText += fields[i].second;
        EXPECT_EQ(Field(fields, "pass"), core::Hashing::GetMD5Hash(signedText + std::string(SUFFIX)));
        // The request keeps the pass it sent, because the pass of the reply is checked against it.
        EXPECT_EQ(Field(fields, "pass"), manager->GetStartupRequest()->pass);
    }
    // The push token is a secret too: the log shows only its mask.
    EXPECT_TRUE(Logged(net::MaskSecret("push-token-1234")));
    EXPECT_FALSE(Logged("push-token-1234"));
}

// Without a game-services platform the form says so; with one, it names the platform's kind.
TEST_F(HttpStartup, TheFormNamesTheGameServicesPlatform) {
    ReplyText("e=", false);
    // Starts without systems left by an earlier test; the first form goes out before this test
    // asks for the instance.
    core::AppSystems::ResetForTests();
    SendStartup();
    EXPECT_EQ(Field(FormFields(server.Requests().back().body), "plat"), "UNKNOWN");

    core::PlatformManager* platform = core::AppSystems::instance().platform();
    // The loop below writes through this pointer.
    ASSERT_NE(platform, nullptr);
    const std::pair<core::PlatformType, const char*> kinds[] = {{core::PlatformType::ANDROID, "ANDROID"},
                                                                {core::PlatformType::IOS, "IOS"}};
    for (const auto& [kind, name] : kinds) {
        platform->type = kind;
        SendStartup();
        EXPECT_EQ(Field(FormFields(server.Requests().back().body), "plat"), name);
    }
    // Drops the platform whose kind was changed, so that it does not reach later tests.
    core::AppSystems::ResetForTests();
}

// Follows one reply through everything it touches: the request, the user data, the device and
// player records, the stored configuration, the owner and the log.
TEST_F(HttpStartup, AGenuineReplyIsAppliedAndMakesTheLoginToken) {
    core::DeviceData& device = core::DataLoader::device();
    device.ID = "dev-1";
    // Set so that its clearing at the end can be seen; an empty value would pass that check
    // without any work done.
    device.oldID = "before-merge";
    // "%7C" is an encoded "|", so "bins" is a list of six amounts once decoded.
    ReplyText(
        "server=game.test&port=7001&uid=U42&now=2024-05-01T10:00:00&asize=123456&lbreset=1700000000&ahash=hash1"
        "&cc=FR&bin=3&offc=9&bins=100%7C200%7C300%7C400%7C500%7C600&coins=5550",
        true);
    SendStartup();

    net::HttpStartupRequest& request = *manager->GetStartupRequest();
    EXPECT_FALSE(request.lastRequestFailed);
    // A measured latency is zero or more; a failed request leaves -1 instead.
    EXPECT_GE(request.GetLastLatencyInMilliseconds(), 0.0f);
    EXPECT_EQ(core::User::Data::Server, "game.test");
    EXPECT_EQ(core::User::Data::Port, 7001);
    EXPECT_EQ(manager->uid, "U42");
    EXPECT_EQ(core::User::Data::StartupTime, "2024-05-01T10:00:00");
    EXPECT_EQ(device.avatar_size, 123456);
    EXPECT_EQ(device.avatar_hash, "hash1");
    ASSERT_TRUE(owner.leaderboardResets);
    // The reset time comes as seconds since the Unix epoch.
    EXPECT_EQ(*owner.leaderboardResets, std::chrono::system_clock::time_point(1700000000s));
    EXPECT_EQ(core::User::ReadCountryCode(), "FR");
    EXPECT_TRUE(Logged("Saved country code FR"));
    EXPECT_EQ(core::GameConfiguration::ReadBuyinMultiplier(), 3);
    EXPECT_EQ(core::DataLoader::player().offline_counter, 9);
    EXPECT_EQ(core::DataLoader::player().coins, 5550);
    core::GameConfiguration::ResetForNewRun();  // a stored list is read at the next run
    // Read only after the reset above, since the list from the reply takes effect in the next run
    // and not in the current one.
    EXPECT_EQ(core::GameConfiguration::ReadTableBuyins(), (std::vector<int>{100, 200, 300, 400, 500, 600}));

    // The login token is the MD5 of the reply's "now", the reply key and the reply's "uid", in
    // that order and without separators. A change to any of the three gives another token.
    const std::string token = core::Hashing::GetMD5Hash("2024-05-01T10:00:00" + std::string(http_test::KEY) + "U42");
    EXPECT_EQ(manager->startupToken, token);
    EXPECT_TRUE(request.LoadedSuccessfully());
    // Exactly one request for the TCP connection, carrying true; a second one would make the list
    // longer and fail here.
    EXPECT_EQ(owner.tcpRequests, std::vector<bool>{true});
    EXPECT_TRUE(device.oldID.empty());  // the merge it stood for is done
    // The stored file has an empty value after "oid=", so the clearing was also saved and the old
    // id will not come back at the next start.
    EXPECT_NE(temp.Get("device.dat").find("oid=\n"), std::string::npos);
    // The token never reaches the log; its mask does.
    EXPECT_TRUE(Logged(net::MaskSecret(token)));
    EXPECT_FALSE(Logged(token));
}

TEST_F(HttpStartup, AReplyThatFailsTheCheckAppliesNothingButItsErrorAndUpdateNotice) {
    struct Case {
        const char* name;
        std::string pass;  // "" for no "pass" at all; "<other>" for the pass of another request
    };
    const Case cases[] = {
        {"wrong pass", "0123456789abcdef0123456789abcdef"}, {"no pass", ""}, {"another request's pass", "<other>"}};
    // A known value other than the 7 in the reply, so that an applied multiplier would show.
    core::GameConfiguration::SetBuyinMultiplier(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The borrowed pass is correctly made, but over a signature that this request did not
        // send. It must fail just like a made-up one, or an old reply could be used again.
        std::string pass = c.pass == "<other>" ? GenuinePass("some earlier signature") : c.pass;
        // Each value differs from what is in place, so applying any of them would show below. Only
        // "e" and "update" act without a valid pass.
        ReplyText(
            "e=server+unhappy&server=evil.test&port=9&uid=U9&now=t&cc=XX&bin=7&offc=99&asize=5&ahash=h"
            "&bins=1%7C2%7C3%7C4%7C5%7C6&coins=999999&update=1" +
                (pass.empty() ? std::string() : "&pass=" + pass),
            false);
        // The cases share one fixture without a fresh start, so dialogs add up and are counted
        // from here. The checks for untouched values hold in later cases only because no case
        // applies anything.
        const std::size_t shownBefore = dialogs.shown.size();
        SendStartup();

        const net::HttpStartupRequest& request = *manager->GetStartupRequest();
        EXPECT_TRUE(request.lastRequestFailed);  // the reply carried an error
        // The error is logged as it was received: the "+" is not turned into a space.
        EXPECT_TRUE(Logged("server+unhappy", engine::LogLevel::Error));
        EXPECT_TRUE(Logged("validationError.", engine::LogLevel::Error));
        EXPECT_TRUE(core::User::Data::Server.empty());
        EXPECT_EQ(core::User::Data::Port, 0);
        EXPECT_TRUE(manager->uid.empty());
        EXPECT_TRUE(manager->startupToken.empty());
        EXPECT_FALSE(request.LoadedSuccessfully());
        EXPECT_TRUE(owner.tcpRequests.empty());
        EXPECT_FALSE(owner.leaderboardResets);
        EXPECT_EQ(core::GameConfiguration::ReadBuyinMultiplier(), 1);
        EXPECT_EQ(core::DataLoader::player().offline_counter, 0);
        EXPECT_EQ(core::DataLoader::player().coins, core::PlayerData::DEFAULT_COINS_AMOUNT);
        EXPECT_EQ(core::DataLoader::device().avatar_size, 0);
        EXPECT_TRUE(core::User::ReadCountryCode().empty());
        // A stored list is read at the next run, so without this a wrongly stored 1 to 6 would go
        // unnoticed.
        core::GameConfiguration::ResetForNewRun();
        EXPECT_NE(core::GameConfiguration::ReadTableBuyins(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

        // The update notice is still shown; its button closes every dialog and opens the store page.
        ASSERT_EQ(dialogs.shown.size(), shownBefore + 1);
        const auto& notice = dialogs.shown.back();
        EXPECT_EQ(notice.title, "dialog_download_title");
        EXPECT_EQ(notice.text, "dialog_connection_error_lower_version");
        EXPECT_EQ(notice.button, "dialog_download_option");
        EXPECT_TRUE(notice.errorSound);
        const int closedBefore = dialogs.closedAll;
        // Runs the button's action directly, as a press would.
        notice.onButton();
        EXPECT_EQ(dialogs.closedAll, closedBefore + 1);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), "store:test.id");
    }
}

// Reply values straight through the reply handling, with a fixed signature and its genuine pass.
TEST_F(HttpStartup, TheValuesOfAGenuineReply) {
    using Check = std::function<void(const net::HttpManager&, const http_test::FakeOwner&)>;
    // Read before any case stores a list, as the measure for the cases in which the list must stay
    // as it was.
    const auto defaults = core::GameConfiguration::ReadTableBuyins();
    // Starts a new run first, because a list stored by a reply is not seen in the run that stored
    // it.
    const auto buyinsAfterRun = [] {
        core::GameConfiguration::ResetForNewRun();
        return core::GameConfiguration::ReadTableBuyins();
    };
    // The replies are written without their pass, which the loop adds. The check gets the manager
    // and the owner as arguments, as most of the lambdas capture nothing.
    struct Case {
        const char* name;
        std::string reply;
        Check check;
    };
    // A list counts only with six whole numbers. "10|x|20|30|2.5|40|50" has seven pieces, but "x"
    // and "2.5" drop out and leave five, so the stored list stays.
    const Case cases[] = {
        {"five buy-ins keep the stored list", "bins=10%7C20%7C30%7C40%7C50",
         [&](auto&, auto&) { EXPECT_EQ(buyinsAfterRun(), defaults); }},
        {"six buy-ins are stored", "bins=10%7C20%7C30%7C40%7C50%7C60",
         [&](auto&, auto&) {
             EXPECT_EQ(buyinsAfterRun(), (std::vector<int>{10, 20, 30, 40, 50, 60}));
         }},
        {"pieces that are not whole numbers do not count", "bins=10|x|20|30|2.5|40|50",
         [&](auto&, auto&) { EXPECT_EQ(buyinsAfterRun(), defaults); }},
        {"a multiplier of 0 is ignored", "bin=0",
         [](auto&, auto&) { EXPECT_EQ(core::GameConfiguration::ReadBuyinMultiplier(), 2); }},
        {"a multiplier that is no number is ignored", "bin=many",
         [](auto&, auto&) { EXPECT_EQ(core::GameConfiguration::ReadBuyinMultiplier(), 2); }},
        {"a piece with two equals signs has an empty value", "ahash=x=y&uid=U1",
         [](const net::HttpManager& m, auto&) {
             // "x=y" is not taken as the value: the second equals sign empties it. The rest of the
             // reply still counts, so the uid is set, and a token is made although "now" is
             // missing.
             EXPECT_EQ(core::DataLoader::device().avatar_hash, "");
             EXPECT_EQ(m.uid, "U1");
             EXPECT_FALSE(m.startupToken.empty());
         }},
        {"a port that is no number stops the reply there", "server=s.test&port=80x&uid=U1&cc=DE",
         [](const net::HttpManager& m, const http_test::FakeOwner& o) {
             // The server was applied before the bad port was met and stays; nothing is rolled
             // back. The uid and country after it are not reached, and without a token no TCP
             // connection is asked for.
             EXPECT_EQ(core::User::Data::Server, "s.test");
             EXPECT_EQ(core::User::Data::Port, 0);
             EXPECT_TRUE(m.uid.empty());
             EXPECT_TRUE(core::User::Data::CountryCode.empty());
             EXPECT_TRUE(m.startupToken.empty());
             EXPECT_TRUE(o.tcpRequests.empty());
         }},
        {"an avatar size that is no number stops the reply", "uid=U1&asize=big&ahash=h",
         [](const net::HttpManager& m, auto&) {
             // The same rule with another field: the uid before the bad size is kept, the hash
             // after it is not taken.
             EXPECT_EQ(m.uid, "U1");
             EXPECT_TRUE(core::DataLoader::device().avatar_hash.empty());
             EXPECT_TRUE(m.startupToken.empty());
         }},
        {"a reset time that is no number stops the reply", "lbreset=soon&coins=5",
         [](const net::HttpManager& m, const http_test::FakeOwner& o) {
             EXPECT_FALSE(o.leaderboardResets);
             EXPECT_EQ(core::DataLoader::player().coins, core::PlayerData::DEFAULT_COINS_AMOUNT);
             EXPECT_TRUE(m.startupToken.empty());
         }},
        {"a reset time the calendar cannot hold stops the reply", "lbreset=1&lbreset=1700000000&coins=5",
         [](const net::HttpManager& m, const http_test::FakeOwner& o) {
             // A repeated key reads as its values joined by ",": here one number too large for the calendar.
             EXPECT_FALSE(o.leaderboardResets);
             // The joined text is "1,1700000000", which as one number is 11700000000 seconds.
             EXPECT_TRUE(m.startupToken.empty());
         }},
        {"a country code already stored stays", "cc=BR",
         [](auto&, auto&) {
             // The two places part here: the value in memory follows the reply, while the stored
             // code keeps what was there first.
             EXPECT_EQ(core::User::Data::CountryCode, "BR");
             EXPECT_EQ(core::User::ReadCountryCode(), "PT");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh, so that a value applied by one reply cannot satisfy the check
        // of another.
        Fresh();
        // Neither of the ignored multipliers is 2, so reading 2 afterwards shows that the reply
        // changed nothing.
        core::GameConfiguration::SetBuyinMultiplier(2);
        // The name of the case decides here: the one containing "country" starts with PT stored,
        // the others with no code. Renaming a case can therefore change what it tests.
        core::User::SaveCountryCode(std::string_view(c.name).find("country") != std::string_view::npos ? "PT" : "");
        // Cleared after the save, so that the checks see only what the reply put there.
        core::User::Data::CountryCode.clear();
        net::HttpStartupRequest& request = *manager->GetStartupRequest();
        // No form is sent in this test; setting the pass by hand gives the request the signature
        // that the reply has to answer.
        request.pass = "fixed-signature";
        request.HandleFinished(core::WebResult::Success, c.reply + "&pass=" + GenuinePass("fixed-signature"));
        c.check(*manager, owner);
    }
}

TEST_F(HttpStartup, AFailedRequestCallsNothing) {
    // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
    // nothing listens there afterwards and a connection is refused.
    std::uint16_t closedPort = 0;
    {
        asio::io_context io;
        asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        closedPort = probe.local_endpoint().port();
    }
    struct Case {
        const char* name;
        std::string endpoint;
        test_support::ScriptedReply reply;
        const char* logged;
    };
    const auto answer = [](int status, std::string body) {
        test_support::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    };
    // In the first two cases the scripted answer is never fetched. The HTTP error carries values
    // that look usable, to show that the body of a failed reply is not applied.
    const Case cases[] = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/gate", answer(200, ""),
         "request failed"},
        {"plain http to a host that is not loopback", "http://example.com/gate", answer(200, ""),
         "refusing http://example.com"},
        {"an HTTP error", server.Url("/gate"), answer(500, "server=s&port=1&uid=u&now=n"), "HTTP 500"},
        {"an empty reply", server.Url("/gate"), answer(200, ""), "reply is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        UseEndpoint(c.endpoint);
        // Made anew after the endpoint is set, so that nothing the manager takes in when it is
        // built comes from the previous address.
        manager = std::make_unique<net::HttpManager>(owner);
        // The handler holds its own copy of the reply and does not depend on the loop's case.
        Reply([reply = c.reply](const test_support::RecordedRequest&) { return reply; });
        const std::size_t before = server.RequestCount();
        SendStartup();
        const net::HttpStartupRequest& request = *manager->GetStartupRequest();
        EXPECT_TRUE(request.lastRequestFailed);
        // -1 means that there is no measurement, which differs from a very fast reply of 0.
        EXPECT_FLOAT_EQ(request.GetLastLatencyInMilliseconds(), -1.0f);
        EXPECT_EQ(request.response.Count(), 0u);
        EXPECT_TRUE(core::User::Data::Server.empty());
        EXPECT_TRUE(owner.tcpRequests.empty());
        EXPECT_TRUE(Logged(c.logged));
        if (c.endpoint.find("example.com") != std::string::npos) {
            // The refused address must not end up at the local server either: its request count
            // stays the same.
            EXPECT_EQ(server.RequestCount(), before);
        }
    }
}

}  // namespace
