#include "gameplay/board/pieces/layout/piece_meshes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/scene/transform.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using engine::Mesh;
using engine::meshes::MeshPart;
using HatType = KavrexCharacter::HatType;

// The figure's own colours beside the seat's: the shirt, the tie, the eyes, the leather of the briefcase, and
// the hats'.
constexpr Color SHIRT = ui::Palette::Paper;
constexpr Color TIE = ui::Palette::InkRaised;
constexpr Color EYE_WHITE = Color::White();
constexpr Color PUPIL = ui::Palette::Ink;
constexpr Color LEATHER = Color::FromRgba32(0x8A5530FF);
constexpr Color LEATHER_DARK = Color::FromRgba32(0x5E3619FF);
constexpr Color BRASS = ui::Palette::Gold;
constexpr Color HAT_BLACK = ui::Palette::Ink;
constexpr Color HAT_BAND = ui::Palette::InkRaised;
constexpr Color CAP_WHITE = Color::FromRgba32(0xF7F4EEFF);
constexpr Color CAP_PEAK = ui::Palette::Action;
constexpr Color HELMET = Color::FromRgba32(0xF2F2F6FF);
constexpr Color HELMET_STRIPE = ui::Palette::Action;
constexpr Color FACE_MASK = Color::FromRgba32(0x8A8FA8FF);
constexpr Color PARTY_CONE = ui::Palette::PowerUp;
constexpr Color PARTY_TRIM = ui::Palette::Gold;
constexpr Color MAGIC_BAND = Color::FromRgba32(0xE0403AFF);

// Turns round the figure's axis. A figure is some 40 pixels wide on a phone's board and 70 in a close-up;
// at that size sixteen sides read as round, and the small parts need fewer.
constexpr int SEGMENTS = 16;
constexpr int SMALL_SEGMENTS = 10;
constexpr int TINY_SEGMENTS = 8;

glm::mat4 Place(glm::vec3 at, glm::vec3 scale = glm::vec3(1), glm::vec3 eulerDegrees = glm::vec3(0)) {
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    m *= glm::mat4_cast(engine::Transform::FromEulerDegrees(eulerDegrees));
    return glm::scale(m, scale);
}

// The arc of a circle of `radius` about (0, `centre`), from `fromDegrees` to `toDegrees` above its equator, in
// `steps` steps; a point on the axis closes the surface there.
std::vector<glm::vec2> Arc(float radius, float centre, float fromDegrees, float toDegrees, int steps) {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps));
        profile.emplace_back(radius * std::cos(a), centre + radius * std::sin(a));
    }
    for (glm::vec2& p : profile)
        if (p.x < radius * 1e-3f) p.x = 0;
    return profile;
}

// A capsule along Y, `length` between the centres of its round ends.
std::shared_ptr<Mesh> Capsule(float radius, float length, int segments = TINY_SEGMENTS) {
    std::vector<glm::vec2> profile = Arc(radius, -length / 2, -90, 0, 2);
    for (const glm::vec2& p : Arc(radius, length / 2, 0, 90, 2)) profile.push_back(p);
    return engine::meshes::Lathe(profile, segments);
}

// A ring about Y: a circle of radius `tube` swept at `radius` from the axis.
std::shared_ptr<Mesh> Torus(float radius, float tube, int steps = 5, int segments = SEGMENTS) {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            -glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        profile.emplace_back(radius + tube * std::cos(a), tube * std::sin(a));
    }
    return engine::meshes::Lathe(profile, segments);
}

// A brim: a flat disc with a rounded rim, centred on its middle plane. Only its top and rim are made: the
// camera always looks down on it.
std::shared_ptr<Mesh> Brim(float radius, float thickness) {
    const float h = thickness / 2;
    const std::vector<glm::vec2> profile = {
        {radius - h * 0.3f, -h * 0.7f}, {radius, 0}, {radius - h * 0.3f, h * 0.7f}, {radius - h, h}, {0, h}};
    return engine::meshes::Lathe(profile, SEGMENTS);
}

