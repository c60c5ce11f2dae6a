#include "gameplay/effects/layout/burst_layout.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/render/light.h"
#include "gameplay/effects/layout/effect_textures.h"
#include "gameplay/effects/layout/particle_parts.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using engine::BlendMode;
using engine::Color;
using engine::ParticleShape;
using ui::Palette;

// Bursts go off a little over the tiles, where a figure's middle is. The board is bright, so the bursts are
// drawn in bold colours over it (alpha-blended) rather than as light added to it.
constexpr glm::vec3 CENTRE{0, 0.45f, 0};
constexpr glm::vec3 FLOOR{0, 0.04f, 0};
constexpr glm::vec3 HIGH{0, 0.75f, 0};  // big flames stand higher, clear of the tiles
constexpr Color FLASH_WARM = Color::FromRgba32(0xFFF6C8F0);
constexpr Color FLASH_PURPLE = Color::FromRgba32(0xD79BFFD8);
constexpr Color FLAME_YELLOW = Color::FromRgba32(0xFFF07AFF);
constexpr Color FLAME_ORANGE = Color::FromRgba32(0xFF8A2EFF);
constexpr Color FLAME_RED = Color::FromRgba32(0xFF4A1EFF);
constexpr Color SMOKE = Color::FromRgba32(0x6E6882FF);
constexpr Color CLOUD = Color::FromRgba32(0xD6CFEAFF);
constexpr Color DUST = Color::FromRgba32(0xE2DAF0FF);
constexpr Color WARM_WHITE = Color::FromRgba32(0xFFF6DCFF);
constexpr Color FADE{1, 1, 1, 0};

// The object with its component, light and particle root; the looks add their emitters below the root.
template <typename Effect>
Effect& Begin(engine::Node& parent, const char* name, const Color& light, float range, engine::Node*& root) {
    engine::Node& node = parent.AddChild(name);
    auto& effect = node.AddComponent<Effect>();
    engine::Node& glow = node.AddChild("Light");
    glow.transform().SetLocalPosition({0, 0.9f, 0});
    auto& lamp = glow.AddComponent<engine::Light>(engine::LightType::Point);
    lamp.color = light;
    lamp.range = range;
    lamp.intensity = 0;
    effect.lightEffect = lamp;
    root = &node.AddChild("Particles");
    effect.particles = root->AddComponent<engine::ParticleSystem>();  // the root emits nothing itself
    node.SetActive(false);
    return effect;
}

// A ring that races out over the board and fades.
void ShockWave(engine::Node& node, const Color& colour, float reach, float seconds) {
    AddFlatFlash(node, "Wave", RingTexture(), 1, colour, BlendMode::Alpha, FLOOR);
    node.AddComponent<engine::Animator>(GrowAndFade("Wave", 0.4f, reach, seconds));
}

EmitterLook Flash(const Color& colour, float size, float seconds) {
    EmitterLook look;
    look.burst = 1;
    look.shape = ParticleShape::Point;
    look.speed = {0, 0};
    look.lifetime = {seconds, seconds};
    look.size = {size, size};
    look.sizeOverLife = {0.35f, 1.2f};
    look.colour = colour;
    look.death = FADE;
    look.blend = BlendMode::Alpha;
    look.texture = BlobTexture();
    look.offset = CENTRE;
    return look;
}

EmitterLook Sparkles(int count, const Color& colour, float speed, float size, float lifetime) {
    EmitterLook look;
    look.burst = count;
    look.shape = ParticleShape::Sphere;
    look.speed = {speed * 0.5f, speed};
    look.size = {size * 0.6f, size};
    look.lifetime = {lifetime * 0.6f, lifetime};
    look.sizeOverLife = {1, 0.25f};
    look.gravity = 1.5f;
    look.colour = colour;
    look.death = {1, 1, 1, 0.4f};
    look.blend = BlendMode::Alpha;
    look.texture = SparkleTexture();
    look.offset = CENTRE;
    return look;
}

