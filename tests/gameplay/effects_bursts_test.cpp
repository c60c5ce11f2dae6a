/*
 * Runs the one-shot burst effects of the game scene through their whole life, frame by frame.
 * ShowAt places an effect and starts its timer, which dims the light as it runs down and hides the
 * node at zero. All lists the effects from the registry with their expected lengths, so the scene
 * must be built first, as SetUp does. Frame counts are worked out at 60 frames a second.
 */
#include <cmath>

#include "effects_fixture.h"
#include "engine/render/light.h"
#include "gameplay/effects/pufff.h"
#include "gameplay/effects/question_mark_explosion.h"

namespace {

using gameplay::BurstEffect;

class Bursts : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        BuildWithSound();
    }

    struct Case {
        const char* name;
        BurstEffect* effect;
        float seconds;
    };
    [[nodiscard]] std::vector<Case> All() {
        auto& r = Registry();
        return {{"question mark", r.questionMarkExplosion.get(), 1.0f},
                {"die landing", r.dieExplosionEffect.get(), 1.0f},
                {"die six", r.dieSixExplosionEffect.get(), 1.0f},
                {"puff", r.pufff.get(), 0.75f},
                {"safe cell", r.safeCellFX.get(), 0.75f},
                {"kamikaze", r.KamikazeExplosion.get(), 0.75f}};
    }
    // Adds up every particle system under the effect, so a burst counts as live when any one of
    // them has particles.
    static int LiveParticles(const BurstEffect& effect) {
        int count = 0;
        for (auto* system : effect.node().GetComponentsInChildren<engine::ParticleSystem>(true))
            count += system->particleCount();
        return count;
    }
};

TEST_F(Bursts, EachGoesOffWhereItIsPutFadesItsLightAndEndsWhenItsTimeIsUp) {
    const glm::vec3 at = TheBoard().board_cells[7]->transform->transform().WorldPosition();
    for (const Case& c : All()) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.effect, nullptr);
        // The effects share one scene and run one after another, so this also shows that none was
        // set off by those before it.
        EXPECT_FALSE(c.effect->node().activeSelf()) << "waits hidden until used";
        EXPECT_FALSE(c.effect->IsShowing());

        c.effect->ShowAt(at);
        EXPECT_TRUE(c.effect->IsShowing());
        EXPECT_FLOAT_EQ(c.effect->TimeLimit(), c.seconds);
        EXPECT_NEAR(glm::distance(c.effect->node().transform().WorldPosition(), at), 0, 1e-4f);
        const engine::Light* light = c.effect->lightEffect.get();
        ASSERT_NE(light, nullptr);
        EXPECT_FLOAT_EQ(light->intensity, 5);

        Step();
        EXPECT_GT(LiveParticles(*c.effect), 0) << "something bursts at once";
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        // With the step above this makes half the length: 30 of 60 frames, or 22 of 45 for the
        // 0.75 second effects, where k is about 0.511. That is why k is allowed 0.02 either way.
        Step(frames / 2 - 1);
        const float k = c.effect->timer / c.seconds;
        EXPECT_NEAR(k, 0.5f, 0.02f);
        // At k = 0.5 the light is at 5 * 0.125 = 0.625.
        EXPECT_NEAR(light->intensity, 5 * k * k * k, 1e-4f) << "the flare dies away as the cube of the time left";

        // Stops just short of the end: 58 of 60 frames, or 42 of 45. The four steps after it pass
        // the end in both cases.
        Step(frames / 2 - 2);
        EXPECT_TRUE(c.effect->IsShowing());
        Step(4);  // the frame times add up to the length give or take a rounding
        EXPECT_FALSE(c.effect->IsShowing()) << "over after its length, so the board can go on";
        EXPECT_FALSE(c.effect->node().activeSelf());
        EXPECT_FLOAT_EQ(light->intensity, 0);
    }
}

TEST_F(Bursts, ShowingOneAgainMidwayStartsItAfreshFromTheNewPlace) {
    BurstEffect& puff = *Registry().pufff;
    puff.ShowAt({1, 0, 1});
    // 30 of the puff's 45 frames, so 15 are left when it is shown again.
    Step(30);
    const glm::vec3 other = TheBoard().board_cells[30]->transform->transform().WorldPosition();
    puff.ShowAt(other);
    EXPECT_FLOAT_EQ(puff.timer, puff.TimeLimit());
    EXPECT_FLOAT_EQ(puff.lightEffect->intensity, 5);
    // 40 frames go well past the 15 left of the first show; the 6 further down make 46, one beyond
    // the second show's 45.
    Step(40);
    EXPECT_TRUE(puff.IsShowing()) << "the second show runs its whole length";
    for (auto* system : puff.node().GetComponentsInChildren<engine::ParticleSystem>(true))
        for (const auto& p : system->particles())
            EXPECT_LT(glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(other.x, other.z)), 3.5f)
                << "nothing is left of the first puff";
    Step(6);
    EXPECT_FALSE(puff.IsShowing());
}

}  // namespace
