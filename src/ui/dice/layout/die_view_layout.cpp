#include "ui/dice/layout/die_view_layout.h"

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/render/texture.h"
#include "ui/dice/layout/die_animations.h"
#include "ui/dice/layout/die_art.h"
#include "ui/dice/layout/die_meshes.h"
#include "ui/dice/spinning_event_handler.h"

namespace ui::layout {

namespace {

constexpr std::string_view LOG_SOURCE = "DieView";

// Glossy plastic for the die, a matt cloth for the mat.
constexpr float DIE_GLOSS = 0.72f;
constexpr float DIE_SPECULAR = 0.38f;
constexpr float MAT_GLOSS = 0.1f;
constexpr float MAT_SPECULAR = 0.05f;
constexpr float ARROW_GLOSS = 0.4f;

// The shadow at rest, of the die's edge, and how dark its middle is.
constexpr float SHADOW_SCALE = 1.45f;
constexpr float SHADOW_DARKNESS = 0.42f;
constexpr float SHADOW_LIFT = 0.004f;  // over the mat, clear of it in the depth buffer
// The arrows: their width of the die's edge, thickness, and where they pulse (between the die and the mat's rim).
constexpr float ARROW_WIDTH = 0.5f;
constexpr float ARROW_THICKNESS = 0.045f;
constexpr float ARROW_GAP = 0.06f;  // from the die's side to the arrows' near end
// The box that takes a tap: over the mat and up to above the resting die.
constexpr float TAP_HEIGHT = 1.6f;

std::shared_ptr<engine::Texture> SkinTexture(const engine::Resources& resources) {
    if (auto path = resources.Find(DieArt::SKINS_TEXTURE, {""})) return engine::TextureCache::Get(*path);
    engine::Log::Error(LOG_SOURCE, "no die skins at {0}", DieArt::SKINS_TEXTURE);
    return nullptr;
}

std::shared_ptr<engine::Material> Lit(const engine::Color& color, float gloss, float specular) {
    auto material = engine::Material::Create(engine::BuiltinShader::Lit);
    material->SetColor(color);
    material->SetFloat("_Glossiness", gloss);
    material->SetFloat("_SpecularStrength", specular);
    return material;
}

// The dust that puffs out from under the die as it lands: small sprays all round its foot, each leaning out
// and a little up, so the dust starts outside the die and spreads over the mat.
constexpr int DUST_SPRAYS = 8;
constexpr float DUST_LEAN = 72;  // degrees from straight up

std::vector<engine::Handle<engine::ParticleSystem>> AddDust(engine::Node& parent, float dieSize, float height) {
    std::vector<engine::Handle<engine::ParticleSystem>> sprays;
    engine::Node& ring = parent.AddChild("Dust");
    ring.transform().SetLocalPosition({0, height, 0});
    for (int i = 0; i < DUST_SPRAYS; ++i) {
        const float around = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / DUST_SPRAYS;
        const glm::vec3 out{std::sin(around), 0, std::cos(around)};
        engine::Node& node = ring.AddChild("Spray" + std::to_string(i));
        node.transform().SetLocalPosition(out * (dieSize * 0.55f));
        // Turn the spray's up (its cone's axis) from straight up towards `out`.
        node.transform().SetLocalRotation(
            glm::angleAxis(glm::radians(DUST_LEAN), glm::normalize(glm::cross(glm::vec3(0, 1, 0), out))));
        auto& dust = node.AddComponent<engine::ParticleSystem>();
        dust.duration = 0.1f;
        dust.bursts = {{0, 3}};
        dust.shape = engine::ParticleShape::Cone;
        dust.coneAngle = 28;
        dust.lifetime = {0.35f, 0.6f};
        dust.speed = {1.0f * dieSize, 2.0f * dieSize};
        dust.size = {0.55f * dieSize, 0.85f * dieSize};
        dust.sizeOverLife = {0.5f, 1.6f};
        // White puffs over the grey mat and the coloured yards.
        dust.startColor = Palette::Paper;
        dust.colorAtBirth = {1, 1, 1, 1};
        dust.colorAtDeath = {1, 1, 1, 0};
        dust.blend = engine::BlendMode::Alpha;
        dust.Seed(static_cast<std::uint64_t>(i) + 1);
        sprays.emplace_back(dust);
    }
    return sprays;
}

}  // namespace

DieView& BuildDieView(engine::Node& parent, std::string name, const engine::Resources& resources,
                      const DieViewLook& look) {
    const DieViewSizes& s = look.sizes;
    const float matTop = look.withMat ? s.matHeight : 0;
    const float restHeight = matTop + s.die / 2;
    // The arrows' middles, so that their points stop short of the die's sides.
    const float arrowRadius = s.die / 2 + ARROW_GAP + ARROW_WIDTH * s.die * 0.375f;
    const DieAnimations animations = BuildDieAnimations({restHeight, s.lift, s.die, s.die * SHADOW_SCALE, arrowRadius});

    engine::Node& root = parent.AddChild(std::move(name));
    auto& view = root.AddComponent<DieView>();
    const DieMeshes& meshes = SharedDieMeshes();
    view.mesh_dots = meshes.dots;
    view.mesh_face_one = meshes.faceOne;
    view.mesh_face_six = meshes.faceSix;
    view.mesh_all_faces = meshes.allFaces;

    // The mat, with the shadow and the dust on it. It comes before the die object, so the shadow's animator
    // takes its turns on the same step as the die's.
    engine::Node& ground = look.withMat ? root.AddChild("Tatami") : root;
    if (look.withMat) {
        ground
            .AddComponent<engine::MeshRenderer>(BuildTatamiMesh(s.matDiameter, s.matHeight),
                                                Lit(look.mat, MAT_GLOSS, MAT_SPECULAR))
            .stillLayer = true;
        view.tatami = ground;
    }
    engine::Node& shadow =
        engine::AddBlobShadow(ground, s.die * SHADOW_SCALE, {0, 0, 0, SHADOW_DARKNESS}, matTop + SHADOW_LIFT);
    view.shadowAnim = shadow.AddComponent<engine::Animator>(animations.shadow);
    const auto dust = AddDust(ground, s.die, matTop);

    if (look.withMat) {
        engine::Node& arrows = root.AddChild("TurnIndicator");
        arrows.SetLayer(engine::Layers::Define(DIE_TURN_INDICATOR_LAYER));
        arrows.transform().SetLocalPosition({0, matTop, 0});
        arrows.AddComponent<engine::BoxCollider>(glm::vec3(s.matDiameter, TAP_HEIGHT * s.die, s.matDiameter),
                                                 glm::vec3(0, TAP_HEIGHT * s.die / 2, 0));
        auto arrowMesh = BuildArrowMesh(ARROW_WIDTH * s.die, ARROW_THICKNESS);
        auto arrowMaterial = Lit(look.arrows, ARROW_GLOSS, MAT_SPECULAR);
        for (int i = 0; i < 4; ++i) {
            engine::Node& arrow = arrows.AddChild(ARROW_NODES[i]);
            // Arrow i stands a quarter turn clockwise (seen from above) from the one before, pointing inwards.
            const float turn = static_cast<float>(i) * std::numbers::pi_v<float> / 2;
            arrow.transform().SetLocalRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)));
            arrow.transform().SetLocalPosition({arrowRadius * std::sin(turn), 0, arrowRadius * std::cos(turn)});
            arrow.AddComponent<engine::MeshRenderer>(arrowMesh, arrowMaterial);
        }
        arrows.AddComponent<engine::Animator>(animations.arrows);
        arrows.SetActive(false);
        view.turnIndicator = arrows;
    }

    engine::Node& object = root.AddChild("DieObject");
    object.transform().SetLocalPosition({0, restHeight, 0});
    view.dieAnim = object.AddComponent<engine::Animator>(animations.die);
    auto& events = object.AddComponent<SpinningEventHandler>();
    events.die = view;
    events.dust = dust;

    engine::Node& settle = object.AddChild("Settle");
    view.settle = settle;
    engine::Node& die = settle.AddChild("Die");
    die.transform().SetLocalScale(glm::vec3(s.die));
    auto material = Lit(engine::Color::White(), DIE_GLOSS, DIE_SPECULAR);
    if (auto skins = SkinTexture(resources)) material->SetMainTexture(std::move(skins));
    view.mRender = die.AddComponent<engine::MeshRenderer>(meshes.dots, std::move(material));
    view.die = die;
    // Skinned and face up before the first step, so a frame drawn at once is already right.
    view.refreshSkin(view.gridIndex);
    die.transform().SetLocalRotation(DieView::FaceRotation(DieView::FaceOf(view.number)));
    return view;
}

}  // namespace ui::layout
