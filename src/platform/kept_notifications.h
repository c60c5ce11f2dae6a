#pragma once
// The desktop's notifications: nothing pops up. Scheduled notifications are kept in a file of the data folder
// with the calendar time they fall due; once due they count as delivered, and stay so across restarts until
// the game removes them. Permission is granted, and the push token is a local one made here and kept in the
// same file: there is no push service behind it.

#include <cstdint>

#include "engine/platform/data_folder.h"
#include "platform/notifications.h"

namespace platform {

class KeptNotifications final : public NotificationService {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";
    static constexpr std::string_view TOKEN_PREFIX = "local-";

    explicit KeptNotifications(engine::DataFolder folder) : _folder(std::move(folder)) {}

    [[nodiscard]] Permission PermissionStatus() const override { return Permission::Authorized; }
    void RequestPermission(std::function<void(bool granted)> done) override {
        if (done) done(true);
    }
    [[nodiscard]] std::string Token() const override;
    void RegisterForPush(std::function<void(const std::string& token)> done,
                         std::function<void(const std::string& error)> failed) override;
    void Schedule(const LocalNotification& notification, std::function<void(const std::string& error)> done) override;
    void CancelAllScheduled() override;
    void FetchDelivered(std::function<void(const std::vector<DeliveredNotification>&)> done,
                        std::function<void(const std::string& error)> failed) override;
    void RemoveAllDelivered() override;

    // Delivered (due) notifications, and those still waiting, as of the clock's present.
    [[nodiscard]] std::size_t DeliveredCount() const;
    [[nodiscard]] std::size_t ScheduledCount() const;

private:
    struct Kept;
    // The file as of now: everything due has moved to the delivered list (a repeating one stays scheduled
    // at its next time). A damaged file is read as far as it can be and copied aside (see KeepDamaged).
    [[nodiscard]] Kept Read() const;
    // Logs that the file is damaged and why, and keeps its bytes as "notifications.json.damaged".
    void KeepDamaged(std::string_view reason) const;
    // False (logged) when the file cannot be written.
    bool Write(const Kept& kept) const;

    engine::DataFolder _folder;
};

}  // namespace platform
