/*
 * Gives a renderer its own mesh and material on demand: the first call clones the current object,
 * and a flag spares later calls the cloning.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (!_ownMesh) {
        mesh = mesh->Clone();
        _ownMesh = true;
    }
    return *mesh;
}

Material& MeshRenderer::OwnMaterial() {
    if (!material) material = Material::Create(BuiltinShader::Lit);
    if (!_ownMaterial) {
        material = material->Clone();
        _ownMaterial = true;
    }
    return *material;
}

}  // namespace engine
