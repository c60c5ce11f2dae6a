#pragma once
// Input as the game reads it during a step: touches with phases (the mouse is finger 0), keys held, pressed
// and released this frame, text typed this frame, and the screen's size and dpi. Events are fed in at any time
// on the main thread (`Feed`) and take effect at the start of the next step (`BeginFrame`, called by the loop),
// so a whole step sees one consistent picture. The loop owns the current Input; `Input::Current()` reaches it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_event.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin bottom-left (see input_event.h).
    glm::vec2 position{0.0f};
    // Movement since the previous step.
    glm::vec2 deltaPosition{0.0f};
};

class Input {
public:
    // The default screen before the platform reports one: the game's portrait 540x960 at an unknown dpi.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The current loop's input (or a process-wide one when no loop exists).
    [[nodiscard]] static Input& Current();

    // Queues a platform event for the next step.
    void Feed(const InputEvent& event);
    // Applies the queued events and derives this step's phases and key edges. Called by the loop.
    void BeginFrame();

    // Touches this step, in the order their fingers went down: those held, plus those released this step
    // (phase Ended; gone the step after).
    [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
    [[nodiscard]] Touch GetTouch(int index) const;
    // The touch of `finger` this step, if any.
    [[nodiscard]] std::optional<Touch> FindTouch(int finger) const;

    // Held at the end of the queued events (a key pressed and released within one step is not held).
    [[nodiscard]] bool GetKey(Key key) const { return _held[Index(key)]; }
    // Went down during the events of this step.
    [[nodiscard]] bool GetKeyDown(Key key) const { return _down[Index(key)]; }
    // Went up during the events of this step.
    [[nodiscard]] bool GetKeyUp(Key key) const { return _up[Index(key)]; }
    // True when any key went down this step.
    [[nodiscard]] bool AnyKeyDown() const;

    // Committed UTF-8 texts of this step, in order.
    [[nodiscard]] const std::vector<std::string>& TextTypedThisFrame() const { return _typed; }
    // The IME composition string as it stands (empty when none).
    [[nodiscard]] const std::string& Composition() const { return _composition; }

    // Whether some input field wants text entry (the platform then shows the on-screen keyboard / starts the
    // IME and feeds TextTyped events). Set by the field that has focus; read by the event pump.
    void SetTextInputWanted(bool wanted) { _textInputWanted = wanted; }
    [[nodiscard]] bool TextInputWanted() const { return _textInputWanted; }

    [[nodiscard]] int ScreenWidth() const { return _width; }
    [[nodiscard]] int ScreenHeight() const { return _height; }
    // Dots per inch; 0 or less when unknown.
    [[nodiscard]] float Dpi() const { return _dpi; }

    // Shorthands for tests: feed the matching event.
    void InjectTouchDown(int finger, glm::vec2 position) { Feed(PointerDown{finger, position}); }
    void InjectTouchMove(int finger, glm::vec2 position) { Feed(PointerMove{finger, position}); }
    void InjectTouchUp(int finger, glm::vec2 position) { Feed(PointerUp{finger, position}); }
    void InjectKeyDown(Key key) { Feed(KeyDown{key}); }
    void InjectKeyUp(Key key) { Feed(KeyUp{key}); }
    void InjectText(std::string text) { Feed(TextTyped{std::move(text)}); }
    void InjectScreen(int width, int height, float dpi) { Feed(ScreenChanged{width, height, dpi}); }

    // Forgets fingers, keys and queued events (the window lost focus, or a test starts over).
    void Clear();

private:
    struct Finger {
        int id = 0;
        bool began = false;      // went down during this step's events
        bool ended = false;      // reported Ended this step; forgotten at the next
        bool upPending = false;  // went down and up within one step: Began now, Ended at the next
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        [[nodiscard]] bool IsDown() const { return !ended && !upPending; }
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void Apply(const InputEvent& event);
    Finger* FindFinger(int id);

    std::vector<InputEvent> _queue;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    std::array<bool, kKeyCount> _held{};
    std::array<bool, kKeyCount> _down{};
    std::array<bool, kKeyCount> _up{};
    std::vector<std::string> _typed;
    std::string _composition;
    int _width = kDefaultWidth;
    int _height = kDefaultHeight;
    float _dpi = 0;
    bool _textInputWanted = false;
};

}  // namespace engine
