#pragma once
// The tasks a behaviour graph is made of. A condition answers a check; an action runs once or over several
// ticks and ends with success or failure. The game derives its own tasks from these. Every task of a graph is
// initialised once, when the graph first starts, with the graph's agent (the owner's node, on which the task
// finds the components it works with) and blackboard.

#include <string>

#include "engine/graph/blackboard.h"

namespace engine {

class Node;
class BehaviourGraph;

enum class TaskStatus { Running, Success, Failure };

class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    // A line for debugging views: what the task checks or does, with its current values. Empty by default.
    [[nodiscard]] virtual std::string Description() const { return {}; }

    // Valid from OnInit on.
    [[nodiscard]] Node& agent() const { return *_agent; }
    [[nodiscard]] Blackboard& blackboard() const { return *_blackboard; }
    [[nodiscard]] bool initialised() const { return _agent != nullptr; }

protected:
    // Once, before any other call: look up components on the agent, subscribe to events.
    virtual void OnInit(Node& agent) { (void)agent; }

private:
    friend class BehaviourGraph;
    void Init(Node& agent, Blackboard& blackboard) {
        _agent = &agent;
        _blackboard = &blackboard;
        OnInit(agent);
    }

    Node* _agent = nullptr;
    Blackboard* _blackboard = nullptr;
};

class ConditionTask : public Task {
public:
    // Called on every tick its transition is looked at; transitions look at their conditions in order and stop
    // at the first that fails.
    [[nodiscard]] virtual bool Check(Blackboard& blackboard) = 0;

    // True while the graph may check this condition: its state is the current one (or it guards an any-state
    // transition of a running graph).
    [[nodiscard]] bool watched() const { return _watched; }

protected:
    // When watching begins and ends.
    virtual void OnWatchStart() {}
    virtual void OnWatchEnd() {}

private:
    friend class BehaviourGraph;
    void SetWatched(bool watched) {
        if (_watched == watched) return;
        _watched = watched;
        if (watched) {
            OnWatchStart();
        } else {
            OnWatchEnd();
        }
    }

    bool _watched = false;
};

class ActionTask : public Task {
protected:
    friend class BehaviourGraph;

    // Starts the action. Running keeps it going: OnUpdate is then called once per tick, from the next tick
    // on, until it answers Success or Failure.
    [[nodiscard]] virtual TaskStatus OnExecute() = 0;
    [[nodiscard]] virtual TaskStatus OnUpdate(float dt) {
        (void)dt;
        return TaskStatus::Success;
    }
    // After the action ended, or when a transition or the graph's stop cut it short.
    virtual void OnStop() {}
};

}  // namespace engine
