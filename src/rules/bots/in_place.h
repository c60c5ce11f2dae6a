#pragma once
// Small tools for the bot's hot paths: an optional value that leaves its storage alone until the value is made
// (std::optional clears the storage of a large value when constructed empty, which costs more than the boards
// kept in it save), and a stable sort of a handful of candidates that needs no buffer from the heap.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace LudoBot::Ludo {

template <typename T>
class InPlace {
public:
    InPlace() = default;
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;
    ~InPlace() { Reset(); }

    template <typename... Args>
    T& Emplace(Args&&... args) {
        Reset();
        T* value = ::new (static_cast<void*>(_storage)) T(std::forward<Args>(args)...);
        _made = true;
        return *value;
    }
    void Reset() {
        if (_made) std::destroy_at(Get());
        _made = false;
    }

    [[nodiscard]] explicit operator bool() const { return _made; }
    T& operator*() { return *Get(); }
    const T& operator*() const { return *Get(); }
    T* operator->() { return Get(); }
    const T* operator->() const { return Get(); }

private:
    T* Get() { return std::launder(reinterpret_cast<T*>(_storage)); }
    const T* Get() const { return std::launder(reinterpret_cast<const T*>(_storage)); }

    alignas(T) std::byte _storage[sizeof(T)];
    bool _made = false;
};

// Stable: an element passes the one before it only when strictly better.
template <typename Iterator, typename Better>
void StableInsertionSort(Iterator first, Iterator last, Better better) {
    if (first == last) return;
    for (Iterator i = first + 1; i != last; ++i) {
        auto item = std::move(*i);
        Iterator j = i;
        for (; j != first && better(item, *(j - 1)); --j) *j = std::move(*(j - 1));
        *j = std::move(item);
    }
}

}  // namespace LudoBot::Ludo
