#pragma once
// A condition that is true once per event, such as a button click. A subclass subscribes in OnInit with
// `Watch(button.onClick)`; every raise while the graph watches the condition latches it, and the next Check
// reports the latch and clears it. Raises while its state is not current are ignored, so an old click never
// moves a state entered later.

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graph/task.h"

namespace engine {

class LatchedCondition : public ConditionTask {
public:
    bool Check(Blackboard& blackboard) override {
        (void)blackboard;
        return std::exchange(_latched, false);
    }

protected:
    // Subscribes for the task's life. `onRaise` runs on each counted raise, before the latch is set (a task
    // that must note which button was pressed does it there).
    template <typename... Args>
    void Watch(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> onRaise = {}) {
        _connections.push_back(signal.Connect([this, onRaise = std::move(onRaise)](Args... args) {
            if (!watched()) return;
            if (onRaise) onRaise(args...);
            Latch();
        }));
    }
    // Latches by hand (for events that are not signals).
    void Latch() {
        if (watched()) _latched = true;
    }
    void OnWatchStart() override { _latched = false; }

private:
    std::vector<Connection> _connections;
    bool _latched = false;
};

}  // namespace engine
