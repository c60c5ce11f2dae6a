#pragma once
// A blackboard: the named variables a behaviour graph's tasks share with each other and with the game's code
// (an int "target_cell" the board writes and the piece's graph reads). A variable holds an int, a bool, a float,
// a text or a node handle; enums and other integers are kept as ints. The first Set of a name fixes its type. Main
// thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

class Blackboard {
public:
    using Value = std::variant<int, bool, float, std::string, Handle<Node>>;

    Blackboard() = default;
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    // Creates or changes the variable. Setting a variable of another type logs an error and changes nothing.
    template <typename T>
    void Set(std::string_view name, T value) {
        Store(name, Value(ToStored(std::move(value))));
    }

    // The value, or `fallback` when the variable is missing or of another type.
    template <typename T>
    [[nodiscard]] T Get(std::string_view name, T fallback = T{}) const {
        const auto* stored = Find<T>(name);
        if (!stored) return fallback;
        if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
            return static_cast<T>(*stored);
        } else if constexpr (std::is_pointer_v<T>) {
            return stored->get();
        } else {
            return *stored;
        }
    }

    // True when the variable exists with the type T.
    template <typename T>
    [[nodiscard]] bool Has(std::string_view name) const {
        return Find<T>(name) != nullptr;
    }
    [[nodiscard]] bool Has(std::string_view name) const { return _variables.find(name) != _variables.end(); }

    // Raised with the variable's name after a Set that changed its value (or created it).
    Signal<const std::string&> changed;

private:
    template <typename T>
    static auto ToStored(T value) {
        if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            return static_cast<int>(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return static_cast<float>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_pointer_v<T>) {
            return Handle<Node>(value);
        } else {
            return value;
        }
    }
    template <typename T>
    using Stored = decltype(ToStored(std::declval<T>()));

    template <typename T>
    [[nodiscard]] const Stored<T>* Find(std::string_view name) const {
        auto at = _variables.find(name);
        return at == _variables.end() ? nullptr : std::get_if<Stored<T>>(&at->second);
    }
    void Store(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> _variables;
};

}  // namespace engine
