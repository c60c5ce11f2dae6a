/*
 * Routes animation values by property name to the node's image or, for width, to its rectangle. A
 * false result means the name is unknown or the needed image is absent.
 */
#include "ui/avatar/animated_graphic.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui {

bool AnimatedGraphic::SetAnimatedColour(std::string_view property, const glm::vec4& rgba) {
    auto* image = node().GetComponent<engine::Image>();
    if (property != engine::anim_property::kColour || !image) return false;
    image->SetColor({rgba.r, rgba.g, rgba.b, rgba.a});
    return true;
}

bool AnimatedGraphic::SetAnimatedFloat(std::string_view property, float value) {
    if (property == engine::anim_property::kAlpha) {
        auto* image = node().GetComponent<engine::Image>();
        if (!image) return false;
        // Starts from the current tint so that only alpha changes; a colour track's red, green and
        // blue survive.
        engine::Color tint = image->color();
        tint.a = value;
        image->SetColor(tint);
        return true;
    }
    if (property == WIDTH) {
        engine::RectTransform& box = engine::RectTransform::Of(node());
        // Only the right anchor's x moves: 0.25 ends the bar a quarter across its parent, provided
        // the left anchor is 0 and the size delta 0.
        box.SetAnchorMax({std::clamp(value, 0.0f, 1.0f), box.anchorMax().y});
        return true;
    }
    return false;
}

}  // namespace ui
