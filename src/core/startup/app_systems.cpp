#include "core/startup/app_systems.h"

#include <fmt/format.h>

#include "core/data/data_loader.h"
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

    // The services, in their order. Analytics, the social and game-services log-ins, the notifications and
    // the coin-claim sender come with later steps and take their places here, around the assets.
    _assets = std::make_shared<GenericAssets>();
}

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
}

}  // namespace core
