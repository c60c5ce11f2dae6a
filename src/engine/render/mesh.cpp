/*
 * Keeps a mesh's CPU vertex lists in step with one set of GL buffers. Edits raise _version, while
 * the buffers and the cached bounds each remember the version they were made from, so Draw uploads
 * and bounds() recomputes when the numbers differ. Lists edited directly go unnoticed until
 * MarkChanged is called. The first Draw of a mesh with indices creates the GL objects; the
 * destructor deletes them while their context is live.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl.h"

namespace engine {

namespace {

// One interleaved vertex of 36 bytes, its fields at offsets 0, 12, 24 and 32. Draw describes this
// layout to GL, so a field whose type changes needs its component count changed there too.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    std::uint32_t color;
};

}  // namespace

// GL names and version counters keep their defaults instead of being copied: two meshes holding
// the same names would both delete them.
Mesh::Mesh(const Mesh& other)
    : Tracked(other),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices) {}

Mesh::~Mesh() {
    if (!_vao || !gl::IsLive(_glContext)) return;
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void Mesh::SetUVs(std::span<const glm::vec2> newUvs) {
    uvs.assign(newUvs.begin(), newUvs.end());
    MarkChanged();
}

void Mesh::Normalize() {
    const std::size_t n = positions.size();
    // resize also cuts lists longer than positions; entries that stay keep their values.
    normals.resize(n, glm::vec3(0, 1, 0));
    uvs.resize(n, glm::vec2(0));
    colors.resize(n, Color::White());
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is twice the triangle's area long, so plain summing weights by area:
        // legs of 2 and 3 at a right angle add a vector of length 6.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex in no triangle, or whose sum cancels out, has length 0 and cannot be normalized.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
    MarkChanged();
}

Bounds Mesh::ComputeBounds() const {
    if (positions.empty()) return {};
    Bounds b{positions[0], positions[0]};
    for (const auto& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

const Bounds& Mesh::bounds() const {
    if (_boundsVersion != _version) {
        _bounds = ComputeBounds();
        _boundsVersion = _version;
    }
    return _bounds;
}

void Mesh::Draw() const {
    if (indices.empty()) return;
    if (!gl::IsLive(_glContext)) {
        _glContext = gl::ContextGeneration();
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        // The vertex array object records this binding, so the index upload below needs no bind of
        // its own. GL_ARRAY_BUFFER is not recorded and is bound again before its upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));  // NOLINT
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));  // NOLINT
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));  // NOLINT
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));  // NOLINT
        // Versions start at 1, so 0 matches none and the new, empty buffers are filled below.
        _uploaded = 0;
    }
    glBindVertexArray(_vao);
    if (_uploaded != _version) {
        std::vector<MeshVertex> vertices(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            vertices[i] = {positions[i], i < normals.size() ? normals[i] : glm::vec3(0, 1, 0),
                           i < uvs.size() ? uvs[i] : glm::vec2(0),
                           (i < colors.size() ? colors[i] : Color::White()).ToPackedRgba()};
        }
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        _uploaded = _version;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine
