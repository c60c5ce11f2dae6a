/*
 * Obtains permission and a push token from the notification service, keeps the local reminders
 * scheduled, and turns notifications delivered earlier into flags for the rest of the game. The
 * token path runs from initializePushNotifications through Confirm and TakeToken to UseToken, and
 * each step may wait for a dialog or a service callback. UseToken is where the paths meet: it
 * stores the token, schedules the reminders afresh and informs the server. Reading delivered
 * notifications is separate and starts in the constructor.
 */
#include "core/notify/notifications_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/login/platform_manager.h"
#include "core/services/service_links.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "NotificationsManager";
constexpr std::string_view LOUD_SOUND = "noti_yuhu.wav";
constexpr std::string_view SOFT_SOUND = "noti_normal.wav";
constexpr int SIX_PM = 18;
constexpr int LAST_HOUR_FOR_TODAY = 16;
// From 16:00 there are 8 hours left in the day, plus 18 of the next.
constexpr int TOMORROW_SIX_PM = 26;  // hours after 16:00 of today
// With a delay of three hours, these bounds make the reminder appear after 07:00 and before 23:00.
constexpr int THREE_HOURS_FIRST = 4;
constexpr int THREE_HOURS_LAST = 20;
constexpr int SATURDAY = 6;
constexpr int SUNDAY = 0;
constexpr double SECONDS_PER_HOUR = 3600;

// The time of day as a fraction of hours, so 15:30 gives 15.5 and comparisons with whole-hour
// limits respect the minutes.
double HourOfDay(const engine::CalendarFields& now) {
    return now.hour + now.minute / 60.0 + now.second / SECONDS_PER_HOUR + now.millisecond / (SECONDS_PER_HOUR * 1000);
}

engine::CalendarFields LocalNow() { return engine::LocalCalendar(engine::Clock::Current().Now()); }

}  // namespace

NotificationsManager::NotificationsManager(std::shared_ptr<platform::NotificationService> service,
                                           PlatformType platform)
    : _service(std::move(service)), _platform(platform) {
    // The stored token is the one from earlier runs; without it nothing is fetched and the flags
    // keep their defaults.
    if (_service && !DataLoader::device().push_token.empty()) FetchDelivered();
}

std::optional<std::int64_t> NotificationsManager::SixPmDelay(const engine::CalendarFields& now) {
    // The weekend test looks at the current day, not the day the reminder falls on: Friday at
    // 17:00 still gives Saturday at 18:00.
    if (now.weekday == SATURDAY || now.weekday == SUNDAY) return std::nullopt;
    const double hour = HourOfDay(now);
    // At 10:30 this is 18 - 10.5 = 7.5 hours, or 27000 seconds. At 17:00 it is 26 - (17 - 16) = 25
    // hours, or 90000 seconds.
    const double hours = hour < LAST_HOUR_FOR_TODAY ? SIX_PM - hour : TOMORROW_SIX_PM - (hour - LAST_HOUR_FOR_TODAY);
    return static_cast<std::int64_t>(std::llround(hours * SECONDS_PER_HOUR));
}

bool NotificationsManager::ThreeHoursAllowed(const engine::CalendarFields& now) {
    const double hour = HourOfDay(now);
    return hour > THREE_HOURS_FIRST && hour < THREE_HOURS_LAST;
}

std::uint32_t NotificationsManager::TableOf(const platform::DeliveredNotification& notification) {
    const std::size_t mark = notification.body.find('#');
    std::string table;
    // "Join #42" gives "42". Once the body has such a mark its text decides alone, and the user
    // information is not consulted even if that text is no number.
    if (mark != std::string::npos && mark > 0) {
        table = notification.body.substr(mark + 1);
    } else if (const auto found = notification.userInfo.find("table"); found != notification.userInfo.end()) {
        table = found->second;
    }
    // Text that does not parse becomes 0, which FetchDelivered takes as no table.
    return ParseWhole<std::uint32_t>(table).value_or(0);
}

void NotificationsManager::initializePushNotifications() {
    engine::Log::Info(LOG_SOURCE, ">>>>>>>>>>> initializePushNotifications > {0}", push_initialized);
    if (push_initialized || !_service) return;
    // Set before the dialog opens, so a second call while the player is still deciding does not
    // open another. Without a service it stays false.
    push_initialized = true;
    // The game's own question is skipped on Android or when a token is already stored; Confirm
    // still checks the system permission.
    if (!DataLoader::device().push_token.empty() || _platform == PlatformType::ANDROID) {
        Confirm();
        return;
    }
    ServiceLinks::Dialogs().Confirm("dialog_push_notifications_title", "dialog_push_notifications", "dialog_ok_option",
                                    "dialog_later_option", [this] { Confirm(); });
}

void NotificationsManager::Confirm() {
    if (_service->PermissionStatus() == platform::NotificationService::Permission::Authorized) {
        TakeToken();
        return;
    }
    // A refusal ends the sequence here: no token is taken and no reminders are scheduled by this
    // path.
    _service->RequestPermission([this](bool granted) {
        if (granted) TakeToken();
    });
}

