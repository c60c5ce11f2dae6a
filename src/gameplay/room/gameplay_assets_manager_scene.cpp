// The registry's scene-wide effects: the background's flashes and hue sweep, the table's name, pot and
// background, the effects placed at a point of the board, and the sound button.
#include <fmt/format.h>

#include "core/app_storage.h"
#include "core/game_utils.h"
#include "core/localization/localization_manager.h"
#include "core/prefs/game_configuration.h"
#include "core/sound/sound_manager.h"
#include "gameplay/room/gameplay_assets_manager.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "gameplay/effects/pufff.h"
#include "gameplay/effects/question_mark_explosion.h"
#include "ui/dialogs/popup_text.h"

namespace gameplay {

namespace {

// A public table's name by its buy-in; null for a buy-in that has none.
const char* PublicTableKey(std::uint16_t buyin) {
    switch (buyin) {
        case 1:
            return "Amateurs";
        case 4:
            return "Trainees";
        case 10:
            return "Bachelors";
        case 18:
        case 20:
            return "Specialists";
        case 40:
            return "Masters";
        case 100:
            return "Big Bosses";
        case 400:
            return "Weekend";
        case 4000:
            return "Millionaires";
        default:
            return nullptr;
    }
}

// Room ids from here on are public tables.
constexpr std::uint32_t FIRST_PUBLIC_ROOM = 100000;
constexpr const char* NO_POT = "- - -";

void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

void Vibrate() {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->vibrate();
}

}  // namespace

std::string GamePlayAssetsManager::TableNameText(bool offline, std::uint32_t ID, std::uint16_t buyin) {
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    if (offline) {
        constexpr std::string_view key = "table_name_offline";
        std::string name = texts.GetLocalizedValue(key);
        return name == key ? std::string() : name;
    }
    if (ID >= FIRST_PUBLIC_ROOM) {
        const char* key = PublicTableKey(buyin);
        return key ? texts.GetLocalizedValue(key) : std::string("n/a");
    }
    // Arabic comes back in display order, read from the right: the room's number goes to the left of the name.
    const std::string name = texts.GetLocalizedValue("dialog_create_private_option");
    return texts.IsArabic() ? fmt::format("{1}#{0}", name, ID) : fmt::format("{0}#{1}", name, ID);
}

void GamePlayAssetsManager::RefreshTableName(std::uint32_t ID, std::uint16_t buyin) {
    // The lookup has already put Arabic in display order; the label must draw it as it stands.
    ui::popup_text::ShowFormatted(tableName, TableNameText(IsOfflineGame(), ID, buyin));
}

void GamePlayAssetsManager::RefreshTableBackground(std::uint16_t buyin) {
    const int index = IsOfflineGame() ? OFFLINE_TABLE : core::GameConfiguration::GetTableIndexFromBuyin(buyin);
    if (index < 0 || static_cast<std::size_t>(index) >= gameplayBackgrounds.size()) return;
    engine::MeshRenderer* picture = GamePlayBackground.get();
    if (!picture || !picture->material) return;
    engine::Sprite& sprite = gameplayBackgrounds[static_cast<std::size_t>(index)];
    if (!sprite.IsValid()) {
        // Loaded on first use, outside the texture cache: it goes with the scene.
        const std::optional<std::filesystem::path> file = core::AppStorage::Resources().Find(sprite.name, {""});
        std::shared_ptr<engine::Texture> loaded =
            file ? engine::Texture::Load(*file, {engine::TextureFilter::Linear}) : nullptr;
        if (!loaded) {
            engine::Log::Warning("GamePlay", "missing background {0}: the city stays", sprite.name);
            return;
        }
        sprite = engine::Sprite::FromTexture(std::move(loaded), sprite.name);
    }
    picture->material->SetMainTexture(sprite.texture);
    picture->material->SetVector(engine::Material::kMainTexST, sprite.MainTexScaleOffset());
}

void GamePlayAssetsManager::RefreshTablePot(std::uint32_t pot) {
    ui::CounterText* counter = tablePot.get();
    if (!counter) return;
    if (IsOfflineGame())
        counter->clear(NO_POT);
    else
        counter->setAmount(static_cast<int>(pot), ui::CountUpSoundType::NONE, 0);
}

// Effects at a point: the effect objects themselves arrive with the effects of the scene; the sounds and
// the vibration already play.
void GamePlayAssetsManager::ShowPuff(const glm::vec3& position) {
    if (Pufff* puff = pufff.get()) puff->ShowAt(position);
    Play(core::SoundManager::SOUND_POP);
    Vibrate();
}

void GamePlayAssetsManager::ShowSafeCellFX(const glm::vec3& position) {
    if (Pufff* sparkle = safeCellFX.get()) sparkle->ShowAt(position);
}

void GamePlayAssetsManager::ShowKamikazeExplosion(const glm::vec3& position) {
    if (Pufff* blast = KamikazeExplosion.get()) blast->ShowAt(position);
    Play(core::SoundManager::SOUND_EXPLOSION_LARGE_WITH_GLASS_DEBRIS_002);
    Vibrate();
}

void GamePlayAssetsManager::ShowQuestionMarkExposion(const glm::vec3& position) {
    if (QuestionMarkExplosion* burst = questionMarkExplosion.get()) burst->ShowAt(position);
}

// A landing die: a six gets the big burst and a background flash, any other face the small burst.
void GamePlayAssetsManager::ShowDieSixLanding(const glm::vec3& position) {
    if (QuestionMarkExplosion* burst = dieSixExplosionEffect.get()) burst->ShowAt(position);
    FlashBackground();
}

void GamePlayAssetsManager::ShowDieLanding(const glm::vec3& position) {
    if (QuestionMarkExplosion* burst = dieExplosionEffect.get()) burst->ShowAt(position);
}

void GamePlayAssetsManager::StartFlash(float limit) {
    ResetBackgroundColor();
    _backgroundMaterialEffect = 0;
    _backgroundMaterialState = 1;
    _backgroundMaterialEffectLimit = limit;
}

void GamePlayAssetsManager::FlashHUE() {
    _backgroundMaterialHUE = HUE_SWEEP_START;
    _backgroundMaterialStateHUE = 1;
    Play(core::SoundManager::SOUND_DICE_STREAK);
}

void GamePlayAssetsManager::ResetBackgroundColor() {
    SetBackgroundMenuBrightness(0);
    SetBackgroundMenuContrast(1);
    SetBackgroundMenuSaturation(1);
}

void GamePlayAssetsManager::SetBackgroundFloat(std::string_view name, float value) {
    if (backgroundMaterial) backgroundMaterial->SetFloat(name, value);
}

void GamePlayAssetsManager::StepBackgroundEffects() {
    // The frame a flash ends on writes its values too, so the picture goes back exactly to neutral.
    const bool flashing = _backgroundMaterialState != 0;
    if (_backgroundMaterialState == 1) {
        _backgroundMaterialEffect += FLASH_RISE;
        if (_backgroundMaterialEffect >= _backgroundMaterialEffectLimit) {
            _backgroundMaterialEffect = _backgroundMaterialEffectLimit;
            _backgroundMaterialState = -1;
        }
    } else if (_backgroundMaterialState == -1) {
        _backgroundMaterialEffect -= FLASH_FALL;
        if (_backgroundMaterialEffect <= 0) {
            _backgroundMaterialEffect = 0;
            _backgroundMaterialState = 0;
        }
    }
    if (flashing) {
        SetBackgroundMenuBrightness(_backgroundMaterialEffect);
        SetBackgroundMenuContrast(_backgroundMaterialEffect + 1);
        SetBackgroundMenuSaturation(_backgroundMaterialEffect + 1);
    }
    if (_backgroundMaterialStateHUE != 0) {
        _backgroundMaterialHUE += HUE_STEP;
        if (_backgroundMaterialHUE >= 360) {
            _backgroundMaterialStateHUE = 0;
            _backgroundMaterialHUE = 0;
        }
        SetBackgroundMenuHUE(_backgroundMaterialHUE);
    }
}

void GamePlayAssetsManager::refreshSoundButtonState() {
    using State = core::SoundManager::VolumeState;
    core::SoundManager* sound = core::SoundManager::instance();
    const State state = sound ? sound->getVolumeState() : State::MUSIC_AND_FX;
    if (engine::Node* icon = soundMute.get()) icon->SetActive(state == State::NO_SOUND);
    if (engine::Node* icon = soundIconNoMusic.get()) icon->SetActive(state == State::ONLY_FX);
    if (engine::Node* icon = soundIconAll.get()) icon->SetActive(state == State::MUSIC_AND_FX);
}

void GamePlayAssetsManager::onSoundClick() {
    using State = core::SoundManager::VolumeState;
    engine::Node* all = soundIconAll.get();
    engine::Node* noMusic = soundIconNoMusic.get();
    engine::Node* mute = soundMute.get();
    State next;
    if (all && all->activeSelf()) {
        next = State::ONLY_FX;
    } else if (noMusic && noMusic->activeSelf()) {
        next = State::NO_SOUND;
    } else if (mute && mute->activeSelf()) {
        next = State::MUSIC_AND_FX;
    } else {
        return;
    }
    if (all) all->SetActive(next == State::MUSIC_AND_FX);
    if (noMusic) noMusic->SetActive(next == State::ONLY_FX);
    if (mute) mute->SetActive(next == State::NO_SOUND);
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->setVolumeState(next, true);
}

}  // namespace gameplay
