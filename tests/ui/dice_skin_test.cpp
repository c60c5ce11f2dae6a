#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "ui/dice/die_view.h"
#include "ui/dice/layout/die_art.h"
#include "ui/dice/layout/die_meshes.h"

namespace {

using ui::DieView;
using DieType = DieView::DieType;
namespace DieArt = ui::layout::DieArt;

TEST(DieSkins, TheGridIndexPicksTheMeshAndTheSubIndex) {
    const struct {
        int grid;
        DieType type;
        int sub;
    } cases[] = {{0, DieType::FACE_SIX, 0},    {38, DieType::FACE_SIX, 38}, {39, DieType::ALL_FACES, 39},
                 {41, DieType::ALL_FACES, 41}, {42, DieType::FACE_SIX, 39}, {50, DieType::FACE_SIX, 47},
                 {51, DieType::ALL_FACES, 51}, {52, DieType::FACE_SIX, 48}, {56, DieType::FACE_SIX, 52},
                 {57, DieType::DOTS, 0},       {112, DieType::DOTS, 55}};
    for (const auto& c : cases) {
        const auto choice = DieView::ChooseSkin(c.grid);
        EXPECT_EQ(choice.type, c.type) << c.grid;
        EXPECT_EQ(choice.subIndex, c.sub) << c.grid;
    }
}

// Where four telling points of the unskinned mesh go: the body, a pip, a picture's top-left corner and a point
// of the all-faces strip.
TEST(DieSkins, TheSkinMovesBodyPipsAndPicturesByWholeCells) {
    const glm::vec2 body = DieArt::BODY_UV, pip = DieArt::PIP_UV, corner{2, 0.0625f}, strip{0.65f, 0.03f};
    const std::vector<glm::vec2> points = {body, pip, corner, strip};
    const struct {
        int grid;
        glm::vec2 body, pip, corner, strip;
    } cases[] = {
        // The classic die samples the first fill and pip colour.
        {57, body, pip, {0, 0.8125f}, {1.35f, 0.845f}},
        // Fill 18: body colour (5, 1), pip colour 18.
        {57 + 18, body + glm::vec2(0.625f, -0.0078125f), pip + glm::vec2(0.5625f, 0), {0, 0.8125f}, {1.35f, 0.845f}},
        // Fill 40: body colour (1, 0), pip colour 8 of the second row.
        {57 + 40, body + glm::vec2(0.125f, 0), pip + glm::vec2(0.25f, -0.03125f), {0, 0.8125f}, {1.35f, 0.845f}},
        // Picture 33 (column 1, row 2) on fill 3: body colour (2, 0).
        {33, body + glm::vec2(0.25f, 0), pip + glm::vec2(0.09375f, 0), {0.0625f, 0.6875f}, {1.4125f, 0.72f}},
        // The all-faces strips (everything above v = 0.125 on that mesh): hearts stay, stars move left, clovers
        // wrap round into the second row, paws lie in the second row.
        {39, body, pip + glm::vec2(0.21875f, -0.03125f), corner, strip},
        {40, body + glm::vec2(0.125f, 0), pip + glm::vec2(0.25f, -0.03125f), {1.625f, 0.0625f}, {0.275f, 0.03f}},
        {41, body, pip + glm::vec2(0.28125f, -0.03125f), {1.25f, 0.0625f}, {0.9f, 0.0925f}},
        {51,
         body + glm::vec2(0.125f, -0.015625f),
         pip + glm::vec2(0.59375f, -0.03125f),
         {1.875f, 0.125f},
         {0.525f, 0.0925f}},
    };
    for (const auto& c : cases) {
        const auto choice = DieView::ChooseSkin(c.grid);
        const auto uv = DieView::SkinnedUVs(choice.type, choice.subIndex, points);
        const glm::vec2 want[] = {c.body, c.pip, c.corner, c.strip};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(uv[i].x, want[i].x, 1e-6f) << "grid " << c.grid << " point " << i;
            EXPECT_NEAR(uv[i].y, want[i].y, 1e-6f) << "grid " << c.grid << " point " << i;
        }
    }
    // The clovers' strip is cut between two faces: the part right of 0.75 stays in the first row.
    const auto clover = DieView::SkinnedUVs(DieType::ALL_FACES, 41, std::vector<glm::vec2>{{0.76f, 0.01f}});
    EXPECT_NEAR(clover[0].x, 0.01f, 1e-6f);
    EXPECT_NEAR(clover[0].y, 0.01f, 1e-6f);
}

