#pragma once
// Lets an animation drive the look of an image on its node: its tint ("colour"), its tint's alpha ("alpha")
// and how much of its parent's width it spans from the left ("width", 0 to 1), so that a bar drawn 9-sliced
// shortens with round ends intact. The avatar's turn clock, turn frame and follow flash are made of these.

#include <string_view>

#include "engine/anim/animated_property.h"
#include "engine/scene/component.h"

namespace ui {

class AnimatedGraphic final : public engine::Component, public engine::AnimatedPropertySink {
public:
    static constexpr std::string_view WIDTH = "width";

    bool SetAnimatedColour(std::string_view property, const glm::vec4& rgba) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;
};

}  // namespace ui
