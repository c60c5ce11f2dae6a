#pragma once
// The bridge between the client's reader thread and the main thread: the registry of package listeners, the
// queue of records waiting for the main thread, and the two connection events. Records are queued on the
// reader thread and handed to the listeners by the per-frame pump, in order of arrival, with no lock held
// while a handler runs (a handler may destroy the client).

#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/signal.h"
#include "net/client/socket_listener.h"

namespace net {

class KelmResponseCallback {
public:
    using KelmClientResponseCallback = net::KelmClientResponseCallback;

    // Raised on the main thread when an identified client is found lost, and after each identification.
    engine::Signal<> onDisconnected;
    engine::Signal<> onConnected;

    // Main thread. Registering a listener twice, or removing one that is not registered, does nothing.
    void addListener(ISocketListener* listener);
    void removeListener(ISocketListener* listener);
    [[nodiscard]] std::size_t listenerCount() const;

    // Reader thread: appends a record under the queue lock.
    void addToList(PackagePtr pack);
    // Main thread: hands every queued record to the listeners of the moment. `stillRunning` is asked after
    // each handler; once it answers false (a handler destroyed the client) the dispatch stops.
    void dispatchPacks(const std::function<bool()>& stillRunning = {});
    // Main thread: drops every queued record.
    void clearAllCallbackPacks();
    // Drops every onDisconnected handler and the queued records.
    void clearAll();
    void triggerOnConnected() { onConnected.Raise(); }
    void triggerOnDisconnected() { onDisconnected.Raise(); }
    [[nodiscard]] std::size_t queuedCount() const;

private:
    PackagePtr TakeOldest();

    mutable std::mutex _listenersLock;
    std::vector<ISocketListener*> listeners;  // registration order
    mutable std::mutex _queueLock;
    std::deque<PackagePtr> packs;
};

}  // namespace net
