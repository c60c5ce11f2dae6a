#include "gameplay/board/layout/board_model.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/board/layout/board_materials.h"
#include "gameplay/board/layout/board_meshes.h"
#include "gameplay/board/layout/board_textures.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Palette;
namespace geo = BoardGeometry;

// The slab and its lip.
constexpr float SLAB = 13.7f;
constexpr float SLAB_THICKNESS = 0.5f;
constexpr float SLAB_RADIUS = 0.45f;
constexpr float LIP = 14.1f;
constexpr float LIP_THICKNESS = 0.42f;
constexpr float LIP_DROP = 0.3f;  // how far below the slab's top the lip's top lies
// Tiles.
constexpr float TILE_RADIUS = 0.13f;
// Yards: a raised rim round a lower pad, and four cushions.
constexpr float YARD = 4.75f;
constexpr float YARD_RIM = 0.46f;
constexpr float YARD_CORNER = 0.62f;
constexpr float YARD_RIM_HEIGHT = 0.34f;
constexpr float YARD_PAD_HEIGHT = 0.12f;
constexpr float CUSHION_RADIUS = 0.55f;
// The centre.
constexpr float DAIS_RADIUS = 0.92f;
constexpr float DAIS_HEIGHT = 0.26f;
constexpr float DAIS_INNER = 0.74f;
constexpr float WEDGE_HEIGHT = 0.1f;
// Stars on the start tiles.
constexpr float STAR_OUTER = 0.31f;
constexpr float STAR_INNER = 0.14f;
constexpr float STAR_DEPTH = 0.05f;
// Shadows: how far they reach past what casts them, their darkness, and their shift away from the light.
constexpr float SHADOW_SPREAD = 1.45f;
constexpr float SHADOW_DARKNESS = 0.22f;
constexpr glm::vec3 SHADOW_SHIFT{0.05f, 0, -0.07f};
constexpr float GROUND_SHADOW_SPREAD = 1.6f;
constexpr float GROUND_SHADOW_INNER = 1.5f;
constexpr float GROUND_SHADOW_DARKNESS = 0.55f;
constexpr glm::vec3 GROUND_SHADOW_SHIFT{0.45f, -0.9f, -0.75f};

constexpr Color WHITE_TILE = Color::FromRgba32(0xFFFFFFFF);
constexpr Color SLAB_TOP = Color::FromRgba32(0xF6ECD6FF);

Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Parts collected for one merged mesh; the part meshes stay alive until the merge.
class Parts {
public:
    void Add(std::shared_ptr<engine::Mesh> mesh, const glm::mat4& where, std::optional<Color> color = {}) {
        _keep.push_back(mesh);
        _parts.push_back({mesh.get(), where, color});
    }
    [[nodiscard]] std::shared_ptr<engine::Mesh> Merge() const { return engine::meshes::Merge(_parts); }

private:
    std::vector<std::shared_ptr<engine::Mesh>> _keep;
    std::vector<engine::meshes::MeshPart> _parts;
};

glm::mat4 At(glm::vec3 position) { return glm::translate(glm::mat4(1), position); }

// A flat shape lying on the board, its outline's y running away from the camera.
glm::mat4 LyingAt(glm::vec3 position, float turn = 0) {
    return glm::rotate(glm::rotate(At(position), turn, {0, 1, 0}), glm::half_pi<float>(), {1, 0, 0});
}

std::vector<glm::vec2> StarOutline() {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? STAR_OUTER : STAR_INNER;
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return outline;
}

void AddTile(Parts& solid, Parts& shadows, const std::shared_ptr<engine::Mesh>& tile,
             const std::shared_ptr<engine::Mesh>& shadow, glm::vec3 at, const Color& color) {
    solid.Add(tile, At(at), color);
    shadows.Add(shadow, At(at + SHADOW_SHIFT + glm::vec3(0, 0.004f, 0)));
}

