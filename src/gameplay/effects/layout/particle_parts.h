#pragma once
// The pieces the effect builders are made of: particle emitters described by their look, flat flashes that an
// animation grows and fades, and the clips that drive them.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace gameplay::layout {

struct EmitterLook {
    int burst = 0;      // particles at once
    float burstAt = 0;  // seconds after the start
    float rate = 0;     // particles a second
    bool looping = false;
    float duration = 0.1f;
    engine::ParticleShape shape = engine::ParticleShape::Sphere;
    float coneAngle = 25;
    float radius = 0;
    engine::ParticleRange lifetime{0.5f, 0.8f};
    engine::ParticleRange speed{1, 2};
    engine::ParticleRange size{0.1f, 0.2f};
    engine::Color colour = engine::Color::White();
    engine::Color birth = engine::Color::White();
    engine::Color death{1, 1, 1, 0};
    glm::vec2 sizeOverLife{1, 1};
    float gravity = 0;
    engine::BlendMode blend = engine::BlendMode::Additive;
    std::shared_ptr<engine::Texture> texture;  // null: the soft dot
    glm::vec3 offset{0};                       // from the parent
    glm::vec3 pointing{0, 1, 0};               // the emitter's up (cones open round it)
};

// A child of `parent` that emits as `look` says; it does not play until told.
engine::ParticleSystem& AddEmitter(engine::Node& parent, std::string name, const EmitterLook& look);

// A flat picture lying on the board (facing up), `size` across, drawn unlit in `colour` with `blend`, with a
// material of its own that a MaterialTint lets an animation fade.
engine::Node& AddFlatFlash(engine::Node& parent, std::string name, const std::shared_ptr<engine::Texture>& picture,
                           float size, const engine::Color& colour, engine::BlendMode blend, glm::vec3 offset = {});

// One state that grows the child `path` from `fromScale` to `toScale` and fades it from full to nothing over
// `seconds` (then holds it invisible), and plays once from the start when the animator is restarted.
std::shared_ptr<const engine::AnimatorController> GrowAndFade(const std::string& path, float fromScale, float toScale,
                                                              float seconds);

}  // namespace gameplay::layout