TEST(DieSkins, AFillBeyondTheTableIsLoggedAndSamplesTheFirstColours) {
    std::vector<std::string> lines;
    auto listening =
        engine::Log::Listeners().Connect([&](const engine::LogLine& line) { lines.emplace_back(line.text); });
    const std::vector<glm::vec2> points = {DieArt::BODY_UV, DieArt::PIP_UV};
    for (const int grid : {57 + 56, 254, -1}) {
        lines.clear();
        const auto choice = DieView::ChooseSkin(grid);
        const auto uv = DieView::SkinnedUVs(choice.type, choice.subIndex, points);
        EXPECT_EQ(uv[0], DieArt::BODY_UV) << grid;
        EXPECT_EQ(uv[1], DieArt::PIP_UV) << grid;
        ASSERT_EQ(lines.size(), 1u) << grid;
        EXPECT_EQ(lines[0], "gridIndex is higher than fill list");
    }
}

// The baked texture and the rule agree: where the skinned meshes sample, the drawing has the colours meant.
class BakedSkins : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        texture = engine::Texture::Load(std::string(LUDO_SHARE_DIR) + "/" + std::string(DieArt::SKINS_TEXTURE));
        ASSERT_TRUE(texture) << "the baked die skins";
        ASSERT_EQ(texture->width(), 1024);
    }
    void TearDown() override { engine::Log::RestoreSink(); }

    [[nodiscard]] glm::ivec3 Sample(glm::vec2 uv) const {
        const int x = std::clamp(static_cast<int>(uv.x * 1024), 0, 1023),
                  y = std::clamp(static_cast<int>(uv.y * 1024), 0, 1023);
        const auto& px = texture->cpuPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // The middles of a skinned mesh's pictures (the quads that sample neither a fill nor a pip colour).
    [[nodiscard]] std::vector<glm::ivec3> PictureMiddles(int grid) const {
        const auto choice = DieView::ChooseSkin(grid);
        const auto built = ui::layout::BuildDieMesh(choice.type);
        const engine::Mesh& mesh = *built;
        const auto uv = DieView::SkinnedUVs(choice.type, choice.subIndex, mesh.uvs);
        std::vector<glm::ivec3> middles;
        for (std::size_t i = 0; i + 3 < mesh.uvs.size(); ++i) {
            if (mesh.uvs[i] == DieArt::BODY_UV || mesh.uvs[i] == DieArt::PIP_UV) continue;
            middles.push_back(Sample((uv[i] + uv[i + 1] + uv[i + 2] + uv[i + 3]) / 4.0f));
            i += 3;
        }
        return middles;
    }

    std::shared_ptr<engine::Texture> texture;
};

bool Whiteish(glm::ivec3 c) { return c.r > 230 && c.g > 230 && c.b > 220; }
bool Inkish(glm::ivec3 c) { return c.r < 60 && c.g < 60 && c.b < 90; }

TEST_F(BakedSkins, BodiesPipsAndPicturesSampleTheirDrawings) {
    const auto skin = [](int grid) { return DieView::ChooseSkin(grid); };
    const std::vector<glm::vec2> points = {DieArt::BODY_UV, DieArt::PIP_UV};
    auto colours = [&](int grid) {
        const auto uv = DieView::SkinnedUVs(skin(grid).type, skin(grid).subIndex, points);
        return std::pair{Sample(uv[0]), Sample(uv[1])};
    };
    // The classic die: white with ink pips. Fill 3 (grid 60): red with white pips.
    auto [classicBody, classicPip] = colours(DieView::CLASSIC_GRID_INDEX);
    EXPECT_TRUE(Whiteish(classicBody)) << classicBody.r << "," << classicBody.g << "," << classicBody.b;
    EXPECT_TRUE(Inkish(classicPip));
    auto [redBody, whitePip] = colours(60);
    EXPECT_TRUE(redBody.r > 200 && redBody.g < 120) << redBody.r << "," << redBody.g;
    EXPECT_TRUE(Whiteish(whitePip));

    // Picture six of design 1 is a gold star on the white body; each all-faces design has six pictures, whose
    // middles show the design's motif (face 1 is one big motif in the middle).
    const auto star = PictureMiddles(0);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_TRUE(star[0].r > 200 && star[0].g > 150 && star[0].b < 120)
        << star[0].r << "," << star[0].g << "," << star[0].b;
    const struct {
        int grid;
        bool (*motif)(glm::ivec3);
    } designs[] = {
        {39, [](glm::ivec3 c) { return c.r > 200 && c.g < 120; }},               // red hearts
        {40, [](glm::ivec3 c) { return c.r > 200 && c.g > 150 && c.b < 120; }},  // gold stars
        {41, [](glm::ivec3 c) { return c.g > 150 && c.r < 120; }},               // green clovers
        {51, [](glm::ivec3 c) { return c.r > 100 && c.r < 180 && c.b < 80; }},   // brown paws
    };
    for (const auto& d : designs) {
        const auto middles = PictureMiddles(d.grid);
        ASSERT_EQ(middles.size(), 6u) << d.grid;
        EXPECT_TRUE(d.motif(middles[0])) << d.grid << ": " << middles[0].r << "," << middles[0].g << ","
                                         << middles[0].b;
    }
}

}  // namespace
