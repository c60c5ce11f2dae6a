/*
 * Moves a whole chain by moving its first item; updateAllItemsPosition then places the others
 * behind it and picks the middle one. Each updateFrame takes either an automatic scroll or the
 * touches, lets the speed decay, and then coasts or snaps. _speed tells the two apart: while
 * _moving is set, a non-zero speed coasts and exactly zero snaps. _checkSnap marks a snap that
 * waits for the speed to fall low enough. initialize must run first, as updateFrame does nothing
 * without a first item.
 */
#include "ui/widgets/ze_simple_scroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "ui/dialogs/popups.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

namespace {

constexpr std::string_view LOG_SOURCE = "ZeSimpleScroller";

// The fingers down this frame (a finger lifted in this frame no longer counts).
int FingersDown(const engine::Input& input, engine::Touch* firstDown) {
    int down = 0;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        if (touch.phase == engine::TouchPhase::Ended) continue;
        if (down++ == 0 && firstDown != nullptr) *firstDown = touch;
    }
    return down;
}

// The snap has reached its end, within single precision.
bool ReachedOne(float factor) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(factor), 1.0f), 8 * std::numeric_limits<float>::min());
    return std::abs(factor - 1.0f) <= tolerance;
}

}  // namespace

void ZeSimpleScroller::initialize(IZeSimpleScrollableItem* first_item) {
    _first = first_item;
    middleItem = first_item;
    _moving = false;
    _dragging = false;
    _speed = 0;
    _totalItems = 0;
    MIN_INDEX = 0;
    _breakMin = 0;
    if (!_first) return;

    _first->setIndex(0);
    std::uint32_t i = 1;
    for (IZeSimpleScrollableItem* item = _first->next(); item != nullptr; item = item->next(), ++i) {
        if (i >= MAX_CHAIN_INDEX) {
            engine::Log::Error(LOG_SOURCE, "Something terrible happened with this list");
            break;
        }
        item->setIndex(i);
        MAX_INDEX = i;
        // The limit assumes equal spacing, taken from the first item: three items 768 apart give
        // 1536, so the first may travel from 0 to -1536.
        _breakMax = _first->dist() * static_cast<float>(i);
        _totalItems += 1;
    }
    push();
}

void ZeSimpleScroller::push() {
    _moving = true;
    _checkSnap = true;
    // Negative speed moves the chain towards the next item. With the default push and no braking,
    // the steps are 8, 6.4, 5.12 and so on down to 1.68 in the eighth frame, about 33 units in
    // all, and then the snap is prepared.
    _speed = -INITIAL_PUSH;
    onStartMoving();
}

void ZeSimpleScroller::scrollToPosition(float target) {
    _targetPosition = target;
    _autoScroll = true;
}

// The speed is left alone, so a fast chain still coasts until it drops below MIN_SPEED_TO_SNAP.
void ZeSimpleScroller::forceSnap() {
    _dragging = false;
    _moving = true;
    _checkSnap = true;
    _autoScroll = false;
    _snapSpeedFactor = SNAP_START;
}

void ZeSimpleScroller::setMin(std::uint32_t i) {
    MIN_INDEX = i;
    if (_first) _breakMin = _first->dist() * static_cast<float>(i);
}

void ZeSimpleScroller::setMax(std::uint32_t i) {
    // With items 768 apart, a maximum of 2 puts the brake limit at 1536, the point where item 2
    // sits on the centre.
    MAX_INDEX = i;
    if (_first) _breakMax = _first->dist() * static_cast<float>(i);
}

void ZeSimpleScroller::updateFrame() {
    if (!_first) return;

    if (_autoScroll) {
        _dragging = false;
        // Each frame covers a fifth of what is left, so the target is approached but not met: from
        // 1000 units away it takes 21 frames to come within 10, where the snap takes over. Touches
        // are not read meanwhile.
        _first->setPosition(_first->position() + (_targetPosition - _first->position()) * AUTO_SCROLL_STEP);
        updateAllItemsPosition();
        if (std::abs(_first->position() - _targetPosition) < AUTO_SCROLL_HANDOVER) {
            _autoScroll = false;
            _moving = true;
            _checkSnap = true;
            _snapDistance = middleItem->position();
            _originPos = _first->position();
        }
    } else {
        processTouch();
    }

    const float at = _first->position();
    // Beyond an end both factors apply, so a speed of 20 falls to 1.6 in one frame, against 16
    // within the limits.
    _breakFactor = (at > _breakMin || at < -_breakMax) ? BRAKE_FACTOR : 1.0f;
    // The speed decays in every frame, also under a dragging finger.
    _speed = _speed * _breakFactor * SPEED_DECELERATION_FACTOR;

    if (_moving) {
        if (_speed != 0) {
            _first->setPosition(_first->position() + _speed);
        } else {
            _snapSpeedFactor = std::min(_snapSpeedFactor * SPEED_ACELERATION_FACTOR, 1.0f);
            // Computed from the saved start, not step by step, so it ends exactly on target. With
            // the first item at -668 and the middle one at 100, the first frame gives -675 and the
            // last -768, which puts the middle item at 0.
            _first->setPosition(_originPos - _snapSpeedFactor * _snapDistance);
            if (ReachedOne(_snapSpeedFactor)) {
                _moving = false;
                boundaryNotified = false;
                onStopMoving();
            }
        }
        updateAllItemsPosition();
    } else if (dragging && middleItem != nullptr) {
        if (std::abs(middleItem->position()) > BOUNDARY && !boundaryNotified) {
            boundaryNotified = true;
            onOutOfBoundary(middleItem->position());
        }
    }

    // Runs after the move, so the distance is measured from the positions just laid out. Start and
    // distance are saved together and stay fixed during the snap, even if another item becomes the
    // middle one.
    if (_checkSnap && std::abs(_speed) < MIN_SPEED_TO_SNAP) {
        _speed = 0;
        _checkSnap = false;
        _snapDistance = middleItem->position();
        _originPos = _first->position();
        _snapSpeedFactor = SNAP_START;
    }
}

