/*
 * Fills in the graph's shared Impl as builder calls are chained, and prints the current state as
 * text. State and Transition find or append a record and hand back a builder that carries the
 * graph's address and an index; the builder's methods then write into that record. Transitions
 * hold only names at this stage, so their indices stay unknown until the graph is started.
 */
#include "engine/core/log.h"
#include "engine/graph/behaviour_graph.h"
#include "engine/graph/behaviour_graph_impl.h"

namespace engine {

namespace {
std::string Describe(const Task& task) {
    std::string text = task.Description();
    return text.empty() ? "(task)" : text;
}
}  // namespace

// The special members are defined here because destroying the unique_ptr needs the complete Impl,
// which the header only declares.
BehaviourGraph::BehaviourGraph() : _impl(std::make_unique<Impl>()) {}
// Moving leaves the source with a null _impl, and builders keep the address of the graph object,
// so don't use a builder once its graph has been moved from.
BehaviourGraph::BehaviourGraph(BehaviourGraph&&) noexcept = default;
BehaviourGraph& BehaviourGraph::operator=(BehaviourGraph&&) noexcept = default;
BehaviourGraph::~BehaviourGraph() = default;

BehaviourGraph::StateBuilder BehaviourGraph::State(std::string_view name) {
    int index = _impl->Find(name);
    if (index < 0) {
        _impl->states.push_back({std::string(name), {}, false, false});
        index = static_cast<int>(_impl->states.size() - 1);
    }
    // An index stays right when a later push_back reallocates the vector, where a pointer or
    // reference to the state would dangle.
    return StateBuilder(*this, static_cast<std::size_t>(index));
}

// Looks the name up at once, so the state must already have been added; otherwise the earlier
// start index is kept.
BehaviourGraph& BehaviourGraph::StartAt(std::string_view name) {
    if (const int index = _impl->Find(name); index >= 0) {
        _impl->start = index;
    } else {
        Log::Error(Impl::kLogSource, "start state {0} is not a state", name);
    }
    return *this;
}

BehaviourGraph::TransitionBuilder BehaviourGraph::Transition(std::string_view from, std::string_view to) {
    Impl::TransitionData transition;
    transition.fromName = from;
    transition.toName = to;
    _impl->transitions.push_back(std::move(transition));
    return TransitionBuilder(*this, _impl->transitions.size() - 1);
}

BehaviourGraph& BehaviourGraph::SetLooping(bool looping) {
    _impl->looping = looping;
    return *this;
}

BehaviourGraph::StateBuilder& BehaviourGraph::StateBuilder::Do(std::unique_ptr<ActionTask> action) {
    _graph->_impl->states[_index].actions.push_back({std::move(action), nullptr});
    return *this;
}

// An action has one gate slot: a second If on the same action replaces the first gate rather than
// adding to it.
BehaviourGraph::StateBuilder& BehaviourGraph::StateBuilder::If(std::unique_ptr<ConditionTask> gate) {
    auto& actions = _graph->_impl->states[_index].actions;
    if (actions.empty()) {
        Log::Error(Impl::kLogSource, "a gate in state {0} has no action to guard", _graph->_impl->states[_index].name);
        return *this;
    }
    actions.back().gate = std::move(gate);
    return *this;
}

BehaviourGraph::StateBuilder& BehaviourGraph::StateBuilder::Repeat() {
    _graph->_impl->states[_index].repeat = true;
    return *this;
}

BehaviourGraph::StateBuilder& BehaviourGraph::StateBuilder::Ends() {
    _graph->_impl->states[_index].ends = true;
    return *this;
}

BehaviourGraph::TransitionBuilder& BehaviourGraph::TransitionBuilder::When(std::unique_ptr<ConditionTask> condition,
                                                                           bool expected) {
    _graph->_impl->transitions[_index].conditions.push_back({std::move(condition), expected});
    return *this;
}

// The finish requirement is a single value, so the last of OnFinish, OnSuccess and OnFailure wins.
BehaviourGraph::TransitionBuilder& BehaviourGraph::TransitionBuilder::OnFinish() {
    _graph->_impl->transitions[_index].finish = Impl::Finish::Any;
    return *this;
}

BehaviourGraph::TransitionBuilder& BehaviourGraph::TransitionBuilder::OnSuccess() {
    _graph->_impl->transitions[_index].finish = Impl::Finish::Success;
    return *this;
}

BehaviourGraph::TransitionBuilder& BehaviourGraph::TransitionBuilder::OnFailure() {
    _graph->_impl->transitions[_index].finish = Impl::Finish::Failure;
    return *this;
}

std::string BehaviourGraph::DebugText() const {
    const auto& impl = *_impl;
    if (impl.state < 0) return impl.finished ? "(finished)\n" : "(not running)\n";
    const auto& data = impl.states[static_cast<std::size_t>(impl.state)];
    std::string text = data.name + "\n";
    for (std::size_t i = 0; i < data.actions.size(); ++i) {
        const auto& entry = data.actions[i];
        // The marker needs actionRunning too, because the action index alone doesn't tell whether
        // that action is in progress.
        text += i == impl.action && impl.actionRunning ? "  > " : "    ";
        text += Describe(*entry.action);
        if (entry.gate) text += " if " + Describe(*entry.gate);
        text += "\n";
    }
    for (const auto& transition : impl.transitions) {
        if (transition.from != impl.state && transition.from != Impl::kAny) continue;
        text += "  -> " + transition.toName + ":";
        // Conditions print in the order they were added: a transition without any gives "  ->
        // Move: finished", one with two gives "  -> Wait: A and not B".
        if (transition.conditions.empty()) text += " finished";
        for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
            const auto& condition = transition.conditions[i];
            text += i == 0 ? " " : " and ";
            text += (condition.expected ? "" : "not ") + Describe(*condition.task);
        }
        text += "\n";
    }
    return text;
}

}  // namespace engine
