#pragma once
// The earlier emote widget: a speech bubble with an emote's cartoon in it, placed at a screen point and able to
// point its bubble's tail towards one of the table's seats. On its own it plays the cartoon `anim` (looping
// when `loop`); `setup` turns it into a one-off emote over a seat. Its animation ends by calling `bubbleEnds`
// (the "BubbleEnds" event), which removes it. The bubble is the object's first child and the cartoon (a
// SpriteSwap) its second.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/animated_property.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

class EmoticonControl final : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The animation's last event.
    static constexpr std::string_view END_EVENT = "BubbleEnds";
    // The bubble's tail turns by this much less for each seat from 1 on: 288° for seat 1 down to 72° for seat 4.
    static constexpr float DEGREES_PER_SEAT = 72;
    static constexpr int POINTED_SEATS = 4;

    // The cartoon played when the widget starts on its own.
    std::uint8_t anim = 0;
    bool loop = false;
    engine::Handle<engine::Node> bubble;
    std::uint8_t animationState = 0;
    bool initialized = false;

    // Shows emote `icon` at `screenPos` (x, y; depth 0); with `pointToTableSlot`, the bubble is turned about the
    // screen's axis towards seat `slot` (1 to 4; any other seat leaves it as it is).
    void setup(glm::vec2 screenPos, int slot, int icon, bool pointToTableSlot);
    // The end of its animation: the widget goes.
    void bubbleEnds();
    // How far the bubble turns for seat `slot`: 0 for a seat outside 1..4.
    [[nodiscard]] static float TurnFor(int slot);

    void OnAnimationEvent(std::string_view name, int intArg) override;

protected:
    void Start() override;
};

}  // namespace gameplay
