#include "app/scenes/scene_list.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes, const SceneContext& context) {
    const SceneContext* shared = &context;
    scenes.Register(SceneNames::LOADING, [shared](engine::Scene& scene) { BuildLoadingScene(scene, *shared); });
    scenes.Register(
        SceneNames::MAIN_MENU, [shared](engine::Scene& scene) { BuildMainMenuScene(scene, *shared); },
        MainMenuPreparation(context));
    scenes.Register(SceneNames::GAME_PLAY, [shared](engine::Scene& scene) { BuildGamePlayScene(scene, *shared); });
}

// The game scene is built by a later step; until then it is an empty scene, so that its name resolves.
void BuildGamePlayScene(engine::Scene& /*scene*/, const SceneContext& /*context*/) {}

}  // namespace app
