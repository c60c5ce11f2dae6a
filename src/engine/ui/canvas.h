#pragma once
// A screen-space canvas: the root of an interface drawn over everything else, and its scaler. A root canvas
// (one with no canvas above it) covers the whole screen; its RectTransform is driven from the screen size and
// the scaler every time it is read, so a window resize takes effect on the next query. It draws its subtree in
// tree order, parents before children and siblings in order, so later things lie on top.
//
// Canvases are screen passes of the renderer, drawn after the 3D cameras by `sortingOrder`, then the kept
// roots' before the active scene's, then in tree order; the pointer meets them in the reverse order. An
// overlay that must lie on top of every scene (the dialogs) sets a higher sorting order. A canvas below
// another canvas is an ordinary part of the outer one. Each node's graphics draw in the order they were added;
// rect masks clip their descendants.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/screen_pass.h"

namespace engine {

class SceneManager;

class Canvas final : public ScreenPass {
public:
    // No canvas above this one.
    [[nodiscard]] bool isRootCanvas() const;
    // The screen in pixels (from engine::Input).
    [[nodiscard]] glm::vec2 pixelSize() const;
    // Screen pixels per canvas unit: the scaler's factor, or 1 without a scaler.
    [[nodiscard]] float scaleFactor() const;
    // The canvas in canvas units: the screen size divided by the scale factor.
    [[nodiscard]] glm::vec2 size() const { return pixelSize() / scaleFactor(); }

    // The nearest canvas at or above `node` that is a root canvas, or nullptr.
    [[nodiscard]] static Canvas* RootOf(const Node& node);

    // Draws the subtree (root canvases only; a nested one is drawn by its root).
    void DrawScreen(SpriteBatch& batch, const ScreenInfo& screen) override;

protected:
    void Awake() override;
};

// Scales a canvas so that a layout made for the reference resolution fits any screen: the factor is the
// geometric blend of width ratio and height ratio, weighted by `match` (0: width decides, 1: height decides).
class CanvasScaler final : public Component {
public:
    static constexpr glm::vec2 kDefaultReference{1080, 1920};

    [[nodiscard]] glm::vec2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 reference) { _reference = reference; }
    [[nodiscard]] float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    [[nodiscard]] float ScaleFactorFor(glm::vec2 screen) const;

private:
    glm::vec2 _reference = kDefaultReference;
    float _match = 0;
};

// The root canvases of the loop's scenes, in draw order (see the file comment); active ones only.
[[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder(SceneManager& scenes);
// The same for the current loop's scenes (none without a loop).
[[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder();

}  // namespace engine
