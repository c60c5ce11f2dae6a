/*
 * Keeps a list of particles in world space and steps it by time. Play resets the emission clock,
 * and each Simulate step ages and moves the live particles, drops the dead, then fires due bursts
 * and the steady rate through Emit, which calls Spawn once per particle. Spawn reads the node's
 * transform at that moment, so particles already out don't follow the node. SizeOf and ColorOf
 * derive the current look from age and change nothing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/node.h"

namespace engine {

// Built on first use, so a system constructed during static initialisation still finds it ready.
Random& ParticleSystem::SeedSource() {
    static Random source{0x9A271C1E5ull};
    return source;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _rateCarry = 0;
    _nextBurst = 0;
    // Simulate walks the bursts with a single index, so they must be in time order.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    const Transform& t = node().transform();
    const glm::vec3 up = t.Up(), right = t.Right(), forward = t.Forward();
    glm::vec3 direction = up;
    if (shape == ParticleShape::Sphere) {
        // Equal steps of z cut equal areas from a sphere, so a uniform z and angle spread
        // directions evenly.
        const float z = _random.Range(-1.0f, 1.0f), a = _random.Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {r * std::cos(a), r * std::sin(a), z};
    } else if (shape == ParticleShape::Cone) {
        // Uniform over the cap of the cone.
        const float cosMax = std::cos(glm::radians(coneAngle));
        const float c = _random.Range(cosMax, 1.0f), a = _random.Range(0.0f, glm::two_pi<float>());
        const float s = std::sqrt(std::max(0.0f, 1 - c * c));
        direction = up * c + (right * std::cos(a) + forward * std::sin(a)) * s;
    }
    Particle p;
    p.position = t.WorldPosition() + direction * (shapeRadius > 0 ? _random.Range(0.0f, shapeRadius) : 0.0f);
    p.velocity = direction * _random.Range(speed.min, speed.max);
    p.lifetime = std::max(1e-3f, _random.Range(lifetime.min, lifetime.max));
    p.startSize = _random.Range(size.min, size.max);
    p.startColor = startColor;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Age and move what is alive, then let the dead go (order kept: older first).
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dropped before emission, so the dead free their places under maxParticles in this same step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    _time += dt;
    for (;;) {
        // Bursts due in this step; a looping system that wrapped fires the next cycle's too.
        const float cycleEnd = std::min(_time, duration);
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= cycleEnd) Emit(bursts[_nextBurst++].count);
        // With duration 1, _time 0.9 and dt 0.3, bursts up to 1.0 fire, _time wraps to 0.2, and
        // the next pass fires those up to 0.2. A looping system with a duration of zero must leave
        // here, since subtracting it would never end the loop.
        if (!looping || _time < duration || duration <= 0) break;
        _time -= duration;
        _nextBurst = 0;
    }
    if (isEmitting()) {
        _rateCarry += rateOverTime * dt;
        // The fraction is carried to the next step: 10 a second with dt 0.25 gives 2.5, so 2 now
        // and 0.5 kept, then 3.
        const int due = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(due);
        Emit(due);
    }
    if (!looping && _time >= duration && _particles.empty()) _playing = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float k = std::clamp(p.Progress(), 0.0f, 1.0f);
    return p.startSize * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * k);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.startColor * Color::Lerp(colorAtBirth, colorAtDeath, std::clamp(p.Progress(), 0.0f, 1.0f));
}

const std::shared_ptr<Texture>& ParticleSystem::DefaultTexture() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 64;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float a = std::clamp(1 - r, 0.0f, 1.0f);
                // Squaring softens the falloff: halfway out, a is 0.5 and alpha 64 rather than
                // 128.
                const auto alpha = static_cast<std::uint8_t>(std::lround(a * a * 255));
                std::uint8_t* px = &pixels[static_cast<std::size_t>(y * kSize + x) * 4];
                px[0] = px[1] = px[2] = 255;
                px[3] = alpha;
            }
        }
        return Texture::FromPixels(kSize, kSize, PixelFormat::Rgba8, pixels, {}, AlphaMode::Straight, "soft dot");
    }();
    return dot;
}

}  // namespace engine