// The top of a sphere of `radius`, from `fromDegrees` above its equator (negative: below) to the pole. Open
// underneath, where it sits on the head.
std::shared_ptr<Mesh> Dome(float radius, float fromDegrees, int steps = 5) {
    return engine::meshes::Lathe(Arc(radius, 0, fromDegrees, 90, steps), SEGMENTS);
}

// The front of a small sphere, facing +z: the part that stands out of the surface it is set in (eyes).
std::shared_ptr<Mesh> Bead(float radius, int segments) {
    // Turned about Y and then laid on its side (see Lying), so the pole looks ahead.
    return engine::meshes::Lathe(Arc(radius, 0, -15, 90, 2), segments);
}
// What lays a Y-axis shape on its side, facing +z, before `scale` (in the figure's own x, y, z).
glm::mat4 Lying(glm::vec3 at, glm::vec3 scale) { return Place(at, {scale.x, scale.z, scale.y}, {90, 0, 0}); }

std::shared_ptr<Mesh> Lathed(const std::vector<glm::vec2>& profile, int segments = SEGMENTS) {
    return engine::meshes::Lathe(profile, segments);
}

// One mesh from the parts, without the triangles that have no area (a lathe's rows at its poles).
std::shared_ptr<Mesh> Merged(const std::vector<MeshPart>& parts) {
    auto mesh = engine::meshes::Merge(parts);
    std::vector<std::uint32_t> kept;
    kept.reserve(mesh->indices.size());
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const glm::vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                        c = mesh->positions[mesh->indices[t + 2]];
        if (glm::length(glm::cross(b - a, c - a)) <= 1e-9f) continue;
        kept.insert(kept.end(), {mesh->indices[t], mesh->indices[t + 1], mesh->indices[t + 2]});
    }
    mesh->indices = std::move(kept);
    mesh->MarkChanged();
    return mesh;
}

// The body: a soft pear narrowing to the neck, the round head on it, arms at the sides, a shirt front with
// its tie, and two eyes looking ahead. What the other parts hide is left out: the torso's bottom (on the
// ground) and its neck (inside the head), the underside of the head, the backs of the eyes.
std::shared_ptr<Mesh> Body(const Color& seat) {
    static const auto torso = Lathed({{0.20f, 0},
                                      {0.262f, 0.016f},
                                      {0.296f, 0.055f},
                                      {0.308f, 0.11f},
                                      {0.298f, 0.19f},
                                      {0.272f, 0.29f},
                                      {0.206f, 0.48f},
                                      {0.165f, 0.61f},
                                      {0.12f, 0.66f}});
    // The head's lowest 40 degrees sit inside the torso. The torso's profile keeps the points where its
    // outline bends; its straight runs need none between their ends.
    static const auto head = Lathed(Arc(0.2f, 0, -50, 90, 6));
    static const auto arm = Capsule(0.056f, 0.19f);
    static const auto eye = Bead(0.05f, TINY_SEGMENTS);
    static const auto pupil = Bead(0.03f, 6);
    // The shirt's V and the tie, flat shapes laid on the chest, which leans back as the body narrows.
    static const std::vector<glm::vec2> vee = {{0, -0.13f}, {0.125f, 0.09f},  {0.085f, 0.11f},
                                               {0, 0.07f},  {-0.085f, 0.11f}, {-0.125f, 0.09f}};
    static const auto shirt = engine::meshes::Extrude(vee, 0.04f);
    static const std::vector<glm::vec2> tieShape = {{0, -0.12f},       {0.042f, -0.075f}, {0.024f, 0.045f},
                                                    {0.036f, 0.075f},  {0, 0.095f},       {-0.036f, 0.075f},
                                                    {-0.024f, 0.045f}, {-0.042f, -0.075f}};
    static const auto tie = engine::meshes::Extrude(tieShape, 0.03f);

    constexpr float chestLean = -17.0f;  // the chest's slope, so the flat shapes lie on it
    const glm::vec3 headAt{0, 0.76f, 0};
    const std::vector<MeshPart> parts = {
        {torso.get(), glm::mat4(1), seat},
        {head.get(), Place(headAt, {1, 0.96f, 1}), seat},
        {arm.get(), Place({0.275f, 0.33f, 0.01f}, glm::vec3(1), {0, 0, 14}), seat},
        {arm.get(), Place({-0.275f, 0.33f, 0.01f}, glm::vec3(1), {0, 0, -14}), seat},
        {shirt.get(), Place({0, 0.475f, 0.19f}, glm::vec3(1), {chestLean, 0, 0}), SHIRT},
        {tie.get(), Place({0, 0.455f, 0.215f}, glm::vec3(1), {chestLean, 0, 0}), TIE},
        {eye.get(), Lying(headAt + glm::vec3(0.072f, 0.025f, 0.158f), {1, 1.15f, 0.75f}), EYE_WHITE},
        {eye.get(), Lying(headAt + glm::vec3(-0.072f, 0.025f, 0.158f), {1, 1.15f, 0.75f}), EYE_WHITE},
        {pupil.get(), Lying(headAt + glm::vec3(0.072f, 0.02f, 0.192f), {1, 1.2f, 0.6f}), PUPIL},
        {pupil.get(), Lying(headAt + glm::vec3(-0.072f, 0.02f, 0.192f), {1, 1.2f, 0.6f}), PUPIL},
    };
    return Merged(parts);
}

