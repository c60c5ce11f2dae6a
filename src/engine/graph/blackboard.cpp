/*
 * Writes blackboard variables, refusing a change of type and staying silent when the value is
 * unchanged.
 */
#include "engine/graph/blackboard.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

void Blackboard::Store(std::string_view name, Value value) {
    auto at = _variables.find(name);
    if (at == _variables.end()) {
        at = _variables.emplace(std::string(name), std::move(value)).first;
    } else if (at->second.index() != value.index()) {
        Log::Error("Blackboard", "variable {0} is of another type", name);
        return;
    } else if (at->second == value) {
        return;
    } else {
        at->second = std::move(value);
    }
    // Raised after the map is updated, so listeners read the new value; the name passed is the
    // map's own key.
    if (changed.HasListeners()) changed.Raise(at->first);
}

}  // namespace engine
