/*
 * When the component starts, it looks its sprite up by name in the atlas and gives it to a
 * renderer on the same node. A sprite renderer is tried first and ends the work; otherwise the
 * mesh renderer's material gets the texture, offset and scale, and the rectangle is logged. An
 * unknown name or absent atlas logs an error and changes nothing.
 */
#include "gameplay/effects/set_sprite_to_material_from_atlas.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace gameplay {

namespace {

constexpr const char* TAG = "SetSpriteToMaterialFromAtlas";

std::string RectText(const engine::Rect& r) {
    return fmt::format("x:{0}, y:{1}, width:{2}, height:{3}", r.x, r.y, r.width, r.height);
}

}  // namespace

void SetSpriteToMaterialFromAtlas::Start() {
    const engine::Sprite* sprite = atlas ? atlas->Find(spriteName) : nullptr;
    if (!sprite) {
        engine::Log::Error(TAG, "no sprite \"{0}\" in the atlas", spriteName);
        return;
    }
    if (auto* flat = node().GetComponent<engine::SpriteRenderer>()) {
        flat->SetSprite(*sprite);
        return;
    }
    auto* renderer = node().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->material) return;
    const engine::Rect& rect = sprite->rect;
    renderer->material->SetMainTexture(sprite->texture);
    // With the default 1024 by 256 atlas, a rectangle at 256, 64 of size 128 by 64 gives offset
    // 0.25, 0.25 and scale 0.125, 0.25.
    renderer->material->SetMainTextureOffset({rect.x / atlasWidth, rect.y / atlasHeight});
    renderer->material->SetMainTextureScale({rect.width / atlasWidth, rect.height / atlasHeight});
    engine::Log::Info(TAG, "UVs total:({0})", 4);
    engine::Log::Info(TAG, "Rect:({0})", RectText(rect));
    engine::Log::Info(TAG, "textureRect:({0})", RectText(rect));
    engine::Log::Info(TAG, "textureRectOffset:({0})", fmt::format("x:{0}, y:{1}", rect.x, rect.y));
    engine::Log::Info(TAG, "border:({0})",
                      fmt::format("left:{0}, top:{1}, right:{2}, bottom:{3}", sprite->border.left, sprite->border.top,
                                  sprite->border.right, sprite->border.bottom));
}

}  // namespace gameplay
