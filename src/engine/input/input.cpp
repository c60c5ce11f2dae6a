/*
 * Turns queued platform events into the snapshot that game code reads during a step. Feed only
 * queues; BeginFrame ages the fingers, clears the per-step key edges and text, applies the queue
 * in order, then rebuilds the touch list from the fingers. Held keys, the composition and the
 * screen values carry over between steps.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <type_traits>

#include "engine/scene/loop.h"

namespace engine {

Input& Input::Current() {
    if (Loop* loop = Loop::Current()) return loop->input();
    static Input fallback;
    return fallback;
}

void Input::Feed(const InputEvent& event) { _queue.push_back(event); }

Input::Finger* Input::FindFinger(int id) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& finger) { return finger.id == id; });
    return it == _fingers.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Erasing comes before upPending is promoted, so a finger marked ended just below still gets
    // its Ended step. A tap down and up within step 1 reads Began in step 1, Ended in step 2, and
    // is gone in step 3.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : _fingers) {
        if (finger.upPending) {
            finger.upPending = false;
            finger.ended = true;
        }
        finger.began = false;
        // Taken before the events are applied, so the delta covers all of this step's moves
        // together.
        finger.previous = finger.position;
    }
    _down.fill(false);
    _up.fill(false);
    _typed.clear();

    auto queue = std::exchange(_queue, {});
    for (const InputEvent& event : queue) Apply(event);

    _touches.clear();
    for (const Finger& finger : _fingers) {
        Touch touch{finger.id, TouchPhase::Stationary, finger.position, finger.position - finger.previous};
        if (finger.began) {
            touch.phase = TouchPhase::Began;
            // A finger that goes down at (10, 10) and moves to (14, 10) in the same step reports
            // position (14, 10) with no delta; the 4 pixels don't appear in the next step either.
            touch.deltaPosition = glm::vec2(0.0f);
        } else if (finger.ended) {
            touch.phase = TouchPhase::Ended;
        } else if (finger.position != finger.previous) {
            touch.phase = TouchPhase::Moved;
        }
        _touches.push_back(touch);
    }
}

void Input::Apply(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PointerDown>) {
                Finger* finger = FindFinger(e.finger);
                if (finger && finger->IsDown()) {
                    finger->position = e.position;  // a repeated down is a move
                    return;
                }
                // An entry that is already released is overwritten, which keeps one entry per id,
                // as FindFinger returns only the first match.
                if (finger)
                    *finger = Finger{e.finger, true, false, false, e.position, e.position};
                else
                    _fingers.push_back(Finger{e.finger, true, false, false, e.position, e.position});
            } else if constexpr (std::is_same_v<E, PointerMove>) {
                if (Finger* finger = FindFinger(e.finger); finger && finger->IsDown()) finger->position = e.position;
            } else if constexpr (std::is_same_v<E, PointerUp>) {
                Finger* finger = FindFinger(e.finger);
                // An up without a matching down is dropped, for example when Clear has forgotten
                // the finger in between.
                if (!finger || !finger->IsDown()) return;
                finger->position = e.position;
                if (finger->began)
                    finger->upPending = true;  // keep the Began visible for this step
                else
                    finger->ended = true;
            } else if constexpr (std::is_same_v<E, KeyDown>) {
                // Only the change from released to held sets the edge, so GetKeyDown doesn't fire
                // again while the key stays down.
                if (_held[Index(e.key)]) return;  // auto-repeat
                _held[Index(e.key)] = true;
                _down[Index(e.key)] = true;
            } else if constexpr (std::is_same_v<E, KeyUp>) {
                if (!_held[Index(e.key)]) return;
                _held[Index(e.key)] = false;
                _up[Index(e.key)] = true;
            } else if constexpr (std::is_same_v<E, TextTyped>) {
                _typed.push_back(e.text);
            } else if constexpr (std::is_same_v<E, TextComposition>) {
                // Replaced whole and not reset by BeginFrame, unlike the typed texts.
                _composition = e.text;
            } else if constexpr (std::is_same_v<E, ScreenChanged>) {
                _width = e.width;
                _height = e.height;
                _dpi = e.dpi;
            }
        },
        event);
}

Touch Input::GetTouch(int index) const {
    // The default Touch has finger id 0 and phase Began, so callers should bound the index by
    // TouchCount.
    if (index < 0 || index >= TouchCount()) return Touch{};
    return _touches[static_cast<std::size_t>(index)];
}

std::optional<Touch> Input::FindTouch(int finger) const {
    for (const Touch& touch : _touches)
        if (touch.fingerId == finger) return touch;
    return std::nullopt;
}

bool Input::AnyKeyDown() const { return std::find(_down.begin(), _down.end(), true) != _down.end(); }

// Forgotten fingers and keys get no Ended phase or key-up edge; screen size, dpi and the text
// input request are kept.
void Input::Clear() {
    _queue.clear();
    _fingers.clear();
    _touches.clear();
    _held.fill(false);
    _down.fill(false);
    _up.fill(false);
    _typed.clear();
    _composition.clear();
}

}  // namespace engine
