#pragma once
// Lets an animation fade or tint a mesh: the animator's colour and alpha tracks aimed at this node land on the
// material of the mesh renderer beside it. The builder gives each faded mesh a material of its own, so one
// fading flash leaves the others alone.

#include <memory>

#include "engine/anim/animated_property.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace gameplay {

class MaterialTint final : public engine::Component, public engine::AnimatedPropertySink {
public:
    // The colour an alpha track fades (its own alpha is scaled).
    engine::Color baseColour = engine::Color::White();
    // When set, the faded colour is this material's colour times `baseColour`, so the fade follows whatever
    // colour another part is given.
    std::shared_ptr<engine::Material> follow;

    bool SetAnimatedColour(std::string_view property, const glm::vec4& rgba) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;

private:
    [[nodiscard]] engine::Material* Target() const;
};

}  // namespace gameplay
