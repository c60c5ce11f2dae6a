/*
 * Builds the fireball as a small tree of nodes driven by one looping clip. The root carries the
 * Fireball component and the animator, and the "Hover" child below it is what bobs. Under that
 * child sit three siblings: the ball with its flames, halo, light and shadow; the trail; and the
 * hit's blast. The Fireball component is given handles to these three, and the root is left
 * inactive at the end.
 */
#include "gameplay/effects/layout/fireball_layout.h"

#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/effects/layout/burst_layout.h"
#include "gameplay/effects/layout/effect_textures.h"
#include "gameplay/effects/layout/particle_parts.h"

namespace gameplay::layout {

namespace {

using engine::BlendMode;
using engine::Color;
using engine::ParticleShape;

constexpr float HOVER = 0.7f;  // over the tiles
constexpr float BALL_RADIUS = 0.42f;
constexpr float SHADOW = 1.2f;
constexpr float HIT_SCALE = 0.8f;
constexpr float BOB = 0.08f;
constexpr float BOB_SECONDS = 0.5f;
constexpr Color CORE = Color::FromRgba32(0xFFE46AFF);
constexpr Color FLAME_YELLOW = Color::FromRgba32(0xFFD83AFF);
constexpr Color FLAME = Color::FromRgba32(0xFF8A1EFF);
constexpr Color EMBER = Color::FromRgba32(0xFF3D12FF);
constexpr Color LIGHT = Color::FromRgba32(0xFF9B40FF);
constexpr float LIGHT_INTENSITY = 4.5f;
constexpr float LIGHT_RANGE = 4.2f;
constexpr Color GLOW{1.0f, 0.62f, 0.2f, 0.42f};

std::shared_ptr<const engine::AnimatorController> Bobbing() {
    static const auto made = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Bob", BOB_SECONDS, true);
        // The path must match the name of the child made in BuildFireball. The keys are full local
        // positions, so they include HOVER: y goes 0.7, 0.78, 0.7 at 0, 0.25 and 0.5 seconds.
        // Equal first and last keys keep the loop from jumping.
        clip->Position("Hover")
            .Key(0, {0, HOVER, 0}, engine::Interp::EaseInOut)
            .Key(BOB_SECONDS / 2, {0, HOVER + BOB, 0}, engine::Interp::EaseInOut)
            .Key(BOB_SECONDS, {0, HOVER, 0});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Bob", clip);
        return controller;
    }();
    return made;
}

// A steady stream of alpha-blended particles, `rate` a second, for as long as the ball flies.
EmitterLook Stream(float rate, engine::ParticleRange size, engine::ParticleRange lifetime,
                   std::shared_ptr<engine::Texture> texture) {
    // Fields not set here keep EmitterLook's defaults, apart from what each caller changes
    // afterwards. Blending is switched from the default additive to alpha.
    EmitterLook look;
    look.rate = rate;
    look.looping = true;
    look.duration = 1;
    look.size = size;
    look.lifetime = lifetime;
    look.blend = BlendMode::Alpha;
    look.texture = std::move(texture);
    return look;
}

}  // namespace

