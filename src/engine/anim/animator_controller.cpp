/*
 * Collects states, parameters and transitions in three vectors that refer to each other by index.
 * Nothing here removes or reorders entries, so an index handed out once stays valid while the
 * vectors grow. Transitions may name states that do not exist yet: their ends hold kUnknown until
 * State adds the name. The builder's condition methods declare the parameters they name, while
 * DefaultState, OnEnter and OnLeave need the state to exist already. Errors are logged and
 * building goes on.
 */
#include "engine/anim/animator_controller.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view kLogSource = "Animator";
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// FindState's -1 is the same number as kAny, so it must become kUnknown here; passed on as it is,
// an unknown source would match every state.
int AnimatorController::ResolveState(std::string_view name) const {
    if (name == kAnyState) return kAny;
    const int index = FindState(name);
    return index < 0 ? kUnknown : index;
}

AnimatorController& AnimatorController::State(std::string name, std::shared_ptr<const AnimationClip> clip,
                                              float speed) {
    // A known name keeps its index, messages and transitions; only the clip and speed change.
    if (const int existing = FindState(name); existing >= 0) {
        auto& state = _states[static_cast<std::size_t>(existing)];
        state.clip = std::move(clip);
        state.speed = speed;
        return *this;
    }
    _states.push_back({std::move(name), std::move(clip), speed, {}, {}});
    const int added = static_cast<int>(_states.size() - 1);
    // Fills in the ends that waited for this name. With Transition("A", "B") added first, both
    // ends are -2; State("A") then sets from to 0 and State("B") sets to to 1. The name is read
    // from _states because the argument has been moved from.
    for (auto& transition : _transitions) {
        if (transition.from == kUnknown && transition.fromName == _states.back().name) transition.from = added;
        if (transition.to == kUnknown && transition.toName == _states.back().name) transition.to = added;
    }
    return *this;
}

AnimatorController& AnimatorController::DefaultState(std::string_view name) {
    if (const int index = FindState(name); index >= 0) {
        _default = index;
    } else {
        Log::Error(kLogSource, "default state {0} is not a state", name);
    }
    return *this;
}

// Returns the parameter's index, adding it if needed. Conditions pass no initial value, so they
// create a parameter at 0 but never overwrite a declared one: after Int("n", 3), a condition on
// "n" leaves the 3. On a type clash the first type stands.
int AnimatorController::DeclareParameter(std::string_view name, AnimatorParamType type, std::optional<int> initial) {
    int index = FindParameter(name);
    if (index < 0) {
        _parameters.push_back({std::string(name), type, initial.value_or(0)});
        return static_cast<int>(_parameters.size() - 1);
    }
    auto& parameter = _parameters[static_cast<std::size_t>(index)];
    if (parameter.type != type) Log::Error(kLogSource, "parameter {0} is used as both bool and int", name);
    if (initial) parameter.initial = *initial;
    return index;
}

AnimatorController& AnimatorController::Bool(std::string_view name, bool initial) {
    DeclareParameter(name, AnimatorParamType::Bool, initial ? 1 : 0);
    return *this;
}

AnimatorController& AnimatorController::Int(std::string_view name, int initial) {
    DeclareParameter(name, AnimatorParamType::Int, initial);
    return *this;
}

AnimatorController& AnimatorController::OnEnter(std::string_view state, std::string message) {
    if (const int index = FindState(state); index >= 0) {
        _states[static_cast<std::size_t>(index)].enterMessage = std::move(message);
    } else {
        Log::Error(kLogSource, "OnEnter names {0}, which is not a state", state);
    }
    return *this;
}

AnimatorController& AnimatorController::OnLeave(std::string_view state, std::string message) {
    if (const int index = FindState(state); index >= 0) {
        _states[static_cast<std::size_t>(index)].leaveMessage = std::move(message);
    } else {
        Log::Error(kLogSource, "OnLeave names {0}, which is not a state", state);
    }
    return *this;
}

AnimatorController& AnimatorController::OnLoopComplete(std::string message) {
    _loopMessage = std::move(message);
    return *this;
}

TransitionBuilder AnimatorController::Transition(std::string_view from, std::string_view to) {
    TransitionInfo transition;
    transition.fromName = from;
    transition.toName = to;
    transition.from = ResolveState(from);
    // Any State is only a source. As a target it is stored as kUnknown, since kAny in `to` would
    // not be a state index.
    transition.to = to == kAnyState ? kUnknown : ResolveState(to);
    _transitions.push_back(std::move(transition));
    return TransitionBuilder(*this, _transitions.size() - 1);
}

// A bool argument selects this overload and an int the next one, so When("p", 1) declares an int
// parameter where When("p", true) declares a bool.
TransitionBuilder& TransitionBuilder::When(std::string_view parameter, bool value) {
    const int index = _controller->DeclareParameter(parameter, AnimatorParamType::Bool, std::nullopt);
    // The transition is looked up by index each time because adding further transitions may move
    // the vector's elements.
    _controller->_transitions[_index].conditions.push_back({index, Compare::Equal, value ? 1 : 0});
    return *this;
}

TransitionBuilder& TransitionBuilder::When(std::string_view parameter, int value) {
    return When(parameter, Compare::Equal, value);
}

TransitionBuilder& TransitionBuilder::WhenNot(std::string_view parameter, int value) {
    return When(parameter, Compare::NotEqual, value);
}

TransitionBuilder& TransitionBuilder::When(std::string_view parameter, Compare compare, int value) {
    const int index = _controller->DeclareParameter(parameter, AnimatorParamType::Int, std::nullopt);
    _controller->_transitions[_index].conditions.push_back({index, compare, value});
    return *this;
}

TransitionBuilder& TransitionBuilder::ExitTime(float normalisedTime) {
    _controller->_transitions[_index].exitTime = normalisedTime;
    return *this;
}

TransitionBuilder& TransitionBuilder::Blend(float seconds) {
    _controller->_transitions[_index].blend = seconds;
    return *this;
}

TransitionBuilder& TransitionBuilder::ToSelf() {
    _controller->_transitions[_index].toSelf = true;
    return *this;
}

// Calls chained after this one apply to the new transition, as the returned builder holds its
// index.
TransitionBuilder TransitionBuilder::Transition(std::string_view from, std::string_view to) {
    return _controller->Transition(from, to);
}

}  // namespace engine
