#pragma once
// A sprite standing in the 3D world: a quad the sprite's size (pixels ÷ pixels per unit) around its pivot,
// facing −Z, drawn unlit and alpha-blended from both sides. Swap the sprite or tint it at any time.

#include "engine/render/atlas.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class SpriteRenderer : public MeshRenderer {
public:
    SpriteRenderer();
    explicit SpriteRenderer(const Sprite& sprite) : SpriteRenderer() { SetSprite(sprite); }

    void SetSprite(const Sprite& sprite);
    [[nodiscard]] const Sprite& sprite() const { return _sprite; }
    void SetColor(const Color& color) { material->SetColor(color); }
    [[nodiscard]] Color color() const { return material->color(); }

private:
    Sprite _sprite;
};

}  // namespace engine
