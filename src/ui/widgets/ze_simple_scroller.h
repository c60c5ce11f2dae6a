#pragma once
// A snapping carousel: a chain of items (ze_scrollable_item.h) moved along one axis under the finger. A
// flick coasts and slows down, the chain brakes hard beyond its ends, and the item nearest the centre always
// comes to rest exactly on the centre. The carousel knows its items only through IZeSimpleScrollableItem; a
// subclass hears what happens through the virtual hooks and calls updateFrame once a frame.
//
// Positions are in the units of the axis (canvas units for interface cards), 0 at the carousel's centre.
// Every motion is counted in fixed frames: speeds are units a frame. The finger's movement is read in screen
// pixels and turned into canvas units, so a card follows the finger on any screen.
//
// A drag is refused while more than one finger is down, while a button holds the shared touch lock
// (UIOptionButton::TouchInUse) and while any dialog is shown or waiting.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "ui/widgets/ze_scrollable_item.h"

namespace ui {

class ZeSimpleScroller : public engine::Component {
public:
    // Below this speed a pending snap starts.
    static constexpr float MIN_SPEED_TO_SNAP = 2.0f;
    // Share of the speed kept from one frame to the next, and while beyond the ends of the chain.
    static constexpr float SPEED_DECELERATION_FACTOR = 0.8f;
    static constexpr float BRAKE_FACTOR = 0.1f;
    // Growth of the snap's progress a frame, from SNAP_START up to 1 (reached on the ninth frame).
    static constexpr float SPEED_ACELERATION_FACTOR = 1.4f;
    static constexpr float SNAP_START = 0.05f;
    // Share of the way to its target an automatic scroll covers a frame, and how near it hands over to a snap.
    static constexpr float AUTO_SCROLL_STEP = 0.2f;
    static constexpr float AUTO_SCROLL_HANDOVER = 10.0f;
    // Items numbered by initialize before the chain is taken for a cycle.
    static constexpr std::uint32_t MAX_CHAIN_INDEX = 10001;

    // Builds the carousel over the chain from `first_item`: numbers the items, sets the limits from the chain's
    // length, and gives a small push towards the next item, so a new carousel coasts and snaps into place.
    void initialize(IZeSimpleScrollableItem* first_item);
    // One frame of the carousel: an automatic scroll or the touches, then coasting, braking and snapping.
    void updateFrame();
    // Reads the touch state and turns it into begin, drag and end events.
    void processTouch();

    // The drag events, with the touch's screen position (pixels, z 0).
    void OnBeginDrag(const glm::vec3& pos);
    void OnDrag(const glm::vec3& pos);
    void OnEndDrag();

    // Lays the chain out from the first item's position and elects the middle item, in one walk.
    void updateAllItemsPosition();
    // Starts moving with speed -INITIAL_PUSH and a pending snap.
    void push();
    // Starts an automatic scroll that brings the first item to `target`.
    void scrollToPosition(float target);
    // Ends a drag and snaps.
    void forceSnap();

    [[nodiscard]] bool isMoving() const { return _moving || _dragging; }
    // Items of the chain, the first included.
    [[nodiscard]] std::uint32_t getTotalItems() const {
        return _first ? static_cast<std::uint32_t>(_totalItems) + 1 : 0;
    }
    // Only items whose index lies in MIN_INDEX..MAX_INDEX can become the middle item; the chain brakes past them.
    void setMin(std::uint32_t i);
    void setMax(std::uint32_t i);
    [[nodiscard]] bool inBetweenLimits(std::uint32_t currentIndex) const {
        return MIN_INDEX <= currentIndex && currentIndex <= MAX_INDEX;
    }

    [[nodiscard]] IZeSimpleScrollableItem* first() const { return _first; }
    [[nodiscard]] bool autoScrolling() const { return _autoScroll; }

    // The item nearest the centre.
    IZeSimpleScrollableItem* middleItem = nullptr;
    std::uint32_t MIN_INDEX = 0, MAX_INDEX = 0;
    // Take the touch's x (else its y).
    bool useXaxis = true;
    // Touches are read at all.
    bool touchEnabled = true;
    // Distance of the middle item from the centre beyond which a drag is reported as out of boundary.
    float BOUNDARY = 1000;
    // Speed of the push that initialize and push give.
    float INITIAL_PUSH = 10;
    // From finger movement in one frame to fling speed, and from finger movement to chain movement.
    float SPEED_MULTIPLIER = 4.5f;
    float DRAGGING_MULTIPLIER = 1;
    // Exactly one finger was down at the last touch check.
    bool dragging = false;
    glm::vec3 currentTouchPos{0.0f}, startTouchPos{0.0f};
    bool boundaryNotified = false;

protected:
    // The hooks, all empty here.
    // The middle item changes from `before` to `after` (called once for every change met in a walk).
    virtual void onMiddleChange(IZeSimpleScrollableItem* before, IZeSimpleScrollableItem* after) {
        (void)before;
        (void)after;
    }
    // A walk changed the middle item at least once; every item is in place.
    virtual void onMiddleChangeAllUpdated() {}
    virtual void onPositionsUpdated() {}
    virtual void onStartMoving() {}
    // The snap ended: the middle item rests on the centre.
    virtual void onStopMoving() {}
    // A drag took the middle item beyond BOUNDARY (once a gesture); `value` is its position.
    virtual void onOutOfBoundary(float value) { (void)value; }

    // Canvas units a screen pixel of finger movement stands for.
    [[nodiscard]] float DragScale() const;

    IZeSimpleScrollableItem* _first = nullptr;
    bool _dragging = false;
    float _startDraggingPos = 0;
    float _speed = 0;
    float _prevPos = 0;
    bool _moving = false;
    bool _checkSnap = false;
    float _originPos = 0;
    float _breakFactor = 1;
    float _snapSpeedFactor = SNAP_START;
    float _snapDistance = 0;
    // Items behind the first, counted by initialize.
    float _totalItems = 0;
    // The first item's position may lie between -_breakMax and _breakMin; outside, the brake applies.
    float _breakMin = 0, _breakMax = 0;
    float _targetPosition = 0;
    bool _autoScroll = false;

private:
    [[nodiscard]] bool Refused() const;
    [[nodiscard]] float Coordinate(const glm::vec3& pos) const { return useXaxis ? pos.x : pos.y; }
};

}  // namespace ui
