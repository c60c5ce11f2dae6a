#pragma once
// The game scene: the scene registry on a root of its own, the world (the lit board under a tilted camera in
// front of the city) and the interface canvas over it, with the registry's references set.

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

// `theme` and `resources` must outlive the scene. Without the package listener the scene shows only what its
// own components hand the board (the developer harnesses run the rules themselves).
void BuildGamePlayScene(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                        bool withPackageListener = true);

}  // namespace gameplay::layout
