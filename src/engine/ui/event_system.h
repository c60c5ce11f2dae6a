#pragma once
// Turns engine::Input's touches into pointer events for the interface, once per step. Put one on a kept root
// (only the first enabled one works; others stay idle). The first finger down drives the pointer until it is
// lifted; other fingers are ignored meanwhile. A step's sequence for that finger is:
//
//   down:  enter → (selection moves) → down → initialize drag         on the topmost raycast target's handlers
//   move:  exit/enter as the node under the finger changes (leaving the pressed node rules out the click);
//          begin drag once past the threshold (cancelling a press on another node), then drag
//   up:    up to the node that got the down → click if still on it → end drag → exit
//
// See pointer.h for how receivers are found. Handlers may destroy nodes or load scenes: targets are kept as
// handles, and what is gone is skipped.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Input;
class Node;
struct Touch;

class EventSystem final : public Component {
public:
    // Screen pixels the finger must travel from where it went down before a drag begins.
    static constexpr float kDefaultDragThreshold = 10;

    ~EventSystem() override;

    // The working event system, or nullptr.
    [[nodiscard]] static EventSystem* Current();

    [[nodiscard]] float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Queues a mouse-wheel turn at a screen point for the next step (the platform's event pump calls this).
    void FeedScroll(glm::vec2 position, glm::vec2 notches);

    // The node that got the current press (until it is lifted or a drag takes it), or nullptr.
    [[nodiscard]] Node* pressed() const { return _press.get(); }
    // The handler node under the finger while it is down, or nullptr.
    [[nodiscard]] Node* hovered() const { return _hovered.get(); }
    [[nodiscard]] bool dragging() const { return _data.dragging; }
    // The selected node (see SelectHandler), or nullptr.
    [[nodiscard]] Node* selected() const { return _selected.get(); }
    // Moves the selection (nullptr: none), telling the old and the new one.
    void SetSelected(Node* node);

    // True when a raycast target of some canvas lies under the screen point.
    [[nodiscard]] static bool IsPointerOverUi(glm::vec2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void Process(const Input& input);
    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release(const Touch& touch);
    // The finger vanished (input cleared): the press ends with no click.
    void Cancel();
    void SetHovered(Node* node);
    void Scroll(glm::vec2 position, glm::vec2 notches);

    float _dragThreshold = kDefaultDragThreshold;
    std::optional<int> _finger;
    PointerEventData _data;
    bool _eligibleForClick = false;
    Handle<Node> _hovered, _press, _drag, _selected;
    struct PendingScroll {
        glm::vec2 position, notches;
    };
    std::vector<PendingScroll> _scrolls;
};

}  // namespace engine
