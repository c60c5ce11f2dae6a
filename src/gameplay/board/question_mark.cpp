/*
 * Runs a pickup from its delayed appearance to its collection. Show activates the node at once but
 * keeps the renderers off while a delay is pending, and Update counts it down and reveals the
 * mark. Both ways end in PlayAnimation, which plays the note at the pitch Show worked out.
 */
#include "gameplay/board/question_mark.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

void QuestionMark::Show(float delay) {
    if (node().activeSelf()) return;
    node().SetActive(true);
    _delay = delay;
    // The pitch counts note steps: a delay of 0.8 s gives 0.8 / 0.4 = 2, and no delay gives 0.
    _pitch = delay / NOTE_SPACING;
    SetRenderersOn(delay <= 0);
    if (delay <= 0) PlayAnimation();
}

void QuestionMark::Hide() { node().SetActive(false); }

void QuestionMark::collectedByPlayer(KavrexCharacter* /*character*/) {
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->play(core::SoundManager::SOUND_QUESTION_MARK);
    cell = nullptr;
    node().SetActive(false);
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) {
        registry->ShowQuestionMarkExposion(node().transform().WorldPosition());
        registry->FlashBackground();
    }
}

bool QuestionMark::IsShown() const {
    if (!node().activeSelf()) return false;
    // Null entries are skipped, so an empty list counts as shown while the node is active.
    for (const engine::MeshRenderer* renderer : renderers)
        if (renderer && !renderer->enabled()) return false;
    return true;
}

void QuestionMark::Update(float dt) {
    // After the reveal _delay stays at or below zero, so the animation and note start once per
    // Show.
    if (_delay <= 0) return;
    _delay -= dt;
    if (_delay <= 0) {
        SetRenderersOn(true);
        PlayAnimation();
    }
}

void QuestionMark::SetRenderersOn(bool on) {
    for (engine::MeshRenderer* renderer : renderers)
        if (renderer) renderer->SetEnabled(on);
}

// A fresh appearance starts from the animator's first state, as a node shown again does.
void QuestionMark::PlayAnimation() {
    if (engine::Animator* pop = animator.get()) {
        const auto& controller = pop->controller();
        // A negative default state means there is none to play by name.
        if (controller && controller->defaultState() >= 0)
            pop->Play(controller->states()[static_cast<std::size_t>(controller->defaultState())].name);
        else
            pop->Restart();
    }
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->play(core::SoundManager::SOUND_MARIMBA_NOTE, _pitch, 1.0f);
}

}  // namespace gameplay
