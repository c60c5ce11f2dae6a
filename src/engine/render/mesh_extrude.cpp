// Prisms from outlines: the cap triangulation and the side walls.
#include <vector>

#include "engine/render/mesh_builder.h"

namespace engine::meshes {

namespace {

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const Color& color) {
    mesh->colors.assign(mesh->positions.size(), color);
    mesh->Normalize();
    return mesh;
}

// Ear clipping for a simple counter-clockwise polygon.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon) {
    // Cuts off one convex corner at a time, provided no other remaining vertex lies in its
    // triangle, so a simple polygon of n points gives up to n - 2 triangles. The unit square (0,
    // 0), (1, 0), (1, 1), (0, 1) yields (3, 0, 1) and then (1, 2, 3).
    std::vector<std::uint32_t> result, left;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) left.push_back(i);
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        // Twice the signed area of the triangle: positive when c lies to the left of the line from
        // a to b.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // Straight corners give 0 and are passed over as well, since their triangle has no
            // area.
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool inside = false;
            for (const auto other : left) {
                if (other == ia || other == ib || other == ic) continue;
                const glm::vec2 p = polygon[other];
                // Points on the border count as inside, so no cut runs through a vertex that
                // touches it.
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) inside = true;
            }
            if (inside) continue;
            result.insert(result.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase has shifted the list and given two corners new neighbours, so the search
            // starts again from the front.
            break;
        }
        if (!clipped) break;  // not simple: give up on the rest
    }
    if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

}  // namespace

std::shared_ptr<Mesh> Extrude(std::span<const glm::vec2> outline, float depth, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    const float h = depth * 0.5f;
    const auto n = static_cast<std::uint32_t>(outline.size());
    if (n < 3) return Finish(std::move(mesh), color);
    const std::vector<std::uint32_t> cap = Triangulate(outline);
    glm::vec2 lo = outline[0], hi = outline[0];
    for (const auto& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Keeps the UV divisions below defined when the outline has no width or no height.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    // Front cap (−Z, facing a camera looking along +Z), then the back cap.
    for (const float z : {-h, h}) {
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const auto& p : outline) {
            mesh->positions.emplace_back(p.x, p.y, z);
            mesh->normals.emplace_back(0, 0, z < 0 ? -1 : 1);
            const float u = (p.x - lo.x) / extent.x;
            // Seen from behind, +X runs to the left, so u is mirrored there to keep the texture
            // reading left to right.
            mesh->uvs.emplace_back(z < 0 ? u : 1 - u, (hi.y - p.y) / extent.y);
        }
        for (std::size_t t = 0; t + 2 < cap.size(); t += 3) {
            // Counter-clockwise triangles have their cross product along +Z, which is outward for
            // the back cap; the front cap swaps two corners to face -Z.
            if (z < 0)
                mesh->indices.insert(mesh->indices.end(), {first + cap[t], first + cap[t + 2], first + cap[t + 1]});
            else
                mesh->indices.insert(mesh->indices.end(), {first + cap[t], first + cap[t + 1], first + cap[t + 2]});
        }
    }
    // Sides: one flat quad per edge.
    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        const glm::vec2 d = b - a;
        // For a counter-clockwise outline this points outward: a bottom edge with d = (1, 0) gives
        // (0, -1).
        const glm::vec3 normal = glm::length(d) > 0 ? glm::normalize(glm::vec3(d.y, -d.x, 0)) : glm::vec3(0, 1, 0);
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        // Walls share no vertices with the caps or each other, which keeps the edges sharp. A
        // square outline makes 8 cap and 16 wall vertices.
        mesh->positions.insert(mesh->positions.end(), {{a, -h}, {b, -h}, {b, h}, {a, h}});
        mesh->normals.insert(mesh->normals.end(), 4, normal);
        mesh->uvs.insert(mesh->uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return Finish(std::move(mesh), color);
}

}  // namespace engine::meshes
