/*
 * Keeps a list of listeners and a queue that mixes records with state changes, each behind its own
 * lock. Entries are appended by addToList and addChange, and dispatchPacks takes them out one by
 * one and runs them with neither lock held, so a handler may queue, clear or register without
 * deadlock. MakeChanges serves the cases where no record is handed on: it runs the changes alone
 * and keeps or drops the records.
 */
#include "net/client/response_callback.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace net {
namespace {
constexpr std::string_view kLog = "KelmResponseCallback";
}

void KelmResponseCallback::addListener(ISocketListener* listener) {
    if (listener == nullptr) return;
    std::size_t total = 0;
    {
        std::lock_guard lock(_listenersLock);
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
        listeners.push_back(listener);
        total = listeners.size();
    }
    // Logged after the lock is released, because getDesc is the listener's own code and must not
    // run under it.
    engine::Log::Info(kLog, "----------------------------- added [{}] TOTAL listeners: {}", listener->getDesc(), total);
}

void KelmResponseCallback::removeListener(ISocketListener* listener) {
    std::size_t total = 0;
    {
        std::lock_guard lock(_listenersLock);
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end()) return;
        listeners.erase(found);
        total = listeners.size();
    }
    engine::Log::Info(kLog, "----------------------------- removed [{}] TOTAL listeners: {}", listener->getDesc(),
                      total);
}

std::size_t KelmResponseCallback::listenerCount() const {
    std::lock_guard lock(_listenersLock);
    return listeners.size();
}

void KelmResponseCallback::addToList(PackagePtr pack) {
    std::lock_guard lock(_queueLock);
    // A record entry has an empty change and a change entry has a null pack. The consumers tell
    // them apart by this, so pack must not be null here.
    packs.push_back(Queued{std::move(pack), {}});
}

void KelmResponseCallback::addChange(StateChange change) {
    std::lock_guard lock(_queueLock);
    packs.push_back(Queued{nullptr, std::move(change)});
}

// Takes the lock for one entry at a time, which leaves the queue free while that entry is being
// handled.
bool KelmResponseCallback::TakeOldest(Queued& oldest) {
    std::lock_guard lock(_queueLock);
    if (packs.empty()) return false;
    oldest = std::move(packs.front());
    packs.pop_front();
    return true;
}

// With R1, C1, R2, C2 queued, this runs C1 then C2 and leaves R1, R2 in the queue, or nothing when
// dropRecords is set.
void KelmResponseCallback::MakeChanges(bool dropRecords) {
    std::vector<StateChange> changes;
    {
        std::lock_guard lock(_queueLock);
        for (Queued& queued : packs)
            if (queued.change) changes.push_back(std::move(queued.change));
        if (dropRecords) {
            packs.clear();
        } else {
            // The emptied change entries are still in the queue. They are found by their null
            // pack, since a moved-from std::function has no specified state.
            packs.erase(std::remove_if(packs.begin(), packs.end(), [](const Queued& q) { return q.pack == nullptr; }),
                        packs.end());
        }
    }
    // Run from a local list after unlocking, so a change that queues something itself does not
    // deadlock.
    for (const StateChange& change : changes) change();
}

void KelmResponseCallback::makeQueuedChanges() { MakeChanges(false); }

void KelmResponseCallback::dispatchPacks(const std::function<bool()>& stillRunning) {
    std::vector<ISocketListener*> snapshot;
    {
        std::lock_guard lock(_listenersLock);
        // The copy lets handlers alter the registry during the loop. A listener added by a handler
        // gets its first record at the next call.
        snapshot = listeners;
    }
    if (snapshot.empty()) {  // the records wait for the next scene's listener; the state does not
        makeQueuedChanges();
        return;
    }
    Queued queued;
    // The queue is looked at again on each turn, so entries that arrive during the dispatch are
    // still handled in this call.
    while (TakeOldest(queued)) {
        if (queued.change) {
            queued.change();
            continue;
        }
        const PackagePtr pack = std::move(queued.pack);
        const std::uint8_t code = pack->getTypeCode();
        for (ISocketListener* listener : snapshot) {
            const ListenerCallbacks& callbacks = listener->getCallbacks();
            // A listener's table has no slot for code 255, which no package can carry.
            const KelmClientResponseCallback* handler = code < callbacks.size() ? &callbacks[code] : nullptr;
            // One listener without a handler for the code does not stop the record from reaching
            // the others.
            if (handler == nullptr || !*handler) {
                engine::Log::Error(kLog, "----------------------------- package NOT processed {}", pack->ToString());
                continue;
            }
            if (const auto* profile = dynamic_cast<const IKelmPlayerProfileInfo*>(pack.get())) {
                engine::Log::Info(kLog, ">>> ProfileInfo: {}", profile->GetDescription());
            }
            try {
                (*handler)(pack);
            } catch (const std::exception& error) {
                // A listener that cannot take a record (values a scene cannot show) must not end the game: the
                // pump stops for this frame, and the records still queued are handed on from the next.
                engine::Log::Error(kLog, "----------------------------- package {} failed in [{}]: {}",
                                   pack->ToString(), listener->getDesc(), error.what());
                // The record has already left the queue, so it is not tried again.
                return;
            }
            if (stillRunning && !stillRunning()) return;
        }
    }
}

void KelmResponseCallback::clearAllCallbackPacks() { MakeChanges(true); }

// Handlers of onConnected stay subscribed.
void KelmResponseCallback::clearAll() {
    onDisconnected.DisconnectAll();
    clearAllCallbackPacks();
}

std::size_t KelmResponseCallback::queuedCount() const {
    std::lock_guard lock(_queueLock);
    return static_cast<std::size_t>(
        std::count_if(packs.begin(), packs.end(), [](const Queued& q) { return q.pack != nullptr; }));
}

}  // namespace net
