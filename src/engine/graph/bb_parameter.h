#pragma once
// A task's parameter: either a value fixed when the graph is built (`IsCurrentCell(52)`) or bound by name to a
// blackboard variable (`BBParameter<int>::Variable("BottomOption")`), so a task reads and writes the graph's
// variables without knowing which ones they are.

#include <string>
#include <utility>

#include "engine/graph/blackboard.h"

namespace engine {

template <typename T>
class BBParameter {
public:
    BBParameter() = default;
    BBParameter(T value) : _value(std::move(value)) {}  // NOLINT(google-explicit-constructor): a literal parameter

    // Bound to the variable `name`; reads give `fallback` while the variable is missing.
    [[nodiscard]] static BBParameter Variable(std::string name, T fallback = T{}) {
        return BBParameter(std::move(fallback), std::move(name));
    }

    [[nodiscard]] bool IsBound() const { return !_variable.empty(); }
    [[nodiscard]] const std::string& variable() const { return _variable; }

    [[nodiscard]] T Get(const Blackboard& blackboard) const {
        return IsBound() ? blackboard.Get<T>(_variable, _value) : _value;
    }
    // Writes the bound variable, or the fixed value of an unbound parameter.
    void Set(Blackboard& blackboard, T value) {
        if (IsBound()) {
            blackboard.Set(_variable, std::move(value));
        } else {
            _value = std::move(value);
        }
    }

private:
    BBParameter(T value, std::string variable) : _value(std::move(value)), _variable(std::move(variable)) {}

    T _value{};
    std::string _variable;
};

}  // namespace engine
