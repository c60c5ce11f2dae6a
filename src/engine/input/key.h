#pragma once
// The keys the game reads: the back key (Escape), confirmations, the piece letters A-D and the main-row digits,
// editing keys and a few function keys for developer shortcuts.

#include <cstddef>
#include <string_view>

namespace engine {

enum class Key {
    Escape,
    Space,
    Return,
    KeypadEnter,
    A,
    B,
    C,
    D,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F5) + 1;

// The key's name as written above ("Escape", "Alpha1"), for logs and key bindings.
[[nodiscard]] std::string_view KeyName(Key key);

}  // namespace engine
