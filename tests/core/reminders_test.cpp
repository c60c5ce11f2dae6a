// The notifications: when the reminders fall, which table a delivered one asks for, and the token step.
#include <chrono>

#include "core/notify/notifications_manager.h"
#include "engine/core/clock.h"
#include "phone_services_test_support.h"
#include "platform/kept_notifications.h"

namespace {

using namespace std::chrono_literals;
using core::NotificationsManager;

// Weekdays count from Sunday as 0, the numbering the calendar fields use.
constexpr int TUESDAY = 2, FRIDAY = 5, SATURDAY = 6, SUNDAY = 0;

engine::CalendarFields At(int weekday, int hour, int minute = 0) {
    engine::CalendarFields fields;
    fields.weekday = weekday;
    fields.hour = hour;
    fields.minute = minute;
    return fields;
}

// The delay runs to 18:00: 15:30 leaves two and a half hours, 9000 seconds. At 16:00 today's six
// o'clock is already too close, so the reminder moves to tomorrow, 2 + 24 = 26 hours. The weekend
// rule looks at the current day: Saturday and Sunday give no delay, while Friday 17:00 gives 25
// hours.
TEST(Reminders, TheSixOClockReminderFallsTodayOrTomorrowButNotAtWeekends) {
    struct {
        engine::CalendarFields now;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {At(TUESDAY, 15), 3 * 3600},  {At(TUESDAY, 15, 30), 9000},      {At(FRIDAY, 17), 25 * 3600},
        {At(TUESDAY, 16), 26 * 3600}, {At(SATURDAY, 10), std::nullopt}, {At(SUNDAY, 10), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationsManager::SixPmDelay(c.now), c.seconds) << c.now.weekday << " " << c.now.hour;

    // Both ends are shut out: 4:00 and 20:00 are refused, while 4:01 and 19:59 are allowed.
    for (int hour : {3, 4, 20, 21}) EXPECT_FALSE(NotificationsManager::ThreeHoursAllowed(At(TUESDAY, hour))) << hour;
    EXPECT_TRUE(NotificationsManager::ThreeHoursAllowed(At(TUESDAY, 4, 1)));
    EXPECT_TRUE(NotificationsManager::ThreeHoursAllowed(At(TUESDAY, 19, 59)));
}

// The number after the mark counts if text stands before the mark and nothing but digits follows.
// "#1234" alone gives 0, or the "table" entry of the user information when there is one, here 77.
TEST(Reminders, ADeliveredNotificationNamesItsTableInItsBodyOrItsUserInformation) {
    struct {
        const char* body;
        std::map<std::string, std::string> info;
        std::uint32_t table;
    } cases[] = {
        {"join us now #1234", {}, 1234},       {"#1234", {}, 0},    {"#1234", {{"table", "77"}}, 77},
        {"no mark", {{"data", "missyou"}}, 0}, {"bad #12x", {}, 0}, {"zero #0", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationsManager::TableOf({"id", "title", c.body, c.info}), c.table) << c.body;
}

class TokenStep : public PhoneServicesTest {
protected:
    engine::ManualClock clock;
    // Declared after the clock it installs, so it is destroyed first and the clock outlives its
    // use.
    engine::ScopedClock scoped{clock};
};

TEST_F(TokenStep, TheTokenIsKeptAndSentAndTheNextStartReadsWhatWasDelivered) {
    UseSettings();
    core::AppSystems& registry = StartRun();
    NotificationsManager& notifications = *registry.notifications();
    notifications.initializePushNotifications();
    notifications.initializePushNotifications();  // once a run

    const std::string token = core::DataLoader::device().push_token;
    EXPECT_EQ(token.rfind("local-", 0), 0u) << token;
    // One entry after two calls shows that the second call sent nothing; the token goes to slot 5.
    EXPECT_EQ(server.extras, (std::vector<std::string>{"5=" + token}));
    auto& kept = static_cast<platform::KeptNotifications&>(*core::PlatformServices::Current().notifications);
    const engine::CalendarFields now = engine::LocalCalendar(clock.Now());
    // One reminder is planned at any hour; the other two depend on the local time. The test asks
    // the same rules with the same clock, so the expected count of 1 to 3 holds wherever it runs.
    const std::size_t expected =
        1 + (NotificationsManager::SixPmDelay(now) ? 1 : 0) + (NotificationsManager::ThreeHoursAllowed(now) ? 1 : 0);
    EXPECT_EQ(kept.ScheduledCount(), expected);
    notifications.scheduleCollectCoinsLocalNotification(0);
    EXPECT_EQ(kept.ScheduledCount(), expected) << "no collect reminder for 0 seconds";

    platform::LocalNotification invitation;
    invitation.identifier = "invite";
    invitation.body = "Ana waits at #4321";
    invitation.delaySeconds = 60;
    kept.Schedule(invitation, {});
    // Two minutes pass the invitation's 60 seconds, so it is due by the next start.
    clock.Advance(2min);

    core::AppSystems& next = StartRun();
    // The start itself reads the delivered invitation: "Ana waits at #4321" gives table 4321 and
    // raises the flag to process it.
    EXPECT_EQ(next.notifications()->table_from_notification, 4321u);
    EXPECT_TRUE(next.notifications()->require_process_notification);
    // Fetched again because the new run has its own services; the reference kept from the first
    // run must not be used here.
    auto& restarted = static_cast<platform::KeptNotifications&>(*core::PlatformServices::Current().notifications);
    EXPECT_EQ(restarted.DeliveredCount(), 0u) << "read once, then removed";
}

}  // namespace
