#pragma once
// Multicast events. A raise runs over a snapshot of the handlers taken when it begins, so a handler may connect,
// disconnect (itself or others), destroy the signal's owner or even the signal itself while it is raised: the
// raise still calls exactly the handlers that were connected when it began. A subscription ends with its owner:
// either the RAII `Connection` that `Connect` returns, or the tracked object given to `Connect(handler, owner)`.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

namespace detail {
// The part of a signal's shared state that a Connection needs, whatever the signal's arguments.
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    [[nodiscard]] virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

// One subscription. Destroying or resetting it disconnects the handler; it outliving the signal is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Connection() { Reset(); }

    // Ends the subscription now. A raise already under way still calls the handler (it was snapshotted).
    void Reset() {
        if (auto core = _core.lock()) core->Disconnect(_id);
        _core.reset();
        _id = 0;
    }
    // True while the handler is subscribed and the signal lives.
    [[nodiscard]] bool Connected() const {
        auto core = _core.lock();
        return core && core->IsConnected(_id);
    }
    // Lets go of the subscription without ending it: it then lasts as long as the signal.
    void Release() {
        _core.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::SignalCore> _core;
    std::uint64_t _id = 0;
};

// A multicast event with arguments Args. Connecting and raising may happen on any thread (the log is raised
// from network threads); handlers run on the raiser's thread.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Subscribes `handler` for as long as the returned Connection lives.
    [[nodiscard]] Connection Connect(Handler handler) {
        return Connection(_state, _state->Add(std::move(handler), {}, false));
    }
    // Subscribes `handler` for as long as `owner` lives (or the signal does). The handler is never called
    // once the owner is gone, so it may capture the owner freely.
    void Connect(Handler handler, const Tracked& owner) { _state->Add(std::move(handler), owner.LifeToken(), true); }

    // Calls every handler connected at this moment, in connection order.
    void Raise(Args... args) const {
        auto state = _state;  // keeps the handler list alive should a handler destroy this signal
        for (const auto& slot : state->Snapshot()) {
            if (slot.owned && slot.owner.expired()) continue;
            (*slot.handler)(args...);
        }
    }
    // True when a raise would call someone. Lock-free, so a hot path may ask before building its arguments.
    [[nodiscard]] bool HasListeners() const { return _state->count.load(std::memory_order_acquire) != 0; }
    // Ends every subscription.
    void DisconnectAll() { _state->Clear(); }

private:
    struct Slot {
        std::uint64_t id = 0;
        std::shared_ptr<const Handler> handler;
        std::weak_ptr<const void> owner;
        bool owned = false;
    };

    class State final : public detail::SignalCore {
    public:
        std::uint64_t Add(Handler handler, std::weak_ptr<const void> owner, bool owned) {
            std::lock_guard lock(_mutex);
            PruneLocked();
            _slots.push_back({++_lastId, std::make_shared<const Handler>(std::move(handler)), std::move(owner), owned});
            count.store(_slots.size(), std::memory_order_release);
            return _lastId;
        }
        void Disconnect(std::uint64_t id) override {
            std::lock_guard lock(_mutex);
            std::erase_if(_slots, [id](const Slot& slot) { return slot.id == id; });
            count.store(_slots.size(), std::memory_order_release);
        }
        [[nodiscard]] bool IsConnected(std::uint64_t id) const override {
            std::lock_guard lock(_mutex);
            for (const auto& slot : _slots)
                if (slot.id == id) return true;
            return false;
        }
        std::vector<Slot> Snapshot() {
            std::lock_guard lock(_mutex);
            PruneLocked();
            return _slots;
        }
        void Clear() {
            std::lock_guard lock(_mutex);
            _slots.clear();
            count.store(0, std::memory_order_release);
        }

        std::atomic<std::size_t> count{0};

    private:
        // Drops the handlers whose owner is gone.
        void PruneLocked() {
            std::erase_if(_slots, [](const Slot& slot) { return slot.owned && slot.owner.expired(); });
            count.store(_slots.size(), std::memory_order_release);
        }

        mutable std::mutex _mutex;
        std::vector<Slot> _slots;
        std::uint64_t _lastId = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
