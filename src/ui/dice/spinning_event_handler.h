#pragma once
// Receives the die animation's events, on the node of the die's animator: the lift-up plays the roll, the
// update event lets the die take a value that arrived while it flew, and the set-down plays the landing (a
// six louder and brighter than the rest) with a puff of dust at the die's foot.

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "ui/dice/die_view.h"

namespace ui {

class SpinningEventHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The clip events, as the die's clips name them.
    static constexpr std::string_view ON_LIFT_UP = "onLiftUp";
    static constexpr std::string_view CHECK_FOR_UPDATE_NUMBER = "checkForUpdateNumber";
    static constexpr std::string_view ON_SET_DOWN = "onSetDown";
    // The roll sound's pitch parameter is drawn from this range (semitones).
    static constexpr float ROLL_PITCH_MIN = -1;
    static constexpr float ROLL_PITCH_MAX = 5;
    static constexpr float MARIMBA_DELAY = 0.3f;

    engine::Handle<DieView> die;
    // Counts down after a landing that was not a six.
    float playMarimbaSoundTimer = 0;
    std::array<float, 8> notes{};
    // The sprays of dust round the die's foot, played on landing; may be none.
    std::vector<engine::Handle<engine::ParticleSystem>> dust;
    // The roll sound's pitch comes from here (tests seed it).
    engine::Random random;

    void onLiftUp();
    void checkForUpdateNumber();
    void onSetDown();

    void OnAnimationEvent(std::string_view name, int intArg) override;

protected:
    void Update(float dt) override;
};

}  // namespace ui
