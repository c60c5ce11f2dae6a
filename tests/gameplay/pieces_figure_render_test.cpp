// The sixteen figures drawn by the real renderer under the board's tilted camera, on a plain slab with the
// ring's tiles, in a phone-sized window. Set LUDO_SAVE_FRAMES (or LUDO_SCREENSHOT_DIR) to a folder to keep
// the frames as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../engine/render_test_support.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/board/pieces/layout/piece_figure.h"
#include "gameplay/board/pieces/layout/piece_meshes.h"
#include "ui/theme/palette.h"

namespace {

using engine::render_test::Rgba;
using gameplay::KavrexCharacter;
namespace geometry = gameplay::BoardGeometry;
using Type = KavrexCharacter::AnimationType;

// The seat a pixel's colour belongs to, judged by its strongest channels; -1 for anything else (the
// figures are lit, so brightness varies but the balance of the channels does not).
int SeatOf(const Rgba& p) {
    const float r = static_cast<float>(p.r), g = static_cast<float>(p.g), b = static_cast<float>(p.b);
    if (r > 100 && g > 0.6f * r && b < 0.55f * g) return 0;  // yellow
    if (g > 1.25f * r && g > 1.2f * b) return 1;             // green
    if (r > 60 && g < 0.55f * r && b < 0.6f * r) return 2;   // red
    if (b > 1.3f * r && b > 1.05f * g) return 3;             // blue
    return -1;
}

class PiecesDrawing : public engine::render_test::GlTest {
protected:
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {540, 960}; }

    void SetUp() override {
        GlTest::SetUp();
        if (!renderer) return;
        engine::Scene& scene = loop.scenes().ActiveScene();
        Node& cameraNode = scene.CreateRoot("Camera");
        camera = &cameraNode.AddComponent<engine::Camera>();
        camera->fieldOfView = 40;
        camera->backgroundColor = engine::Color::FromRgba32(0x3A3F7AFF);
        Aim(34, 50);
        Node& sun = scene.CreateRoot("Sun");
        sun.transform().SetLocalRotation(engine::LookRotation(glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f))));
        sun.AddComponent<engine::Light>(engine::LightType::Directional).intensity = 0.75f;
        engine::Light::ambientColor = {0.42f, 0.42f, 0.5f, 1};

        // A slab with the ring's tiles, so the figures can be judged against the cells they stand on.
        Node& slab = scene.CreateRoot("Slab");
        auto ground = engine::Material::Create(engine::BuiltinShader::Lit);
        ground->SetColor(ui::Palette::PaperShade);
        slab.AddComponent<engine::MeshRenderer>(engine::meshes::RoundedBox({14, 0.4f, 14}, 0.2f), ground);
        slab.transform().SetLocalPosition({0, -0.2f, 0});
        auto tileLook = engine::Material::Create(engine::BuiltinShader::Lit);
        const auto tile = engine::meshes::RoundedBox({0.9f, 0.1f, 0.9f}, 0.04f);
        for (int i = 0; i < geometry::RING_CELLS; ++i) {
            Node& t = scene.CreateRoot("Tile");
            t.AddComponent<engine::MeshRenderer>(tile, tileLook);
            t.transform().SetLocalPosition(geometry::RingPosition(i) + glm::vec3(0, -0.04f, 0));
        }

        Node& pieces = scene.CreateRoot("Pieces");
        for (int seat = 0; seat < 4; ++seat)
            for (int i = 0; i < 4; ++i) figures[seat * 4 + i] = &gameplay::layout::BuildPiece(pieces, seat, i);
    }

    void TearDown() override {
        engine::Light::ambientColor = {0.35f, 0.36f, 0.4f, 1.0f};
        GlTest::TearDown();
    }

    using Node = engine::Node;

    // The camera `distance` from the board's middle, looking down at it `degrees` below the horizon from the
    // near side.
    void Aim(float distance, float degrees, glm::vec3 at = glm::vec3(0)) {
        const float a = glm::radians(degrees);
        const glm::vec3 from = at + glm::vec3(0, std::sin(a), -std::cos(a)) * distance;
        camera->node().transform().SetLocalPosition(from);
        camera->node().transform().SetLocalRotation(engine::LookRotation(at - from));
    }

    static void Stand(KavrexCharacter& piece, glm::vec3 at, glm::quat turn) {
        piece.node().transform().SetLocalPosition(at);
        piece.node().transform().SetLocalRotation(turn);
    }

    void Settle(int steps) {
        for (int i = 0; i < steps; ++i) loop.Step();
    }

    // A point low on the side of the figure that faces the camera, where its seat colour shows.
    [[nodiscard]] glm::vec3 Belly(const KavrexCharacter& piece) const {
        glm::vec3 towards = camera->node().transform().WorldPosition() - piece.position();
        towards.y = 0;
        return piece.position() + glm::vec3(0, 0.14f, 0) + glm::normalize(towards) * 0.28f;
    }

    // The share of the pixels round the figure's lower body, under the white shirt front (a box a sixth of
    // the figure's height across), that show `seat`'s colour.
    [[nodiscard]] float SeatShare(const KavrexCharacter& piece, int seat) const {
        const glm::vec3 feet = camera->WorldToScreenPoint(piece.position());
        const glm::vec3 top = camera->WorldToScreenPoint(piece.position() + glm::vec3(0, 0.7f, 0));
        const glm::vec3 middle = camera->WorldToScreenPoint(piece.position() + glm::vec3(0, 0.1f, 0));
        const int half = std::max(2, static_cast<int>((top.y - feet.y) / 6));
        int hits = 0, all = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                ++all;
                const int x = static_cast<int>(middle.x) + dx, y = WindowSize().y - 1 - static_cast<int>(middle.y) + dy;
                if (SeatOf(At(x, y)) == seat) ++hits;
            }
        return static_cast<float>(hits) / static_cast<float>(all);
    }

    [[nodiscard]] Rgba PixelAt(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), WindowSize().y - 1 - static_cast<int>(s.y));
    }

    engine::Camera* camera = nullptr;
    std::array<KavrexCharacter*, 16> figures{};
};

