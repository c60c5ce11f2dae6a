/*
 * Follows one finger from press to lift and turns its touches into calls on handler nodes. Update
 * runs Process on the current system only. Process delivers queued scrolls first; then it passes a
 * held finger's touch to Move, Release or Cancel, or, with none held, looks for a new touch to
 * Press. Press and drag targets are searched for separately and kept between steps as handles, and
 * Send makes the calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_raycast.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Down, enter and the start of a drag go to live (enabled, active) handlers only; what ends an interaction
// (up, exit, click, end of drag) reaches every handler still there, whatever its state.
enum class Reach { Live, Any };

template <typename H>
bool Has(const Node& node) {
    for (Component* component : node.Components())
        if (dynamic_cast<H*>(component) && component->isActiveAndEnabled()) return true;
    return false;
}

// The nearest node at or above `from` with a live H.
template <typename H>
Node* FindTarget(Node* from) {
    // A node whose matching handlers are all disabled is passed over, so an ancestor can receive
    // the event instead.
    for (Node* node = from; node; node = node->parent())
        if (Has<H>(*node)) return node;
    return nullptr;
}

template <typename H, typename Call>
void Send(Node* node, Reach reach, Call call) {
    // Null is accepted, so callers can pass a handle's get() without checking that the node still
    // exists.
    if (!node || node->IsDestroyPending()) return;
    for (Component* component : node->Components()) {
        auto* handler = dynamic_cast<H*>(component);
        if (!handler || (reach == Reach::Live && !component->isActiveAndEnabled())) continue;
        call(*handler);
    }
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

// Systems are listed in the order they were enabled; when the front one is disabled the next takes
// over, and re-enabling puts it at the back.
EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    Cancel();
}

void EventSystem::FeedScroll(glm::vec2 position, glm::vec2 notches) { _scrolls.push_back({position, notches}); }

bool EventSystem::IsPointerOverUi(glm::vec2 screen) { return static_cast<bool>(RaycastUi(screen)); }

void EventSystem::Update(float) {
    if (Current() != this) return;
    Process(Input::Current());
}

void EventSystem::Process(const Input& input) {
    // The queue is emptied before any handler runs, so a scroll fed from inside a handler waits
    // for the next step.
    for (const PendingScroll& scroll : std::exchange(_scrolls, {})) Scroll(scroll.position, scroll.notches);

    if (_finger) {
        const std::optional<Touch> touch = input.FindTouch(*_finger);
        if (!touch) {
            Cancel();
        } else if (touch->phase == TouchPhase::Ended) {
            Release(*touch);
        } else {
            Move(*touch);
        }
        return;
    }
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        if (touch.phase != TouchPhase::Began) continue;
        _finger = touch.fingerId;
        Press(touch);
        return;
    }
}

void EventSystem::SetHovered(Node* node) {
    Node* old = _hovered.get();
    if (old == node) return;
    if (old) {
        // Leaving the pressed node rules out the click for the rest of this press, even if the
        // finger comes back before lifting.
        if (old == _press.get()) _eligibleForClick = false;
        Send<PointerHandler>(old, Reach::Any, [&](PointerHandler& h) { h.OnPointerExit(_data); });
    }
    _hovered = node;
    Send<PointerHandler>(node, Reach::Live, [&](PointerHandler& h) { h.OnPointerEnter(_data); });
}

void EventSystem::SetSelected(Node* node) {
    Node* old = _selected.get();
    if (old == node) return;
    // Stored before the calls, so a handler that reads selected() already sees the new node.
    _selected = node;
    Send<SelectHandler>(old, Reach::Any, [](SelectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(node, Reach::Live, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Press(const Touch& touch) {
    _data = PointerEventData{};
    _data.fingerId = touch.fingerId;
    _data.position = _data.pressPosition = touch.position;
    _data.hovered = RaycastUi(touch.position).node;

    // Each search starts from the same raycast node, so a child can take the press while its
    // parent takes the drag.
    Node* target = FindTarget<PointerHandler>(_data.hovered);
    SetHovered(target);
    SetSelected(FindTarget<SelectHandler>(_data.hovered));
    _press = target;
    _eligibleForClick = target != nullptr;
    Send<PointerHandler>(target, Reach::Live, [&](PointerHandler& h) { h.OnPointerDown(_data); });
    _drag = FindTarget<DragHandler>(_data.hovered);
    Send<DragHandler>(_drag.get(), Reach::Live, [&](DragHandler& h) { h.OnInitializeDrag(_data); });
}

void EventSystem::Move(const Touch& touch) {
    _data.position = touch.position;
    _data.delta = touch.deltaPosition;
    _data.hovered = RaycastUi(touch.position).node;
    SetHovered(FindTarget<PointerHandler>(_data.hovered));

    Node* drag = _drag.get();
    if (!drag) return;
    if (!_data.dragging) {
        const glm::vec2 travel = _data.position - _data.pressPosition;
        // Squared lengths avoid a root. With threshold 10, a travel of (6, 8) gives 100 against
        // 100 and starts the drag; (6, 7) gives 85 and does not.
        if (glm::dot(travel, travel) < _dragThreshold * _dragThreshold) return;
        _data.dragging = true;
        Send<DragHandler>(drag, Reach::Live, [&](DragHandler& h) { h.OnBeginDrag(_data); });
        // A node that is both pressed and dragged keeps its press, so lifting over it can still
        // click.
        if (Node* press = _press.get(); press && press != drag) {
            // The drag takes the press: the pressed node lets go and will not be clicked.
            Send<PointerHandler>(press, Reach::Any, [&](PointerHandler& h) { h.OnPointerUp(_data); });
            _press.reset();
            _eligibleForClick = false;
        }
    }
    // A finger held still sends no OnDrag. The step that begins the drag also gets one, carrying
    // that step's delta and not the whole travel.
    if (_data.delta != glm::vec2(0.0f)) Send<DragHandler>(drag, Reach::Live, [&](DragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(const Touch& touch) {
    // The lift position is handled as a move first, so a finger that ends off the pressed node
    // exits it, and loses the click, before the up.
    Move(touch);
    if (Node* press = _press.get()) {
        Send<PointerHandler>(press, Reach::Any, [&](PointerHandler& h) { h.OnPointerUp(_data); });
        if (_eligibleForClick && _hovered.get() == press)
            Send<PointerHandler>(press, Reach::Any, [&](PointerHandler& h) { h.OnPointerClick(_data); });
    }
    if (_data.dragging) Send<DragHandler>(_drag.get(), Reach::Any, [&](DragHandler& h) { h.OnEndDrag(_data); });
    _data.dragging = false;
    // Hover is cleared only after the click test above, which compares it with the pressed node.
    SetHovered(nullptr);
    _press.reset();
    _drag.reset();
    _finger.reset();
}

void EventSystem::Cancel() {
    // With no finger held there is nothing to end, so disabling an idle system sends no events.
    if (!_finger) return;
    Send<PointerHandler>(_press.get(), Reach::Any, [&](PointerHandler& h) { h.OnPointerUp(_data); });
    if (_data.dragging) Send<DragHandler>(_drag.get(), Reach::Any, [&](DragHandler& h) { h.OnEndDrag(_data); });
    _data.dragging = false;
    _eligibleForClick = false;
    SetHovered(nullptr);
    _press.reset();
    _drag.reset();
    _finger.reset();
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 notches) {
    // A local event record leaves _data, and with it a drag in progress, untouched by the wheel.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = notches;
    data.hovered = RaycastUi(position).node;
    Send<ScrollHandler>(FindTarget<ScrollHandler>(data.hovered), Reach::Live,
                        [&](ScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace engine