EmitterLook Confetti(int count, const Color& colour) {
    EmitterLook look;
    look.burst = count;
    look.shape = ParticleShape::Cone;
    look.coneAngle = 50;
    look.speed = {3.8f, 7.0f};
    look.size = {0.36f, 0.5f};
    look.lifetime = {0.8f, 0.98f};
    look.gravity = 7;
    look.colour = colour;
    look.death = {1, 1, 1, 0.3f};
    look.blend = BlendMode::Alpha;
    look.texture = ConfettiTexture();
    look.offset = CENTRE;
    return look;
}

// Round cartoon clouds of `colour` that swell as they go.
EmitterLook Clouds(int count, const Color& colour, float speed, float size, float lifetime) {
    EmitterLook look;
    look.burst = count;
    look.shape = ParticleShape::Sphere;
    look.radius = 0.2f;
    look.speed = {speed * 0.5f, speed};
    look.size = {size * 0.7f, size};
    look.lifetime = {lifetime * 0.65f, lifetime};
    look.sizeOverLife = {1.15f, 0.1f};  // they pop out at once and shrink away
    look.gravity = -1;                  // drifting up
    look.colour = colour;
    look.death = {1, 1, 1, 0.6f};
    look.blend = BlendMode::Alpha;
    look.texture = PuffTexture();
    look.offset = CENTRE;
    return look;
}

void QuestionMark(engine::Node& root) {
    AddEmitter(root, "Flash", Flash(FLASH_PURPLE, 3.0f, 0.24f));
    const std::array<Color, 5> colours = {Palette::PowerUp, Palette::Gold, Palette::Action, Palette::Go,
                                          Palette::Seats[2]};
    for (std::size_t i = 0; i < colours.size(); ++i)
        AddEmitter(root, "Confetti" + std::to_string(i), Confetti(11, colours[i]));
    AddEmitter(root, "Stars", Sparkles(10, Palette::Gold, 4.2f, 1.0f, 0.8f));
    AddEmitter(root, "Glints", Sparkles(8, Palette::PowerUp, 3.0f, 0.7f, 0.6f));
}

void DieLanding(engine::Node& root) {
    EmitterLook dust = Clouds(12, DUST, 2.4f, 0.75f, 0.6f);
    dust.shape = ParticleShape::Cone;
    dust.coneAngle = 85;
    dust.gravity = 0;
    dust.offset = FLOOR;
    AddEmitter(root, "Dust", dust);
    AddEmitter(root, "Glints", Sparkles(7, Palette::Gold, 2.6f, 0.6f, 0.55f));
}

void DieSix(engine::Node& root) {
    AddEmitter(root, "Flash", Flash(Palette::Gold, 3.4f, 0.26f));
    AddEmitter(root, "Stars", Sparkles(18, Palette::Gold, 5.5f, 1.2f, 0.9f));
    AddEmitter(root, "Confetti", Confetti(18, Palette::Gold));
    AddEmitter(root, "Glints", Sparkles(10, Color::FromRgba32(0xFF9A3CFF), 3.6f, 0.7f, 0.7f));
}

// A piece knocked off the board (or a fireball fizzling): a hot flash and a burst of gold and red stars
// first, so it reads as a hit and not as a piece stepping aside, then the cloud it vanishes into.
void Puff(engine::Node& root) {
    AddEmitter(root, "Flash", Flash(FLASH_WARM, 3.4f, 0.3f));
    AddEmitter(root, "Stars", Sparkles(18, Palette::Gold, 5.2f, 1.35f, 0.7f));
    AddEmitter(root, "Hits", Sparkles(12, FLAME_RED, 4.4f, 1.1f, 0.65f));
    EmitterLook clouds = Clouds(7, CLOUD, 1.8f, 0.9f, 0.5f);
    clouds.burstAt = 0.18f;  // the cloud follows the stars
    AddEmitter(root, "Clouds", clouds);
}

void SafeCell(engine::Node& root) {
    AddEmitter(root, "Stars", Sparkles(14, Palette::Gold, 3.0f, 0.95f, 0.7f));
    EmitterLook rise = Sparkles(8, WARM_WHITE, 1.4f, 0.6f, 0.7f);
    rise.shape = ParticleShape::Cone;
    rise.coneAngle = 20;
    rise.gravity = -1.5f;
    rise.colour = Color::FromRgba32(0xFFD24AFF);
    AddEmitter(root, "Rise", rise);
}

