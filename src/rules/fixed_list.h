#pragma once
// A list with its capacity fixed at compile time, stored inline. The bots build many small lists of pieces
// per decision; keeping them off the heap keeps a decision within its time budget.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

namespace LudoBot::Ludo {

template <typename T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    FixedList() = default;
    FixedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    void push_back(const T& item) {
        assert(_size < Capacity && "FixedList overflow");
        _items[_size++] = item;
    }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        assert(_size < Capacity && "FixedList overflow");
        _items[_size] = T(std::forward<Args>(args)...);
        return _items[_size++];
    }
    void clear() { _size = 0; }
    void erase(iterator at) {
        std::move(at + 1, end(), at);
        --_size;
    }

    [[nodiscard]] std::size_t size() const { return _size; }
    [[nodiscard]] bool empty() const { return _size == 0; }
    static constexpr std::size_t capacity() { return Capacity; }

    T& operator[](std::size_t i) {
        assert(i < _size);
        return _items[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i < _size);
        return _items[i];
    }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[_size - 1]; }

    iterator begin() { return _items.data(); }
    iterator end() { return _items.data() + _size; }
    const_iterator begin() const { return _items.data(); }
    const_iterator end() const { return _items.data() + _size; }

private:
    std::array<T, Capacity> _items{};
    std::size_t _size = 0;
};

}  // namespace LudoBot::Ludo

#include <iterator>
#include <type_traits>
#include <vector>

namespace LudoBot::Ludo::ToListExtension {

// A list created with the given initial capacity and filled from the sequence.
template <typename Sequence>
auto ToList(const Sequence& sequence, std::size_t capacity) {
    std::vector<std::decay_t<decltype(*std::begin(sequence))>> list;
    list.reserve(capacity);
    list.assign(std::begin(sequence), std::end(sequence));
    return list;
}

}  // namespace LudoBot::Ludo::ToListExtension
