#pragma once
// An animator controller: named states (a clip and a speed each), bool and int parameters, and transitions
// between states with conditions on the parameters. It is a description shared by many animators, built by
// code before the first animator uses it and not changed afterwards:
//
//     auto dialog = std::make_shared<AnimatorController>();
//     dialog->State("Hidden", hidden).State("IN", in).State("OUT", out);
//     dialog->Transition("Hidden", "IN").When("state", true);
//     dialog->Transition("IN", "OUT").When("state", false);
//     dialog->Transition("OUT", "IN").When("state", true);
//
// Each animator keeps its own parameter values, state and time (see Animator).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParamType { Bool, Int };
enum class Compare { Equal, NotEqual, Greater, Less };

class AnimatorController;

// Fills in one transition; returned by AnimatorController::Transition. All conditions must hold.
class TransitionBuilder {
public:
    TransitionBuilder(AnimatorController& controller, std::size_t index) : _controller(&controller), _index(index) {}

    TransitionBuilder& When(std::string_view parameter, bool value);
    TransitionBuilder& When(std::string_view parameter, int value);
    TransitionBuilder& WhenNot(std::string_view parameter, int value);
    TransitionBuilder& When(std::string_view parameter, Compare compare, int value);
    // Waits until the state's normalised time (loops counted) reaches `normalisedTime`. A transition without
    // conditions waits for 1 (the end of the clip) unless given another exit time.
    TransitionBuilder& ExitTime(float normalisedTime);
    // Cross-fades the two states' poses over `seconds` (0: a cut).
    TransitionBuilder& Blend(float seconds);
    // An any-state transition that may start its target again while the target is already playing.
    TransitionBuilder& ToSelf();

    // Goes on building the controller.
    TransitionBuilder Transition(std::string_view from, std::string_view to);
    AnimatorController& controller() { return *_controller; }

private:
    AnimatorController* _controller;
    std::size_t _index;
};

class AnimatorController {
public:
    // The `from` of a transition checked in every state (before the current state's own transitions).
    static constexpr std::string_view kAnyState = "Any State";
    static constexpr int kAny = -1;
    static constexpr int kUnknown = -2;

    struct Parameter {
        std::string name;
        AnimatorParamType type;
        int initial;  // bools as 0/1
    };
    struct StateInfo {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be null: a state that holds the pose
        float speed = 1;
        std::string enterMessage, leaveMessage;  // sent to the node's AnimationEventReceivers; empty: none
    };
    struct Condition {
        int parameter;
        Compare compare;
        int value;
    };
    struct TransitionInfo {
        std::string fromName, toName;
        int from = kUnknown, to = kUnknown;  // state indices, kAny, or kUnknown until the state exists
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float blend = 0;
        bool toSelf = false;
    };

    AnimatorController() = default;

    // Adds a state, or replaces the clip and speed of the state of that name. The first state added is the
    // default unless DefaultState names another.
    AnimatorController& State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& DefaultState(std::string_view name);
    // Declares a parameter (or changes its initial value). Conditions declare the parameters they name.
    AnimatorController& Bool(std::string_view name, bool initial = false);
    AnimatorController& Int(std::string_view name, int initial = 0);
    // Messages sent when a state is entered or left, and at the end of every loop of any state.
    AnimatorController& OnEnter(std::string_view state, std::string message);
    AnimatorController& OnLeave(std::string_view state, std::string message);
    AnimatorController& OnLoopComplete(std::string message);
    // Adds a transition, checked after those added before it. `from` may be kAnyState; states may be added
    // later.
    TransitionBuilder Transition(std::string_view from, std::string_view to);

    [[nodiscard]] const std::vector<StateInfo>& states() const { return _states; }
    [[nodiscard]] const std::vector<Parameter>& parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<TransitionInfo>& transitions() const { return _transitions; }
    [[nodiscard]] int defaultState() const { return _states.empty() ? kUnknown : _default; }
    [[nodiscard]] const std::string& loopCompleteMessage() const { return _loopMessage; }
    // Index by name, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;

private:
    friend class TransitionBuilder;

    int DeclareParameter(std::string_view name, AnimatorParamType type, std::optional<int> initial);
    [[nodiscard]] int ResolveState(std::string_view name) const;

    std::vector<StateInfo> _states;
    std::vector<Parameter> _parameters;
    std::vector<TransitionInfo> _transitions;
    int _default = 0;
    std::string _loopMessage;
};

}  // namespace engine
