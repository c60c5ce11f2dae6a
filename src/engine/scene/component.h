#pragma once
// A component: behaviour and references attached to a node, which owns it. The engine sends it notices over
// its life: Awake once when its node is first active in the hierarchy; OnEnable/OnDisable whenever it starts or
// stops being both enabled and active in the hierarchy; Start once, before its first Update; Update every step
// while enabled and active; OnDestroy when it (or its node) is destroyed at the end of a frame or with its scene;
// and the application's focus, pause and quit notices.

#include <string>

#include "engine/core/handle.h"

namespace engine {

class Node;
namespace detail {
struct Lifecycle;
}

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The node that owns this component.
    [[nodiscard]] Node& node() const { return *_node; }

    // The component's own switch, separate from its node's activity. Setting it sends OnEnable/OnDisable when
    // the node is active in the hierarchy.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its node active in the hierarchy, and not waiting for destruction.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Queues this component for destruction at the end of the frame. Until then it stays in place (handles
    // still reach it) but lookups skip it and it gets no more updates.
    void Destroy();
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }

protected:
    // Once, when the node is first active in the hierarchy (even if this component is disabled).
    virtual void Awake() {}
    // Once, before the first Update, when the component is enabled and active.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Every fixed step while enabled and active; `dt` is Time::deltaTime().
    virtual void Update(float dt) { (void)dt; }
    // When the component or its node is destroyed (only if it had been awoken).
    virtual void OnDestroy() {}
    // The application window gained (true) or lost (false) focus.
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    // The application was paused (true, sent to the background) or resumed (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The application is about to quit.
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend struct detail::Lifecycle;

    // Brings the notices in line with the flags: Awake, OnEnable or OnDisable as due.
    void Refresh();
    // OnDisable and OnDestroy as due, before the owner deletes this component.
    void TearDown();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable sent and OnDisable not yet
    bool _started = false;
    bool _startQueued = false;
    bool _wakeDeferred = false;  // created inside a BuildScope that has not ended yet
    bool _destroyPending = false;
    bool _tornDown = false;
};

}  // namespace engine
