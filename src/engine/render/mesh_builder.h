#pragma once
// Meshes built from code: the game's board, pieces and dice are made of these. Sizes are full extents,
// centred on the origin unless said otherwise. Faces carry 0..1 texture coordinates with v = 0 at the top of
// the face as seen from outside, upright (for the top face, "up" is +Z).

#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/render_types.h"

namespace engine::meshes {

// 24 vertices: each face has its own corners, normals and 0..1 UVs.
std::shared_ptr<Mesh> Box(glm::vec3 size, const Color& color = Color::White());
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side), each quarter
// round cut into `segments` steps. Smooth normals; each face keeps 0..1 UVs over its whole extent.
std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments = 4, const Color& color = Color::White());
// Along Y, from −height/2 to +height/2.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24, bool caps = true,
                               const Color& color = Color::White());
std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16, const Color& color = Color::White());
// On the XZ plane, facing +Y, cut into `subdivisions` × `subdivisions` squares.
std::shared_ptr<Mesh> Plane(glm::vec2 size, int subdivisions = 1, const Color& color = Color::White());
// On the XY plane, facing −Z (towards a camera that looks along +Z): billboards, particles, world sprites.
std::shared_ptr<Mesh> Quad(glm::vec2 size, const Color& color = Color::White());
// Turns a profile of (radius, y) points, bottom to top, about the Y axis. Normals are smooth along the
// profile; repeat a point to make a crease there. A radius of 0 closes the surface at that point.
std::shared_ptr<Mesh> Lathe(std::span<const glm::vec2> profile, int segments = 24, const Color& color = Color::White());
// A prism: the simple polygon `outline` (XY, counter-clockwise with x right and y up) pushed `depth` along Z,
// centred, with both caps.
std::shared_ptr<Mesh> Extrude(std::span<const glm::vec2> outline, float depth, const Color& color = Color::White());

struct MeshPart {
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1.0f};
    std::optional<Color> color;  // replaces the part's vertex colours when set
};
// One mesh from several, each moved by its transform (normals follow).
std::shared_ptr<Mesh> Merge(std::span<const MeshPart> parts);

}  // namespace engine::meshes
