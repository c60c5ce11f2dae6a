#include "gameplay/board/layout/board_model.h"

#include <algorithm>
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

// The soft shadows that the raised parts cast on the slab: squares of the soft shadow's picture, each centred
// on (x, z) of the board, baked into one light map that the slab's top wears. Where squares overlap, their
// darkness multiplies as layers of shadow laid one over another would.
class ShadowMap {
public:
    // The map covers the lip and a margin round it; its corner is never in shadow.
    static constexpr float HALF = LIP / 2 + 0.3f;
    static constexpr int SIZE = 512;

    void Add(glm::vec3 centre, float size) { _squares.push_back({{centre.x, centre.z}, size}); }

    // Gives `mesh` (in board space) the map's texture coordinates.
    static void MapOnto(engine::Mesh& mesh) {
        for (std::size_t i = 0; i < mesh.positions.size(); ++i)
            mesh.uvs[i] = {(mesh.positions[i].x + HALF) / (2 * HALF), (HALF - mesh.positions[i].z) / (2 * HALF)};
        mesh.MarkChanged();
    }

    // One channel: how much light reaches each point of the slab, 1 where no shadow falls.
    [[nodiscard]] std::shared_ptr<engine::Texture> Bake(float darkness) const {
        std::vector<float> light(static_cast<std::size_t>(SIZE * SIZE), 1.0f);
        const float texel = 2 * HALF / SIZE;
        for (const Square& square : _squares) {
            const glm::vec2 lo = square.centre - square.size / 2, hi = square.centre + square.size / 2;
            const int x0 = std::max(0, static_cast<int>((lo.x + HALF) / texel));
            const int x1 = std::min(SIZE - 1, static_cast<int>((hi.x + HALF) / texel));
            const int y0 = std::max(0, static_cast<int>((HALF - hi.y) / texel));
            const int y1 = std::min(SIZE - 1, static_cast<int>((HALF - lo.y) / texel));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const glm::vec2 at{-HALF + (static_cast<float>(x) + 0.5f) * texel,
                                       HALF - (static_cast<float>(y) + 0.5f) * texel};
                    const glm::vec2 uv = (at - lo) / square.size;
                    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) continue;
                    light[static_cast<std::size_t>(y) * SIZE + x] *= 1 - darkness * SoftShadowAlpha(uv.x, uv.y);
                }
        }
        std::vector<std::uint8_t> bytes(light.size());
        for (std::size_t i = 0; i < light.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(std::lround(std::clamp(light[i], 0.0f, 1.0f) * 255));
        return engine::Texture::FromPixels(SIZE, SIZE, engine::PixelFormat::Alpha8, bytes,
                                           {engine::TextureFilter::Linear}, engine::AlphaMode::Straight, "board_light");
    }

private:
    struct Square {
        glm::vec2 centre;
        float size;
    };
    std::vector<Square> _squares;
};

