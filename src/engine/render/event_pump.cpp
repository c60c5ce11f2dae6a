/*
 * Drains SDL's queue and feeds the loop's Input, tracking just enough state to keep presses and
 * releases paired. _mouseDown and _fingers record the pointers that are down, so a move or release
 * without a known press is dropped. _paused lets the several events that can mean pause or resume
 * give one notice per change. Losing focus empties the pointer records together with Input, and
 * the two must stay in step.
 */
#include "engine/render/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"

namespace engine {

namespace {

// Maps by keycode, thus by the active layout and not by physical position. Android's back button
// arrives as SDLK_AC_BACK and acts as Escape. Keys not listed give nullopt and are dropped by
// Pump.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        case SDLK_a:
            return Key::A;
        case SDLK_b:
            return Key::B;
        case SDLK_c:
            return Key::C;
        case SDLK_d:
            return Key::D;
        case SDLK_1:
            return Key::Alpha1;
        case SDLK_2:
            return Key::Alpha2;
        case SDLK_3:
            return Key::Alpha3;
        case SDLK_4:
            return Key::Alpha4;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F4:
            return Key::F4;
        case SDLK_F5:
            return Key::F5;
        default:
            return std::nullopt;
    }
}

// Keys whose auto-repeat is worth passing on (editing); other repeats would look like fresh presses.
bool Repeats(Key key) { return key == Key::Backspace || key == Key::Left || key == Key::Right; }

}  // namespace

// Only a finger-down allocates. Moves and releases pass false and get −1 for a finger that isn't
// recorded, such as one still held after focus loss cleared the map.
int EventPump::FingerFor(std::int64_t sdlFinger, bool allocate) {
    if (auto found = _fingers.find(sdlFinger); found != _fingers.end()) return found->second;
    if (!allocate) return -1;
    // Finger 0 is the mouse's; touches take the lowest id that is free.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
    // With ids 1 and 2 held and 1 lifted, the next touch becomes 1 again, so ids stay small.
    _fingers.emplace(sdlFinger, id);
    return id;
}

void EventPump::ReportScreen(Loop& loop) {
    loop.input().Feed(ScreenChanged{_window->drawableWidth(), _window->drawableHeight(), _window->dpi()});
}

void EventPump::HandleWindowEvent(Loop& loop, std::uint8_t event) {
    switch (event) {
        // SDL sends this for any change of size, including one made by the program itself.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ReportScreen(loop);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            loop.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and fingers held when focus went are never released to us.
            loop.input().Clear();
            // With the press forgotten, a late button-up or drag is ignored until the next
            // button-down.
            _mouseDown = false;
            _fingers.clear();
            loop.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimising and entering the background can both arrive for one pause; the flag is
            // set as it is passed, so only the first notifies.
            if (!_paused) loop.NotifyPause(_paused = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Also sent when a window is first shown; _paused is then false and nothing happens.
        case SDL_WINDOWEVENT_SHOWN:
            if (_paused) loop.NotifyPause(_paused = false);
            break;
        default:
            break;
    }
}

void EventPump::Pump(Loop& loop) {
    Input& input = loop.input();
    // Window points → drawable pixels, y flipped to count from the bottom.
    int windowW = 1, windowH = 1;
    // Mouse events count in window units, which differ from drawable pixels on high-density
    // displays.
    SDL_GetWindowSize(_window->sdlWindow(), &windowW, &windowH);
    const float drawW = static_cast<float>(_window->drawableWidth());
    const float drawH = static_cast<float>(_window->drawableHeight());
    // An 800×600 window with a 1600×1200 drawable scales by 2, so a click at (100, 50) lands at
    // (200, 1100). The lower bound of 1 avoids dividing by zero for a window of no size.
    const float sx = drawW / static_cast<float>(std::max(windowW, 1));
    const float sy = drawH / static_cast<float>(std::max(windowH, 1));
    auto mouseAt = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * sx, drawH - static_cast<float>(y) * sy);
    };
    // SDL gives touches as fractions of the window, so they need only the drawable size: (0.25,
    // 0.1) on 1600×1200 becomes (400, 1080).
    auto touchAt = [&](float x, float y) { return glm::vec2(x * drawW, (1.0f - y) * drawH); };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                loop.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!_paused) loop.NotifyPause(_paused = true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (_paused) loop.NotifyPause(_paused = false);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(loop, e.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report touches as mouse events; letting those through would feed
                // one touch twice, as finger 0 and as its own id.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = true;
                input.Feed(PointerDown{0, mouseAt(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
                _mouseDown = false;
                input.Feed(PointerUp{0, mouseAt(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Hovering is not fed: finger 0 moves only while the button is down.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
                input.Feed(PointerMove{0, mouseAt(e.motion.x, e.motion.y)});
                break;
            case SDL_FINGERDOWN:
                input.Feed(PointerDown{FingerFor(e.tfinger.fingerId, true), touchAt(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERMOTION:
                if (const int id = FingerFor(e.tfinger.fingerId, false); id >= 0)
                    input.Feed(PointerMove{id, touchAt(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERUP:
                if (const int id = FingerFor(e.tfinger.fingerId, false); id >= 0) {
                    input.Feed(PointerUp{id, touchAt(e.tfinger.x, e.tfinger.y)});
                    // Freed after the release is fed, since the id is needed for that event and
                    // may then go to the next touch.
                    _fingers.erase(e.tfinger.fingerId);
                }
                break;
            case SDL_KEYDOWN:
                // Holding Space feeds one KeyDown, while holding Left feeds one for each repeat.
                if (auto key = ToKey(e.key.keysym.sym); key && (!e.key.repeat || Repeats(*key)))
                    input.Feed(KeyDown{*key});
                break;
            case SDL_KEYUP:
                if (auto key = ToKey(e.key.keysym.sym)) input.Feed(KeyUp{*key});
                break;
            case SDL_TEXTINPUT:
                input.Feed(TextTyped{e.text.text});
                break;
            case SDL_TEXTEDITING:
                input.Feed(TextComposition{e.edit.text});
                break;
            default:
                break;
        }
    }
    // Asked once the queue is empty, and on every pump, so the window follows the current wish.
    _window->SetTextInputActive(input.TextInputWanted());
}

}  // namespace engine
