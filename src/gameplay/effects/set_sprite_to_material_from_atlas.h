#pragma once
// Dresses a scene object in one picture of a sprite atlas when it starts: a sprite renderer shows the sprite
// itself; a mesh renderer's shared material takes the atlas page with the offset and scale that map the
// mesh's 0..1 texture coordinates onto the sprite's rectangle, measured in an atlas of `atlasWidth` ×
// `atlasHeight`.

#include <memory>
#include <string>

#include "engine/render/atlas.h"
#include "engine/scene/component.h"

namespace gameplay {

class SetSpriteToMaterialFromAtlas final : public engine::Component {
public:
    std::shared_ptr<engine::SpriteAtlas> atlas;
    float atlasWidth = 1024;
    float atlasHeight = 256;
    std::string spriteName;

protected:
    void Start() override;
};

}  // namespace gameplay
