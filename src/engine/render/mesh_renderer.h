#pragma once
// Draws a mesh with a material at its node's transform, for every camera whose culling mask has the node's
// layer. The renderer finds it by walking the scene; it needs nothing else.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> drawn, std::shared_ptr<Material> look)
        : mesh(std::move(drawn)), material(std::move(look)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Part of its camera's kept layer (see Camera::keepStillLayer): drawn again only when something of that
    // layer changes, and always under what is not part of it. For what lies beneath the moving things.
    bool stillLayer = false;

    // The renderer's own copy of the mesh, made on first call (for rewriting its UVs without touching the
    // shared mesh, as a die skin does).
    Mesh& OwnMesh();
    // The same for the material: later changes affect only this renderer.
    Material& OwnMaterial();

private:
    bool _ownMesh = false, _ownMaterial = false;
};

}  // namespace engine
