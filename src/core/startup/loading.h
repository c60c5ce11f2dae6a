#pragma once
// The loading scene's component: shows the localised progress of an asynchronous scene load ("generic.loading"
// with the percentage) and loads the scene the loading scene is for, "MainMenu" unless set before.

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace core {

class Loading final : public engine::Component {
public:
    static constexpr const char* LOADING_TEXT_KEY = "generic.loading";
    static constexpr const char* DEFAULT_SCENE = "MainMenu";

    // The scene the loading scene loads; set to "MainMenu" at its first start when still empty.
    static inline std::string loadSceneName;
    // Set at the start of the loading scene.
    static inline bool game_started = false;

    // The label that shows the progress (set by the scene).
    engine::Handle<engine::Label> statusText;
    // Optional: a bar's fill, whose right anchor stands at the shown percentage, from 0 to 1.
    engine::Handle<engine::RectTransform> progressFill;

    // True while an asynchronous load runs.
    bool loading = false;
    // The scene to load next; empty when nothing is asked.
    std::string sceneToLoad;
    // The load under way.
    std::shared_ptr<engine::SceneLoad> async;

    // Shows the loading component and asks for `scene`.
    void load(const std::string& scene);
    // Starts the asynchronous load of `sceneName`, activating it as soon as it is ready.
    void LoadScene(const std::string& sceneName);

    // The shown percentage of a load's progress: it reaches 100 at 0.9, where a load waits to activate;
    // rounded half to even.
    [[nodiscard]] static int Percentage(float progress);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    // The text and the bar's fill, together.
    void ShowPercentage(int percent);
};

}  // namespace core
