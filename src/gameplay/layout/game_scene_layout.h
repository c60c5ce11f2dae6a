#pragma once
// The game scene: the scene registry on a root of its own, the world (the lit board under a tilted camera in
// front of the table's picture) and the interface canvas over it, with the registry's references set.

#include <string_view>

#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

struct GameSceneNames {
    static constexpr const char* REGISTRY = "--GAMEPLAY--";
    static constexpr const char* WORLD = "World";
    static constexpr const char* CAMERA = "MainCamera";
    static constexpr const char* CANVAS = "GamePlayCanvas";
};

// The picture of table `table` (GamePlayAssetsManager::OFFLINE_TABLE for the offline game): the tables go round
// the themes in turn, the city first; the city, which the offline game plays in too, is shown by night in the
// evening, the themes look the same all day.
[[nodiscard]] std::string_view TableBackgroundName(int table, bool night);

// `theme` and `resources` must outlive the scene. Without the package listener the scene shows only what its
// own components hand the board (the developer harnesses run the rules themselves).
void BuildGamePlayScene(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                        bool withPackageListener = true);

}  // namespace gameplay::layout
