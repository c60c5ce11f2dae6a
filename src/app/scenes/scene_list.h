#pragma once
// The game's scenes, each a builder function over the theme's parts: "Loading" first (start-up, then the
// main menu loaded behind a progress bar), "MainMenu" and "GamePlay".

#include "app/scenes/scene_context.h"
#include "app/scenes/scene_names.h"
#include "engine/scene/scene_manager.h"

namespace app {

// Registers every scene; `context` must outlive the manager's use of the builders.
void RegisterScenes(engine::SceneManager& scenes, const SceneContext& context);

void BuildLoadingScene(engine::Scene& scene, const SceneContext& context);
void BuildMainMenuScene(engine::Scene& scene, const SceneContext& context);
void BuildGamePlayScene(engine::Scene& scene, const SceneContext& context);

}  // namespace app
