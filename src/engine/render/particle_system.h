#pragma once
// Simple particles: bursts and a steady rate, each particle with its own lifetime, speed, size and colour,
// pulled by gravity, its size and colour blended from birth to death. Simulation runs in the component's
// update with its own seeded generator, so it steps headless; the renderer draws live particles as quads
// that face the camera, additive or alpha-blended.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float startSize = 0.1f;
    Color startColor;
    // Where it is in its life, 0..1.
    [[nodiscard]] float Progress() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

struct ParticleBurst {
    float time = 0;  // seconds after Play
    int count = 10;
};

enum class ParticleShape {
    Point,   // all leave along the node's up
    Cone,    // within `coneAngle` of the node's up
    Sphere,  // every direction
};

// A range that a value is drawn from, uniformly, for each particle.
struct ParticleRange {
    float min = 1, max = 1;
};

class ParticleSystem : public Component {
public:
    // Emission.
    float duration = 1;  // seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = false;
    float rateOverTime = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25;   // degrees
    float shapeRadius = 0;  // particles start within this distance of the node
    // Each particle's start.
    ParticleRange lifetime{1, 1};
    ParticleRange speed{1, 2};
    ParticleRange size{0.1f, 0.2f};
    Color startColor = Color::White();
    // Metres per second squared along −Y (9.81 is earth's pull).
    float gravity = 0;
    // Over its life: size times sizeOverLife from .x at birth to .y at death; colour times a blend from
    // colorAtBirth to colorAtDeath.
    glm::vec2 sizeOverLife{1, 1};
    Color colorAtBirth = Color::White();
    Color colorAtDeath{1, 1, 1, 0};
    // Drawing.
    BlendMode blend = BlendMode::Additive;
    std::shared_ptr<Texture> texture;  // null: a soft round dot

    // Starts (or restarts) a cycle of emission.
    void Play();
    // Ends emission; with `clear`, live particles vanish too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Spawns `count` particles now, playing or not.
    void Emit(int count);
    // Playing from Play until Stop, or until a one-shot cycle has ended and its last particle died.
    [[nodiscard]] bool isPlaying() const { return _playing; }
    [[nodiscard]] bool isEmitting() const { return _playing && (looping || _time < duration); }
    [[nodiscard]] std::span<const Particle> particles() const { return _particles; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(_particles.size()); }
    // The particle's current size and colour.
    [[nodiscard]] float SizeOf(const Particle& p) const;
    [[nodiscard]] Color ColorOf(const Particle& p) const;

    void Seed(std::uint64_t seed) { _random.Seed(seed); }
    // Every new system takes its seed from one shared sequence, so that no two sprays repeat each other and a
    // run that restarts the sequence with the same seed sprays as before.
    static void SeedSequence(std::uint64_t seed) { SeedSource().Seed(seed); }
    // Advances by `dt` seconds (Update does this every step).
    void Simulate(float dt);

    // The soft round dot drawn when `texture` is null.
    static const std::shared_ptr<Texture>& DefaultTexture();

protected:
    void Awake() override;
    void Update(float dt) override { Simulate(dt); }

private:
    void Spawn();
    static Random& SeedSource();

    std::vector<Particle> _particles;
    Random _random{SeedSource().NextBits()};
    float _time = 0;       // into the current cycle
    float _rateCarry = 0;  // fractional particles owed by the rate
    std::size_t _nextBurst = 0;
    bool _playing = false;
};

}  // namespace engine
