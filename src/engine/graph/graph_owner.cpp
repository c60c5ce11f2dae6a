/*
 * Starts, ticks and stops the owned graph, with _startDue deferring each start to the next Update.
 */
#include "engine/graph/graph_owner.h"

#include <utility>

namespace engine {

GraphOwner::GraphOwner(BehaviourGraph graph, std::shared_ptr<Blackboard> blackboard)
    : _graph(std::move(graph)), _blackboard(blackboard ? std::move(blackboard) : std::make_shared<Blackboard>()) {}

void GraphOwner::SetGraph(BehaviourGraph graph) {
    _graph.Stop();
    _graph = std::move(graph);
    _startDue = true;
}

void GraphOwner::Update(float dt) {
    if (_startDue) {
        _startDue = false;
        _graph.Start(node(), *_blackboard);
        // The starting step doesn't tick as well, so the first Tick comes one Update later.
        return;
    }
    _graph.Tick(dt);
}

void GraphOwner::OnDisable() {
    _graph.Stop();
    _startDue = true;
}

void GraphOwner::OnDestroy() { _graph.Stop(); }

}  // namespace engine
