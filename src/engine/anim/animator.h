#pragma once
// The animator component: plays the states of a shared AnimatorController on its node. It keeps its own
// parameter values, current state and time; each fixed step (its Update) it takes the first transition whose
// conditions hold, advances the state's time, sends the clip events passed on the way and writes the sampled
// pose to the nodes below it. A disabled animator gets no steps and so holds its pose.
//
// Messages (clip events, state entry/exit, loop ends) go to every AnimationEventReceiver on the animator's node.
// An event is sent once when the time reaches it, also when one step jumps over it and again in every loop.
// A message handler may play another state; the rest of the old state's step is then dropped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_pose.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Starts over in the controller's default state with its initial parameters (its entry is announced on
    // the next step).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // Parameters. An unknown name, or a bool set as an int, logs a warning and changes nothing.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;

    // Cuts to `state` at `normalisedTime` of its clip (whole loops counted for a looping clip) now; the old
    // state's exit and the new one's entry are announced at once. Playing the current state restarts it.
    void Play(std::string_view state, float normalisedTime = 0);
    // The current state again from its start.
    void Restart();
    // Takes `other`'s state and time (and, with the same controller, its parameters) so both run in step.
    void CopyStateFrom(const Animator& other);

    // "" without a controller.
    [[nodiscard]] const std::string& CurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Time in the current state over its clip's length; a looping clip adds one for every loop completed.
    [[nodiscard]] float NormalisedTime() const;
    [[nodiscard]] bool IsBlending() const { return _blending; }

    // A factor on every state's speed.
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The last value that a float track of the current clips applied under `property` ("custom" channels
    // that no component takes can be read here).
    [[nodiscard]] std::optional<float> CustomValue(std::string_view property) const {
        return _pose.LastFloat(property);
    }

    // Raised with the state's name, after the matching messages.
    Signal<const std::string&> stateEntered;
    Signal<const std::string&> stateLeft;
    Signal<const std::string&> loopCompleted;

protected:
    void Update(float dt) override;

private:
    struct Playback {
        int state = -1;
        double time = 0;     // seconds into the clip, 0..length
        int loops = 0;       // loops completed in this state
        bool ended = false;  // a clip that does not loop reached its end
    };

    [[nodiscard]] const AnimatorController::StateInfo* Info(int state) const;
    [[nodiscard]] int Parameter(std::string_view name, AnimatorParamType type, bool warn) const;
    [[nodiscard]] bool Holds(const AnimatorController::TransitionInfo& transition) const;
    bool TakeTransition();
    void Enter(int state, double time, int loops, float blend);
    void Advance(double seconds);
    // Sends the events in (from, to], or [from, to] when `inclusive`; false once a handler changed the state.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool inclusive);
    void CompleteLoop();
    void Send(std::string_view message, int intArg);
    void AdvanceBlendSource(double seconds);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _parameters;  // bools as 0/1, in the controller's order
    Playback _current;
    Playback _previous;          // the state being faded out while blending
    bool _entered = false;       // the current state's entry has been announced
    bool _fromInclusive = true;  // events at the current time are still due (a fresh entry)
    bool _blending = false;
    double _blendElapsed = 0, _blendLength = 0;
    float _speed = 1;
    std::uint64_t _generation = 0;  // grows with every state entry, so a handler's Play is noticed
    detail::AnimatorPose _pose;
    detail::AnimatorPose::Pose _sampled, _fadingOut;
};

}  // namespace engine