// A small leather case hanging from the right hand, its handle on top and a brass clasp.
std::shared_ptr<Mesh> Briefcase() {
    const auto box = engine::meshes::RoundedBox({0.085f, 0.17f, 0.25f}, 0.028f, 1);
    const auto handle = Torus(0.038f, 0.013f, 4, 6);
    const auto clasp = engine::meshes::Box({0.095f, 0.028f, 0.05f});
    const glm::vec3 at{0.335f, 0.115f, 0.03f};
    const std::vector<MeshPart> parts = {
        {box.get(), Place(at), LEATHER},
        {handle.get(), Place(at + glm::vec3(0, 0.088f, 0), glm::vec3(1), {90, 0, 0}), LEATHER_DARK},
        {clasp.get(), Place(at + glm::vec3(0, 0.055f, 0)), BRASS},
    };
    return Merged(parts);
}

// The hats sit on the head; each has a shape of its own, so seats tell apart without their colours.
std::shared_ptr<Mesh> Hat(HatType type) {
    const float crown = 0.88f;  // where a brimmed hat meets the head
    switch (type) {
        case HatType::BASEBALL: {
            const auto dome = Dome(0.208f, -4);
            const auto peak = engine::meshes::RoundedBox({0.23f, 0.026f, 0.13f}, 0.012f, 1);
            const auto button = Dome(0.028f, -30, 2);
            const auto rim = Torus(0.205f, 0.014f, 4, 14);
            const std::vector<MeshPart> parts = {
                {rim.get(), Place({0, 0.836f, -0.01f}), CAP_PEAK},
                {dome.get(), Place({0, 0.83f, -0.01f}, {1, 0.8f, 1}), CAP_WHITE},
                // Worn backwards, which keeps the face clear under the tilted camera.
                {peak.get(), Place({0, 0.86f, -0.19f}, glm::vec3(1), {6, 0, 0}), CAP_PEAK},
                {button.get(), Place({0, 0.995f, -0.01f}), CAP_PEAK},
            };
            return Merged(parts);
        }
        case HatType::CLASSIC: {
            const auto bowl =
                Lathed({{0.165f, 0}, {0.168f, 0.04f}, {0.16f, 0.09f}, {0.135f, 0.13f}, {0.085f, 0.157f}, {0, 0.165f}});
            const auto brim = Brim(0.245f, 0.026f);
            const auto band = engine::meshes::Cylinder(0.17f, 0.035f, SEGMENTS, false);
            const std::vector<MeshPart> parts = {
                {bowl.get(), Place({0, crown, 0}), HAT_BLACK},
                {brim.get(), Place({0, crown + 0.005f, 0}, {1, 1, 0.92f}), HAT_BLACK},
                {band.get(), Place({0, crown + 0.03f, 0}), HAT_BAND},
            };
            return Merged(parts);
        }
        case HatType::AMERICAN_FOOTBALL: {
            const auto shell = Dome(0.228f, -22);
            const auto stripe = Dome(0.232f, -10, 4);
            const auto bar = Capsule(0.014f, 0.2f, 5);
            const auto strut = Capsule(0.013f, 0.07f, 5);
            const glm::vec3 centre{0, 0.78f, -0.045f};
            const std::vector<MeshPart> parts = {
                {shell.get(), Place(centre), HELMET},
                {stripe.get(), Place(centre, {0.22f, 1, 1}), HELMET_STRIPE},
                {bar.get(), Place({0, 0.675f, 0.2f}, glm::vec3(1), {0, 0, 90}), FACE_MASK},
                {strut.get(), Place({0.12f, 0.705f, 0.17f}, glm::vec3(1), {0, 0, -20}), FACE_MASK},
                {strut.get(), Place({-0.12f, 0.705f, 0.17f}, glm::vec3(1), {0, 0, 20}), FACE_MASK},
            };
            return Merged(parts);
        }
        case HatType::PARTY: {
            const auto cone = Lathed({{0.15f, 0}, {0.11f, 0.1f}, {0.006f, 0.36f}, {0, 0.362f}}, SMALL_SEGMENTS + 2);
            const auto trim = Torus(0.148f, 0.02f, 4, 12);
            const auto pompom = engine::meshes::Sphere(0.048f, TINY_SEGMENTS, 5);
            const glm::vec3 tilt{0, 0, -10};
            const glm::mat4 base = Place({0.015f, crown + 0.01f, 0}, glm::vec3(1), tilt);
            const std::vector<MeshPart> parts = {
                {cone.get(), base, PARTY_CONE},
                {trim.get(), base * Place({0, 0.012f, 0}), PARTY_TRIM},
                {pompom.get(), base * Place({0, 0.37f, 0}), PARTY_TRIM},
            };
            return Merged(parts);
        }
        case HatType::MAGICIAN: {
            const auto tube = Lathed({{0.13f, 0}, {0.142f, 0.3f}, {0.142f, 0.3f}, {0, 0.3f}});
            const auto brim = Brim(0.235f, 0.026f);
            const auto band = engine::meshes::Cylinder(0.136f, 0.055f, SEGMENTS, false);
            const std::vector<MeshPart> parts = {
                {tube.get(), Place({0, crown, 0}), HAT_BLACK},
                {brim.get(), Place({0, crown + 0.005f, 0}, {1, 1, 0.92f}), HAT_BLACK},
                {band.get(), Place({0, crown + 0.045f, 0}), MAGIC_BAND},
            };
            return Merged(parts);
        }
    }
    return std::make_shared<Mesh>();
}

