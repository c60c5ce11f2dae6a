#pragma once
// The small pieces every builder makes its nodes from: a screen canvas, boxes placed in a parent, plain
// rectangles, kit sprites tinted, sliced or kept in proportion, and text and pictograms in the theme's type.
// Sizes are canvas units of the 1080 × 1920 reference.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/atlas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

namespace ui::layout {

// Anchor points by name.
inline constexpr glm::vec2 CENTRE{0.5f, 0.5f};
inline constexpr glm::vec2 LEFT{0, 0.5f};
inline constexpr glm::vec2 RIGHT{1, 0.5f};
inline constexpr glm::vec2 TOP{0.5f, 1};
inline constexpr glm::vec2 BOTTOM{0.5f, 0};
inline constexpr glm::vec2 TOP_RIGHT{1, 1};
inline constexpr glm::vec2 BOTTOM_LEFT{0, 0};
inline constexpr glm::vec2 BOTTOM_RIGHT{1, 0};

// A root that covers the screen with a canvas scaled from the reference resolution (see CanvasFit).
engine::Node& ScreenCanvas(engine::Scene& scene, std::string name);

// A child box of `size` whose `pivot` sits at `anchor` of the parent, moved by `offset`.
engine::RectTransform& Box(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 offset = {0, 0});
// A child that fills its parent, less `inset` on every side.
engine::RectTransform& Fill(engine::Node& parent, std::string name, float inset = 0);

// A plain rectangle of `color` (the ground of a screen) that lets touches through.
engine::Image& Plain(engine::RectTransform& box, const engine::Color& color);
// A kit sprite stretched over the box, tinted `tint` (white: as drawn).
engine::Image& Tinted(engine::RectTransform& box, const engine::Sprite* sprite, const engine::Color& tint);
// A 9-sliced kit sprite; nothing is drawn when the sprite is missing.
engine::Image& Sliced(engine::RectTransform& box, const engine::Sprite* sprite,
                      const engine::Color& tint = engine::Color::White());
// A picture keeping its proportions inside the box.
engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite);
// One line of centred text in the theme's fonts, shrinking to fit.
engine::Label& Text(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& color);
// A pictogram of the icon font, centred.
engine::Label& IconText(engine::RectTransform& box, const Theme& theme, Icon icon, float size,
                        const engine::Color& color);

}  // namespace ui::layout
