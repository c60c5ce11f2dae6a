#pragma once
// A multicast callback. Handlers run on the raiser's thread, over a copy of the list, so a handler may
// unsubscribe itself or others while the event is raised. `HasListeners` lets a raiser skip formatting a
// message that nobody would read.

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace LudoBot::Ludo {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = unsigned;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Token Subscribe(Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.emplace_back(++_lastToken, std::move(handler));
        _count.store(_handlers.size(), std::memory_order_release);
        return _lastToken;
    }
    void Unsubscribe(Token token) {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [token](const auto& entry) { return entry.first == token; });
        _count.store(_handlers.size(), std::memory_order_release);
    }
    // Lock-free, so hot paths may ask before every line.
    [[nodiscard]] bool HasListeners() const { return _count.load(std::memory_order_acquire) != 0; }
    void Raise(Args... args) const {
        std::vector<std::pair<Token, Handler>> copy;
        {
            std::lock_guard lock(_mutex);
            copy = _handlers;
        }
        for (const auto& [token, handler] : copy) handler(args...);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Token, Handler>> _handlers;
    Token _lastToken = 0;
    std::atomic<std::size_t> _count{0};
};

}  // namespace LudoBot::Ludo
