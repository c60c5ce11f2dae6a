#include "core/startup/initialize_app.h"

#include "core/app_storage.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "InitializeApp";
}  // namespace

void InitializeApp::checkForInitializetion() {
    // The registry is made here unless some component asked for it first; either way only this component
    // holds the meshes and loads the flags, so it gives them once to whichever registry the run has.
    GenericAssets* assets = AppSystems::instance().assets();
    if (assets == nullptr || assets->givenByStartup) return;
    assets->givenByStartup = true;
    assets->setDiceModels(diceModels, diceHiddenModels);
    setAllCountryFlags();
    loadEmoteFrames();
}

void InitializeApp::setAllCountryFlags() {
    GenericAssets& assets = *AppSystems::instance().assets();
    assets.country_flags.clear();

    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (auto index = AppStorage::Resources().Find(FLAGS_BUNDLE, {".json", ""}))
        atlas = engine::SpriteAtlas::Load(*index);
    if (!atlas) {
        engine::Log::Error(LOG_SOURCE, "Failed to load AssetBundle!");
        return;
    }
    for (const engine::Sprite& sprite : atlas->Sprites()) assets.addCountryFlag(sprite);
}

}  // namespace core