PieceMeshes Build(const Color& seat) {
    PieceMeshes meshes;
    meshes.body = Body(seat);
    meshes.briefcase = Briefcase();
    for (int i = 0; i < KavrexCharacter::HAT_COUNT; ++i) meshes.hats[static_cast<std::size_t>(i)] = Hat(HatType(i));
    return meshes;
}

std::shared_ptr<Mesh> Whitened(const Mesh& mesh) {
    auto white = mesh.Clone();
    white->colors.assign(white->positions.size(), Color::White());
    white->MarkChanged();
    return white;
}

}  // namespace

const PieceMeshes& SeatPieceMeshes(int seat) {
    static const std::array<PieceMeshes, 4> seats = {Build(ui::Palette::Seats[0]), Build(ui::Palette::Seats[1]),
                                                     Build(ui::Palette::Seats[2]), Build(ui::Palette::Seats[3])};
    return seats[static_cast<std::size_t>(seat & 3)];
}

const PieceMeshes& GlowPieceMeshes() {
    static const PieceMeshes glow = [] {
        const PieceMeshes& shapes = SeatPieceMeshes(0);
        PieceMeshes white;
        white.body = Whitened(*shapes.body);
        white.briefcase = Whitened(*shapes.briefcase);
        for (std::size_t i = 0; i < white.hats.size(); ++i) white.hats[i] = Whitened(*shapes.hats[i]);
        return white;
    }();
    return glow;
}

}  // namespace gameplay::layout
