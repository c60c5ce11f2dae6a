/*
 * Plays the states of a shared controller: parameters decide the transitions, and the current
 * playback holds state, time, loops and whether it has ended. Play, CopyStateFrom and
 * TakeTransition all change state through Enter, which announces the exit and then the entry.
 * Handlers of those messages may call back in and change state or controller, so a generation
 * counter, raised on every change, tells the outer call to stop. Update announces a default state
 * not yet entered, tries one transition, then moves time on and applies the pose.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr std::string_view kLogSource = "Animator";
// Gives CurrentStateName something lasting to refer to when there is no state.
const std::string& NoName() {
    static const std::string none;
    return none;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Starts over with the new controller, or with none. The old state gets no exit message, and the
// default state is only selected here; its entry is announced by the first Update. Raising the
// generation stops an announcement under way if a handler called this.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _parameters.clear();
    _current = {};
    _blending = false;
    _entered = false;
    _fromInclusive = true;
    ++_generation;
    _pose.Reset();
    if (!_controller) return;
    // Values are kept in the controller's parameter order, so one index serves both lists.
    // Booleans are stored as 0 or 1.
    for (const auto& parameter : _controller->parameters()) _parameters.push_back(parameter.initial);
    // Broken transitions are reported once here, and the controller is used all the same.
    for (const auto& transition : _controller->transitions())
        if (transition.from == AnimatorController::kUnknown || transition.to == AnimatorController::kUnknown)
            Log::Warning(kLogSource, "transition {0} -> {1} names a state that does not exist", transition.fromName,
                         transition.toName);
    _current.state = _controller->defaultState();
}

// Null without a controller or for an index outside its states, so callers also use it to test
// whether a state exists. The pointer leads into the controller and lives only as long as that
// does.
const AnimatorController::StateInfo* Animator::Info(int state) const {
    if (!_controller || state < 0 || static_cast<std::size_t>(state) >= _controller->states().size()) return nullptr;
    return &_controller->states()[static_cast<std::size_t>(state)];
}

// Gives an index valid in both the controller's list and the values, or -1 for an unknown name or
// a wrong type. Setters ask for a warning; getters stay quiet and fall back to false or 0.
int Animator::Parameter(std::string_view name, AnimatorParamType type, bool warn) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= _parameters.size()) {
        if (warn) Log::Warning(kLogSource, "{0} has no parameter {1}", node().name(), name);
        return -1;
    }
    if (_controller->parameters()[static_cast<std::size_t>(index)].type != type) {
        if (warn) Log::Warning(kLogSource, "{0}: parameter {1} is of another type", node().name(), name);
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = Parameter(name, AnimatorParamType::Bool, true); index >= 0)
        _parameters[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int index = Parameter(name, AnimatorParamType::Int, true); index >= 0)
        _parameters[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, AnimatorParamType::Bool, false);
    return index >= 0 && _parameters[static_cast<std::size_t>(index)] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, AnimatorParamType::Int, false);
    return index >= 0 ? _parameters[static_cast<std::size_t>(index)] : 0;
}

const std::string& Animator::CurrentStateName() const {
    const auto* info = Info(_current.state);
    return info ? info->name : NoName();
}

// Whole loops plus the fraction of the current one: 0.5 s into a 2 s clip after three loops gives
// 3.25. With no clip or no length there is nothing to divide by, so it is 0 until the state has
// ended and 1 from then on.
float Animator::NormalisedTime() const {
    const auto* info = Info(_current.state);
    if (!info || !info->clip || info->clip->length() <= 0) return _current.ended ? 1.0f : 0.0f;
    return static_cast<float>(_current.loops + _current.time / info->clip->length());
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning(kLogSource, "{0} has no state {1}", node().name(), state);
        return;
    }
    auto keep = _controller;  // a handler may swap the controller while we announce
    const auto* clip = Info(index)->clip.get();
    const double length = clip ? clip->length() : 0.0;
    double at = std::max(0.0, static_cast<double>(normalisedTime));
    int loops = 0;
    // A looping clip splits the position: 2.25 on a 4 s clip becomes two loops and 1 s. Otherwise
    // it is held at the end, so 1.5 counts as 1.
    if (clip && clip->loops()) {
        loops = static_cast<int>(std::floor(at));
        at -= loops;
    } else {
        at = std::min(at, 1.0);
    }
    // A blend of 0 cuts straight to the state and drops any blend still running.
    Enter(index, at * length, loops, 0);
}

void Animator::Restart() {
    if (_current.state >= 0) Play(CurrentStateName(), 0);
}

// With the same controller the parameters and exact playback are taken over. With another one only
// the state's name and normalised time carry across, and the parameters stay as they are. A blend
// running in the other animator is not copied.
void Animator::CopyStateFrom(const Animator& other) {
    if (other._current.state < 0) return;
    if (other._controller != _controller) {
        Play(other.CurrentStateName(), other.NormalisedTime());
        return;
    }
    _parameters = other._parameters;
    auto keep = _controller;
    // Taken by value because the handlers run by Enter may change the other animator.
    const Playback copied = other._current;
    Enter(copied.state, copied.time, copied.loops, 0);
    // Enter clears the ended flag, so it is restored afterwards, unless a handler has moved this
    // animator to another state.
    if (_current.state == copied.state) _current.ended = copied.ended;
}

// Switches to the new state before announcing anything, so handlers already see it as current. The
// info pointers survive a handler that swaps the controller because the callers hold a shared
// pointer to it.
void Animator::Enter(int state, double time, int loops, float blend) {
    const int left = _current.state;
    // A state whose entry was never announced gets no exit either. This covers a handler of the
    // exit below that changes state again: the state it skips over is left in silence.
    const bool announceLeave = _entered && Info(left);
    if (blend > 0 && Info(left)) {
        // Must be copied before the current playback is overwritten; the blend starts from here.
        _previous = _current;
        _blending = true;
        _blendElapsed = 0;
        _blendLength = blend;
    } else {
        _blending = false;
    }
    _current = {state, time, loops, false};
    _entered = false;
    _fromInclusive = true;
    const auto generation = ++_generation;
    if (announceLeave) {
        const auto* info = Info(left);
        if (!info->leaveMessage.empty()) Send(info->leaveMessage, 0);
        if (generation == _generation) stateLeft.Raise(info->name);
    }
    if (generation != _generation) return;  // a handler of the exit already moved on
    _entered = true;
    const auto* info = Info(state);
    if (!info->enterMessage.empty()) Send(info->enterMessage, 0);
    if (generation == _generation) stateEntered.Raise(info->name);
}

// All conditions must hold, and then the exit time, if there is one, must have been reached.
bool Animator::Holds(const AnimatorController::TransitionInfo& transition) const {
    for (const auto& condition : transition.conditions) {
        // The cast turns a negative index into a huge one, so this single test refuses both ends
        // and the transition does not fire.
        if (static_cast<std::size_t>(condition.parameter) >= _parameters.size()) return false;
        const int value = _parameters[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.compare) {
            case Compare::Equal:
                holds = value == condition.value;
                break;
            case Compare::NotEqual:
                holds = value != condition.value;
                break;
            case Compare::Greater:
                holds = value > condition.value;
                break;
            case Compare::Less:
                holds = value < condition.value;
                break;
        }
        if (!holds) return false;
    }
    // Without conditions the exit time defaults to 1, one full pass of the clip; otherwise the
    // transition would fire at once. With conditions and no exit time it may fire at any moment.
    // Loops count, so an exit time of 0.75 is also met at 1.1.
    const auto exitTime = transition.conditions.empty() ? transition.exitTime.value_or(1.0f) : transition.exitTime;
    return !exitTime || NormalisedTime() >= *exitTime;
}

bool Animator::TakeTransition() {
    const auto& transitions = _controller->transitions();
    // Transitions from any state go first, then those of the current state, each in the
    // controller's order; the first that holds wins.
    for (const bool anyState : {true, false}) {
        for (const auto& transition : transitions) {
            if (transition.to < 0) continue;
            if (anyState) {
                if (transition.from != AnimatorController::kAny) continue;
                // Without this a condition that stays true would enter the same state anew on
                // every step.
                if (transition.to == _current.state && !transition.toSelf) continue;
            } else if (transition.from != _current.state) {
                continue;
            }
            if (!Holds(transition)) continue;
            // Handlers run inside Enter and may change state or controller, so the loop is left
            // straight away.
            Enter(transition.to, 0, 0, transition.blend);
            return true;
        }
    }
    return false;
}

void Animator::Update(float dt) {
    if (!Info(_current.state)) return;
    auto keep = _controller;
    const double seconds = static_cast<double>(dt) * _speed;
    if (!_entered) {
        // The default state, announced on the first step after the controller was set.
        const auto generation = _generation;
        // Set before the message goes out, so that a handler which plays another state at once
        // gets this state's exit announced first.
        _entered = true;
        const auto* info = Info(_current.state);
        if (!info->enterMessage.empty()) Send(info->enterMessage, 0);
        if (generation == _generation) stateEntered.Raise(info->name);
    }
    // Comes before time moves on, so a state entered here already advances by this step, and a
    // blend begun here moves its source as well.
    TakeTransition();
    if (_blending) AdvanceBlendSource(seconds);
    Advance(seconds);
    ApplyPose();
}

}  // namespace engine
