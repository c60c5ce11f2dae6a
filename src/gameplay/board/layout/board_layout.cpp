/*
 * Builds the scene nodes of the board and returns pointers to the parts the game drives.
 * BuildBoard places a marker for every standing place, then adds the board model, the home
 * counters, the question marks and the pieces. Stack bubbles are not built there: it returns a
 * function that calls MakeStackBubble when one is needed. Meshes and looks that repeat are made
 * once and shared, while positions and rotations come from BoardGeometry.
 */
#include "gameplay/board/layout/board_layout.h"

#include <vector>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/lifecycle.h"
#include "gameplay/board/cell_colour_numbers_view.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/board/layout/board_model.h"
#include "gameplay/board/layout/board_textures.h"
#include "gameplay/board/pieces/layout/piece_figure.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Palette;
namespace geo = BoardGeometry;

// Home counter dots on the home tile, in a row across the arm; the first two are the middle ones.
constexpr float DOT_RADIUS = 0.08f;
constexpr float DOT_SPACING = 0.2f;
// In units of DOT_SPACING, so the dots lie at -0.1, 0.1, -0.3 and 0.3. SetupDots(2) keeps the
// first two, which leaves a centred pair; sorted from left to right, the pair would sit off to one
// side.
constexpr std::array<float, 4> DOT_SLOTS = {-0.5f, 0.5f, -1.5f, 1.5f};
// Question marks: a rounded cube floating over its cell.
constexpr float MARK_SIZE = 0.64f;
constexpr float MARK_FLOAT = 0.72f;
constexpr float MARK_BOB = 0.09f;
constexpr float MARK_SWAY = 22;  // degrees either way, so the mark stays readable
constexpr float MARK_APPEAR_SECONDS = 0.45f;
constexpr float MARK_FLOAT_SECONDS = 2.4f;
// Stack bubbles: discs of a colour, side by side, each with its count, pinned at the shown piece's shoulder
// and running out to its right. Over its head they would rise into the seats' cards above the board's top
// rows.
constexpr float BUBBLE_DISC = 0.66f;
constexpr float BUBBLE_SPACING = 0.7f;
constexpr float BUBBLE_NUMBER = 0.5f;
constexpr glm::vec3 BUBBLE_LIFT{0.42f, 1.0f, -0.2f};
constexpr float BUBBLE_FAR_LIFT = 0.25f;
// One digit is the limit, since each number's glyph is made as the character '0' plus n.
constexpr int BUBBLE_MAX_COUNT = 9;

// Adds an empty child whose place and turn, both relative to the parent, are those a figure
// standing there takes.
engine::Node& Marker(engine::Node& parent, const std::string& name, glm::vec3 at, glm::quat facing) {
    engine::Node& node = parent.AddChild(name);
    node.transform().SetLocalPosition(at);
    node.transform().SetLocalRotation(facing);
    return node;
}

// Transparent materials blend by alpha and are drawn from both sides; the others keep the defaults
// of a new material.
std::shared_ptr<engine::Material> Unlit(const std::shared_ptr<engine::Texture>& texture, Color color,
                                        bool transparent) {
    auto material = engine::Material::Create(engine::BuiltinShader::Unlit);
    material->SetMainTexture(texture);
    material->SetColor(color);
    if (transparent) {
        material->blend = engine::BlendMode::Alpha;
        material->cull = engine::CullMode::None;
    }
    return material;
}

// Builds one seat's counter on top of its home tile, turned like the home path so that the row
// runs across the arm. All four dots are made present and unlit; HeavenDots changes that later.
HeavenDots& BuildHeavenDots(engine::Node& parent, int seat) {
    engine::Node& root = parent.AddChild(fmt::format("HeavenDots_{0}", seat));
    // HOME_CELLS - 1 is 3, the home cell itself; 0 to 2 are the path before it.
    root.transform().SetLocalPosition(geo::HomePosition(seat, geo::HOME_CELLS - 1) +
                                      glm::vec3(0, BoardLook::TILE_TOP, 0));
    root.transform().SetLocalRotation(geo::HomeFacing(seat));
    auto& dots = root.AddComponent<HeavenDots>();
    auto lit = engine::Material::Create(engine::BuiltinShader::Unlit, "home_dot_lit");
    lit->SetColor(Palette::Gold);
    auto unlit = engine::Material::Create(engine::BuiltinShader::Lit, "home_dot");
    // The seat's dark colour moved 35 percent of the way to white.
    unlit->SetColor(Color::Lerp(Palette::SeatsDark[static_cast<std::size_t>(seat)], Color::White(), 0.35f));
    dots.litMaterial = lit;
    dots.unlitMaterial = unlit;
    // A low button: its side and top (it stands on the tile, which hides its underside).
    static const std::vector<glm::vec2> button = {
        {DOT_RADIUS, -0.02f}, {DOT_RADIUS, 0.02f}, {DOT_RADIUS, 0.02f}, {0, 0.02f}};
    // Static, so the counters of all seats share one mesh.
    static const auto dotMesh = engine::meshes::Lathe(button, 12);
    for (std::size_t i = 0; i < DOT_SLOTS.size(); ++i) {
        engine::Node& dot = root.AddChild(fmt::format("Dot{0}", i));
        // Across the arm: the cell's right.
        dot.transform().SetLocalPosition({DOT_SLOTS[i] * DOT_SPACING, 0.02f, 0});
        dots.dots.push_back(&dot.AddComponent<engine::MeshRenderer>(dotMesh, unlit));
    }
    return dots;
}

