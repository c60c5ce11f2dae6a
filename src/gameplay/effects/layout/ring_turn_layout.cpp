#include "gameplay/effects/layout/ring_turn_layout.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/effects/layout/effect_textures.h"
#include "gameplay/effects/layout/particle_parts.h"
#include "gameplay/effects/material_tint.h"

namespace gameplay::layout {

namespace {

namespace geo = BoardGeometry;

// The yard's rim is 4.75 cells across and 0.34 high. The glow lies on the tiles round it, just outside the rim,
// which hides its inner side: a bright line hugging the rim and a halo spilling over the tiles.
constexpr float LINE_ACROSS = 4.75f + 0.12f;
constexpr float GLOW_HEIGHT = 0.175f;
constexpr float PULSE_SECONDS = 1.1f;
constexpr float PULSE_GROWTH = 1.045f;

constexpr float SHINE_ALPHA = 0.45f;

// The shine over the line swells and brightens, then fades back, over and over.
std::shared_ptr<const engine::AnimatorController> Breathing() {
    static const auto made = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Pulse", PULSE_SECONDS, true);
        clip->Scale("Glow/Shine")
            .Key(0, glm::vec3(1), engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS / 2, glm::vec3(PULSE_GROWTH, 1, PULSE_GROWTH), engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS, glm::vec3(1));
        clip->Alpha("Glow/Shine/Flat")
            .Key(0, 0.15f, engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS / 2, 1.0f, engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS, 0.15f);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Pulse", clip);
        return controller;
    }();
    return made;
}

}  // namespace

BoardRingTurn& BuildBoardRingTurn(engine::Node& parent) {
    engine::Node& node = parent.AddChild("RingTurn");
    auto& ring = node.AddComponent<BoardRingTurn>();
    auto material = engine::Material::Create(engine::BuiltinShader::Unlit, "turn_ring");
    material->SetMainTexture(GlowFrameTexture());
    material->SetColor(BoardRingTurn::COLOUR_PROPERTY, engine::Color::Clear());
    material->blend = engine::BlendMode::Alpha;
    material->cull = engine::CullMode::None;
    ring.colorMaterial = material;

    // The picture's line lies at LINE_HALF of its half-width: scaled so that the line follows the rim.
    const float across = LINE_ACROSS / GlowFrame::LINE_HALF;
    static const auto plane = engine::meshes::Plane(glm::vec2(1));
    engine::Node& glow = node.AddChild("Glow");
    glow.transform().SetLocalPosition(geo::YardPosition(0) + glm::vec3(0, GLOW_HEIGHT, 0));
    engine::Node& line = glow.AddChild("Line");
    line.transform().SetLocalScale({across, 1, across});
    line.AddComponent<engine::MeshRenderer>(plane, material);
    engine::Node& shine = AddFlatFlash(glow, "Shine", GlowFrameHaloTexture(), across, {1, 1, 1, SHINE_ALPHA},
                                       engine::BlendMode::Additive, {0, 0.01f, 0});
    if (auto* tint = shine.Find("Flat")->GetComponent<MaterialTint>()) tint->follow = material;
    node.AddComponent<engine::Animator>(Breathing());
    return ring;
}

}  // namespace gameplay::layout
