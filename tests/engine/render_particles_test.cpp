/*
 * Runs particle systems on a bare loop, without a window, and checks their particles after a
 * counted number of fixed steps of 1/60 s. Systems are scene components, so stepping the loop
 * advances every one of them. Randomness is pinned either by a seed on the system or by the
 * sequence that hands out default seeds, which makes exact comparisons possible.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class Particles : public ::testing::Test {
protected:
    // The node sits away from the origin so that a test can tell world positions from local ones.
    // The scene owns the system; the reference is good while the loop keeps the node.
    ParticleSystem& AddSystem() {
        Node& node = loop.scenes().ActiveScene().CreateRoot("Confetti");
        node.transform().SetLocalPosition({1, 2, 3});
        auto& system = node.AddComponent<ParticleSystem>();
        system.Seed(7);
        return system;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    Loop loop;
};

TEST_F(Particles, ABurstSpawnsAtOnceAndDiesByItsLifetime) {
    ParticleSystem& system = AddSystem();
    system.bursts = {{0, 12}};
    // Emission ends after 0.1 s but the particles live 0.5 s, so the system must go on playing for
    // longer than its duration.
    system.duration = 0.1f;
    system.lifetime = {0.5f, 0.5f};
    system.speed = {2, 2};
    system.gravity = 9.81f;
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    Steps(1);
    ASSERT_EQ(system.particleCount(), 12);
    // In one step at speed 2 a particle moves 2/60 from the node, and this bounds its distance.
    for (const Particle& p : system.particles())
        EXPECT_NEAR(glm::distance(p.position, {1, 2, 3}), 0, 2.0f / 60 + 1e-4f);
    Steps(28);  // 29 steps: 0.483 s
    EXPECT_EQ(system.particleCount(), 12);
    // They fall while they live.
    EXPECT_LT(system.particles()[0].velocity.y, 2.0f - 9.81f * 0.45f);
    Steps(2);  // past 0.5 s
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying()) << "a one-shot system ends with its last particle";
}

TEST_F(Particles, SizeAndColourBlendOverLife) {
    ParticleSystem& system = AddSystem();
    system.size = {0.2f, 0.2f};
    system.sizeOverLife = {1, 3};
    system.colorAtBirth = {1, 1, 1, 1};
    system.colorAtDeath = {1, 0, 0, 0};
    system.lifetime = {1, 1};
    // Emit works without Play, and the steps still age the particle. After 30 steps it is halfway
    // through its 1 s life: the size factor is 2, so 0.2 becomes 0.4, and green and alpha are at
    // 0.5.
    system.Emit(1);
    Steps(30);
    const Particle& p = system.particles()[0];
    EXPECT_NEAR(system.SizeOf(p), 0.4f, 1e-4f);
    EXPECT_NEAR(system.ColorOf(p).g, 0.5f, 1e-4f);
    EXPECT_NEAR(system.ColorOf(p).a, 0.5f, 1e-4f);
}

TEST_F(Particles, ARateEmitsSteadilyUntilStopped) {
    ParticleSystem& system = AddSystem();
    system.looping = true;
    system.rateOverTime = 30;
    // Ten seconds outlasts the two seconds stepped here, so no particle dies of age and the count
    // shows emission alone.
    system.lifetime = {10, 10};
    system.Play();
    Steps(60);
    EXPECT_NEAR(system.particleCount(), 30, 1);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    Steps(60);
    EXPECT_NEAR(system.particleCount(), 30, 1) << "stopping ends emission, not the particles";
    system.Stop(true);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Particles, TheSameSeedGivesTheSameSpray) {
    std::vector<glm::vec3> first;
    for (int run = 0; run < 2; ++run) {
        ParticleSystem& system = AddSystem();
        system.shape = ParticleShape::Sphere;
        system.Emit(5);
        Steps(3);
        std::vector<glm::vec3> positions;
        // Positions are copied out because the first system stays in the scene and moves on during
        // the second run.
        for (const Particle& p : system.particles()) positions.push_back(p.position);
        if (run == 0)
            first = positions;
        else
            EXPECT_EQ(positions, first);
    }
}

// Systems left to their own seeds spray apart, and the same sequence seed gives the same sprays again.
TEST_F(Particles, EverySystemHasItsOwnSeedFromARepeatableSequence) {
    const auto spray = [this] {
        Node& node = loop.scenes().ActiveScene().CreateRoot("Burst");
        auto& system = node.AddComponent<ParticleSystem>();
        system.shape = ParticleShape::Sphere;
        system.Emit(5);
        std::vector<glm::vec3> velocities;
        for (const Particle& p : system.particles()) velocities.push_back(p.velocity);
        return velocities;
    };
    // The sequence is shared by all systems, so it is set here to make the result independent of
    // what ran before.
    ParticleSystem::SeedSequence(11);
    const auto first = spray();
    const auto second = spray();
    EXPECT_NE(first, second);
    ParticleSystem::SeedSequence(11);
    EXPECT_EQ(spray(), first);
    EXPECT_EQ(spray(), second);
}

}  // namespace
}  // namespace engine
