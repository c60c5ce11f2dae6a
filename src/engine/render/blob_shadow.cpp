/*
 * Builds the shadow as an ordinary child node, so it moves, turns and scales with its parent.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

Node& AddBlobShadow(Node& parent, float diameter, Color color, float lift) {
    // One unit quad serves every shadow; the node's scale gives each its diameter.
    static const std::shared_ptr<Mesh> quad = meshes::Plane({1, 1});
    Node& shadow = parent.AddChild("Shadow");
    shadow.SetLayer(parent.layer());
    shadow.transform().SetLocalPosition({0, lift, 0});
    shadow.transform().SetLocalScale({diameter, 1, diameter});
    // A material per shadow, so colours can differ.
    auto material = Material::Create(BuiltinShader::BlobShadow, "blob shadow");
    material->SetColor(color);
    material->renderQueue = -1;  // under other transparent things on the ground
    shadow.AddComponent<MeshRenderer>(quad, std::move(material));
    return shadow;
}

}  // namespace engine
