/*
 * Chooses the menu's look and music by the time of day in two stages: waking sets the background
 * texture and the version text, starting picks the music loop. Each stage asks IsNight afresh, so
 * no choice is stored between them.
 */
#include "app/scenes/menu_ambience.h"

#include "core/app_storage.h"
#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "core/startup/app_systems.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace app {

bool MenuAmbience::IsNight() { return core::GameUtils::GetDayTime() == core::DayTime::EVENING; }

// The picture is in place before the first frame is drawn; only the chosen one is decoded.
void MenuAmbience::Awake() {
    const std::string& name = IsNight() ? nightPicture : dayPicture;
    if (engine::Image* image = background.get()) {
        auto found = core::AppStorage::Resources().Find(name, {""});
        // A picture that is not found and one that does not load both end as a null texture: the
        // error is logged and the image keeps what it had.
        auto texture = found ? engine::TextureCache::Get(*found) : nullptr;
        if (texture)
            image->SetTexture(std::move(texture));
        else
            engine::Log::Error("MenuAmbience", "no background picture {0}", name);
    }
    if (engine::Label* label = version.get()) label->SetText("v" + core::AppSystems::VersionText());
}

void MenuAmbience::Start() {
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->playLoop(IsNight() ? core::SoundManager::SOUND_MUSIC_KAVREX_MENU_NIGHT
                                  : core::SoundManager::SOUND_MUSIC_KAVREX_MENU_DAY);
}

}  // namespace app
