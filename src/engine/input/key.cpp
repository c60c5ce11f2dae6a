/*
 * Turns a key into its printable name by indexing a table whose entries must stay in the same
 * order as the enumerators of `Key`.
 */
#include "engine/input/key.h"

#include <array>

namespace engine {

std::string_view KeyName(Key key) {
    static constexpr std::array<std::string_view, kKeyCount> kNames{
        "Escape", "Space",  "Return", "KeypadEnter", "A",         "B",    "C",     "D",
        "Alpha1", "Alpha2", "Alpha3", "Alpha4",      "Backspace", "Left", "Right", "Up",
        "Down",   "Tab",    "F1",     "F2",          "F3",        "F4",   "F5",
    };
    return kNames[static_cast<std::size_t>(key)];
}

}  // namespace engine
