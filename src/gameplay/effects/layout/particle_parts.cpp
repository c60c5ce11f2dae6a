/*
 * Turns a plain description of a look into a configured particle system, and makes flat pictures
 * with the clip that animates them. AddFlatFlash and GrowAndFade belong together: the first builds
 * a holder with a "Flat" child, and the second addresses exactly those two nodes, scaling the
 * holder and fading the child. The clip does nothing by itself; it needs an animator on an
 * ancestor from which the given path resolves.
 */
#include "gameplay/effects/layout/particle_parts.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lifecycle.h"
#include "gameplay/effects/material_tint.h"

namespace gameplay::layout {

namespace {

// The turn that points a node's up along `direction`.
glm::quat UpAlong(glm::vec3 direction) {
    const glm::vec3 up(0, 1, 0);
    // The direction must not be zero, since a zero vector cannot be normalized.
    const glm::vec3 d = glm::normalize(direction);
    const float c = glm::dot(up, d);
    // When the direction is almost straight up or down the cross product below is close to zero
    // and gives no usable axis, so these two cases return early with no turn or a half turn. A
    // direction of (1, 0, 0) takes the general path: c = 0, a quarter turn about -z.
    if (c > 0.9999f) return {1, 0, 0, 0};
    if (c < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(up, d)));
}

}  // namespace

engine::ParticleSystem& AddEmitter(engine::Node& parent, std::string name, const EmitterLook& look) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.transform().SetLocalPosition(look.offset);
    node.transform().SetLocalRotation(UpAlong(look.pointing));
    auto& system = node.AddComponent<engine::ParticleSystem>();
    // Emitters start from one seed: each gets its own, or emitters side by side would throw the same particles.
    static std::uint64_t emitters = 0;
    // The counter is raised first, so the first emitter does not get seed 0. The multiplier is
    // odd, so different counts give different seeds even after the product wraps. Seeds follow
    // build order: adding an emitter earlier changes the pattern of those after it.
    system.Seed(0x9E3779B97F4A7C15ull * ++emitters);
    // Stretches a short run so that it includes the burst: a duration of 0.1 with a burst at 0.2
    // becomes 0.25.
    system.duration = std::max(look.duration, look.burstAt + 0.05f);
    system.looping = look.looping;
    system.rateOverTime = look.rate;
    if (look.burst > 0) system.bursts = {{look.burstAt, look.burst}};
    // Room for the whole burst plus the stream's particles that can be alive together, with a few
    // spare. The fireball's trail, at 110 a second living up to 0.8 seconds, gets 1 + 88 + 8 = 97.
    system.maxParticles = std::max(look.burst, 1) + static_cast<int>(look.rate * look.lifetime.max) + 8;
    system.shape = look.shape;
    system.coneAngle = look.coneAngle;
    system.shapeRadius = look.radius;
    system.lifetime = look.lifetime;
    system.speed = look.speed;
    system.size = look.size;
    system.startColor = look.colour;
    system.colorAtBirth = look.birth;
    system.colorAtDeath = look.death;
    system.sizeOverLife = look.sizeOverLife;
    system.gravity = look.gravity;
    system.blend = look.blend;
    system.texture = look.texture;
    return system;
}

engine::Node& AddFlatFlash(engine::Node& parent, std::string name, const std::shared_ptr<engine::Texture>& picture,
                           float size, const engine::Color& colour, engine::BlendMode blend, glm::vec3 offset) {
    static const auto plane = engine::meshes::Plane(glm::vec2(1));
    engine::Node& holder = parent.AddChild(std::move(name));
    holder.transform().SetLocalPosition(offset);
    engine::Node& flat = holder.AddChild("Flat");
    // The picture's size is on the child and the animated growth on the holder, so the two
    // multiply. A flash of size 3 grown from 0.2 to 1 goes from 0.6 to 3 across; scaling the child
    // from a clip would overwrite its size.
    flat.transform().SetLocalScale(glm::vec3(size, 1, size));
    auto material = engine::Material::Create(engine::BuiltinShader::Unlit, holder.name());
    material->SetMainTexture(picture);
    material->SetColor(colour);
    material->blend = blend;
    material->cull = engine::CullMode::None;
    flat.AddComponent<engine::MeshRenderer>(plane, material);
    // Starts from the same colour as the material, so the alpha track fades from the intended
    // tint.
    flat.AddComponent<MaterialTint>().baseColour = colour;
    return holder;
}

std::shared_ptr<const engine::AnimatorController> GrowAndFade(const std::string& path, float fromScale, float toScale,
                                                              float seconds) {
    // "Flat" must stay the name AddFlatFlash gives its child, or the fade finds no node.
    const std::string flat = path + "/Flat";
    auto clip = std::make_shared<engine::AnimationClip>("Burst", seconds);
    clip->Scale(path).Key(0, glm::vec3(fromScale), engine::Interp::EaseOut).Key(seconds, glm::vec3(toScale));
    // The picture stays strong while it grows and loses most of its alpha late: over 0.6 seconds
    // it is still at 0.85 after 0.21, then drops to 0.
    clip->Alpha(flat).Key(0, 1.0f).Key(seconds * 0.35f, 0.85f).Key(seconds, 0.0f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State("Burst", clip);
    return controller;
}

}  // namespace gameplay::layout
