/*
 * Plays a cartoon in a bubble in one of two ways: Start plays `anim` when nothing has set the
 * widget up, while setup shows a given icon at a point and may turn the bubble. Either way the
 * animation's end event destroys the node.
 */
#include "gameplay/hud/emoticon_control.h"

#include <glm/gtc/quaternion.hpp>

#include "ui/emotes/sprite_swap.h"

namespace gameplay {

float EmoticonControl::TurnFor(int slot) {
    if (slot < 1 || slot > POINTED_SEATS) return 0;
    // Seat 2 gives 72 * (5 - 2) = 216 degrees.
    return DEGREES_PER_SEAT * static_cast<float>(POINTED_SEATS + 1 - slot);
}

void EmoticonControl::Start() {
    if (initialized) return;
    initialized = true;
    if (auto* cartoon = node().GetComponent<ui::SpriteSwap>()) {
        cartoon->setAnimation(anim);
        cartoon->loop = loop;
    }
}

void EmoticonControl::setup(glm::vec2 screenPos, int slot, int icon, bool pointToTableSlot) {
    // Marked before anything else so that a Start that runs later returns early and does not
    // replace the icon's cartoon with `anim`.
    initialized = true;
    animationState = static_cast<std::uint8_t>(icon);
    node().SetActive(true);
    node().transform().SetWorldPosition({screenPos.x, screenPos.y, 0});
    if (engine::Node* first = node().Child(0)) bubble = *first;
    if (engine::Node* second = node().Child(1))
        if (auto* cartoon = second->GetComponent<ui::SpriteSwap>()) cartoon->setAnimation(icon);
    if (!pointToTableSlot) return;
    if (engine::Node* shown = bubble.get()) {
        engine::Transform& turned = shown->transform();
        // The turn is added to the rotation the bubble already has, so a second pointed setup
        // would turn it further.
        turned.SetLocalRotation(turned.localRotation() *
                                glm::angleAxis(glm::radians(TurnFor(slot)), glm::vec3(0, 0, 1)));
    }
}

void EmoticonControl::bubbleEnds() { node().Destroy(); }

void EmoticonControl::OnAnimationEvent(std::string_view name, int /*intArg*/) {
    if (name == END_EVENT) bubbleEnds();
}

}  // namespace gameplay
