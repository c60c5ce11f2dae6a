#pragma once
// The bridge between the client's reader thread and the main thread: the registry of package listeners, the
// queue of records waiting for the main thread, and the two connection events. Records are queued on the
// reader thread and handed to the listeners by the per-frame pump, in order of arrival, with no lock held
// while a handler runs (a handler may destroy the client).
//
// The same queue carries changes of state that the main thread reads (the player's online values, the
// client's countdowns): a handler queues the change before the record that tells it, and the pump makes it
// just before it hands that record on, so a listener finds the state already changed and the main thread is
// the only one that ever writes it. Changes do not wait for a listener: with nobody registered, or when the
// records are dropped, the queued changes are still made, in order.

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/signal.h"
#include "net/client/socket_listener.h"

namespace net {

class KelmResponseCallback {
public:
    using KelmClientResponseCallback = net::KelmClientResponseCallback;
    // A change of main-thread state, made on the main thread.
    using StateChange = std::function<void()>;

    // Raised on the main thread when an identified client is found lost, and after each identification.
    engine::Signal<> onDisconnected;
    engine::Signal<> onConnected;

    // Main thread. Registering a listener twice, or removing one that is not registered, does nothing.
    void addListener(ISocketListener* listener);
    void removeListener(ISocketListener* listener);
    [[nodiscard]] std::size_t listenerCount() const;

    // Reader thread: appends a record under the queue lock.
    void addToList(PackagePtr pack);
    // Reader thread: appends a change of main-thread state under the queue lock.
    void addChange(StateChange change);
    // Main thread: makes every queued change and hands every queued record to the listeners of the moment,
    // in order of arrival. Without listeners only the changes are made; the records wait. `stillRunning` is
    // asked after each handler; once it answers false (a handler destroyed the client) the dispatch stops. A
    // handler that throws is logged and ends the dispatch of this frame; the records after its record wait.
    void dispatchPacks(const std::function<bool()>& stillRunning = {});
    // Main thread: makes the queued changes now; the records stay queued.
    void makeQueuedChanges();
    // Main thread: drops every queued record, after making the queued changes.
    void clearAllCallbackPacks();
    // Drops every onDisconnected handler and the queued records (the changes are made).
    void clearAll();
    void triggerOnConnected() { onConnected.Raise(); }
    void triggerOnDisconnected() { onDisconnected.Raise(); }
    // The records waiting.
    [[nodiscard]] std::size_t queuedCount() const;

private:
    // One place in the queue: a record, or a change.
    struct Queued {
        PackagePtr pack;
        StateChange change;
    };

    bool TakeOldest(Queued& oldest);
    // Takes the changes out of the queue (with every record too when `dropRecords`) and makes them.
    void MakeChanges(bool dropRecords);

    mutable std::mutex _listenersLock;
    std::vector<ISocketListener*> listeners;  // registration order
    mutable std::mutex _queueLock;
    std::deque<Queued> packs;
};

}  // namespace net
