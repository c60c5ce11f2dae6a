/*
 * Holds the process-wide queues that delay a component's wake-up, its first Start, and the
 * deletion of nodes and components, and drains them. Entries are handles, so one whose object is
 * gone by drain time yields null and is skipped. A drain first swaps its queue for an empty one,
 * so the notices it sends can queue more work without disturbing the batch being walked. The
 * liveness tests and the tree walk select the components that the frame loop sends notices to.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Queues {
    int buildDepth = 0;
    std::vector<Handle<Component>> wakes;
    std::vector<Handle<Component>> starts;
    std::vector<Handle<Node>> nodeDestroys;
    std::vector<Handle<Component>> componentDestroys;
};

Queues& State() {
    static Queues queues;
    return queues;
}

}  // namespace

BuildScope::BuildScope() { ++State().buildDepth; }

BuildScope::~BuildScope() {
    // With two scopes open, the first to close takes the count from 2 to 1 and wakes nothing; the
    // second takes it to 0 and wakes the whole batch.
    if (--State().buildDepth == 0) detail::Lifecycle::EndBuild();
}

namespace detail {

bool Lifecycle::Building() { return State().buildDepth > 0; }

void Lifecycle::DeferWake(Component& component) { State().wakes.emplace_back(component); }
void Lifecycle::QueueStart(Component& component) { State().starts.emplace_back(component); }
void Lifecycle::QueueDestroy(Node& node) { State().nodeDestroys.emplace_back(node); }
void Lifecycle::QueueDestroy(Component& component) { State().componentDestroys.emplace_back(component); }

void Lifecycle::EndBuild() {
    // Components added by these notices (outside any scope now) get theirs at once.
    auto wakes = std::exchange(State().wakes, {});
    for (auto& handle : wakes) {
        if (Component* component = handle.get()) {
            component->_wakeDeferred = false;
            component->Refresh();
        }
    }
}

void Lifecycle::RunStarts() {
    auto starts = std::exchange(State().starts, {});
    for (auto& handle : starts) {
        Component* component = handle.get();
        if (!component) continue;
        component->_startQueued = false;
        if (component->_started || !IsLive(*component)) continue;  // queued again at its next OnEnable
        component->_started = true;
        component->Start();
    }
}

void Lifecycle::FlushDestroyed() {
    auto& state = State();
    while (!state.componentDestroys.empty() || !state.nodeDestroys.empty()) {
        auto components = std::exchange(state.componentDestroys, {});
        for (auto& handle : components)
            if (Component* component = handle.get()) component->node().DeleteComponent(*component);
        auto nodes = std::exchange(state.nodeDestroys, {});
        // When a parent is queued ahead of its own child, deleting the parent takes the child
        // along, and the child's handle then yields null. Extract unhooks the node before reset
        // runs its destructor, so the teardown notices meet a sibling list without it.
        for (auto& handle : nodes)
            if (Node* node = handle.get()) node->Siblings().Extract(*node).reset();
    }
}

std::size_t Lifecycle::PendingDestroyCount() { return State().componentDestroys.size() + State().nodeDestroys.size(); }

void Lifecycle::SendUpdate(Component& component, float dt) { component.Update(dt); }
void Lifecycle::SendFocus(Component& component, bool focused) { component.OnApplicationFocus(focused); }
void Lifecycle::SendPause(Component& component, bool paused) { component.OnApplicationPause(paused); }
void Lifecycle::SendQuit(Component& component) { component.OnApplicationQuit(); }

bool Lifecycle::IsLive(const Component& component) {
    // Destroying a node flags that node alone, so the walk up the ancestors is what silences
    // components deeper in the subtree at once.
    return component._live && !component._destroyPending && !component._node->IsGoingAway();
}

bool Lifecycle::IsUpdatable(const Component& component) { return component._started && IsLive(component); }

void Lifecycle::CollectLive(Node& root, std::vector<Handle<Component>>& out) {
    // Looks at this node's own flags, not at its ancestors'. That is enough because the loop
    // starts from scene roots and the walk stops at an inactive or doomed node.
    if (!root._active || root._destroyPending) return;
    for (const auto& component : root._components)
        if (component->_live && !component->_destroyPending) out.emplace_back(*component);
    for (std::size_t i = 0, n = root._children.Count(); i < n; ++i)
        if (Node* child = root._children.At(i)) CollectLive(*child, out);
}

void Lifecycle::Reset() {
    auto& state = State();
    state.buildDepth = 0;
    state.wakes.clear();
    state.starts.clear();
    state.nodeDestroys.clear();
    state.componentDestroys.clear();
}

}  // namespace detail
}  // namespace engine
