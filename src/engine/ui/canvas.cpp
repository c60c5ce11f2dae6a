/*
 * Finds root canvases, works out their scale from the screen size and lists them for drawing.
 * Scale and root status are worked out on each call, from Input and the parent chain, so no stored
 * value needs updating after a resize or a reparent.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const Node* up = node().parent(); up; up = up->parent())
        if (up->GetComponent<Canvas>()) return false;
    return true;
}

glm::vec2 Canvas::pixelSize() const {
    const Input& input = Input::Current();
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

float Canvas::scaleFactor() const {
    const auto* scaler = node().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(pixelSize()) : 1.0f;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas found, so the last one met, the topmost, wins.
    for (const Node* at = &node; at; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>()) found = canvas;
    return found;
}

void Canvas::Awake() { RectTransform::Of(node()); }

void CanvasScaler::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    // A zero size on either side would put a zero divisor or the logarithm of zero into the
    // factor.
    if (screen.x <= 0 || screen.y <= 0 || _reference.x <= 0 || _reference.y <= 0) return 1;
    // Blending the logarithms makes 0.5 the geometric mean: a screen twice as wide and half as tall as the
    // reference keeps scale 1.
    const float logWidth = std::log2(screen.x / _reference.x);
    const float logHeight = std::log2(screen.y / _reference.y);
    // With reference 1080x1920, a 2160x1920 screen has logs 1 and 0: match 0 gives 2, match 1
    // gives 1, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

std::vector<Canvas*> CanvasesInDrawOrder(SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    for (Scene* scene : {&scenes.KeptScene(), &scenes.ActiveScene()})
        for (Node* root : scene->Roots())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    // The sort must be stable: canvases with equal sortingOrder keep the order gathered above,
    // kept scene first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<Canvas*> CanvasesInDrawOrder() {
    Loop* loop = Loop::Current();
    return loop ? CanvasesInDrawOrder(loop->scenes()) : std::vector<Canvas*>{};
}

}  // namespace engine
