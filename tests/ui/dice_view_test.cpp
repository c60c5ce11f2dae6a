/*
 * Rolls dice built by the layout code in a headless loop and checks which face ends up on top,
 * when a new number takes hold, which die is out, what the turn ray hits and what a landing sets
 * off. Faces are judged from the drawn mesh in world space, not from the number the die stores.
 * Each test gets its dice from MakeDie, which steps the loop once so they have started, and then
 * moves time on only by stepping that loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/scene/loop.h"
#include "ui/dice/die_landing_effects.h"
#include "ui/dice/layout/die_art.h"
#include "ui/dice/layout/die_view_layout.h"
#include "ui/dice/spinning_event_handler.h"

namespace {

using ui::DieView;

// Records what a landing die asked of the scene.
class RecordedEffects : public engine::Component, public ui::DieLandingEffects {
public:
    // One entry per landing call, in call order. The test that reads it also has to empty it
    // between rolls.
    std::vector<std::string> shown;
    void ShowDieSixLanding(const glm::vec3&) override { shown.emplace_back("six"); }
    void ShowDieLanding(const glm::vec3&) override { shown.emplace_back("land"); }
};

// Dice built by the real layout in a headless loop, stepped frame by frame.
class DiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SilenceSink(); }
    void TearDown() override { engine::Log::RestoreSink(); }

    DieView& MakeDie(const char* name) {
        DieView& die = ui::layout::BuildDieView(Scene().CreateRoot(name), "Die", engine::Resources(LUDO_SHARE_DIR));
        loop.Step();  // started: skinned, at rest
        return die;
    }
    engine::Scene& Scene() { return loop.scenes().ActiveScene(); }

    // Steps until `done` holds; false when it still does not after `limit` steps.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each step, so one that already holds costs no frame. A
        // caller waiting for AtRest must therefore be sure that the roll has begun.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            loop.Step();
        }
        return done();
    }
    static bool AtRest(const DieView& die) { return die.dieAnim->IsInState(DieView::DIE_IDLE) && !die.animating; }

    // The pips the camera sees on top, counted from the drawn mesh: the middles of the pips whose face looks
    // straight up. Pip vertices are the ones whose unskinned texture coordinates are the pip colour's.
    static int PipsOnTop(const DieView& die) {
        // Pips are picked out by _uvs rather than the mesh's own coordinates, because a skin
        // shifts the latter. Both share one vertex index.
        const engine::Mesh& mesh = *die.mRender->mesh;
        const glm::mat4 world = die.die->transform().WorldMatrix();
        // Normals are turned by the rotation alone, so the die's scale and position cannot change
        // their length or direction.
        const glm::quat turn = die.die->transform().WorldRotation();
        float highest = -1e9f;
        for (const glm::vec3& p : mesh.positions) highest = std::max(highest, glm::vec3(world * glm::vec4(p, 1)).y);
        int pips = 0;
        for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
            if (die._uvs[i] != ui::layout::DieArt::PIP_UV) continue;
            const glm::vec3 normal = turn * mesh.normals[i];
            const float y = glm::vec3(world * glm::vec4(mesh.positions[i], 1)).y;
            // A normal passes within about 0.8 degrees of straight up, and the vertex must lie
            // within 0.001 of the highest one. The height test leaves out upward-facing vertices
            // that sit lower on the die.
            if (normal.y > 0.9999f && y > highest - 1e-3f) ++pips;
        }
        return pips;
    }
    static glm::quat Seen(const DieView& die) { return die.die->transform().WorldRotation(); }

    // GoogleTest makes a new fixture for each test, so every test starts with its own loop and
    // scene.
    engine::Loop loop;
};

TEST_F(DiceTest, EveryValueShowsItsFaceWhetherSetAtOnceOrRolled) {
    DieView& die = MakeDie("Seat");
    // Values count from zero and wrap by six: 0 shows face 1, 5 shows face 6, and 29 gives 29 % 6
    // + 1 = 6.
    for (int value = 0; value < 30; ++value) {
        const int face = value % 6 + 1;
        die.SetNumber(static_cast<std::uint8_t>(value));
        die.ForceSetDieFaceRotation();
        EXPECT_EQ(PipsOnTop(die), face) << "set at once to " << value;
    }
    for (int value = 0; value < 30; ++value) {
        const int face = value % 6 + 1;
        die.SetNumberAndCompleteAnimation(static_cast<std::uint8_t>(value));
        // Without this check a roll that never started would pass the wait below at once, as the
        // die would still be at rest.
        ASSERT_TRUE(die.animating) << "a new value rolls a die at rest";
        ASSERT_TRUE(StepUntil([&] { return AtRest(die); })) << value;
        EXPECT_EQ(PipsOnTop(die), face) << "rolled to " << value;
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(Seen(die), DieView::FaceRotation(face))), 1.0f, 1e-4f)
            << "lands square on " << value;
    }
}

TEST_F(DiceTest, AValueArrivingInTheAirWaitsForTheUpdateEventAndTheDieNeverJumps) {
    DieView& die = MakeDie("Seat");
    die.spin();  // the local player's tap: no value yet
    for (int i = 0; i < 10; ++i) loop.Step();
    const glm::quat before = die.die->transform().localRotation();
    die.SetNumberAndCompleteAnimation(3);
    EXPECT_EQ(die.number, 3);
    EXPECT_TRUE(die.setNewNumberSet);
    EXPECT_TRUE(die.dieAnim->IsInState(DieView::DIE_LIFT_UP)) << "the roll goes on, not started again";
    // A restarted lift would be back near zero here, so the elapsed share shows that the same lift
    // is still running.
    EXPECT_GT(die.dieAnim->NormalisedTime(), 0.2f);
    EXPECT_EQ(die.die->transform().localRotation(), before) << "not turned at once";

    // The value is taken at the end of a tumble loop, and the roll then lands on it.
    ASSERT_TRUE(StepUntil([&] { return !die.setNewNumberSet; }));
    EXPECT_TRUE(die.dieAnim->IsInState(DieView::DIE_SPIN));
    ASSERT_TRUE(StepUntil([&] { return AtRest(die); }));
    EXPECT_EQ(PipsOnTop(die), 4);

    // Without a value the die tumbles on.
    die.spin();
    for (int i = 0; i < 300; ++i) loop.Step();
    EXPECT_TRUE(die.dieAnim->IsInState(DieView::DIE_SPIN));
    // A face change in mid-air keeps what the camera sees, and the die still lands square on the new face.
    const glm::quat seen = Seen(die);
    // Unlike the pending number above, this face is forced during the tumble. The world rotation
    // must stay the same across the call, and the new face shows only on landing.
    die.SetNumber(1);
    die.ForceSetDieFaceRotation();
    EXPECT_NEAR(std::abs(glm::dot(Seen(die), seen)), 1.0f, 1e-5f);
    ASSERT_TRUE(StepUntil([&] { return AtRest(die); }));
    EXPECT_EQ(PipsOnTop(die), 2);
}

TEST_F(DiceTest, OnlyOneDieIsOutAndItsArrowsCountOnlyWithIt) {
    DieView& first = MakeDie("Seat0");
    DieView& second = MakeDie("Seat1");
    first.show(true);
    first.ShowArrowsTurnIndicator(true);
    EXPECT_TRUE(first.IsShowingTurnVisible());

    second.show(true);
    EXPECT_FALSE(first.mRender->enabled());
    EXPECT_FALSE(first.DieObject()->activeSelf());
    EXPECT_FALSE(first.tatami->activeSelf());
    EXPECT_FALSE(first.turnIndicator->activeSelf()) << "its arrows go with it";
    EXPECT_FALSE(first.IsShowingTurnVisible());
    EXPECT_TRUE(second.mRender->enabled() && second.tatami->activeSelf());
    EXPECT_FALSE(second.turnIndicator->activeSelf()) << "no arrows were asked of the second";

    // Hiding the first die switched its arrows off but kept the request, so showing it again is
    // enough to bring them back.
    first.show(true);  // back, with the arrows it still wants
    EXPECT_TRUE(first.IsShowingTurnVisible());
    EXPECT_FALSE(second.tatami->activeSelf());
    first.ShowArrowsTurnIndicator(false);
    EXPECT_FALSE(first.IsShowingTurnVisible());
    first.show(false);
    EXPECT_FALSE(first.DieObject()->activeSelf());
}

TEST_F(DiceTest, TheArrowsAreWhatTheTurnRayHitsAndTheirParentIsTheDie) {
    DieView& die = MakeDie("Seat");
    die.show(true);
    die.ShowArrowsTurnIndicator(true);
    const int layer = engine::Layers::NameToLayer(ui::layout::DIE_TURN_INDICATOR_LAYER);
    ASSERT_GE(layer, 0);
    // The ray starts 5 units above the mat and points straight down, slightly off centre. The
    // layer mask keeps everything but the arrows' layer out of the result.
    const engine::Ray down{die.GetTatamiPosition() + glm::vec3(0.1f, 5, -0.1f), {0, -1, 0}};
    auto hit = engine::Physics::Raycast(down, 200, engine::Layers::Mask(layer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->parent()->GetComponent<DieView>(), &die);
    die.ShowArrowsTurnIndicator(false);
    EXPECT_FALSE(engine::Physics::Raycast(down, 200, engine::Layers::Mask(layer))) << "off its turn the die is deaf";
}

TEST_F(DiceTest, TheLandingAsksTheSceneForTheSixBurstOrThePlainOneAndPuffs) {
    auto& effects = Scene().CreateRoot("Effects").AddComponent<RecordedEffects>();
    DieView& die = MakeDie("Seat");
    auto* events = die.DieObject()->GetComponent<ui::SpinningEventHandler>();
    // 5 and 11 both come out as face 6 (11 % 6 + 1 = 6), while 2 is face 3 and gets the plain
    // burst.
    for (const auto& [value, burst] : {std::pair{5, "six"}, {2, "land"}, {11, "six"}}) {
        die.SetNumberAndCompleteAnimation(static_cast<std::uint8_t>(value));
        ASSERT_TRUE(StepUntil([&] { return !effects.shown.empty(); }));
        EXPECT_EQ(effects.shown.back(), burst) << value;
        // The timer runs only after a plain landing. The third roll is a six that follows a plain
        // one, so the timer must also have run out by then.
        EXPECT_EQ(events->playMarimbaSoundTimer > 0, std::string(burst) == "land");
        ASSERT_FALSE(events->dust.empty());
        for (const auto& spray : events->dust) EXPECT_TRUE(spray->isPlaying());
        // Left in place, the old entry would end the next roll's wait before that die had landed.
        effects.shown.clear();
        ASSERT_TRUE(StepUntil([&] { return AtRest(die); }));
    }
    EXPECT_LE(events->playMarimbaSoundTimer, 0) << "the marimba timer runs out";
}

}  // namespace
