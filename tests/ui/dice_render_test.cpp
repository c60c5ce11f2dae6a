#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../engine/render_test_support.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "ui/dice/die_view.h"
#include "ui/dice/layout/die_view_layout.h"
#include "ui/theme/palette.h"

namespace {

using engine::render_test::Rgba;
using ui::DieView;

constexpr float SPACING = 1.9f;
constexpr glm::vec3 EYE{0, 10.5f, -9.6f};

// Dice on a yard-coloured table under a tilted, lit camera like the board's, drawn with the baked skins.
// LUDO_SAVE_FRAMES=/some/dir keeps every frame drawn as a PNG there.
class DiceDrawing : public engine::render_test::GlTest {
protected:
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {720, 540}; }

    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        engine::Scene& scene = loop.scenes().ActiveScene();
        engine::Node& eye = scene.CreateRoot("Camera");
        eye.transform().SetLocalPosition(EYE);
        eye.transform().SetLocalRotation(engine::LookRotation(glm::vec3(0, 0.2f, 0.3f) - EYE));
        camera = &eye.AddComponent<engine::Camera>();
        camera->fieldOfView = 38;
        camera->backgroundColor = ui::Palette::Ink;
        engine::Node& sun = scene.CreateRoot("Sun");
        sun.transform().SetLocalRotation(engine::LookRotation({0.35f, -0.85f, 0.45f}));
        sun.AddComponent<engine::Light>(engine::LightType::Directional).intensity = 0.85f;
        engine::Light::ambientColor = {0.5f, 0.5f, 0.56f, 1};
        engine::Node& table = scene.CreateRoot("Table");
        auto ground = engine::Material::Create(engine::BuiltinShader::Lit);
        ground->SetColor(engine::Color::Lerp(ui::Palette::Seats[0], ui::Palette::Paper, 0.55f));
        ground->SetFloat("_SpecularStrength", 0.0f);
        table.AddComponent<engine::MeshRenderer>(engine::meshes::Plane({16, 10}), ground);
        board = &scene.CreateRoot("Board");
    }

    void TearDown() override {
        engine::Light::ambientColor = {0.35f, 0.36f, 0.4f, 1.0f};
        GlTest::TearDown();
    }

    // A die at column `column` (0..5) of row `row` (0 far, 1 middle, 2 near).
    DieView& Die(int column, int row, int grid = DieView::CLASSIC_GRID_INDEX, bool withMat = true) {
        ui::layout::DieViewLook look;
        look.withMat = withMat;
        DieView& die = ui::layout::BuildDieView(*board, "Die" + std::to_string(dice.size()),
                                                engine::Resources(LUDO_SHARE_DIR), look);
        die.node().transform().SetLocalPosition(
            {(static_cast<float>(column) - 2.5f) * SPACING, 0, (1.0f - static_cast<float>(row)) * 2.3f});
        die.refreshSkin(grid);
        dice.push_back(&die);
        return die;
    }

    void Draw(const std::string& name) {
        DrawFrame();
        MaybeSave(name);
    }

    // The drawn pixel over a world point.
    [[nodiscard]] Rgba PixelAt(const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), WindowSize().y - 1 - static_cast<int>(s.y));
    }
    // The middle of a resting die's top face.
    [[nodiscard]] static glm::vec3 TopOf(const DieView& die) {
        const engine::Node& mesh = *die.die;
        return mesh.transform().WorldPosition() + glm::vec3(0, mesh.transform().localScale().y / 2, 0);
    }

    engine::Camera* camera = nullptr;
    engine::Node* board = nullptr;
    std::vector<DieView*> dice;
};

bool Dark(const Rgba& p) { return p.r + p.g + p.b < 240; }
bool Bright(const Rgba& p) { return p.r > 170 && p.g > 170 && p.b > 170; }

