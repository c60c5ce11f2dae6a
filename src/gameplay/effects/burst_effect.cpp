/*
 * Restarts one reusable burst and runs its countdown. Show resets particles, animators, timer and
 * light together, so a call during a running burst starts it over. Update then dims the light and
 * finally deactivates the node.
 */
#include "gameplay/effects/burst_effect.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace gameplay {

void BurstEffect::Show() {
    node().SetActive(true);
    if (engine::ParticleSystem* root = particles.get())
        for (engine::ParticleSystem* system : root->node().GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Clear();
            system->Play();
        }
    for (engine::Animator* animator : node().GetComponentsInChildren<engine::Animator>(true)) animator->Restart();
    timer = TimeLimit();
    SetLight(PEAK_INTENSITY);
}

void BurstEffect::ShowAt(const glm::vec3& position) {
    node().transform().SetWorldPosition(position);
    Show();
}

bool BurstEffect::IsShowing() const { return node().activeSelf() && timer > 0; }

void BurstEffect::Update(float dt) {
    if (timer <= 0) return;
    timer -= dt;
    if (timer <= 0) {
        timer = 0;
        SetLight(0);
        node().SetActive(false);
        return;
    }
    // The cube makes the flare drop fast: at half time k is 0.5 and the intensity 5 × 0.125 =
    // 0.625.
    const float k = timer / TimeLimit();
    SetLight(PEAK_INTENSITY * k * k * k);
}

void BurstEffect::SetLight(float intensity) {
    if (engine::Light* light = lightEffect.get()) light->intensity = intensity;
}

}  // namespace gameplay
