/*
 * Both setters look up the neighbouring renderer's material on each call and return whether they
 * know the property, even when there is no material to write to.
 */
#include "gameplay/effects/material_tint.h"

#include "engine/scene/node.h"

namespace gameplay {

engine::Material* MaterialTint::Target() const {
    const auto* renderer = node().GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->material.get() : nullptr;
}

bool MaterialTint::SetAnimatedColour(std::string_view property, const glm::vec4& rgba) {
    if (property != engine::anim_property::kColour) return false;
    if (engine::Material* material = Target()) material->SetColor({rgba.r, rgba.g, rgba.b, rgba.a});
    return true;
}

bool MaterialTint::SetAnimatedFloat(std::string_view property, float value) {
    if (property != engine::anim_property::kAlpha) return false;
    if (engine::Material* material = Target()) {
        // Starting from the base each time keeps the fade from compounding: base alpha 0.5 at
        // value 0.5 gives 0.25 on every call.
        engine::Color colour = follow ? follow->color() * baseColour : baseColour;
        colour.a *= value;
        material->SetColor(colour);
    }
    return true;
}

}  // namespace gameplay