// Parts collected for one merged mesh; the part meshes stay alive until the merge.
class Parts {
public:
    void Add(std::shared_ptr<engine::Mesh> mesh, const glm::mat4& where, std::optional<Color> color = {}) {
        _parts.push_back({mesh.get(), where, color});
        _keep.push_back(std::move(mesh));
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

void AddTile(Parts& solid, ShadowMap& shadows, const std::shared_ptr<engine::Mesh>& tile, glm::vec3 at,
             const Color& color) {
    solid.Add(tile, At(at), color);
    shadows.Add(at + SHADOW_SHIFT, BoardLook::TILE * SHADOW_SPREAD);
}

void AddYard(Parts& solid, ShadowMap& shadows, int seat) {
    const glm::vec3 middle = geo::YardPosition(seat);
    const Color seatColour = Palette::Seats[static_cast<std::size_t>(seat)];
    static const auto rim =
        Sweep(RoundedRect(glm::vec2(YARD), YARD_CORNER, 4), RimProfile(YARD_RIM, YARD_RIM_HEIGHT, 0.1f), false);
    static const auto pad = Sweep(RoundedRect(glm::vec2(YARD - YARD_RIM), YARD_CORNER - YARD_RIM / 2, 3),
                                  BevelledTop(YARD_PAD_HEIGHT, 0.02f, 1), true);
    static const auto cushion =
        Sweep(Circle(CUSHION_RADIUS, 18), BevelledTop(BoardLook::CUSHION_TOP - YARD_PAD_HEIGHT, 0.04f, 1), true);
    static const auto cushionRim = Sweep(Circle(CUSHION_RADIUS + 0.08f, 18), BevelledTop(0.04f, 0.02f, 1), true);
    // What lies on top first, so that what it hides is never shaded.
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = geo::JailPosition(seat, i) + glm::vec3(0, YARD_PAD_HEIGHT, 0);
        solid.Add(cushion, At(at), Mix(seatColour, Color::White(), 0.86f));
        solid.Add(cushionRim, At(at), Mix(seatColour, Color::White(), 0.3f));
    }
    solid.Add(pad, At(middle), Mix(seatColour, Color::White(), 0.62f));
    solid.Add(rim, At(middle), seatColour);
    shadows.Add(middle + SHADOW_SHIFT * 2.0f, YARD * 1.18f);
}

void AddCentre(Parts& solid, ShadowMap& shadows) {
    // Wedges of the seats' colours point from each arm's home path into the middle.
    const std::vector<glm::vec2> wedge = {{-0.5f, -1.45f}, {0.5f, -1.45f}, {0.0f, -0.2f}};
    auto wedgeMesh = engine::meshes::Extrude(wedge, WEDGE_HEIGHT);
    // Top first: the dais's inlay, the dais, then the wedges under its edge.
    solid.Add(Sweep(Circle(DAIS_INNER, 32), BevelledTop(0.03f, 0.015f, 1), true), At({0, DAIS_HEIGHT, 0}),
              Palette::Ink);
    solid.Add(Sweep(Circle(DAIS_RADIUS, 32), BevelledTop(DAIS_HEIGHT, 0.07f), true), glm::mat4(1), Palette::Gold);
    for (int seat = 0; seat < 4; ++seat) {
        // The wedge's point (outline +y) turned to the centre from the seat's arm.
        const float turn = glm::half_pi<float>() * static_cast<float>(seat);
        solid.Add(wedgeMesh, LyingAt({0, WEDGE_HEIGHT / 2, 0}, turn), Palette::Seats[static_cast<std::size_t>(seat)]);
    }
    shadows.Add(SHADOW_SHIFT * 2.5f, DAIS_RADIUS * 2 * SHADOW_SPREAD);
}

std::shared_ptr<engine::Mesh> TrophyMesh() {
    // A cup on a stem on a stepped foot, turned; two handles as rings on its sides, facing the camera.
    const std::vector<glm::vec2> cup = {{0.00f, 0.00f}, {0.27f, 0.00f}, {0.27f, 0.07f}, {0.27f, 0.07f}, {0.19f, 0.09f},
                                        {0.19f, 0.14f}, {0.19f, 0.14f}, {0.08f, 0.17f}, {0.05f, 0.24f}, {0.05f, 0.30f},
                                        {0.09f, 0.34f}, {0.22f, 0.40f}, {0.31f, 0.52f}, {0.35f, 0.68f}, {0.36f, 0.74f},
                                        {0.36f, 0.74f}, {0.31f, 0.74f}, {0.00f, 0.66f}};
    auto body = engine::meshes::Lathe(cup, 18);
    std::vector<glm::vec2> ringProfile;
    for (int i = 0; i <= 6; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
        ringProfile.emplace_back(0.12f + 0.035f * std::cos(a), 0.035f * std::sin(a));
    }
    auto handle = engine::meshes::Lathe(ringProfile, 12);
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

}  // namespace

engine::Node& BuildBoardModel(engine::Node& parent) {
    engine::Node& model = parent.AddChild("BoardModel");
    Parts solid;
    ShadowMap shadows;

    auto tile = Sweep(RoundedRect(glm::vec2(BoardLook::TILE), TILE_RADIUS, 1),
                      BevelledTop(BoardLook::TILE_TOP, 0.06f, 1), true);
    auto star = engine::meshes::Extrude(StarOutline(), STAR_DEPTH);
    for (int i = 0; i < geo::RING_CELLS; ++i) {
        const int seat = geo::StartSeat(i);
        const glm::vec3 at = geo::RingPosition(i);
        // The star before its tile, which it covers in part.
        if (seat >= 0) solid.Add(star, LyingAt(at + glm::vec3(0, BoardLook::TILE_TOP + STAR_DEPTH / 2, 0)), WHITE_TILE);
        AddTile(solid, shadows, tile, at, seat < 0 ? WHITE_TILE : Palette::Seats[static_cast<std::size_t>(seat)]);
    }
    for (int seat = 0; seat < 4; ++seat) {
        const Color colour = Palette::Seats[static_cast<std::size_t>(seat)];
        for (int j = 0; j < geo::HOME_CELLS; ++j)
            AddTile(solid, shadows, tile, geo::HomePosition(seat, j),
                    j + 1 < geo::HOME_CELLS ? Mix(colour, Color::White(), 0.12f * static_cast<float>(2 - j))
                                            : Palette::SeatsDark[static_cast<std::size_t>(seat)]);
        AddYard(solid, shadows, seat);
    }
    AddCentre(solid, shadows);
    engine::Node& raised = model.AddChild("Tiles");
    auto& tiles = raised.AddComponent<engine::MeshRenderer>(solid.Merge(), VertexLitMaterial(0.3f, 0.1f));
    // After everything that stands on the board, so the board's pixels they hide are skipped.
    tiles.material->renderQueue = BoardLook::BOARD_QUEUE;
    tiles.stillLayer = true;

    // The slab and its lip last, wearing the shadows: only the slab's pixels between the raised parts are
    // shaded, so only they look the shadows up.
    Parts flat;
    flat.Add(Sweep(RoundedRect(glm::vec2(SLAB), SLAB_RADIUS, 5), BevelledTop(SLAB_THICKNESS, 0.16f, 3), true),
             At({0, -SLAB_THICKNESS, 0}), SLAB_TOP);
    flat.Add(Sweep(RoundedRect(glm::vec2(LIP), SLAB_RADIUS + 0.1f, 5), BevelledTop(LIP_THICKNESS, 0.14f, 3), false),
             At({0, -LIP_DROP - LIP_THICKNESS, 0}), Palette::PaperShade);
    auto slabMesh = flat.Merge();
    ShadowMap::MapOnto(*slabMesh);
    engine::Node& slab = model.AddChild("Slab");
    auto& ground =
        slab.AddComponent<engine::MeshRenderer>(slabMesh, VertexLitMaterial(0.3f, 0.1f, shadows.Bake(SHADOW_DARKNESS)));
    ground.material->renderQueue = BoardLook::BOARD_QUEUE + 1;
    ground.stillLayer = true;

    engine::Node& trophy = model.AddChild("Trophy");
    trophy.transform().SetLocalPosition({0, DAIS_HEIGHT + 0.03f, 0});
    trophy.transform().SetLocalScale({1.2f, 1.45f, 1.2f});  // stretched up: the camera looks down on it
    auto& cup = trophy.AddComponent<engine::MeshRenderer>(TrophyMesh(), LitMaterial(0.75f, 0.6f));
    cup.material->SetColor(Palette::Gold);
    cup.stillLayer = true;

    engine::Node& underneath = model.AddChild("GroundShadow");
    underneath.transform().SetLocalPosition(GROUND_SHADOW_SHIFT);
    auto groundLook = engine::Material::Create(engine::BuiltinShader::Unlit, "ground_shadow");
    groundLook->blend = engine::BlendMode::Alpha;
    groundLook->cull = engine::CullMode::None;
    underneath
        .AddComponent<engine::MeshRenderer>(SoftFrame(glm::vec2(LIP), SLAB_RADIUS + 0.1f, GROUND_SHADOW_INNER,
                                                      GROUND_SHADOW_SPREAD, GROUND_SHADOW_DARKNESS),
                                            groundLook)
        .stillLayer = true;
    return model;
}

std::array<glm::vec3, 4> BoardTopOutline() {
    // The corners' round centres: well inside the top's flat part.
    const float h = SLAB / 2 - SLAB_RADIUS;
    return {glm::vec3{h, 0, h}, {-h, 0, h}, {-h, 0, -h}, {h, 0, -h}};
}

}  // namespace gameplay::layout