Fireball& BuildFireball(engine::Node& parent) {
    engine::Node& node = parent.AddChild("Fireball");
    auto& fireball = node.AddComponent<Fireball>();
    engine::Node& hover = node.AddChild("Hover");
    hover.transform().SetLocalPosition({0, HOVER, 0});
    // The animator sits on the root but moves only "Hover", so the root's own position stays free
    // for flying the ball across the board.
    node.AddComponent<engine::Animator>(Bobbing());

    // The ball: a hot core in a crown of flickering flames, its light and its shadow on the tiles.
    engine::Node& head = hover.AddChild("Ball");
    auto core = engine::Material::Create(engine::BuiltinShader::Unlit, "fireball_core");
    core->SetColor(CORE);
    // The mesh is made once and shared by every fireball, while the material above is created for
    // each.
    static const auto sphere = engine::meshes::Sphere(BALL_RADIUS, 16, 10);
    head.AddComponent<engine::MeshRenderer>(sphere, core);
    EmitterLook crown = Stream(80, {1.05f, 1.5f}, {0.16f, 0.26f}, PuffTexture());
    crown.shape = ParticleShape::Sphere;
    crown.radius = 0.28f;
    crown.speed = {0.5f, 1.2f};
    crown.sizeOverLife = {1, 0.45f};
    // Negative gravity pulls the flames upwards; the sparks below use a positive value and fall.
    crown.gravity = -4;
    crown.birth = FLAME_YELLOW;
    // Keeps the flame's hue and lowers only the alpha, so the crown thins out without changing to
    // another colour at the end.
    crown.death = {FLAME.r, FLAME.g, FLAME.b, 0.2f};
    AddEmitter(head, "Crown", crown);
    // A wide soft halo round the flames, so the ball shows from across the board.
    EmitterLook halo = Stream(40, {2.6f, 3.0f}, {0.12f, 0.16f}, BlobTexture());
    halo.shape = ParticleShape::Point;
    // The particles stay where they are born and live 0.12 to 0.16 seconds. At 40 a second about
    // five or six overlap at any time, which makes a steady glow with a slight flicker.
    halo.speed = {0, 0};
    halo.colour = GLOW;
    halo.death = {1, 1, 1, 0};
    AddEmitter(head, "Halo", halo);
    auto& lamp = head.AddChild("Light").AddComponent<engine::Light>(engine::LightType::Point);
    lamp.color = LIGHT;
    lamp.intensity = LIGHT_INTENSITY;
    lamp.range = LIGHT_RANGE;
    // The offset undoes the hover height, which puts the shadow 0.02 above the root's level when
    // the ball is at its lowest. If HOVER changes, the shadow follows.
    engine::AddBlobShadow(head.AddChild("Drop"), SHADOW, {0, 0, 0, 0.3f}, 0)
        .transform()
        .SetLocalPosition({0, -HOVER + 0.02f, 0});
    // Everything that makes up the ball is under this node, while the trail and the burst are its
    // siblings, so hiding the ball leaves those two alone.
    fireball.head = head;

    // The trail: flames left behind that turn to smoke, and sparks that fall from them.
    EmitterLook trail = Stream(110, {1.0f, 1.35f}, {0.5f, 0.8f}, PuffTexture());
    trail.shape = ParticleShape::Sphere;
    trail.radius = 0.18f;
    trail.speed = {0.1f, 0.5f};
    trail.sizeOverLife = {1, 0.2f};
    trail.gravity = -1.5f;
    trail.birth = FLAME;
    trail.death = {0.55f, 0.32f, 0.36f, 0.4f};
    engine::ParticleSystem& flames = AddEmitter(hover, "Trail", trail);
    EmitterLook sparks = Stream(40, {0.22f, 0.34f}, {0.35f, 0.6f}, SparkleTexture());
    sparks.shape = ParticleShape::Sphere;
    sparks.speed = {0.8f, 1.8f};
    sparks.sizeOverLife = {1, 0.3f};
    sparks.gravity = 5;
    sparks.birth = FLAME_YELLOW;
    sparks.death = {EMBER.r, EMBER.g, EMBER.b, 0.3f};
    // The sparks are a child of the trail's node, so the single handle stored below leads to both.
    AddEmitter(flames.node(), "Sparks", sparks);
    fireball.particles = flames;

    // The hit: a blast of flame where the ball was.
    engine::Node& hit = hover.AddChild("Burst");
    fireball.burst = hit.AddComponent<engine::ParticleSystem>();  // the root emits nothing itself
    // The blast's emitters become children of the empty system above, at 0.8 times the kamikaze's
    // size.
    AddBlast(hit, HIT_SCALE);

    node.SetActive(false);
    return fireball;
}

}  // namespace gameplay::layout
