#pragma once
// The notifications: the permission and push-token sequence (once a run), the game's four local reminders,
// and the notifications delivered while the game was closed, read once at start-up (a table to join, or a
// plain reminder).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/local_time.h"
#include "platform/notifications.h"

namespace core {

enum class PlatformType : int;

class NotificationsManager {
public:
    // The server's slot of the push token among the player's extra values.
    static constexpr std::uint8_t PUSH_TOKEN_SLOT = 5;
    static constexpr std::int64_t MISS_YOU_SECONDS = 115'200;
    static constexpr std::int64_t THREE_HOURS_SECONDS = 10'800;

    bool push_initialized = false;
    std::uint32_t table_from_notification = 0;
    bool require_process_notification = false;
    bool require_process_local_notification = false;

    // With a stored push token, reads (and then clears) the notifications delivered while the game was closed.
    NotificationsManager(std::shared_ptr<platform::NotificationService> service, PlatformType platform);

    void initializePushNotifications();
    // Cancels every scheduled reminder, then schedules the 18:00, miss-you and three-hours reminders.
    void scheduleAllLocalNotifications();
    // Nothing for 0 seconds.
    void scheduleCollectCoinsLocalNotification(std::uint32_t seconds);

    // Seconds from `now` to the 18:00 reminder: today's when before 16:00, else the next day's; none on a
    // Saturday or Sunday.
    [[nodiscard]] static std::optional<std::int64_t> SixPmDelay(const engine::CalendarFields& now);
    // The three-hours reminder goes only when it is after 04:00 and before 20:00.
    [[nodiscard]] static bool ThreeHoursAllowed(const engine::CalendarFields& now);
    // The table a delivered notification asks to join: the text after the first "#" of its body (when the
    // "#" is not its first character), else its user information's "table"; 0 for none.
    [[nodiscard]] static std::uint32_t TableOf(const platform::DeliveredNotification& notification);

private:
    void Confirm();
    void TakeToken();
    void UseToken(const std::string& token);
    void FetchDelivered();
    void Schedule(std::string_view name, std::string_view sound, std::int64_t seconds, bool repeats);

    std::shared_ptr<platform::NotificationService> _service;
    PlatformType _platform;
};

}  // namespace core
