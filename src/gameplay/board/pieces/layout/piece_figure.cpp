/*
 * Builds a complete game piece as a small tree of nodes and returns its character component with
 * the animators, hats and briefcase already linked. The same helper runs twice: once for the
 * visible figure in its seat's meshes, once for a slightly larger, flat-coloured copy that starts
 * hidden. Both copies use one animator controller and take the same hat. Meshes and materials are
 * shared between pieces, while nodes and components are made anew for each.
 */
#include "gameplay/board/pieces/layout/piece_figure.h"

#include <array>
#include <memory>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/graph/graph_owner.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/pieces/layout/piece_animations.h"
#include "gameplay/board/pieces/layout/piece_material.h"
#include "gameplay/board/pieces/layout/piece_meshes.h"
#include "gameplay/board/pieces/ludo_animated.h"
#include "gameplay/board/pieces/piece_graph.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using HatType = KavrexCharacter::HatType;

// Figure() uses entry i to name meshes.hats[i], which is built from HatType(i), so the order here
// has to follow the enum.
constexpr std::array<const char*, KavrexCharacter::HAT_COUNT> HAT_NAMES = {"Baseball", "Classic", "AmericanFootball",
                                                                           "Party", "Magician"};
constexpr float SHADOW_DIAMETER = 0.78f;
constexpr float SHADOW_DARKNESS = 0.4f;
// How far the glow's flat colour is lifted from the seat's colour towards white, and how much it swells.
constexpr float GLOW_LIFT = 0.45f;
constexpr float GLOW_SWELL = 1.06f;

// The four materials are made on the first call and shared by every glow of that seat, so changing
// one recolours them all. The mask wraps the seat: 5 gives 1.
const std::shared_ptr<engine::Material>& GlowMaterial(int seat) {
    static const std::array<std::shared_ptr<engine::Material>, 4> materials = [] {
        std::array<std::shared_ptr<engine::Material>, 4> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = engine::Material::Create(engine::BuiltinShader::Unlit, "piece glow");
            // A seat channel of 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56.
            made[i]->SetColor(engine::Color::Lerp(ui::Palette::Seats[i], engine::Color::White(), GLOW_LIFT));
        }
        return made;
    }();
    return materials[static_cast<std::size_t>(seat & 3)];
}

// Passes the parent's layer on, so a whole figure ends up on the layer of the node given to
// BuildPiece.
engine::Node& Child(engine::Node& parent, std::string name) {
    engine::Node& child = parent.AddChild(std::move(name));
    child.SetLayer(parent.layer());
    return child;
}

engine::Node& Shape(engine::Node& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                    const std::shared_ptr<engine::Material>& material) {
    engine::Node& node = Child(parent, std::move(name));
    node.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
    return node;
}

// Plain pointers into the node tree, which owns what they point to; they are good only while those
// nodes live.
struct BuiltFigure {
    engine::Animator* animator = nullptr;
    engine::Node* briefcase = nullptr;
    std::vector<engine::Node*> hats;
};

// A figure: the animator's node, the animated body under it and the body's parts.
BuiltFigure Figure(engine::Node& root, const char* name, const char* hatsName, const PieceMeshes& meshes,
                   const std::shared_ptr<engine::Material>& material, HatType hat, float scale) {
    engine::Node& figure = Child(root, name);
    figure.transform().SetLocalScale(glm::vec3(scale));
    BuiltFigure built;
    built.animator = &figure.AddComponent<engine::Animator>(PieceAnimatorController());
    engine::Node& body = Child(figure, std::string(PieceAnimationNames::BODY));
    Shape(body, "Worker", meshes.body, material);
    engine::Node& hats = Child(body, hatsName);
    for (std::size_t i = 0; i < meshes.hats.size(); ++i) {
        engine::Node& one = Shape(hats, HAT_NAMES[i], meshes.hats[i], material);
        // Every hat is built but just one shows; the list keeps HatType order, so a hat's index is
        // its enum value.
        one.SetActive(i == static_cast<std::size_t>(hat));
        built.hats.push_back(&one);
    }
    built.briefcase = &Shape(body, "Briefcase", meshes.briefcase, material);
    return built;
}

}  // namespace

KavrexCharacter::HatType SeatHat(int seat) {
    constexpr std::array<HatType, 4> bySeat = {HatType::CLASSIC, HatType::PARTY, HatType::BASEBALL, HatType::MAGICIAN};
    return bySeat[static_cast<std::size_t>(seat & 3)];
}

std::string PieceName(int seat, int index) { return fmt::format("Piece_{0}_{1}", seat, index); }

KavrexCharacter& BuildPiece(engine::Node& parent, int seat, int index) {
    engine::Node& root = Child(parent, PieceName(seat, index));
    auto& piece = root.AddComponent<KavrexCharacter>();
    piece.team = static_cast<KavrexCharacter::TeamColour>(seat & 3);
    piece.local_index = index;
    // Numbers run 0..15 across the seats: seat 2, index 3 gives 11. An index of 4 would collide
    // with the next seat's first piece.
    piece.global_index = (seat & 3) * 4 + index;
    piece.hat = SeatHat(seat);

    // The shadow hangs from the root, outside the figure's scaled node, so the scale is multiplied
    // in here: 0.78 * 1.3 = 1.014 cells.
    engine::AddBlobShadow(root, SHADOW_DIAMETER * PieceFigure::SCALE, {0, 0, 0, SHADOW_DARKNESS}, 0.01f);

    const BuiltFigure figure = Figure(root, PieceFigure::FIGURE, PieceFigure::HATS, SeatPieceMeshes(seat),
                                      PieceFigureMaterial(), piece.hat, PieceFigure::SCALE);
    figure.animator->node().AddComponent<LudoAnimated>().character = &piece;
    piece.anim = figure.animator;
    piece.briefcase = figure.briefcase;
    piece.hats = figure.hats;

    // The scales multiply to 1.3 * 1.06 = 1.378, growing from the feet, so the copy shows round
    // the figure's outline while both stand on the same ground.
    const BuiltFigure glow = Figure(root, PieceFigure::GLOW, PieceFigure::GLOW_HATS, GlowPieceMeshes(),
                                    GlowMaterial(seat), piece.hat, PieceFigure::SCALE * GLOW_SWELL);
    glow.animator->node().SetActive(false);
    piece.animGlow = glow.animator;

    // The graph starts when the board initialises the piece.
    root.AddComponent<engine::GraphOwner>(MakePieceGraph()).SetEnabled(false);
    return piece;
}

}  // namespace gameplay::layout
