#pragma once
// Sits beside the turn clock's animator and ticks audibly at the clock's events ("OnClockTick", with the
// seconds left as the event's number).

#include <string_view>

#include "engine/anim/animated_property.h"
#include "engine/scene/component.h"

namespace ui {

class PlayerClockSecsLeft final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view TICK_EVENT = "OnClockTick";

    // Plays the clock's tick; the seconds are not used.
    void OnClockTick(int secsLeft);

    void OnAnimationEvent(std::string_view name, int intArg) override {
        if (name == TICK_EVENT) OnClockTick(intArg);
    }
};

}  // namespace ui
