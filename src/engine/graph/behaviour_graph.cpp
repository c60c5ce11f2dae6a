/*
 * Runs a state machine whose states hold sequences of actions. Start resolves names and enters the
 * start state; each Tick then either restarts a looping graph, takes one transition, or continues
 * the current sequence. Tasks may stop or restart the graph from inside their own calls, so every
 * entry, end and stop bumps a generation counter. Code that has just called a task compares the
 * counter and backs out if it changed, because the state it was working on is no longer current.
 */
#include "engine/graph/behaviour_graph.h"

#include "engine/core/log.h"
#include "engine/graph/behaviour_graph_impl.h"

namespace engine {

// The first state wins when two share a name.
int BehaviourGraph::Impl::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Turns state names into indices. A name that matches no state is logged and marked kUnknown, so
// one bad transition does not keep the graph from starting.
void BehaviourGraph::Impl::Resolve() {
    for (auto& transition : transitions) {
        transition.from = kAny;
        if (transition.fromName != kAnyState) {
            transition.from = Find(transition.fromName);
            if (transition.from < 0) {
                Log::Error(kLogSource, "transition from {0}, which is not a state", transition.fromName);
                transition.from = kUnknown;
            }
        }
        transition.to = Find(transition.toName);
        if (transition.to < 0) {
            Log::Error(kLogSource, "transition to {0}, which is not a state", transition.toName);
            transition.to = kUnknown;
        }
    }
}

void BehaviourGraph::Impl::InitTasks() {
    auto init = [this](Task& task) { task.Init(*agent, *blackboard); };
    for (auto& data : states)
        for (auto& entry : data.actions) {
            init(*entry.action);
            if (entry.gate) init(*entry.gate);
        }
    for (auto& transition : transitions)
        for (auto& condition : transition.conditions) init(*condition.task);
}

// Switches watching for the conditions of transitions leaving `of` and, for a real state, its
// action gates. Enter and Leave call it in pairs; the any-state conditions stay watched for the
// whole run.
void BehaviourGraph::Impl::Watch(int of, bool watched) {
    for (auto& transition : transitions)
        if (transition.from == of)
            for (auto& condition : transition.conditions) condition.task->SetWatched(watched);
    if (of < 0) return;
    for (auto& entry : states[static_cast<std::size_t>(of)].actions)
        if (entry.gate) entry.gate->SetWatched(watched);
}

void BehaviourGraph::Impl::Leave() {
    if (state < 0) return;
    // Cleared before OnStop runs, so a Stop called from there finds no state to leave and does not
    // stop the action twice.
    const int left = std::exchange(state, -1);
    if (actionRunning) {
        actionRunning = false;
        states[static_cast<std::size_t>(left)].actions[action].action->OnStop();
    }
    Watch(left, false);
}

void BehaviourGraph::Impl::Enter(int index) {
    Leave();
    ++generation;
    state = index;
    action = 0;
    actionRunning = false;
    stateDone = false;
    stateResult = TaskStatus::Success;
    Watch(index, true);
    // The first actions run at once, with no time passed, rather than waiting for the next Tick.
    RunSequence(0);
}

// Runs actions until one is still running or the sequence ends; `action` and `actionRunning` keep
// the place between ticks. If A succeeds at once and B returns Running, both execute in this call
// and the next one goes straight to B's OnUpdate.
void BehaviourGraph::Impl::RunSequence(float dt) {
    const auto entered = generation;
    auto& actions = states[static_cast<std::size_t>(state)].actions;
    while (action < actions.size()) {
        auto& entry = actions[action];
        TaskStatus status;
        if (actionRunning) {
            status = entry.action->OnUpdate(dt);
            if (entered != generation) return;
            if (status == TaskStatus::Running) return;
            actionRunning = false;
        } else {
            if (entry.gate) {
                const bool open = entry.gate->Check(*blackboard);
                if (entered != generation) return;
                // A closed gate skips its action without failing the sequence. Gates are asked
                // only before an action starts, not while it runs.
                if (!open) {
                    ++action;
                    continue;
                }
            }
            status = entry.action->OnExecute();
            if (entered != generation) return;
            if (status == TaskStatus::Running) {
                actionRunning = true;
                return;
            }
        }
        entry.action->OnStop();
        if (entered != generation) return;
        // A failure ends the sequence; the remaining actions do not run.
        if (status == TaskStatus::Failure) return EndSequence(TaskStatus::Failure);
        ++action;
    }
    EndSequence(TaskStatus::Success);
}

void BehaviourGraph::Impl::EndSequence(TaskStatus status) {
    const auto& data = states[static_cast<std::size_t>(state)];
    // A repeating state starts over on the next tick, even after a failure. It never becomes done,
    // so only transitions that do not wait for a finish can leave it.
    if (data.repeat) {
        action = 0;
        return;
    }
    stateDone = true;
    stateResult = status;
    if (!data.ends) return;
    Leave();
    ++generation;
    if (looping) {
        // The restart waits for the next Tick; entering here could recurse without end if every
        // action finishes at once.
        restartPending = true;
        return;
    }
    Watch(kAny, false);
    running = false;
    finished = true;
    result = status;
}

bool BehaviourGraph::Impl::FinishAllows(const TransitionData& transition) const {
    Finish need = transition.finish;
    // A transition with neither a finish rule nor conditions would otherwise fire on the first
    // check, cutting the state's actions short.
    if (need == Finish::None && transition.conditions.empty()) need = Finish::Any;
    switch (need) {
        case Finish::None:
            return true;
        case Finish::Any:
            return stateDone;
        case Finish::Success:
            return stateDone && stateResult == TaskStatus::Success;
        case Finish::Failure:
            return stateDone && stateResult == TaskStatus::Failure;
    }
    return false;
}

// Tries any-state transitions first, then those of the current state, each group in list order,
// and takes the first that holds.
bool BehaviourGraph::Impl::TakeTransition() {
    const auto checked = generation;
    for (const bool anyState : {true, false}) {
        for (auto& transition : transitions) {
            if (transition.to < 0) continue;
            // An any-state transition into the current state is skipped, or it would re-enter that
            // state for as long as its conditions hold.
            if (anyState ? (transition.from != kAny || transition.to == state) : transition.from != state) continue;
            if (!FinishAllows(transition)) continue;
            bool holds = true;
            for (auto& condition : transition.conditions) {
                const bool value = condition.task->Check(*blackboard);
                // The check itself moved or stopped the graph, so report a change and let Tick do
                // nothing more.
                if (checked != generation) return true;
                if (value != condition.expected) {
                    holds = false;
                    break;
                }
            }
            if (!holds) continue;
            Enter(transition.to);
            return true;
        }
    }
    return false;
}

void BehaviourGraph::Start(Node& agent, Blackboard& blackboard) {
    Stop();
    auto& impl = *_impl;
    if (impl.states.empty()) {
        Log::Warning(Impl::kLogSource, "a graph without states cannot start");
        return;
    }
    impl.agent = &agent;
    impl.blackboard = &blackboard;
    impl.Resolve();
    if (!impl.initialised) {
        impl.initialised = true;
        impl.InitTasks();
    }
    // Set before Enter, which may run the graph to its end at once and clear it again.
    impl.running = true;
    impl.Watch(Impl::kAny, true);
    impl.Enter(impl.start);
}

void BehaviourGraph::Tick(float dt) {
    auto& impl = *_impl;
    if (!impl.running) return;
    if (impl.restartPending) {
        impl.restartPending = false;
        impl.Enter(impl.start);
        return;
    }
    // Enter has already run the new state's first actions, so they must not be updated again in
    // this tick.
    if (impl.TakeTransition()) return;
    if (impl.state >= 0 && !impl.stateDone) impl.RunSequence(dt);
}

void BehaviourGraph::Stop() {
    auto& impl = *_impl;
    impl.Leave();
    impl.Watch(Impl::kAny, false);
    impl.running = false;
    impl.finished = false;
    impl.restartPending = false;
    // Makes a sequence or transition check that is still on the call stack back out once its task
    // returns.
    ++impl.generation;
}

bool BehaviourGraph::IsRunning() const { return _impl->running; }
bool BehaviourGraph::IsFinished() const { return _impl->finished; }
TaskStatus BehaviourGraph::result() const { return _impl->result; }

const std::string& BehaviourGraph::CurrentStateName() const {
    static const std::string none;
    const int state = _impl->state;
    return state >= 0 && _impl->running ? _impl->states[static_cast<std::size_t>(state)].name : none;
}
}  // namespace engine
