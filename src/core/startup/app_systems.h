#pragma once
// The service registry: made once per run by the start-up component (InitializeApp), it fixes the screen and
// frame settings, loads the saved files and creates the game's services in a fixed order. It then lives for
// the whole run and every part of the game reaches the services through `AppSystems::instance()`.

#include <memory>
#include <string>

namespace engine {
class Canvas;
}

namespace core {

class GenericAssets;
class GameAnalytics;
class FacebookManager;
class PlatformManager;
class NotificationsManager;
class BillingManagement;
class AdsManager;

class AppSystems {
public:
    static constexpr int VERSION_HIGH = 1;
    static constexpr int VERSION_LOW = 75;
    // "1.75": the version as players and the server see it.
    [[nodiscard]] static std::string VersionText();

    // The registry, created on first use.
    [[nodiscard]] static AppSystems& instance();
    // Set by the first registry construction.
    [[nodiscard]] static bool initialized() { return _initialized; }

    // The first construction of a run makes the registry; a later one logs and stays empty.
    AppSystems();
    ~AppSystems();
    AppSystems(const AppSystems&) = delete;
    AppSystems& operator=(const AppSystems&) = delete;

    // The held services, made by the first construction over the run's platform services; null in a
    // registry that stayed empty.
    [[nodiscard]] GameAnalytics* analytics() const { return _analytics.get(); }
    [[nodiscard]] FacebookManager* facebook() const { return _facebook.get(); }
    [[nodiscard]] PlatformManager* platform() const { return _platform.get(); }
    [[nodiscard]] GenericAssets* assets() const { return _assets.get(); }
    [[nodiscard]] NotificationsManager* notifications() const { return _notifications.get(); }
    [[nodiscard]] BillingManagement* billing() const { return _billing.get(); }
    // The rewarded-video scene singleton, which the registry does not hold; null until it exists.
    [[nodiscard]] AdsManager* ads() const;

    // Offered by the registry; nothing calls them.
    void init();
    void destroy() {}
    // The first canvas on the roots of the active scene, or null.
    [[nodiscard]] engine::Canvas* getCanvas() const;

    // Tests only: forgets the registry, its flag and the platform services, as at the start of a run.
    static void ResetForTests();

private:
    static std::unique_ptr<AppSystems>& Slot();
    static inline bool _initialized = false;

    // shared_ptr, because the services are only declared here and a shared_ptr is destroyed through the
    // deleter it was made with.
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<FacebookManager> _facebook;
    std::shared_ptr<PlatformManager> _platform;
    std::shared_ptr<GenericAssets> _assets;
    std::shared_ptr<NotificationsManager> _notifications;
    std::shared_ptr<BillingManagement> _billing;
};

}  // namespace core
