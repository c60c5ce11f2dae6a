#pragma once
// A triangle mesh: positions, normals, texture coordinates, vertex colours and indices, kept on the CPU and
// uploaded when first drawn (again after a change). Meshes are shared by pointer; a renderer that needs its
// own texture coordinates (a die skin) draws a `Clone` and rewrites its UVs.
//
// Triangles are wound so that (b − a) × (c − a) points out of the surface, as the builders in mesh_builder.h
// make them. The world is seen with X to the right, Y up and Z into the screen, so front faces appear
// clockwise on screen.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/render_types.h"

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f}, max{0.0f};
    [[nodiscard]] glm::vec3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 size() const { return max - min; }
};

class Mesh : public Tracked {
public:
    Mesh() = default;
    ~Mesh();
    // A copy has its own vertices and its own GPU buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    [[nodiscard]] std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    // The vertex lists all have vertexCount() entries once built (normals, uvs and colours are filled with
    // defaults by `Normalize` when left short). Edit them freely, then call MarkChanged.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;  // triangles

    [[nodiscard]] std::size_t vertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t triangleCount() const { return indices.size() / 3; }

    // Replaces the texture coordinates (as many as there are vertices) and marks the mesh changed.
    void SetUVs(std::span<const glm::vec2> newUvs);
    // Tells the renderer to upload again before the next draw.
    void MarkChanged() { ++_version; }
    // Grows with every MarkChanged: whoever keeps a drawing of the mesh compares it.
    [[nodiscard]] std::uint64_t version() const { return _version; }
    // Pads normals (up), uvs (0) and colours (white) to the vertex count.
    void Normalize();
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    [[nodiscard]] Bounds ComputeBounds() const;
    // ComputeBounds, kept until the mesh next changes.
    [[nodiscard]] const Bounds& bounds() const;

    // Renderer side (GL context current): uploads if changed and draws the triangles with the current program.
    void Draw() const;

private:
    std::uint64_t _version = 1;
    mutable std::uint64_t _uploaded = 0;
    mutable std::uint64_t _glContext = 0;
    mutable unsigned _vao = 0, _vbo = 0, _ibo = 0;
    mutable Bounds _bounds;
    mutable std::uint64_t _boundsVersion = 0;
};

}  // namespace engine