TEST_F(PiecesDrawing, EachSeatReadsByColourAndHatUnderTheBoardCamera) {
    // Two pieces of each seat on its quarter of the ring, one walking; one seated in its yard; one on its home
    // path, the yellow one flashing in its glow.
    for (int seat = 0; seat < 4; ++seat) {
        KavrexCharacter& idle = *figures[seat * 4];
        KavrexCharacter& walker = *figures[seat * 4 + 1];
        KavrexCharacter& seated = *figures[seat * 4 + 2];
        KavrexCharacter& home = *figures[seat * 4 + 3];
        const int first = seat * geometry::CELLS_PER_QUARTER + 3;
        Stand(idle, geometry::RingPosition(first), geometry::RingFacing(first));
        Stand(walker, geometry::RingPosition(first + 4), geometry::RingFacing(first + 4));
        walker.SetAnimation(Type::WALK_4);
        Stand(seated, geometry::JailPosition(seat, 0), geometry::JailFacing());
        seated.SetAnimation(Type::SITTING_1);
        Stand(home, geometry::HomePosition(seat, 1), geometry::HomeFacing(seat));
    }
    Settle(30);
    figures[3]->prepareGlow();
    Settle(1);
    DrawFrame();
    MaybeSave("pieces_board.png");

    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        for (int i : {0, 2}) {
            const KavrexCharacter& piece = *figures[seat * 4 + i];
            EXPECT_GT(SeatShare(piece, seat), 0.4f) << "piece " << i;
        }
        // The figure stands tall enough to pick out at arm's length: a good part of a centimetre on a phone.
        const KavrexCharacter& standing = *figures[seat * 4];
        const glm::vec3 feet = camera->WorldToScreenPoint(standing.position());
        const glm::vec3 head =
            camera->WorldToScreenPoint(standing.position() + glm::vec3(0, gameplay::layout::FigureSize::HEAD_TOP, 0));
        EXPECT_GT(head.y - feet.y, 22.0f);
    }
    // The glowing copy shows in its light flat colour instead of the figure.
    const Rgba glow = PixelAt(Belly(*figures[3]));
    EXPECT_GT(glow.r, 235) << glow;
    EXPECT_GT(glow.g, 190) << glow;
}

TEST_F(PiecesDrawing, CloseUpOfTheFourSeats) {
    for (int seat = 0; seat < 4; ++seat) {
        Stand(*figures[seat * 4], {-2.4f + 1.6f * static_cast<float>(seat), 0, 0}, geometry::Facing({0, 0, -1}));
        for (int i = 1; i < 4; ++i) Stand(*figures[seat * 4 + i], {0, 0, -60.0f - static_cast<float>(i)}, {});
    }
    Aim(17, 35, {0, 0.5f, 0});
    Settle(10);
    DrawFrame();
    MaybeSave("pieces_closeup.png");
    for (int seat = 0; seat < 4; ++seat) {
        const Rgba belly = PixelAt(Belly(*figures[seat * 4]));
        EXPECT_EQ(SeatOf(belly), seat) << "seat " << seat << ": " << belly;
    }
}

}  // namespace
