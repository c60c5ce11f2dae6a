#pragma once
// What the event system tells the interface about the pointer (the first finger down, or the mouse), and the
// interfaces a component implements to hear it. A component may implement several; the event system finds, for
// each kind of event, the nearest node at or above the touched graphic that has a live component of that kind,
// and calls every such component on that node.
//
// Events reach receivers whatever their own "interactable" state: a button that is disabled still gets its
// up and exit (to undo a pressed look, to play a refusal sound) and decides for itself what a click means.

#include <glm/glm.hpp>

namespace engine {

class Node;

struct PointerEventData {
    int fingerId = 0;
    // Screen pixels, origin bottom-left, y up (engine::Input's convention).
    glm::vec2 position{0.0f};
    // Movement since the previous step.
    glm::vec2 delta{0.0f};
    // Where the finger went down.
    glm::vec2 pressPosition{0.0f};
    // The wheel: notches, y positive away from the user (scroll events only).
    glm::vec2 scrollDelta{0.0f};
    // The node under the pointer now (the topmost raycast target's node), or nullptr.
    Node* hovered = nullptr;
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The pointer came onto the node (when the finger goes down on it, or slides onto it while down).
    virtual void OnPointerEnter(const PointerEventData& event) { (void)event; }
    // The pointer left the node (slid off, or lifted: a finger leaves whatever it was on).
    virtual void OnPointerExit(const PointerEventData& event) { (void)event; }
    virtual void OnPointerDown(const PointerEventData& event) { (void)event; }
    // To the node that got the down, wherever the finger is lifted. Not sent after a drag took the press.
    virtual void OnPointerUp(const PointerEventData& event) { (void)event; }
    // Down and up on the same node, without leaving it in between, and no drag.
    virtual void OnPointerClick(const PointerEventData& event) { (void)event; }
};

// Dragging starts once the finger has moved the event system's threshold from where it went down. When the
// node that drags is not the node that got the down (a button inside a scroll view), the press is cancelled:
// that node gets its up and no click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // The finger went down on the node: a drag may follow (a scroll view stops gliding here).
    virtual void OnInitializeDrag(const PointerEventData& event) { (void)event; }
    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnDrag(const PointerEventData& event) { (void)event; }
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
};

// The mouse wheel over the node.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

// Selection follows the press: a down selects the nearest selectable at or above the touched node (or nothing),
// and the one selected before hears that it lost it (an input field ends its edit).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
