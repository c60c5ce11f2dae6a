#pragma once
// What the scene builders build from: the packed resources, the theme (kit atlas and fonts) and the loading
// screen's art, all loaded once at start-up and alive for the whole run.

#include <memory>

#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "ui/theme/theme.h"

namespace app {

struct SceneContext {
    const engine::Resources* resources = nullptr;
    const ui::Theme* theme = nullptr;
    std::shared_ptr<engine::SpriteAtlas> loadingArt;  // the logo and the progress bar

    // The sprite of the loading art, or null when it has none of that name.
    [[nodiscard]] const engine::Sprite* LoadingSprite(std::string_view name) const {
        return loadingArt ? loadingArt->Find(name) : nullptr;
    }
};

}  // namespace app
