/*
 * Keeps one mesh in step with the node's children by comparing their active flags on each update
 * with those recorded at the last build. A difference leads to a full rebuild, which refills the
 * mesh, the recorded flags and the pane count together.
 */
#include "gameplay/effects/window_panes.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace gameplay {

void WindowPanes::Update(float /*dt*/) {
    const std::vector<engine::Node*> children = node().Children();
    // The size test comes first so that the loop cannot index past the recorded flags. Moving or
    // resizing a pane is not noticed here and shows at the next rebuild.
    bool changed = !_mesh || children.size() != _active.size();
    for (std::size_t i = 0; i < children.size() && !changed; ++i) changed = children[i]->activeSelf() != _active[i];
    if (changed) Rebuild();
}

void WindowPanes::Rebuild() {
    const std::vector<engine::Node*> children = node().Children();
    if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
    engine::Mesh& mesh = *_mesh;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    _active.assign(children.size(), false);
    _shown = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Node& pane = *children[i];
        _active[i] = pane.activeSelf();
        if (!_active[i]) continue;
        const glm::vec3 middle = pane.transform().localPosition();
        const glm::vec2 half = glm::vec2(pane.transform().localScale()) * 0.5f;
        // Taken before the four corners are added: the second shown pane starts at vertex 4, so
        // its triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {middle + glm::vec3(-half.x, half.y, 0), middle + glm::vec3(half.x, half.y, 0),
                               middle + glm::vec3(half.x, -half.y, 0), middle + glm::vec3(-half.x, -half.y, 0)});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        ++_shown;
    }
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0, 0, -1));
    mesh.colors.assign(mesh.positions.size(), engine::Color::White());
    mesh.MarkChanged();
    if (auto* renderer = node().GetComponent<engine::MeshRenderer>()) renderer->mesh = _mesh;
}

}  // namespace gameplay
