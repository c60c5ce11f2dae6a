#pragma once
// Small pieces every scene builder makes its nodes from: a screen canvas, pictures and text in the theme's
// type. Sizes and positions are canvas units of the 1080 × 1920 reference.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/atlas.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/theme.h"

namespace app::layout {

// A root that covers the screen with a canvas scaled from the reference resolution (see CanvasFit).
engine::Node& ScreenCanvas(engine::Scene& scene, std::string name);

// A child box of `size` whose `pivot` sits at `anchor` of the parent, moved by `offset`.
engine::RectTransform& Box(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 offset = {0, 0});
// A child that fills its parent, less `inset` on every side.
engine::RectTransform& Fill(engine::Node& parent, std::string name, float inset = 0);

// A plain rectangle of `color` (the ground of a screen).
engine::Image& Plain(engine::RectTransform& box, const engine::Color& color);
// A 9-sliced kit sprite (pills, bars, cards); nothing is drawn when the sprite is missing.
engine::Image& Sliced(engine::RectTransform& box, const engine::Sprite* sprite);
// A picture keeping its proportions inside the box.
engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite);
// One line of centred text in the theme's fonts.
engine::Label& Text(engine::RectTransform& box, const ui::Theme& theme, float size, const engine::Color& color);

}  // namespace app::layout
