#include "engine/render/sprite_renderer.h"

#include "engine/render/mesh_builder.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    material = Material::Create(BuiltinShader::Unlit, "sprite");
    material->blend = BlendMode::Alpha;
    material->cull = CullMode::None;
}

void SpriteRenderer::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    const glm::vec2 size = sprite.size() / std::max(sprite.pixelsPerUnit, 1e-3f);
    auto quad = meshes::Quad(size);
    // Around the pivot: (0, 0) is the top-left corner, y down in the sprite, up in the world.
    const glm::vec3 shift{(0.5f - sprite.pivot.x) * size.x, (sprite.pivot.y - 0.5f) * size.y, 0};
    for (auto& p : quad->positions) p += shift;
    quad->MarkChanged();
    mesh = std::move(quad);
    material->SetMainTexture(sprite.texture);
    material->SetVector(Material::kMainTexST, sprite.MainTexScaleOffset());
}

}  // namespace engine
