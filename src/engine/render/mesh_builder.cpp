/*
 * Generates the vertex lists of basic solids and joins finished meshes into one. The shapes are
 * laid out as rows of vertices, left to right and top to bottom as seen from outside, and
 * GridTriangles then adds indices that wind outward; vertices pushed in another order would turn
 * the surface inside out. Box goes through RoundedBox, while Cylinder and Sphere just write a
 * profile for Lathe. Finish gives a shape its single colour and marks it changed; Merge does
 * without it to keep the colours of its parts.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine::meshes {

namespace {

// A face by its outward normal and its "right" as seen from outside; "up" is right × normal.
struct Face {
    glm::vec3 normal, right;
};
// For the first entry, right × normal = (0, 0, 1) × (1, 0, 0) = (0, 1, 0), so that side stands
// upright; the top face gets +Z as its up.
constexpr std::array<Face, 6> kFaces{{
    {{1, 0, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, 0, -1}},
    {{0, 1, 0}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}},
    {{0, 0, 1}, {-1, 0, 0}},
    {{0, 0, -1}, {1, 0, 0}},
}};

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const Color& color) {
    mesh->colors.assign(mesh->positions.size(), color);
    mesh->Normalize();
    return mesh;
}

// Adds a grid of (columns × rows) vertices, row by row, and its triangles wound outward for a grid whose
// columns run to the right and rows downward as seen from the front.
void GridTriangles(Mesh& mesh, std::uint32_t first, std::uint32_t columns, std::uint32_t rows) {
    // The vertices must already be in the mesh from index `first` on. With first = 0 and 3
    // columns, the first cell has tl 0, tr 1, bl 3 and br 4, giving (0, 1, 4) and (0, 4, 3).
    // Testing r + 1 < rows, not r < rows - 1, keeps an unsigned 0 from wrapping round.
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
        for (std::uint32_t c = 0; c + 1 < columns; ++c) {
            const std::uint32_t tl = first + r * columns + c, tr = tl + 1, bl = tl + columns, br = bl + 1;
            mesh.indices.insert(mesh.indices.end(), {tl, tr, br, tl, br, bl});
        }
    }
}

// Coordinates across one axis of a rounded face: the rounded band at each end in equal angle steps, the flat
// middle as one span.
std::vector<float> RoundedSteps(float half, float radius, int segments) {
    // A point radius × tan(angle) beyond the flat part is seen from the centre of the rounding at
    // that angle, so equal angles give equal arcs. Half 1, radius 0.5 and 2 segments give -1,
    // -0.707, -0.5, 0.5, 0.707 and 1.
    std::vector<float> steps;
    const float quarter = glm::quarter_pi<float>();
    for (int i = 0; i <= segments; ++i)
        steps.push_back(-half + radius - radius * std::tan(quarter * (1.0f - static_cast<float>(i) / segments)));
    for (int i = 0; i <= segments; ++i)
        steps.push_back(half - radius + radius * std::tan(quarter * static_cast<float>(i) / segments));
    return steps;
}

}  // namespace

// With radius 0 each face takes just its two end steps per axis, so the segment count passed here
// has no effect.
std::shared_ptr<Mesh> Box(glm::vec3 size, const Color& color) { return RoundedBox(size, 0, 1, color); }

std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments, const Color& color) {
    const glm::vec3 half = size * 0.5f;
    // A radius above the smallest half side would make `inner` negative there and cross the limits
    // of the clamp to ±inner.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const glm::vec3 inner = half - glm::vec3(radius);
    auto mesh = std::make_shared<Mesh>();
    for (const Face& face : kFaces) {
        const glm::vec3 up = glm::cross(face.right, face.normal);
        const float hr = glm::dot(glm::abs(face.right), half), hu = glm::dot(glm::abs(up), half);
        const float hn = glm::dot(glm::abs(face.normal), half);
        const std::vector<float> across = radius > 0 ? RoundedSteps(hr, radius, segments) : std::vector{-hr, hr};
        std::vector<float> down = radius > 0 ? RoundedSteps(hu, radius, segments) : std::vector{-hu, hu};
        std::reverse(down.begin(), down.end());  // rows from the top
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const float b : down) {
            for (const float a : across) {
                const glm::vec3 onCube = face.normal * hn + face.right * a + up * b;
                glm::vec3 position = onCube, normal = face.normal;
                if (radius > 0) {
                    // The nearest point of the inner box is the centre of the rounding. For size 2
                    // and radius 0.5 the cube corner (1, 1, 1) has core (0.5, 0.5, 0.5) and lands
                    // at about 0.789 on each axis. In the flat middle the difference runs straight
                    // along the face normal, so the point stays where it is. Neighbouring faces
                    // start from the same edge points, so they meet without a gap.
                    const glm::vec3 core = glm::clamp(onCube, -inner, inner);
                    normal = glm::normalize(onCube - core);
                    position = core + normal * radius;
                }
                mesh->positions.push_back(position);
                mesh->normals.push_back(normal);
                // UVs come from the flat cube position, not the rounded one, so the face's outer
                // rows and columns reach exactly 0 and 1.
                mesh->uvs.emplace_back((a + hr) / (2 * hr), (hu - b) / (2 * hu));
            }
        }
        GridTriangles(*mesh, first, static_cast<std::uint32_t>(across.size()), static_cast<std::uint32_t>(down.size()));
    }
    return Finish(std::move(mesh), color);
}

std::shared_ptr<Mesh> Lathe(std::span<const glm::vec2> profile, int segments, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    const std::size_t n = profile.size();
    if (n < 2) return Finish(std::move(mesh), color);
    // Profile normals in the (radius, y) plane: each point averages the segments it touches, except that a
    // repeated point (a crease) takes only the segment on its own side.
    auto segmentNormal = [&](std::size_t i) -> std::optional<glm::vec2> {
        // The direction turned a quarter to the right points outward on a profile listed bottom to
        // top: a wall with d = (0, 1) gives (1, 0), a bottom cap with d = (1, 0) gives (0, -1).
        const glm::vec2 d = profile[i + 1] - profile[i];
        // A repeated point makes a segment without direction. Leaving it out lets the two copies
        // keep different normals.
        if (glm::length(d) <= 1e-6f) return std::nullopt;
        return glm::normalize(glm::vec2(d.y, -d.x));
    };
    std::vector<glm::vec2> normals2(n);
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 sum(0.0f);
        if (i > 0)
            if (auto s = segmentNormal(i - 1)) sum += *s;
        if (i + 1 < n)
            if (auto s = segmentNormal(i)) sum += *s;
        normals2[i] = glm::length(sum) > 0 ? glm::normalize(sum) : glm::vec2(0, 1);
        if (i > 0) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
    }
    const float total = std::max(along.back(), 1e-6f);
    // Rows from the top of the profile so the grid reads top-down; columns turn about Y.
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    for (std::size_t row = 0; row < n; ++row) {
        const std::size_t i = n - 1 - row;
        // The last column repeats the first one's place with u = 1. Sharing the vertices instead
        // would squeeze the whole texture backwards into the last strip.
        for (int c = 0; c <= segments; ++c) {
            // Positive turns about Y run to the right as seen from outside.
            const float angle = glm::two_pi<float>() * static_cast<float>(c) / static_cast<float>(segments);
            const float cs = std::cos(angle), sn = std::sin(angle);
            mesh->positions.emplace_back(profile[i].x * cs, profile[i].y, profile[i].x * sn);
            mesh->normals.emplace_back(normals2[i].x * cs, normals2[i].y, normals2[i].x * sn);
            // v follows the length of the profile. A capped cylinder of radius 1 and height 2 has
            // lengths 0, 1, 1, 3, 3, 4, so its wall covers v from 0.75 at the bottom to 0.25 at
            // the top.
            mesh->uvs.emplace_back(static_cast<float>(c) / static_cast<float>(segments), 1.0f - along[i] / total);
        }
    }
    GridTriangles(*mesh, first, static_cast<std::uint32_t>(segments + 1), static_cast<std::uint32_t>(n));
    return Finish(std::move(mesh), color);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps, const Color& color) {
    const float h = height * 0.5f;
    std::vector<glm::vec2> profile;
    // The rim point appears here and again in the wall, which makes the crease between cap and
    // side. Without caps the result is an open tube.
    if (caps) profile.insert(profile.end(), {{0, -h}, {radius, -h}});
    profile.insert(profile.end(), {{radius, -h}, {radius, h}});
    if (caps) profile.insert(profile.end(), {{radius, h}, {0, h}});
    return Lathe(profile, segments, color);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings, const Color& color) {
    // With one ring both profile points would be poles, leaving no surface between them.
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    // The cosine of a rounded half pi is not exactly 0, so the poles are put on the axis by hand.
    profile.front().x = 0;
    profile.back().x = 0;
    return Lathe(profile, segments, color);
}

std::shared_ptr<Mesh> Plane(glm::vec2 size, int subdivisions, const Color& color) {
    subdivisions = std::max(subdivisions, 1);
    auto mesh = std::make_shared<Mesh>();
    // One more vertex than squares per side: 2 subdivisions make 9 vertices and 8 triangles.
    const auto count = static_cast<std::uint32_t>(subdivisions + 1);
    for (std::uint32_t r = 0; r < count; ++r) {
        for (std::uint32_t c = 0; c < count; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(r) / static_cast<float>(subdivisions);
            // Rows from the far edge (+Z, the top of the face) towards the near one.
            mesh->positions.emplace_back((u - 0.5f) * size.x, 0.0f, (0.5f - v) * size.y);
            mesh->normals.emplace_back(0, 1, 0);
            mesh->uvs.emplace_back(u, v);
        }
    }
    GridTriangles(*mesh, 0, count, count);
    return Finish(std::move(mesh), color);
}

std::shared_ptr<Mesh> Quad(glm::vec2 size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec2 h = size * 0.5f;
    // Top left, top right, bottom left, bottom right: the row order GridTriangles expects.
    mesh->positions = {{-h.x, h.y, 0}, {h.x, h.y, 0}, {-h.x, -h.y, 0}, {h.x, -h.y, 0}};
    mesh->normals.assign(4, glm::vec3(0, 0, -1));
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    GridTriangles(*mesh, 0, 2, 2);
    return Finish(std::move(mesh), color);
}

std::shared_ptr<Mesh> Merge(std::span<const MeshPart> parts) {
    auto merged = std::make_shared<Mesh>();
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        // Padding a copy leaves the caller's mesh as it was and makes the lists long enough for
        // the indexing below.
        Mesh source = *part.mesh;
        source.Normalize();
        const auto first = static_cast<std::uint32_t>(merged->positions.size());
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // turns (1, 1, 0) into (0.5, 1, 0) before normalizing. The transform must be invertible,
        // so no axis may be scaled to 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (std::size_t i = 0; i < source.positions.size(); ++i) {
            merged->positions.push_back(glm::vec3(part.transform * glm::vec4(source.positions[i], 1.0f)));
            merged->normals.push_back(glm::normalize(normalMatrix * source.normals[i]));
            merged->uvs.push_back(source.uvs[i]);
            merged->colors.push_back(part.color.value_or(source.colors[i]));
        }
        // A mirroring transform turns the triangles inside out; swap their winding back.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        for (std::size_t t = 0; t + 2 < source.indices.size(); t += 3) {
            // Indices count from the part's own first vertex; after a 24-vertex box, index 0 of
            // the next part becomes 24.
            const std::uint32_t a = first + source.indices[t], b = first + source.indices[t + 1],
                                c = first + source.indices[t + 2];
            if (mirrored)
                merged->indices.insert(merged->indices.end(), {a, c, b});
            else
                merged->indices.insert(merged->indices.end(), {a, b, c});
        }
    }
    merged->MarkChanged();
    return merged;
}

}  // namespace engine::meshes
