// The desktop's notifications and analytics, both kept in the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../engine/platform_temp_folder.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/event_file.h"
#include "platform/kept_notifications.h"

namespace {

using namespace std::chrono_literals;

// After the move `id` no longer holds its text, so the body and the user data are built from the
// notification's own identifier.
platform::LocalNotification Reminder(std::string id, std::int64_t seconds, bool repeats = false) {
    platform::LocalNotification notification;
    notification.identifier = std::move(id);
    notification.body = "body of " + notification.identifier;
    notification.userInfo = {{"data", notification.identifier}};
    notification.delaySeconds = seconds;
    notification.repeats = repeats;
    return notification;
}

// Joins each identifier with its user data, so one comparison covers both the order and the data.
// `at` throws if the "data" entry was lost on the way through the file. The list is returned right
// after the fetch, which relies on the callback having run by then.
std::vector<std::string> DeliveredIds(platform::KeptNotifications& service) {
    std::vector<std::string> ids;
    service.FetchDelivered(
        [&](const std::vector<platform::DeliveredNotification>& delivered) {
            for (const auto& one : delivered) ids.push_back(one.identifier + ":" + one.userInfo.at("data"));
        },
        {});
    return ids;
}

// The scoped clock must be declared after the manual one it refers to. A restart is played by
// building a second service over the same temporary folder, so whatever it knows must have come
// from there.
class KeptServices : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SilenceSink(); }
    void TearDown() override { engine::Log::RestoreSink(); }

    TempFolder temp;
    engine::ManualClock clock;
    engine::ScopedClock scoped{clock};
};

// Counted from the start, "soon" is due at 60 s, "every" at 100 s and each 100 s after that, and
// "later" at 1000 s. Being due is worked out from the clock when the service is asked, so nothing
// has to run in between.
TEST_F(KeptServices, NotificationsCountAsDeliveredOnceDueAndSurviveARestart) {
    {
        // The inner block destroys this service before the time jump, so the next one starts from
        // the folder alone.
        platform::KeptNotifications service{engine::DataFolder(temp.path())};
        service.Schedule(Reminder("soon", 60), {});
        service.Schedule(Reminder("every", 100, true), {});
        service.Schedule(Reminder("later", 1000), {});
        clock.Advance(59s);
        EXPECT_EQ(service.DeliveredCount(), 0u);
    }
    clock.Advance(300s);  // "every" fell due three times while the game was closed

    platform::KeptNotifications restarted{engine::DataFolder(temp.path())};
    // At 359 s "every" has come due at 100, 200 and 300 s but is listed once. It stays scheduled
    // for 400 s, which together with "later" makes the two still waiting.
    EXPECT_EQ(DeliveredIds(restarted), (std::vector<std::string>{"soon:soon", "every:every"}));
    EXPECT_EQ(restarted.ScheduledCount(), 2u) << "the repeating one waits for its next time";

    restarted.RemoveAllDelivered();
    EXPECT_EQ(restarted.DeliveredCount(), 0u);
    // Now at 1059 s: "every" fell due again from 400 s on and "later" at 1000 s. "soon" must not
    // return, as it was delivered once and then removed.
    clock.Advance(700s);
    EXPECT_EQ(DeliveredIds(restarted), (std::vector<std::string>{"every:every", "later:later"}));

    // Cancelling affects what is still to come, so the two notifications already delivered remain.
    restarted.CancelAllScheduled();
    clock.Advance(1000s);
    EXPECT_EQ(restarted.ScheduledCount(), 0u);
    EXPECT_EQ(restarted.DeliveredCount(), 2u);
}

// There is no token until the game registers for push. The first registration makes one and stores
// it, and a service built later over the same folder must give the same token instead of a new
// one.
TEST_F(KeptServices, ThePushTokenIsLocalAndKept) {
    std::string first, second;
    platform::KeptNotifications service{engine::DataFolder(temp.path())};
    EXPECT_EQ(service.Token(), "");
    service.RegisterForPush([&](const std::string& token) { first = token; }, {});
    platform::KeptNotifications restarted{engine::DataFolder(temp.path())};
    restarted.RegisterForPush([&](const std::string& token) { second = token; }, {});

    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix. The size check after it makes sure that something follows.
    EXPECT_EQ(first.rfind(platform::KeptNotifications::TOKEN_PREFIX, 0), 0u) << first;
    EXPECT_GT(first.size(), platform::KeptNotifications::TOKEN_PREFIX.size());
    EXPECT_EQ(second, first);
    EXPECT_EQ(restarted.Token(), first);
}

TEST_F(KeptServices, ADamagedNotificationFileReadsAsEmptyAndIsKeptAside) {
    const std::string keptName = std::string(platform::KeptNotifications::FILE_NAME) + ".damaged";
    // Three grades of damage: no JSON at all, JSON of the wrong kind, and an object whose fields
    // hold the wrong types. Each round overwrites the file the previous round left behind.
    for (std::string_view damaged : {"not json", "[1, 2]", R"({"scheduled": 7, "delivered": [3]})"}) {
        temp.Put(platform::KeptNotifications::FILE_NAME, damaged);
        platform::KeptNotifications service{engine::DataFolder(temp.path())};
        EXPECT_EQ(service.DeliveredCount(), 0u) << damaged;
        // A copy is expected only where the file as a whole could not be used. The second round's
        // copy replaces the first's, since both go under the same name.
        if (!damaged.starts_with("{")) {
            EXPECT_EQ(temp.Get(keptName), damaged) << "the unreadable file is kept";
        }
        // After the damage the service must work as usual, and nothing from the broken file may
        // show up beside the new notification.
        service.Schedule(Reminder("fresh", 1), {});
        clock.Advance(1s);
        EXPECT_EQ(DeliveredIds(service), (std::vector<std::string>{"fresh:fresh"})) << damaged;
    }
}

// Collection is off until it is switched on, here from the dependency check's callback, and events
// logged earlier are dropped, not held back for later. The user id set beforehand is written with
// the events that follow.
TEST_F(KeptServices, EachCollectedEventIsOneJsonLine) {
    platform::EventFile analytics{engine::DataFolder(temp.path())};
    analytics.LogEvent("before_collection", {});
    analytics.CheckDependencies([&](bool available) { analytics.SetCollectionEnabled(available); });
    analytics.SetUserId("u42");
    // The explicit types pick how a value is written: the level stays a JSON number, while "True"
    // is text and not a JSON boolean.
    analytics.LogEvent("level_end", {{"level", std::int64_t{3}}, {"success", std::string("True")}});
    clock.Advance(1500ms);
    analytics.LogEvent("ad_impression", {});

    std::istringstream lines(temp.Get(platform::EventFile::FILE_NAME));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u) << "nothing is kept before collection starts";
    EXPECT_EQ(events[0]["event"], "level_end");
    EXPECT_EQ(events[0]["user"], "u42");
    EXPECT_EQ(events[0]["params"], nlohmann::json({{"level", 3}, {"success", "True"}}));
    EXPECT_EQ(events[1]["event"], "ad_impression");
    // An event without parameters still has an empty object there, not null, so a reader of the
    // lines need not treat it separately.
    EXPECT_EQ(events[1]["params"], nlohmann::json::object());
    // Times are in milliseconds, taken from the engine's clock, so the 1500 ms step appears
    // exactly.
    EXPECT_EQ(events[1]["time"].get<std::int64_t>() - events[0]["time"].get<std::int64_t>(), 1500);
}

}  // namespace
