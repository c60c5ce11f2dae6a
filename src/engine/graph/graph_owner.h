#pragma once
// The component that runs a behaviour graph on its node: it owns the graph instance and the blackboard, and
// ticks the graph on every fixed step while enabled and active. The node is the graph's agent. The graph
// starts on the first step after the owner becomes enabled; disabling the owner stops it (a running action is
// cut short), and enabling it again starts over from the start state. The blackboard keeps its values.

#include <memory>

#include "engine/graph/behaviour_graph.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/component.h"

namespace engine {

class GraphOwner final : public Component {
public:
    // Without `blackboard` the owner makes its own; passing one lets several owners share their variables.
    explicit GraphOwner(BehaviourGraph graph = {}, std::shared_ptr<Blackboard> blackboard = nullptr);

    // Stops the old graph; the new one starts on the next step.
    void SetGraph(BehaviourGraph graph);
    [[nodiscard]] BehaviourGraph& graph() { return _graph; }
    [[nodiscard]] const BehaviourGraph& graph() const { return _graph; }
    [[nodiscard]] Blackboard& blackboard() const { return *_blackboard; }
    [[nodiscard]] const std::shared_ptr<Blackboard>& sharedBlackboard() const { return _blackboard; }

protected:
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BehaviourGraph _graph;
    std::shared_ptr<Blackboard> _blackboard;
    bool _startDue = true;
};

}  // namespace engine
