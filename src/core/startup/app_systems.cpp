#include "core/startup/app_systems.h"

#include <fmt/format.h>

#include "core/ads/ads_manager.h"
#include "core/ads/billing_management.h"
#include "core/data/data_loader.h"
#include "core/login/facebook_manager.h"
#include "core/login/platform_manager.h"
#include "core/notify/game_analytics.h"
#include "core/notify/notifications_manager.h"
#include "core/services/platform_services.h"
#include "core/startup/generic_assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "AppSystems";
}  // namespace

std::string AppSystems::VersionText() { return fmt::format("{0}.{1}", VERSION_HIGH, VERSION_LOW); }

std::unique_ptr<AppSystems>& AppSystems::Slot() {
    static std::unique_ptr<AppSystems> registry;
    return registry;
}

AppSystems& AppSystems::instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AppSystems>();
    return *slot;
}

AppSystems::AppSystems() {
    if (_initialized) {
        engine::Log::Info(LOG_SOURCE, "AppSystems already created.");
        return;
    }
    engine::Log::Info(LOG_SOURCE, "AppSystems has been created.");
    _initialized = true;

    // Screen and frames need nothing here: the event system follows one finger only, the loop steps at a fixed
    // 60 a second, and the window keeps the screen saver off while it is open.

    DataLoader::loadAll();

    // The services, in their order: the game-services log-in needs to know whether the social one holds
    // the device id, and the notifications the platform's kind.
    const PlatformServices& services = PlatformServices::Current();
    _analytics = std::make_shared<GameAnalytics>(services.analytics);
    _facebook = std::make_shared<FacebookManager>(services.social);
    _platform = std::make_shared<PlatformManager>(services.games, _facebook.get());
    _assets = std::make_shared<GenericAssets>();
    _notifications = std::make_shared<NotificationsManager>(services.notifications, _platform->type);
    _billing = std::make_shared<BillingManagement>();
}

AdsManager* AppSystems::ads() const { return AdsManager::instance(); }

AppSystems::~AppSystems() = default;

void AppSystems::init() {
    if (!_initialized) _initialized = true;
}

engine::Canvas* AppSystems::getCanvas() const {
    return engine::SceneManager::Current().ActiveScene().FindFirstRootWith<engine::Canvas>();
}

void AppSystems::ResetForTests() {
    Slot().reset();
    _initialized = false;
    // The desktop services live in the data folder of the run; the next registry takes the current one.
    PlatformServices::Reset();
}

}  // namespace core