// Uses the token the service already holds, and registers for one only when that is empty, in
// which case UseToken runs later from the callback.
void NotificationsManager::TakeToken() {
    if (std::string held = _service->Token(); !held.empty()) {
        UseToken(held);
        return;
    }
    _service->RegisterForPush(
        [this](const std::string& token) { UseToken(token); },
        [](const std::string& error) { engine::Log::Warning(LOG_SOURCE, "push registration failed: {0}", error); });
}

void NotificationsManager::UseToken(const std::string& token) {
    if (token.empty()) {
        engine::Log::Warning(LOG_SOURCE,
                             ">>>>>>>>>>> DidFinishRegisterForRemoteNotificationEvent, invalid deviceTOKEN");
        return;
    }
    DeviceData& device = DataLoader::device();
    const bool changed = device.push_token != token;
    // The device data is written only when the token differs, but the steps below run for an
    // unchanged token too.
    if (changed) {
        device.push_token = token;
        device.save();
    }
    engine::Log::Info(LOG_SOURCE, "push token {0}", changed ? "saved" : "already saved");
    scheduleAllLocalNotifications();
    // Sent only over a live connection; when there is none, the token remains stored on the device
    // and nothing is queued here.
    if (ServiceLinks::Server().Connected()) ServiceLinks::Server().SendPlayerExtra(PUSH_TOKEN_SLOT, token);
}

void NotificationsManager::scheduleAllLocalNotifications() {
    if (!_service) return;
    // Cancelling first prevents old reminders from remaining beside the new ones. It also removes
    // a pending "collect" reminder, which is not set again here, so one that is still wanted must
    // be scheduled afterwards.
    _service->CancelAllScheduled();
    const engine::CalendarFields now = LocalNow();
    if (auto delay = SixPmDelay(now)) Schedule("18oclock", LOUD_SOUND, *delay, false);
    // The delay is 32 hours and repeats. Each call of this method restarts the countdown.
    Schedule("missyou", LOUD_SOUND, MISS_YOU_SECONDS, true);
    if (ThreeHoursAllowed(now)) Schedule("3hours", SOFT_SOUND, THREE_HOURS_SECONDS, false);
}

void NotificationsManager::scheduleCollectCoinsLocalNotification(std::uint32_t seconds) {
    if (_service && seconds > 0) Schedule("collect", SOFT_SOUND, seconds, false);
}

// The name selects both the identifier and the texts: "3hours" becomes "noti_3hours" and looks up
// "3hours_notification_title" and "3hours_notification_body", so a new reminder needs both texts.
// Callers must have checked that the service exists.
void NotificationsManager::Schedule(std::string_view name, std::string_view sound, std::int64_t seconds, bool repeats) {
    const LocalizationManager& texts = LocalizationManager::instance();
    platform::LocalNotification notification;
    notification.identifier = fmt::format("noti_{0}", name);
    notification.title = texts.GetLocalizedValue(fmt::format("{0}_notification_title", name));
    notification.body = texts.GetLocalizedValue(fmt::format("{0}_notification_body", name));
    notification.sound = sound;
    notification.userInfo = {{"data", std::string(name)}};
    notification.delaySeconds = seconds;
    notification.repeats = repeats;
    _service->Schedule(notification, [](const std::string& error) {
        if (error.empty())
            engine::Log::Info(LOG_SOURCE, "Request to schedule notification finished successfully.");
        else
            engine::Log::Warning(LOG_SOURCE, "Request to schedule notification failed with error. Error: {0}", error);
    });
}

void NotificationsManager::FetchDelivered() {
    _service->FetchDelivered(
        [this](const std::vector<platform::DeliveredNotification>& delivered) {
            for (const auto& notification : delivered) {
                // The same test as in TableOf: a "#" counts only after the first character.
                const bool bodyTable =
                    notification.body.find('#') != std::string::npos && notification.body.find('#') > 0;
                if (!bodyTable && notification.userInfo.empty()) {
                    require_process_local_notification = true;
                    continue;
                }
                if (const std::uint32_t table = TableOf(notification); table != 0) {
                    engine::Log::Info(LOG_SOURCE, ">>>>>>>>>>> NOTIFICATION > join right now table: {0}", table);
                    // With several table notifications the last one in the list wins, as each
                    // overwrites the one before.
                    table_from_notification = table;
                    require_process_notification = true;
                }
            }
            // Cleared only after the whole list has been read, so the next start does not act on
            // the same notifications again.
            _service->RemoveAllDelivered();
        },
        [](const std::string& error) {
            // On failure the flags stay as they were and the delivered notifications are not
            // removed.
            engine::Log::Warning(LOG_SOURCE, "Request for fetch delivered notifications failed with error. Error: {0}",
                                 error);
        });
}

}  // namespace core
