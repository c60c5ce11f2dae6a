#pragma once
// Turns the SDL event queue into the engine's input events and application notices: the mouse's left button
// is finger 0, touch fingers take the lowest free ids after it, keys map to engine keys, text input and IME
// composition pass through, and window changes become screen-size, focus, pause/resume and quit. Positions
// are converted to drawable pixels with the origin at the bottom-left, as Input expects. Main thread only.

#include <cstdint>
#include <map>

namespace engine {

class Loop;
class Window;

class EventPump {
public:
    explicit EventPump(Window& window) : _window(&window) {}

    // Drains SDL's queue into `loop` (its Input, its notices; Quit on a quit request), then starts or stops
    // text input to match Input::TextInputWanted. Install it as the loop's onPollEvents.
    void Pump(Loop& loop);
    // Feeds the current drawable size and dpi (once at start-up; resizes feed it again).
    void ReportScreen(Loop& loop);

private:
    void HandleWindowEvent(Loop& loop, std::uint8_t event);
    int FingerFor(std::int64_t sdlFinger, bool allocate);

    Window* _window;
    bool _mouseDown = false;
    bool _paused = false;
    std::map<std::int64_t, int> _fingers;  // SDL finger id → engine finger id
};

}  // namespace engine
