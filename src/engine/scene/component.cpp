/*
 * Turns a component's flags into notices: Refresh compares the wanted state with `_live` and sends
 * only what is due, while TearDown sends the closing ones once.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Refresh();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyPending && _node && _node->ActiveInHierarchy();
}

void Component::Destroy() {
    if (_destroyPending || _tornDown) return;
    // Set before queueing, so a second call returns early.
    _destroyPending = true;
    detail::Lifecycle::QueueDestroy(*this);
}

void Component::Refresh() {
    if (_wakeDeferred || _tornDown || !_node) return;
    bool nodeActive = _node->ActiveInHierarchy();
    if (nodeActive && !_awoken) {
        _awoken = true;
        Awake();
        nodeActive = _node->ActiveInHierarchy();  // Awake may have changed it
    }
    const bool shouldLive = nodeActive && _enabled;
    if (shouldLive && !_live) {
        // Set before OnEnable runs, so a Refresh made from inside it does not send it twice.
        _live = true;
        if (!_started && !_startQueued) {
            _startQueued = true;
            detail::Lifecycle::QueueStart(*this);
        }
        OnEnable();
    } else if (!shouldLive && _live) {
        _live = false;
        OnDisable();
    }
}

void Component::TearDown() {
    if (_tornDown) return;
    _tornDown = true;
    if (_live) {
        _live = false;
        OnDisable();
    }
    // A component never awoken gets no OnDestroy.
    if (_awoken) OnDestroy();
}

}  // namespace engine
