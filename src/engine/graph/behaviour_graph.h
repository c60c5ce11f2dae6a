#pragma once
// A behaviour graph: a small state machine of condition and action tasks over a blackboard. A state runs its
// actions in sequence (an action may take several ticks; one with a gate condition is skipped when the gate is
// closed) and then counts as finished. Transitions leave a state when their conditions all hold, or, without
// conditions, when the state has finished; any-state transitions are looked at first, then the current state's,
// each group in the order added, and the first that holds is taken. One transition per tick at most; entering
// a state starts its first actions at once. Built by code, one instance per owner (tasks keep state):
//
//     BehaviourGraph graph;
//     graph.State("Idle");
//     graph.State("Wait").Do<WaitForPowerupsAnimations>();
//     graph.State("Move").Do<MoveCharacterAnimated>();
//     graph.Transition("Idle", "Wait").When<HasTargetChanged>();
//     graph.Transition("Wait", "Move");  // when Wait has finished
//     graph.Transition("Move", "Idle");
//
// A GraphOwner component runs it. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graph/task.h"

namespace engine {

class BehaviourGraph {
public:
    static constexpr std::string_view kAnyState = "Any State";

    class StateBuilder {
    public:
        StateBuilder(BehaviourGraph& graph, std::size_t index) : _graph(&graph), _index(index) {}
        // Appends an action to the state's sequence.
        StateBuilder& Do(std::unique_ptr<ActionTask> action);
        template <typename A, typename... Args>
        StateBuilder& Do(Args&&... args) {
            return Do(std::make_unique<A>(std::forward<Args>(args)...));
        }
        // Gates the action added last: when the sequence reaches it, it runs only if the gate holds.
        StateBuilder& If(std::unique_ptr<ConditionTask> gate);
        template <typename C, typename... Args>
        StateBuilder& If(Args&&... args) {
            return If(std::make_unique<C>(std::forward<Args>(args)...));
        }
        // Runs the sequence again, from the next tick, every time it ends (so the state never finishes).
        StateBuilder& Repeat();
        // The graph finishes when this state has finished (and, when looping, starts over on the next tick).
        StateBuilder& Ends();

    private:
        BehaviourGraph* _graph;
        std::size_t _index;
    };

    class TransitionBuilder {
    public:
        TransitionBuilder(BehaviourGraph& graph, std::size_t index) : _graph(&graph), _index(index) {}
        // Adds a condition that must hold (When) or must not hold (WhenNot).
        TransitionBuilder& When(std::unique_ptr<ConditionTask> condition, bool expected = true);
        template <typename C, typename... Args>
        TransitionBuilder& When(Args&&... args) {
            return When(std::make_unique<C>(std::forward<Args>(args)...));
        }
        template <typename C, typename... Args>
        TransitionBuilder& WhenNot(Args&&... args) {
            return When(std::make_unique<C>(std::forward<Args>(args)...), false);
        }
        // Also waits for the state to finish (with any result, with success, with failure).
        TransitionBuilder& OnFinish();
        TransitionBuilder& OnSuccess();
        TransitionBuilder& OnFailure();

        TransitionBuilder Transition(std::string_view from, std::string_view to) {
            return _graph->Transition(from, to);
        }

    private:
        BehaviourGraph* _graph;
        std::size_t _index;
    };

    BehaviourGraph();
    BehaviourGraph(BehaviourGraph&&) noexcept;
    BehaviourGraph& operator=(BehaviourGraph&&) noexcept;
    ~BehaviourGraph();

    // Adds a state, or goes on building the one of that name. The first state added is the start state.
    StateBuilder State(std::string_view name);
    BehaviourGraph& StartAt(std::string_view name);
    // Adds a transition; `from` may be kAnyState (never taken towards the current state).
    TransitionBuilder Transition(std::string_view from, std::string_view to);
    // Whether a finished graph starts over (default) or stays finished.
    BehaviourGraph& SetLooping(bool looping);

    // Running. Start initialises the tasks the first time and enters the start state; Tick takes a transition
    // or advances the current state; Stop cuts the running action short, after which Start begins afresh.
    void Start(Node& agent, Blackboard& blackboard);
    void Tick(float dt);
    void Stop();

    [[nodiscard]] bool IsRunning() const;
    // Ended in an Ends state without looping (until Stop), with the result of that state's sequence.
    [[nodiscard]] bool IsFinished() const;
    [[nodiscard]] TaskStatus result() const;
    // "" while not running.
    [[nodiscard]] const std::string& CurrentStateName() const;
    // The current state with its tasks' descriptions and the transitions out of it, one per line.
    [[nodiscard]] std::string DebugText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