void AddYard(Parts& solid, Parts& shadows, int seat) {
    const glm::vec3 middle = geo::YardPosition(seat);
    const Color seatColour = Palette::Seats[static_cast<std::size_t>(seat)];
    static const auto rim =
        Sweep(RoundedRect(glm::vec2(YARD), YARD_CORNER, 5), RimProfile(YARD_RIM, YARD_RIM_HEIGHT, 0.1f), false);
    static const auto pad = Sweep(RoundedRect(glm::vec2(YARD - YARD_RIM), YARD_CORNER - YARD_RIM / 2, 4),
                                  BevelledTop(YARD_PAD_HEIGHT, 0.02f, 1), true);
    static const auto cushion =
        Sweep(Circle(CUSHION_RADIUS, 20), BevelledTop(BoardLook::CUSHION_TOP - YARD_PAD_HEIGHT, 0.04f), true);
    static const auto cushionRim = Sweep(Circle(CUSHION_RADIUS + 0.08f, 20), BevelledTop(0.04f, 0.02f, 1), true);
    solid.Add(rim, At(middle), seatColour);
    solid.Add(pad, At(middle), Mix(seatColour, Color::White(), 0.62f));
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = geo::JailPosition(seat, i) + glm::vec3(0, YARD_PAD_HEIGHT, 0);
        solid.Add(cushionRim, At(at), Mix(seatColour, Color::White(), 0.3f));
        solid.Add(cushion, At(at), Mix(seatColour, Color::White(), 0.86f));
    }
    static const auto shadow = engine::meshes::Plane(glm::vec2(YARD * 1.18f));
    shadows.Add(shadow, At(middle + SHADOW_SHIFT * 2.0f + glm::vec3(0, 0.003f, 0)));
}

void AddCentre(Parts& solid, Parts& shadows) {
    // Wedges of the seats' colours point from each arm's home path into the middle.
    const std::vector<glm::vec2> wedge = {{-0.5f, -1.45f}, {0.5f, -1.45f}, {0.0f, -0.2f}};
    auto wedgeMesh = engine::meshes::Extrude(wedge, WEDGE_HEIGHT);
    for (int seat = 0; seat < 4; ++seat) {
        // The wedge's point (outline +y) turned to the centre from the seat's arm.
        const float turn = glm::half_pi<float>() * static_cast<float>(seat);
        solid.Add(wedgeMesh, LyingAt({0, WEDGE_HEIGHT / 2, 0}, turn), Palette::Seats[static_cast<std::size_t>(seat)]);
    }
    solid.Add(Sweep(Circle(DAIS_RADIUS, 40), BevelledTop(DAIS_HEIGHT, 0.07f), true), glm::mat4(1), Palette::Gold);
    solid.Add(Sweep(Circle(DAIS_INNER, 40), BevelledTop(0.03f, 0.015f, 1), true), At({0, DAIS_HEIGHT, 0}),
              Palette::Ink);
    shadows.Add(engine::meshes::Plane(glm::vec2(DAIS_RADIUS * 2 * SHADOW_SPREAD)),
                At(SHADOW_SHIFT * 2.5f + glm::vec3(0, 0.003f, 0)));
}

std::shared_ptr<engine::Mesh> TrophyMesh() {
    // A cup on a stem on a stepped foot, turned; two handles as rings on its sides, facing the camera.
    const std::vector<glm::vec2> cup = {{0.00f, 0.00f}, {0.27f, 0.00f}, {0.27f, 0.07f}, {0.27f, 0.07f}, {0.19f, 0.09f},
                                        {0.19f, 0.14f}, {0.19f, 0.14f}, {0.08f, 0.17f}, {0.05f, 0.24f}, {0.05f, 0.30f},
                                        {0.09f, 0.34f}, {0.22f, 0.40f}, {0.31f, 0.52f}, {0.35f, 0.68f}, {0.36f, 0.74f},
                                        {0.36f, 0.74f}, {0.31f, 0.74f}, {0.00f, 0.66f}};
    auto body = engine::meshes::Lathe(cup, 24);
    std::vector<glm::vec2> ringProfile;
    for (int i = 0; i <= 10; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 10.0f;
        ringProfile.emplace_back(0.12f + 0.035f * std::cos(a), 0.035f * std::sin(a));
    }
    auto handle = engine::meshes::Lathe(ringProfile, 16);
    std::vector<engine::meshes::MeshPart> parts = {
        {body.get(), glm::mat4(1), {}},
        {handle.get(), glm::rotate(At({0.36f, 0.56f, 0}), glm::half_pi<float>(), {1, 0, 0}), {}},
        {handle.get(), glm::rotate(At({-0.36f, 0.56f, 0}), glm::half_pi<float>(), {1, 0, 0}), {}},
    };
    return engine::meshes::Merge(parts);
}

std::shared_ptr<engine::Material> LitMaterial(float gloss, float specular) {
    auto material = engine::Material::Create(engine::BuiltinShader::Lit, "board");
    material->SetFloat("_Glossiness", gloss);
    material->SetFloat("_SpecularStrength", specular);
    return material;
}

