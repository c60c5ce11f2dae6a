/*
 * Turns outlines and profiles into meshes: RoundedRect and Circle give the points round a shape,
 * BevelledTop and RimProfile the rings to sweep them along, and Sweep joins these into a surface.
 * SoftFrame needs no profile and grows RoundedRect into flat rings of fading alpha instead. Both
 * mesh makers store a ring as a run of n vertices, so point i of ring r is vertex r * n + i, and
 * the last point wraps to the first.
 */
#include "gameplay/board/layout/board_meshes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace gameplay::layout {

namespace {

// Board space has x to the right, y up and z away from the camera; outlines are (x, z).
glm::vec3 Lift(glm::vec2 p, float y) { return {p.x, y, p.y}; }

// Adds a triangle wound so that it faces along `facing`.
void Triangle(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& facing) {
    // If the winding's own normal points against `facing`, b and c swap, so callers may list the
    // corners in either order.
    const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(n, facing) >= 0)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    else
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
}

}  // namespace

// Each corner includes both ends of its quarter turn, giving 4 * (segments + 1) points: 8 for one
// segment. The straight sides are the gaps between one corner's last point and the next one's
// first. `segments` divides, so it must be at least 1.
std::vector<OutlinePoint> RoundedRect(glm::vec2 size, float radius, int segments) {
    const glm::vec2 half = size * 0.5f;
    // A larger radius would push the corner centres past each other and fold the outline over
    // itself.
    radius = std::min({radius, half.x, half.y});
    const glm::vec2 corners[4] = {
        {half.x - radius, half.y - radius},
        {-half.x + radius, half.y - radius},
        {-half.x + radius, -half.y + radius},
        {half.x - radius, -half.y + radius},
    };
    std::vector<OutlinePoint> outline;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::half_pi<float>() * (static_cast<float>(c) + static_cast<float>(i) / segments);
            const glm::vec2 out{std::cos(a), std::sin(a)};
            outline.push_back({corners[c] + out * radius, out});
        }
    return outline;
}

std::vector<OutlinePoint> Circle(float radius, int segments) {
    std::vector<OutlinePoint> outline;
    // Stops a step short of the full turn, because Sweep closes the loop.
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec2 out{std::cos(a), std::sin(a)};
        outline.push_back({out * radius, out});
    }
    return outline;
}

// The normal turns from straight up to straight out, so the first ring is the edge of the flat top
// that Sweep can cap. Height 0.5 and bevel 0.16 run from (-0.16, 0.5) to (0, 0.34), then down to
// (0, 0).
std::vector<ProfilePoint> BevelledTop(float height, float bevel, int steps) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::half_pi<float>() * (1 - static_cast<float>(i) / static_cast<float>(steps));
        profile.push_back(
            {-bevel + bevel * std::cos(a), height - bevel + bevel * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    profile.push_back({0, 0, {1, 0}});
    return profile;
}

// The inner arc ends facing up, where BevelledTop takes over. For width 0.46 and bevel 0.1 the
// flat strip between them spans insets -0.36 to -0.1; a width under twice the bevel would fold it
// back.
std::vector<ProfilePoint> RimProfile(float width, float height, float bevel, int steps) {
    std::vector<ProfilePoint> profile = {{-width, 0, {-1, 0}}};
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::pi<float>() - glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back(
            {-width + bevel + bevel * std::cos(a), height - bevel + bevel * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    for (const ProfilePoint& p : BevelledTop(height, bevel, steps)) profile.push_back(p);
    return profile;
}

std::shared_ptr<engine::Mesh> Sweep(const std::vector<OutlinePoint>& outline, const std::vector<ProfilePoint>& profile,
                                    bool capTop, const engine::Color& color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const auto n = static_cast<std::uint32_t>(outline.size());
    if (n < 3 || profile.empty()) return mesh;
    for (const ProfilePoint& ring : profile)
        for (const OutlinePoint& p : outline) {
            mesh->positions.push_back(Lift(p.at + p.out * ring.inset, ring.height));
            mesh->normals.push_back(glm::normalize(Lift(p.out * ring.normal.x, ring.normal.y)));
        }
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = r * n + i, b = r * n + (i + 1) % n, c = a + n, d = b + n;
            // The four normals summed point out of the surface, so inner and outer walls both get
            // the right winding.
            const glm::vec3 facing = mesh->normals[a] + mesh->normals[b] + mesh->normals[c] + mesh->normals[d];
            Triangle(*mesh, a, b, d, facing);
            Triangle(*mesh, a, d, c, facing);
        }
    if (capTop) {
        glm::vec3 middle(0.0f);
        for (std::uint32_t i = 0; i < n; ++i) middle += mesh->positions[i];
        const auto centre = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.push_back(middle / static_cast<float>(n));
        mesh->normals.emplace_back(0, 1, 0);
        // The cap has its own vertices, facing straight up.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (std::uint32_t i = 0; i < n; ++i) {
            mesh->positions.push_back(mesh->positions[i]);
            mesh->normals.emplace_back(0, 1, 0);
        }
        for (std::uint32_t i = 0; i < n; ++i) Triangle(*mesh, centre, first + i, first + (i + 1) % n, {0, 1, 0});
    }
    // The top's texture coordinates map the outline's extent, seen from above with +z up.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const OutlinePoint& p : outline) {
        lo = glm::min(lo, p.at);
        hi = glm::max(hi, p.at);
    }
    // The floor avoids dividing by zero when the outline has no extent.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    for (const glm::vec3& p : mesh->positions) mesh->uvs.emplace_back((p.x - lo.x) / extent.x, (hi.y - p.z) / extent.y);
    mesh->colors.assign(mesh->positions.size(), color);
    mesh->Normalize();
    return mesh;
}

std::shared_ptr<engine::Mesh> SoftFrame(glm::vec2 size, float radius, float inner, float spread, float darkness) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Rings of the same number of points, grown from the inner edge outwards, so point i of one ring faces
    // point i of the next.
    const struct {
        // With spread 1.6 and darkness 0.55, alpha holds 0.55 up to the outline, drops to 0.1925
        // at 0.72 beyond it and reaches 0 at 1.6.
        float grow, alpha;
    } rings[] = {{-inner, darkness}, {0, darkness}, {spread * 0.45f, darkness * 0.35f}, {spread, 0}};
    std::uint32_t n = 0;
    for (const auto& ring : rings) {
        // Shrinking could take the radius below zero, so it stops at a quarter of the original:
        // 0.55 with inner 1.5 gives 0.1375. The fixed 6 segments give every ring 28 points, which
        // the joining below relies on.
        const std::vector<OutlinePoint> outline =
            RoundedRect(size + glm::vec2(2 * ring.grow), std::max(radius + ring.grow, radius * 0.25f), 6);
        n = static_cast<std::uint32_t>(outline.size());
        for (const OutlinePoint& p : outline) {
            mesh->positions.push_back(Lift(p.at, 0));
            mesh->normals.emplace_back(0, 1, 0);
            mesh->colors.push_back({0, 0, 0, ring.alpha});
        }
    }
    for (std::uint32_t r = 0; r + 1 < std::size(rings); ++r)
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = r * n + i, b = r * n + (i + 1) % n, c = a + n, d = b + n;
            Triangle(*mesh, a, b, d, {0, 1, 0});
            Triangle(*mesh, a, d, c, {0, 1, 0});
        }
    mesh->Normalize();
    return mesh;
}

}  // namespace gameplay::layout