void ZeSimpleScroller::processTouch() {
    if (!touchEnabled) return;
    const engine::Input& input = engine::Input::Current();
    const bool wasDragging = dragging;
    engine::Touch touch;
    // A second finger therefore counts as the end of the gesture, and lifting it as the start of a
    // new one.
    dragging = FingersDown(input, &touch) == 1;
    if (dragging) {
        currentTouchPos = glm::vec3(touch.position, 0);
        if (wasDragging) {
            OnDrag(currentTouchPos);
        } else {
            startTouchPos = currentTouchPos;
            OnBeginDrag(currentTouchPos);
        }
    } else if (wasDragging) {
        OnEndDrag();
    }
}

bool ZeSimpleScroller::Refused() const {
    // Tests for more than one finger, not for exactly one, because OnEndDrag comes when none is
    // down and must still pass.
    if (FingersDown(engine::Input::Current(), nullptr) > 1 || !_first) return true;
    if (UIOptionButton::TouchInUse()) return true;
    const Popups* popups = Popups::instance();
    return popups != nullptr && popups->isThereAnyPopupShown();
}

void ZeSimpleScroller::OnBeginDrag(const glm::vec3& pos) {
    if (Refused()) return;
    _startDraggingPos = _prevPos = Coordinate(pos);
    // Touching the chain stops any coasting or snap, and _originPos now serves as the start of the
    // drag.
    _moving = false;
    _checkSnap = false;
    _originPos = _first->position();
    _dragging = true;
    onStartMoving();
}

void ZeSimpleScroller::OnDrag(const glm::vec3& pos) {
    if (Refused() || !_dragging) return;
    const float scale = DragScale();
    const float at = Coordinate(pos);
    _first->setPosition(_originPos + scale * (at - _startDraggingPos) * DRAGGING_MULTIPLIER);
    const float moved = scale * (at - _prevPos);
    // Only a movement larger than the current speed replaces it. A movement of 6 units gives 27,
    // which decays to 21.6 in that frame; a following movement of 2 leaves it to decay further, so
    // a finger that rests before lifting throws the chain less.
    if (std::abs(moved) > std::abs(_speed)) _speed = moved * SPEED_MULTIPLIER;
    _prevPos = at;
    updateAllItemsPosition();
}

void ZeSimpleScroller::OnEndDrag() {
    // Refused like the other events: a second finger ends nothing (the finger left on the screen begins a new
    // drag), and a drag cut short by a dialog or a held button rests where it stopped until the next touch.
    if (Refused()) return;
    // The speed gathered while dragging is kept and becomes the coasting speed.
    _dragging = false;
    _moving = true;
    _checkSnap = true;
    _autoScroll = false;
    _snapSpeedFactor = SNAP_START;
}

void ZeSimpleScroller::updateAllItemsPosition() {
    if (!_first) {
        onPositionsUpdated();
        return;
    }
    float nearest = middleItem ? std::abs(middleItem->position()) : std::numeric_limits<float>::infinity();
    bool changed = false;
    // Bounded by the count initialize made, so a chain that turned into a cycle cannot hold the frame.
    const auto items = static_cast<std::uint32_t>(_totalItems) + 1;
    IZeSimpleScrollableItem* item = _first;
    for (std::uint32_t walked = 0; item != nullptr && walked < items; ++walked, item = item->next()) {
        const float distance = std::abs(item->position());
        // The strict comparison keeps the current middle item on a tie, which prevents flicker
        // between two equally near items.
        if (item != middleItem && distance < nearest && inBetweenLimits(item->index())) {
            IZeSimpleScrollableItem* before = middleItem;
            middleItem = item;
            nearest = distance;
            changed = true;
            // Items further along have not been placed yet when this hook runs;
            // onMiddleChangeAllUpdated comes after the whole walk.
            onMiddleChange(before, item);
        }
        if (IZeSimpleScrollableItem* next = item->next()) next->setPosition(item->position() + item->dist());
    }
    onPositionsUpdated();
    if (changed) onMiddleChangeAllUpdated();
}

float ZeSimpleScroller::DragScale() const {
    const engine::Canvas* canvas = engine::Canvas::RootOf(node());
    const float factor = canvas ? canvas->scaleFactor() : 0;
    // At a canvas scale of 2, 100 pixels of finger movement become 50 units; without a canvas or a
    // positive scale, pixels count as units.
    return factor > 0 ? 1 / factor : 1;
}

}  // namespace ui
