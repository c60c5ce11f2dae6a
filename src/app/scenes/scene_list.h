#pragma once
// The game's scenes, each a builder function over the theme's parts: "Loading" first (start-up, then the
// main menu loaded behind a progress bar), "MainMenu" and "GamePlay". A scene with heavy assets also lists
// the steps that prepare them, run over the frames of the progress bar.

#include <vector>

#include "app/scenes/scene_context.h"
#include "app/scenes/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/harness/layout/harness_layout.h"

namespace app {

// Registers every scene; `context` must outlive the manager's use of the builders.
void RegisterScenes(engine::SceneManager& scenes, const SceneContext& context);

void BuildLoadingScene(engine::Scene& scene, const SceneContext& context);
void BuildMainMenuScene(engine::Scene& scene, const SceneContext& context);
// Decodes the menu's background picture into the texture cache, where the menu finds it when built.
std::vector<engine::PrepareStep> MainMenuPreparation(const SceneContext& context);
void BuildGamePlayScene(engine::Scene& scene, const SceneContext& context);
// Registers the developer harness scene (SceneNames::HARNESS) with `kind` on it; only a harness run does.
void RegisterHarnessScene(engine::SceneManager& scenes, const SceneContext& context,
                          gameplay::layout::HarnessKind kind);

}  // namespace app
