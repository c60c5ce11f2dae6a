#include "core/startup/loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localization/localization_manager.h"
#include "engine/scene/node.h"

namespace core {

namespace {
// Where a load holds until its scene may activate; the bar is full there.
constexpr float READY_PROGRESS = 0.9f;
constexpr int FULL = 100;
// How fast the bar's fill closes on the shown percentage: about a third of the gap every 60 Hz frame, so it
// keeps up with a quick load yet shows its steps as motion, not jumps.
constexpr float FILL_EASE_RATE = 24;  // per second
// Closer than this the fill simply lands on its target.
constexpr float FILL_SNAP = 0.002f;
}  // namespace

int Loading::Percentage(float progress) {
    // In single precision, as the engine reports progress; nearbyint rounds half to even.
    const float shown = std::min(READY_PROGRESS, progress) / READY_PROGRESS * static_cast<float>(FULL);
    return static_cast<int>(std::nearbyint(shown));
}

void Loading::Start() {
    ShowPercentage(0);
    _fill = 0;
    EaseFill(0);
    game_started = true;
    if (loadSceneName.empty()) loadSceneName = DEFAULT_SCENE;
    // The analytics dependency check joins here with the analytics service.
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

void Loading::Update(float dt) {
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
    EaseFill(dt);
}

void Loading::ShowPercentage(int percent) {
    if (engine::Label* label = statusText.get()) {
        const LocalizationManager& texts = LocalizationManager::instance();
        label->SetVisualOrder(texts.IsArabic());
        label->SetText(texts.GetLocalizedValue(LOADING_TEXT_KEY, std::to_string(percent)));
    }
    _fillTarget = static_cast<float>(percent) / FULL;
}

void Loading::EaseFill(float dt) {
    const float gap = _fillTarget - _fill;
    _fill = std::abs(gap) < FILL_SNAP ? _fillTarget : _fill + gap * (1 - std::exp(-FILL_EASE_RATE * dt));
    if (engine::RectTransform* fill = progressFill.get()) {
        const glm::vec2 right = fill->anchorMax();
        fill->SetAnchorMax({_fill, right.y});
    }
}

}  // namespace core