// The controller is made on the first call and shared by the question marks. Its clips move the
// child named "Model", so BuildQuestionMark has to use that name.
std::shared_ptr<const engine::AnimatorController> QuestionMarkController() {
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        auto appear = std::make_shared<engine::AnimationClip>("Appear", MARK_APPEAR_SECONDS);
        // The cube grows from almost nothing to 1.18 times its size at about 0.29 seconds, then
        // settles at 1 at 0.45.
        appear->Scale("Model")
            .Key(0, glm::vec3(0.01f))
            .Key(MARK_APPEAR_SECONDS * 0.65f, glm::vec3(1.18f))
            .Key(MARK_APPEAR_SECONDS, glm::vec3(1));
        // Rises from 0.216 to 0.72, the height at which Float begins, so there is no jump between
        // the two clips.
        appear->Position("Model").Key(0, {0, MARK_FLOAT * 0.3f, 0}).Key(MARK_APPEAR_SECONDS, {0, MARK_FLOAT, 0});
        auto floating = std::make_shared<engine::AnimationClip>("Float", MARK_FLOAT_SECONDS, true);
        // Goes from 0.72 up to 0.81 and back within 2.4 seconds. The last key equals the first,
        // which keeps the loop seamless.
        floating->Position("Model")
            .Key(0, {0, MARK_FLOAT, 0})
            .Key(MARK_FLOAT_SECONDS / 2, {0, MARK_FLOAT + MARK_BOB, 0})
            .Key(MARK_FLOAT_SECONDS, {0, MARK_FLOAT, 0});
        // Turns to 22 degrees at 0.6 seconds and to -22 at 1.8, and is back at 0 at the end for
        // the same reason.
        floating->EulerAngles("Model")
            .Key(0, {0, 0, 0})
            .Key(MARK_FLOAT_SECONDS / 4, {0, MARK_SWAY, 0})
            .Key(MARK_FLOAT_SECONDS * 3 / 4, {0, -MARK_SWAY, 0})
            .Key(MARK_FLOAT_SECONDS, {0, 0, 0});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Appear", appear).State("Float", floating);
        controller->Transition("Appear", "Float");
        return controller;
    }();
    return made;
}

// Builds a mark with its cube on a child node, so that the animation moves the cube while the root
// stays where the board puts it.
QuestionMark& BuildQuestionMark(engine::Node& parent, int index, const std::shared_ptr<engine::Material>& look) {
    engine::Node& root = parent.AddChild(fmt::format("QuestionMark_{0}", index));
    auto& mark = root.AddComponent<QuestionMark>();
    engine::Node& model = root.AddChild("Model");
    model.transform().SetLocalPosition({0, MARK_FLOAT, 0});
    static const auto cube = engine::meshes::RoundedBox(glm::vec3(MARK_SIZE), MARK_SIZE * 0.2f, 2);
    mark.renderers.push_back(&model.AddComponent<engine::MeshRenderer>(cube, look));
    // Hung on the root and not on the model, so the shadow stays on the cell while the cube bobs
    // and sways. Its renderer joins the cube's in the mark's list.
    engine::Node& shadow = engine::AddBlobShadow(root, MARK_SIZE * 1.5f, {0, 0, 0, 0.35f}, 0.01f);
    if (auto* renderer = shadow.GetComponent<engine::MeshRenderer>()) mark.renderers.push_back(renderer);
    mark.animator = root.AddComponent<engine::Animator>(QuestionMarkController());
    // A new mark has no cell yet, so it starts hidden.
    root.SetActive(false);
    return mark;
}

}  // namespace