TEST_F(DiceDrawing, EachFaceShowsItsPipsOnTopAndSkinsPaintBodyPipsAndPictures) {
    // The classic die on every face: odd faces have a pip in the middle, even ones are bare there.
    for (int face = 1; face <= 6; ++face) {
        DieView& die = Die(face - 1, 0);
        die.SetNumber(static_cast<std::uint8_t>(face - 1));
        die.ForceSetDieFaceRotation();
    }
    // Skins, each with a telling face up: a picture six, the four all-faces designs, red with white pips.
    const struct {
        int grid, value;
    } skins[] = {{0, 5}, {39, 0}, {40, 3}, {41, 4}, {51, 2}, {DieView::CLASSIC_GRID_INDEX + 3, 1}};
    for (int i = 0; i < 6; ++i) {
        DieView& die = Die(i, 1, skins[i].grid);
        die.SetNumber(static_cast<std::uint8_t>(skins[i].value));
        die.ForceSetDieFaceRotation();
    }
    for (int i = 0; i < 6; ++i) Die(i, 2, 1 + 3 * i).SetNumber(5);
    for (int i = 12; i < 18; ++i) dice[static_cast<std::size_t>(i)]->ForceSetDieFaceRotation();
    loop.Step();
    Draw("dice_faces_and_skins.png");

    // A close look at the picture six, for the eye.
    camera->node().transform().SetLocalPosition(TopOf(*dice[6]) + glm::vec3(0, 2.2f, -2.0f));
    camera->node().transform().SetLocalRotation(engine::LookRotation(glm::vec3(0, -2.2f, 2.0f)));
    Draw("dice_close_up.png");
    camera->node().transform().SetLocalPosition(EYE);
    camera->node().transform().SetLocalRotation(engine::LookRotation(glm::vec3(0, 0.2f, 0.3f) - EYE));
    DrawFrame();

    for (int face = 1; face <= 6; ++face) {
        const Rgba middle = PixelAt(TopOf(*dice[static_cast<std::size_t>(face - 1)]));
        if (face % 2 == 1) {
            EXPECT_TRUE(Dark(middle)) << "face " << face << " has its middle pip: " << middle;
        } else {
            EXPECT_TRUE(Bright(middle)) << "face " << face << " is bare in the middle: " << middle;
        }
    }
    // The star of picture six is gold in the middle; the red die shows its red body where face 2 has no pip.
    const Rgba star = PixelAt(TopOf(*dice[6]));
    EXPECT_TRUE(star.r > 180 && star.g > 120 && star.b < 120) << "gold star: " << star;
    const Rgba red = PixelAt(TopOf(*dice[11]));
    EXPECT_TRUE(red.r > 150 && red.g < 110 && red.b < 110) << "red body: " << red;
    // The hearts' face 1 is one big red heart.
    const Rgba heart = PixelAt(TopOf(*dice[7]));
    EXPECT_TRUE(heart.r > 150 && heart.g < 110) << "heart: " << heart;
}

TEST_F(DiceDrawing, ARollLiftsTheDieOffItsShrinkingShadowAndArrowsShowOnTurn) {
    DieView& resting = Die(1, 1);
    resting.ShowArrowsTurnIndicator(true);
    DieView& rolling = Die(3, 1);
    rolling.ShowArrowsTurnIndicator(true);
    loop.Step();
    const glm::vec3 top = TopOf(rolling);
    rolling.SetNumberAndCompleteAnimation(4);
    for (int step = 0; step < 30; ++step) loop.Step();  // in the air, tumbling
    Draw("dice_mid_spin.png");

    EXPECT_FALSE(rolling.turnIndicator->activeSelf()) << "a roll takes the arrows away";
    EXPECT_TRUE(resting.turnIndicator->activeSelf());
    const glm::vec3 lifted = rolling.die->transform().WorldPosition();
    EXPECT_GT(lifted.y, top.y + 0.5f) << "the die flies above the mat";
    EXPECT_LT(rolling.shadowAnim->node().transform().localScale().x,
              resting.shadowAnim->node().transform().localScale().x * 0.7f);
    // The flying die is drawn where it flies, and the mat shows through where it sat.
    EXPECT_TRUE(Bright(PixelAt(lifted))) << PixelAt(lifted);

    // The landing: a puff of dust from under the die.
    auto& dust = *rolling.tatami->Find("Spray0")->GetComponent<engine::ParticleSystem>();
    for (int step = 0; step < 120 && !dust.isPlaying(); ++step) loop.Step();
    for (int step = 0; step < 8; ++step) loop.Step();
    Draw("dice_landing_puff.png");
    EXPECT_EQ(dust.particleCount(), 3);
    for (int step = 0; step < 120; ++step) loop.Step();
    Draw("dice_landed.png");
    EXPECT_EQ(rolling.dieAnim->CurrentStateName(), DieView::DIE_IDLE);
    EXPECT_TRUE(Dark(PixelAt(TopOf(rolling)))) << "landed on 5, a pip in the middle: " << PixelAt(TopOf(rolling));
}

}  // namespace
