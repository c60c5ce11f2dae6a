#include "core/startup/loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localization/localization_manager.h"
#include "core/notify/game_analytics.h"
#include "core/startup/app_systems.h"
#include "engine/scene/node.h"

namespace core {

namespace {
// Where a load holds until its scene may activate; the bar is full there.
constexpr float READY_PROGRESS = 0.9f;
constexpr int FULL = 100;
}  // namespace

int Loading::Percentage(float progress) {
    // In single precision, as the engine reports progress; nearbyint rounds half to even.
    const float shown = std::min(READY_PROGRESS, progress) / READY_PROGRESS * static_cast<float>(FULL);
    return static_cast<int>(std::nearbyint(shown));
}

void Loading::Start() {
    ShowPercentage(0);
    game_started = true;
    if (loadSceneName.empty()) loadSceneName = DEFAULT_SCENE;
    // Collection starts once the analytics service has checked what it needs, whatever the check finds.
    if (AppSystems::initialized())
        if (GameAnalytics* analytics = AppSystems::instance().analytics()) analytics->StartCollection();
    load(loadSceneName);
}

void Loading::load(const std::string& scene) {
    node().SetActive(true);
    loading = false;
    sceneToLoad = scene;
}

void Loading::LoadScene(const std::string& sceneName) {
    async = engine::SceneManager::Current().LoadSceneAsync(sceneName);
    if (async) async->allowSceneActivation = true;
}

void Loading::Update(float /*dt*/) {
    if (!loading) {
        if (!sceneToLoad.empty()) {
            loading = true;
            LoadScene(sceneToLoad);
            sceneToLoad.clear();
        }
    } else if (async) {
        if (async->isDone()) {
            loading = false;
            ShowPercentage(FULL);
        } else {
            ShowPercentage(Percentage(async->progress()));
        }
    }
}

void Loading::ShowPercentage(int percent) {
    if (engine::Label* label = statusText.get()) {
        const LocalizationManager& texts = LocalizationManager::instance();
        label->SetVisualOrder(texts.IsArabic());
        label->SetText(texts.GetLocalizedValue(LOADING_TEXT_KEY, std::to_string(percent)));
    }
    // The bar stands where the text says: a bar that glides behind would still be short when the text reads 100.
    if (engine::RectTransform* fill = progressFill.get()) {
        const glm::vec2 right = fill->anchorMax();
        fill->SetAnchorMax({static_cast<float>(percent) / FULL, right.y});
    }
}

}  // namespace core
