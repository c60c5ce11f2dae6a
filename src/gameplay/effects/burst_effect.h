#pragma once
// A short burst placed at a point of the board: its particles (every particle system at or below `particles`
// plays), any animators below it replayed from their start, and a light that flares and dies away as
// intensity = PEAK × (timer / TimeLimit())³. The object is active while the burst runs and switches itself off
// when its time is up, so `IsShowing()` tells whoever waits for it that it is over. One object is moved and
// replayed for every use.

#include "engine/core/handle.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

namespace gameplay {

class BurstEffect : public engine::Component {
public:
    // The light's intensity when the burst starts.
    static constexpr float PEAK_INTENSITY = 5;

    // The flare, which may be absent.
    engine::Handle<engine::Light> lightEffect;
    // The root of the burst's particles.
    engine::Handle<engine::ParticleSystem> particles;
    // Seconds left.
    float timer = 0;

    // Active, particles played from nothing, the timer at its full length.
    void Show();
    // Moves the burst to `position` (world) and shows it.
    void ShowAt(const glm::vec3& position);
    [[nodiscard]] bool IsShowing() const;
    // How long one burst lasts, in seconds.
    [[nodiscard]] virtual float TimeLimit() const = 0;

protected:
    void Update(float dt) override;

private:
    void SetLight(float intensity);
};

}  // namespace gameplay
