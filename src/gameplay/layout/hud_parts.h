#pragma once
// The pieces the game scene's interface is made of: the interface floor's screen canvas (which keeps the
// 1080 × 1920 reference in view on any screen), boxes placed by anchor, kit sprites, and text and icons in the
// theme's type. Sizes and positions are canvas units of the reference.

#include "ui/widgets/layout/parts.h"

namespace gameplay::layout {

using ui::layout::Box;
using ui::layout::Fill;
using ui::layout::Picture;
using ui::layout::ScreenCanvas;
using ui::layout::Sliced;
using ui::layout::Text;

// A pictogram of the icon font, centred in `box`.
inline engine::Label& IconLabel(engine::RectTransform& box, const ui::Theme& theme, ui::Icon icon, float size,
                                const engine::Color& color) {
    return ui::layout::IconText(box, theme, icon, size, color);
}

}  // namespace gameplay::layout
