/*
 * Turns the events named in the die's clips into sound, landing effects, dust and the check for a
 * new number, each through a method of its own. An event with another name does nothing, and the
 * event's number is not used. The die, the sound manager and the landing effects may each be
 * absent, so they are tested before use.
 */
#include "ui/dice/spinning_event_handler.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/scene_manager.h"
#include "ui/dice/die_landing_effects.h"

namespace ui {

DieLandingEffects* DieLandingEffects::Find() {
    return engine::SceneManager::Current().FindFirstRootWith<DieLandingEffects>();
}

void SpinningEventHandler::OnAnimationEvent(std::string_view name, int) {
    if (name == ON_LIFT_UP) {
        onLiftUp();
    } else if (name == CHECK_FOR_UPDATE_NUMBER) {
        checkForUpdateNumber();
    } else if (name == ON_SET_DOWN) {
        onSetDown();
    }
}

void SpinningEventHandler::onLiftUp() {
    // Drawn before the sound manager is looked up, so a seeded sequence moves on by one at each
    // lift-up even without sound.
    const float pitch = random.Range(ROLL_PITCH_MIN, ROLL_PITCH_MAX);
    if (auto* sound = core::SoundManager::instance()) sound->play(core::SoundEvents::SOUND_DIE_ROLL, pitch);
}

void SpinningEventHandler::checkForUpdateNumber() {
    if (die) die->checkNewNumberFromAnimation();
}

void SpinningEventHandler::onSetDown() {
    // Without a die there is neither a number nor a place to go by, so the dust is left out too.
    if (!die) return;
    const glm::vec3 at = die->DieObject() ? die->DieObject()->transform().WorldPosition() : die->GetTatamiPosition();
    auto* sound = core::SoundManager::instance();
    DieLandingEffects* effects = DieLandingEffects::Find();
    if (DieView::FaceOf(die->GetCurrentNumber()) == 6) {
        if (sound) sound->play(core::SoundEvents::SOUND_DIE_SIX);
        if (effects) effects->ShowDieSixLanding(at);
    } else {
        if (sound) sound->play(core::SoundEvents::SOUND_DIE_LAND);
        if (effects) effects->ShowDieLanding(at);
        playMarimbaSoundTimer = MARIMBA_DELAY;
    }
    for (const auto& spray : dust)
        if (spray) spray->Play();
}

void SpinningEventHandler::Update(float dt) {
    if (playMarimbaSoundTimer > 0) playMarimbaSoundTimer -= dt;
}

}  // namespace ui
