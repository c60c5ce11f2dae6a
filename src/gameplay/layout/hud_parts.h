#pragma once
// The pieces the game scene's interface is made of: a screen canvas that keeps the 1080 × 1920 reference in
// view on any screen, boxes placed by anchor, kit sprites, and text and icons in the theme's type. Sizes and
// positions are canvas units of the reference.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// Matches the canvas's width on screens narrower than the reference and its height on wider ones, so the
// reference canvas only ever grows past the screen's shape along one side.
class HudCanvasFit final : public engine::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

engine::Node& ScreenCanvas(engine::Scene& scene, std::string name);
engine::RectTransform& Box(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 offset = {0, 0});
engine::RectTransform& Fill(engine::Node& parent, std::string name, float inset = 0);
engine::Image& Sliced(engine::RectTransform& box, const engine::Sprite* sprite);
engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite);
engine::Label& Text(engine::RectTransform& box, const ui::Theme& theme, float size, const engine::Color& color);
engine::Label& IconLabel(engine::RectTransform& box, const ui::Theme& theme, ui::Icon icon, float size,
                         const engine::Color& color);

}  // namespace gameplay::layout
