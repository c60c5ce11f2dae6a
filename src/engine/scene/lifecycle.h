#pragma once
// The frame's queues of component and node lives: components waiting for their deferred Awake/OnEnable (inside
// a BuildScope) or their first Start, and nodes and components waiting for the end of the frame to be
// destroyed. Process-wide, main thread only; the loop drains them at fixed points of each step.

#include <cstddef>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;
class Node;

// While a BuildScope lives, components added anywhere get their Awake and OnEnable only when the outermost
// scope ends, in the order they were added, so a builder can first create a whole subtree and set the
// references between its components. The scene manager runs every scene builder inside one; template builders
// that make a subtree at run time should open one too.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

namespace detail {

struct Lifecycle {
    // True while some BuildScope lives.
    [[nodiscard]] static bool Building();
    static void DeferWake(Component& component);
    static void QueueStart(Component& component);
    static void QueueDestroy(Node& node);
    static void QueueDestroy(Component& component);

    // Sends Start to the queued components that are still enabled and active. Components queued while this
    // runs wait for the next call.
    static void RunStarts();
    // Deletes every node and component queued for destruction (with their notices), including those queued
    // by OnDestroy handlers while this runs.
    static void FlushDestroyed();
    [[nodiscard]] static std::size_t PendingDestroyCount();

    // Notices the loop sends (they are protected members of Component).
    static void SendUpdate(Component& component, float dt);
    static void SendFocus(Component& component, bool focused);
    static void SendPause(Component& component, bool paused);
    static void SendQuit(Component& component);
    // Enabled, active, started and not going away with its node.
    [[nodiscard]] static bool IsUpdatable(const Component& component);
    // Enabled, active and not going away with its node.
    [[nodiscard]] static bool IsLive(const Component& component);
    // Appends, in tree order, handles to the components below `root` (included) that pass `IsLive`.
    static void CollectLive(Node& root, std::vector<Handle<Component>>& out);

    // Ends any BuildScope bookkeeping and forgets every queue (a new loop starts clean).
    static void Reset();

private:
    friend class engine::BuildScope;
    static void EndBuild();
};

}  // namespace detail
}  // namespace engine
