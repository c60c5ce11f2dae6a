#pragma once
// The platform's input as plain values: the seam between the event pump (SDL on the desktop) and `Input`,
// and the way tests type and touch. Positions are screen pixels with the origin at the bottom-left corner and
// y growing upwards, as the game's screen maths expect; the pump converts from the window's convention.

#include <string>
#include <variant>

#include <glm/vec2.hpp>

#include "engine/input/key.h"

namespace engine {

// A finger (or the mouse's left button, finger 0) touched the screen.
struct PointerDown {
    int finger = 0;
    glm::vec2 position{0.0f};
};
// A finger that is down moved (moves of a finger that is not down are ignored).
struct PointerMove {
    int finger = 0;
    glm::vec2 position{0.0f};
};
// A finger left the screen.
struct PointerUp {
    int finger = 0;
    glm::vec2 position{0.0f};
};
struct KeyDown {
    Key key = Key::Escape;
};
struct KeyUp {
    Key key = Key::Escape;
};
// Committed text, UTF-8 (one typed character or a finished IME composition).
struct TextTyped {
    std::string text;
};
// The IME's text under composition (empty when the composition ends).
struct TextComposition {
    std::string text;
};
// The drawable size of the window in pixels, and its dots per inch (0 or less when unknown).
struct ScreenChanged {
    int width = 0;
    int height = 0;
    float dpi = 0;
};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextTyped, TextComposition, ScreenChanged>;

}  // namespace engine