// A fireball of bold cartoon flames, yellow at the heart going orange and red, then dark smoke, embers and
// a ring racing out.
}  // namespace

void AddBlast(engine::Node& root, float scale) {
    // A white-hot core that swells and is gone in a quarter of a second.
    EmitterLook core = Flash(FLAME_YELLOW, 3.6f * scale, 0.25f);
    core.texture = BlobTexture();
    core.sizeOverLife = {0.5f, 1.3f};
    core.offset = HIGH;
    AddEmitter(root, "Core", core);
    // Flames: solid blobs thrown out, yellow going orange and red, shrinking away.
    EmitterLook fire = Clouds(20, Color::White(), 3.8f * scale, 1.35f * scale, 0.62f);
    fire.texture = BlobTexture();
    fire.birth = FLAME_YELLOW;
    fire.death = {FLAME_RED.r, FLAME_RED.g, FLAME_RED.b, 0.9f};
    fire.sizeOverLife = {1.1f, 0.1f};
    fire.offset = HIGH;
    AddEmitter(root, "Fire", fire);
    // Then a few grey puffs rise where it was.
    EmitterLook smoke = Clouds(7, SMOKE, 1.4f * scale, 0.8f * scale, 0.45f);
    smoke.burstAt = 0.25f;
    smoke.birth = {1, 1, 1, 0.75f};
    smoke.death = {1, 1, 1, 0.3f};
    smoke.gravity = -3;
    smoke.offset = HIGH;
    AddEmitter(root, "Smoke", smoke);
    EmitterLook embers = Sparkles(16, Color::White(), 7 * scale, 0.4f, 0.7f);
    embers.shape = ParticleShape::Cone;
    embers.coneAngle = 70;
    embers.gravity = 12;
    embers.birth = FLAME_YELLOW;
    embers.death = {FLAME_RED.r, FLAME_RED.g, FLAME_RED.b, 0.5f};
    embers.offset = HIGH;
    AddEmitter(root, "Embers", embers);
}

QuestionMarkExplosion& BuildQuestionMarkExplosion(engine::Node& parent, ExplosionLook look) {
    engine::Node* root = nullptr;
    switch (look) {
        case ExplosionLook::QuestionMark: {
            auto& effect = Begin<QuestionMarkExplosion>(parent, "QuestionMarkExplosion", Palette::PowerUp, 4, root);
            QuestionMark(*root);
            ShockWave(effect.node(), Palette::PowerUp, 3.6f, 0.5f);
            return effect;
        }
        case ExplosionLook::DieLanding: {
            auto& effect = Begin<QuestionMarkExplosion>(parent, "DieExplosion", WARM_WHITE, 2.5f, root);
            DieLanding(*root);
            ShockWave(effect.node(), WARM_WHITE, 2.4f, 0.4f);
            return effect;
        }
        case ExplosionLook::DieSix:
        default: {
            auto& effect = Begin<QuestionMarkExplosion>(parent, "DieSixExplosion", Palette::Gold, 4.5f, root);
            DieSix(*root);
            ShockWave(effect.node(), Palette::Gold, 3.6f, 0.55f);
            return effect;
        }
    }
}

Pufff& BuildPufff(engine::Node& parent, PuffLook look) {
    engine::Node* root = nullptr;
    switch (look) {
        case PuffLook::Puff: {
            auto& effect = Begin<Pufff>(parent, "Pufff", WARM_WHITE, 2.5f, root);
            Puff(*root);
            ShockWave(effect.node(), FLAME_ORANGE, 3.4f, 0.45f);
            return effect;
        }
        case PuffLook::SafeCell: {
            auto& effect = Begin<Pufff>(parent, "SafeCellFX", Palette::Gold, 3, root);
            SafeCell(*root);
            ShockWave(effect.node(), Palette::Gold, 2.4f, 0.45f);
            return effect;
        }
        case PuffLook::Kamikaze:
        default: {
            auto& effect = Begin<Pufff>(parent, "KamikazeExplosion", FLAME_ORANGE, 5.5f, root);
            AddBlast(*root, 1.15f);
            ShockWave(effect.node(), FLAME_ORANGE, 4.6f, 0.5f);
            return effect;
        }
    }
}

}  // namespace gameplay::layout