// Makes a bubble with all its groups hidden and returns its view. The caller sets the cell, the
// camera and the piece to follow, and then refresh and updateBubblePosition choose and show a
// group.
CellColourNumbersView* MakeStackBubble(engine::Node& parent, const engine::FontStack& fonts) {
    struct Looks {
        std::array<std::shared_ptr<engine::Material>, 4> teams;
        std::vector<std::shared_ptr<engine::Material>> numbers;
        std::shared_ptr<engine::Mesh> disc, number;
    };
    // Made on the first call and shared by all later bubbles. The digits are therefore drawn with
    // the fonts of that first call; fonts passed later have no effect on them.
    static const Looks looks = [&fonts] {
        Looks made;
        for (std::size_t seat = 0; seat < 4; ++seat)
            made.teams[seat] = Unlit(DiscTexture(), Palette::Seats[seat], true);
        // Starts at 1, so numbers[n - 1] shows n, as refresh expects.
        for (int n = 1; n <= BUBBLE_MAX_COUNT; ++n)
            made.numbers.push_back(
                Unlit(GlyphTexture(fonts, static_cast<char32_t>(U'0' + n), Color::White(), Color::Clear(), 0.8f),
                      Color::White(), true));
        made.disc = engine::meshes::Quad(glm::vec2(BUBBLE_DISC));
        made.number = engine::meshes::Quad(glm::vec2(BUBBLE_NUMBER));
        return made;
    }();

    engine::BuildScope scope;
    engine::Node& root = parent.AddChild("StackBubble");
    auto& view = root.AddComponent<CellColourNumbersView>();
    view.teamColours = looks.teams;
    view.numbers = looks.numbers;
    view.lift = BUBBLE_LIFT;
    view.farLift = BUBBLE_FAR_LIFT;
    // Added in rising order, so index k - 1 holds the group with k discs. Changing this order
    // would make refresh pick a group with the wrong number of discs.
    for (int colours = 1; colours <= CellColourNumbersView::MAX_COLOURS; ++colours) {
        engine::Node& group = root.AddChild(fmt::format("group{0}", colours));
        group.SetActive(false);
        for (int k = 1; k <= colours; ++k) {
            engine::Node& disc = group.AddChild(fmt::format("bubble{0}", k));
            // The first disc sits at the group's origin and the others follow at 0.7, 1.4 and 2.1.
            disc.transform().SetLocalPosition({BUBBLE_SPACING * static_cast<float>(k - 1), 0, 0});
            // The first team's colour, like the number 1 below, is a starting look that refresh
            // replaces.
            disc.AddComponent<engine::MeshRenderer>(looks.disc, looks.teams[0]);
            engine::Node& number = disc.AddChild("number");
            number.transform().SetLocalPosition({0, 0, -0.01f});  // just in front of its disc
            number.AddComponent<engine::MeshRenderer>(looks.number, looks.numbers[0]);
        }
        view.groups.push_back(&group);
    }
    return &view;
}

// Builds everything under parent. The fonts serve the question marks here and the bubbles later
// on.
BuiltBoard BuildBoard(engine::Node& parent, const engine::FontStack& fonts) {
    BuiltBoard built;
    engine::Node& boardNode = parent.AddChild("Board");
    built.board = &boardNode.AddComponent<Board>();
    // Ring markers stand at the height of the tile tops, so figures placed on them rest on the
    // surface.
    for (int i = 0; i < geo::RING_CELLS; ++i)
        Marker(boardNode, fmt::format("cell_{0}", i), geo::RingPosition(i) + glm::vec3(0, BoardLook::TILE_TOP, 0),
               geo::RingFacing(i));
    for (int seat = 0; seat < 4; ++seat) {
        for (int j = 0; j < geo::HOME_CELLS; ++j)
            Marker(boardNode, fmt::format("heaven_{0}_{1}", seat, j),
                   geo::HomePosition(seat, j) + glm::vec3(0, BoardLook::TILE_TOP, 0), geo::HomeFacing(seat));
        // Jail markers are raised to the cushion's top instead of the tile's.
        for (int i = 0; i < 4; ++i)
            Marker(boardNode, fmt::format("jail_{0}_{1}", seat, i),
                   geo::JailPosition(seat, i) + glm::vec3(0, BoardLook::CUSHION_TOP, 0), geo::JailFacing());
    }

    built.model = &BuildBoardModel(parent);

    engine::Node& counters = parent.AddChild("HeavenDots");
    for (int seat = 0; seat < 4; ++seat)
        built.heavenDots[static_cast<std::size_t>(seat)] = &BuildHeavenDots(counters, seat);

    engine::Node& marks = parent.AddChild("QuestionMarks");
    // One material serves all four marks, so a change to it would show on each of them.
    auto markLook = engine::Material::Create(engine::BuiltinShader::Lit, "question_mark");
    markLook->SetMainTexture(GlyphTexture(fonts, U'?', Color::White(), Palette::PowerUp, 0.74f));
    markLook->SetFloat("_Glossiness", 0.6f);
    markLook->SetFloat("_SpecularStrength", 0.35f);
    for (int i = 0; i < 4; ++i)
        built.questionMarks[static_cast<std::size_t>(i)] = &BuildQuestionMark(marks, i, markLook);

    engine::Node& pieces = parent.AddChild("Pieces");
    // Pieces are stored by seat * 4 + i, the same numbering SetState uses for Piece. Seat 2, piece
    // 1 is index 9.
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 4; ++i)
            built.board->ludos[static_cast<std::size_t>(seat) * 4 + i] = &BuildPiece(pieces, seat, i);

    const engine::FontStack* bubbleFonts = &fonts;
    // The function keeps a pointer to the caller's font stack, not a copy, so the fonts must live
    // as long as bubbles can be made.
    built.bubbleTemplate = [bubbleFonts](engine::Node& under) { return MakeStackBubble(under, *bubbleFonts); };
    return built;
}

}  // namespace gameplay::layout