std::shared_ptr<engine::Material> ShadowMaterial(float darkness) {
    auto material = engine::Material::Create(engine::BuiltinShader::Unlit, "board_shadow");
    material->SetMainTexture(SoftShadowTexture());
    material->SetColor(Color{0, 0, 0, darkness});
    material->blend = engine::BlendMode::Alpha;
    material->cull = engine::CullMode::None;
    return material;
}

}  // namespace

engine::Node& BuildBoardModel(engine::Node& parent) {
    engine::Node& model = parent.AddChild("BoardModel");
    Parts solid, shadows;

    auto tile = Sweep(RoundedRect(glm::vec2(BoardLook::TILE), TILE_RADIUS, 2),
                      BevelledTop(BoardLook::TILE_TOP, 0.06f, 1), true);
    auto tileShadow = engine::meshes::Plane(glm::vec2(BoardLook::TILE * SHADOW_SPREAD));
    auto star = engine::meshes::Extrude(StarOutline(), STAR_DEPTH);
    for (int i = 0; i < geo::RING_CELLS; ++i) {
        const int seat = geo::StartSeat(i);
        const glm::vec3 at = geo::RingPosition(i);
        AddTile(solid, shadows, tile, tileShadow, at,
                seat < 0 ? WHITE_TILE : Palette::Seats[static_cast<std::size_t>(seat)]);
        if (seat >= 0) solid.Add(star, LyingAt(at + glm::vec3(0, BoardLook::TILE_TOP + STAR_DEPTH / 2, 0)), WHITE_TILE);
    }
    for (int seat = 0; seat < 4; ++seat) {
        const Color colour = Palette::Seats[static_cast<std::size_t>(seat)];
        for (int j = 0; j < geo::HOME_CELLS; ++j)
            AddTile(solid, shadows, tile, tileShadow, geo::HomePosition(seat, j),
                    j + 1 < geo::HOME_CELLS ? Mix(colour, Color::White(), 0.12f * static_cast<float>(2 - j))
                                            : Palette::SeatsDark[static_cast<std::size_t>(seat)]);
        AddYard(solid, shadows, seat);
    }
    AddCentre(solid, shadows);
    // The slab last: what stands on it is drawn first, so the slab's hidden pixels are skipped.
    solid.Add(Sweep(RoundedRect(glm::vec2(SLAB), SLAB_RADIUS, 6), BevelledTop(SLAB_THICKNESS, 0.16f, 3), true),
              At({0, -SLAB_THICKNESS, 0}), SLAB_TOP);
    solid.Add(Sweep(RoundedRect(glm::vec2(LIP), SLAB_RADIUS + 0.1f, 6), BevelledTop(LIP_THICKNESS, 0.14f, 3), false),
              At({0, -LIP_DROP - LIP_THICKNESS, 0}), Palette::PaperShade);

    engine::Node& slab = model.AddChild("Slab");
    slab.AddComponent<engine::MeshRenderer>(solid.Merge(), VertexLitMaterial(0.3f, 0.1f));

    engine::Node& trophy = model.AddChild("Trophy");
    trophy.transform().SetLocalPosition({0, DAIS_HEIGHT + 0.03f, 0});
    trophy.transform().SetLocalScale({1.2f, 1.45f, 1.2f});  // stretched up: the camera looks down on it
    trophy.AddComponent<engine::MeshRenderer>(TrophyMesh(), LitMaterial(0.75f, 0.6f)).material->SetColor(Palette::Gold);

    engine::Node& shade = model.AddChild("Shadows");
    shade.AddComponent<engine::MeshRenderer>(shadows.Merge(), ShadowMaterial(SHADOW_DARKNESS));

    engine::Node& ground = model.AddChild("GroundShadow");
    ground.transform().SetLocalPosition(GROUND_SHADOW_SHIFT);
    auto groundLook = engine::Material::Create(engine::BuiltinShader::Unlit, "ground_shadow");
    groundLook->blend = engine::BlendMode::Alpha;
    groundLook->cull = engine::CullMode::None;
    ground.AddComponent<engine::MeshRenderer>(SoftFrame(glm::vec2(LIP), SLAB_RADIUS + 0.1f, GROUND_SHADOW_INNER,
                                                        GROUND_SHADOW_SPREAD, GROUND_SHADOW_DARKNESS),
                                              groundLook);
    return model;
}

}  // namespace gameplay::layout
