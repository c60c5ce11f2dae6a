#pragma once
// The inside of a behaviour graph: its states, transitions and run state, shared by the files that build,
// run and describe it. Not for use outside src/engine/graph/.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/behaviour_graph.h"

namespace engine {

struct BehaviourGraph::Impl {
    static constexpr std::string_view kLogSource = "BehaviourGraph";
    static constexpr int kAny = -1;      // the `from` of an any-state transition
    static constexpr int kUnknown = -2;  // a state name that was not found

    enum class Finish { None, Any, Success, Failure };
    struct ActionEntry {
        std::unique_ptr<ActionTask> action;
        std::unique_ptr<ConditionTask> gate;
    };
    struct StateData {
        std::string name;
        std::vector<ActionEntry> actions;
        bool repeat = false;
        bool ends = false;
    };
    struct Condition {
        std::unique_ptr<ConditionTask> task;
        bool expected = true;
    };
    struct TransitionData {
        std::string fromName, toName;
        int from = kUnknown, to = kUnknown;
        std::vector<Condition> conditions;
        Finish finish = Finish::None;
    };

    std::vector<StateData> states;
    std::vector<TransitionData> transitions;
    int start = 0;
    bool looping = true;

    Node* agent = nullptr;
    Blackboard* blackboard = nullptr;
    bool initialised = false;
    bool running = false;
    bool finished = false;
    bool restartPending = false;  // looping: the start state is entered on the next tick
    TaskStatus result = TaskStatus::Success;

    int state = -1;
    std::size_t action = 0;
    bool actionRunning = false;
    bool stateDone = false;
    TaskStatus stateResult = TaskStatus::Success;
    std::uint64_t generation = 0;  // grows with every entry and stop, so a task's side effects are noticed

    [[nodiscard]] int Find(std::string_view name) const;
    // Turns the transitions' state names into indices (at every start, so states may be added in any order).
    void Resolve();
    void InitTasks();  // with `agent` and `blackboard`
    // The conditions a state's tick may check: its transitions' and its gates' (kAny: the any-state ones).
    void Watch(int of, bool watched);
    void Leave();
    void Enter(int index);
    void RunSequence(float dt);
    void EndSequence(TaskStatus status);
    [[nodiscard]] bool FinishAllows(const TransitionData& transition) const;
    // True when a transition was taken (or a condition's side effect changed the graph).
    bool TakeTransition();
};

}  // namespace engine
