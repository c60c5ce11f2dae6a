#pragma once
// The phone's notification service: permission, the push token, local notifications scheduled after a delay,
// and the list of notifications delivered while the game was closed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    std::string identifier;
    std::string title;
    std::string body;
    std::string sound;  // a sound file of the application, or empty
    std::map<std::string, std::string> userInfo;
    std::int64_t delaySeconds = 0;  // from the moment it is scheduled
    bool repeats = false;           // again every `delaySeconds`
};

struct DeliveredNotification {
    std::string identifier;
    std::string title;
    std::string body;
    std::map<std::string, std::string> userInfo;
};

class NotificationService {
public:
    enum class Permission { NotDetermined, Denied, Authorized };

    virtual ~NotificationService() = default;

    [[nodiscard]] virtual Permission PermissionStatus() const = 0;
    // Asks for alerts, badges and sounds; `done` tells whether they were granted.
    virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
    // The token the service already holds, or empty.
    [[nodiscard]] virtual std::string Token() const = 0;
    virtual void RegisterForPush(std::function<void(const std::string& token)> done,
                                 std::function<void(const std::string& error)> failed) = 0;
    // `done` receives an empty text on success, else the error.
    virtual void Schedule(const LocalNotification& notification,
                          std::function<void(const std::string& error)> done) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void FetchDelivered(std::function<void(const std::vector<DeliveredNotification>&)> done,
                                std::function<void(const std::string& error)> failed) = 0;
    virtual void RemoveAllDelivered() = 0;
};

}  // namespace platform
