/*
 * Ties the scene names to the functions that build them. Registering builds no scene: the manager
 * receives closures, and for the main menu also a list of preparation steps to run before the
 * build.
 */
#include "app/scenes/scene_list.h"

#include "gameplay/layout/game_scene_layout.h"
#include "ui/menu/menu_controller.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes, const SceneContext& context) {
    // The closures keep this pointer rather than a copy, so each build reads the context as it is
    // at that moment.
    const SceneContext* shared = &context;
    scenes.Register(SceneNames::LOADING, [shared](engine::Scene& scene) { BuildLoadingScene(scene, *shared); });
    scenes.Register(
        SceneNames::MAIN_MENU, [shared](engine::Scene& scene) { BuildMainMenuScene(scene, *shared); },
        MainMenuPreparation(context));
    scenes.Register(SceneNames::GAME_PLAY, [shared](engine::Scene& scene) { BuildGamePlayScene(scene, *shared); });
}

void BuildGamePlayScene(engine::Scene& scene, const SceneContext& context) {
    // The menu opens on the lobby, not the title, when the player comes back from a game.
    ui::MenuController::loadedGameplayScene = true;
    gameplay::layout::BuildGamePlayScene(scene, *context.theme, *context.resources);
}

void RegisterHarnessScene(engine::SceneManager& scenes, const SceneContext& context,
                          gameplay::layout::HarnessKind kind) {
    const SceneContext* shared = &context;
    // The kind is captured by value, because the parameter is gone by the time the builder runs.
    scenes.Register(SceneNames::HARNESS, [shared, kind](engine::Scene& scene) {
        gameplay::layout::BuildHarnessScene(scene, *shared->theme, *shared->resources, kind);
    });
}

}  // namespace app
