/*
 * Keeps one list of requests whose front is the dialog on screen. Enqueue() either inserts a
 * request behind the front or replaces the front and shows it; when a dialog completes, ShowNext()
 * removes its task and ShowHead() brings up the next. Find() resolves a dialog class to its object
 * among the children of the queue's node and caches the outcome in a static map, which outlives
 * any single queue object. Start() installs the queue's dialog services for the network and
 * service code, and OnDestroy() withdraws them.
 */
#include "ui/dialogs/popups.h"

#include <algorithm>
#include <vector>

#include "core/game_utils.h"
#include "core/services/service_links.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/dialogs/queued_dialogs.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Popups";

}  // namespace

Popups::Popups() : _dialogs(std::make_unique<QueuedDialogs>()) {}

Popups::~Popups() = default;

Popups* Popups::instance() {
    // A queue awaiting destruction counts as absent, so the lookup below can find its replacement.
    if (Popups* live = _instance.get(); live != nullptr && !live->IsDestroyPending()) return live;
    Popups* found = core::GameUtils::getComponentFromRoot<Popups>();
    if (found == nullptr) {
        engine::Log::Error(kLog, "Popups instance couldn't be found in the scene");
        return nullptr;
    }
    _instance = found;
    engine::SceneManager::Current().DontDestroyOnLoad(found->node());
    return found;
}

void Popups::Awake() {
    // The newest queue wins: the older one's node is destroyed and the handle moves to this
    // object.
    if (Popups* older = _instance.get(); older != nullptr && older != this) older->node().Destroy();
    _instance = this;
    engine::SceneManager::Current().DontDestroyOnLoad(node());
}

void Popups::Start() {
    _instance = this;
    net::Dialogs::Install(_dialogs.get());
    core::ServiceLinks::Install(static_cast<core::ServiceDialogs*>(_dialogs.get()));
}

void Popups::OnDestroy() {
    // Each registration is withdrawn only if it is still this object's own. A replaced queue may
    // be destroyed after its successor has started, and clearing blindly would unhook the
    // successor.
    if (_instance.get() == this) _instance.reset();
    if (&net::Dialogs::Current() == _dialogs.get()) net::Dialogs::Install(nullptr);
    if (&core::ServiceLinks::Dialogs() == static_cast<core::ServiceDialogs*>(_dialogs.get()))
        core::ServiceLinks::Install(static_cast<core::ServiceDialogs*>(nullptr));
}

void Popups::Enqueue(std::shared_ptr<PopupTask> task, BasePopup& popup) {
    const PopupPriority priority = task->Priority;
    if (!_popupList.empty()) {
        const Entry& head = _popupList.front();
        if (head.task->Priority >= priority) {
            // Behind every request of its own priority or higher: never overtakes one of its own.
            auto at = _popupList.begin();
            while (std::next(at) != _popupList.end() && std::next(at)->task->Priority >= priority) ++at;
            // With HIGH, NORMAL and LOW queued, a new NORMAL lands between NORMAL and LOW. The
            // front is not passed, as its priority was checked above.
            _popupList.insert(std::next(at), Entry{std::move(task), popup});
            return;
        }
        // A copy, because pop_front() would leave the reference head dangling.
        const Entry preempted = head;
        // A request without AutoDismiss stays in the list and becomes second once the new one is
        // pushed to the front.
        if (preempted.task->AutoDismiss) _popupList.pop_front();
        if (BasePopup* leaving = preempted.popup.get()) leaving->HideSilently();
    }
    _popupList.push_front(Entry{std::move(task), popup});
    ShowHead();
}

void Popups::ShowNext(const PopupTask* task) {
    // The task is matched by address, so a completion that arrives after ClearAll() or a
    // pre-emption that dropped the task finds nothing and stops here.
    const auto at = std::find_if(_popupList.begin(), _popupList.end(),
                                 [task](const Entry& entry) { return entry.task.get() == task; });
    if (at == _popupList.end()) return;
    const bool wasHead = at == _popupList.begin();
    _popupList.erase(at);
    // A task that is no longer the head was pre-empted by a request of its own completion: that one is on
    // screen already.
    if (wasHead) ShowHead();
}

void Popups::ShowHead() {
    while (!_popupList.empty()) {
        // A copy keeps the task alive even if the list changes while ShowNow() runs.
        const Entry head = _popupList.front();
        if (BasePopup* popup = head.popup.get()) {
            popup->ShowNow(*head.task);
            return;
        }
        engine::Log::Error(kLog, "the dialog of a {0} request is gone", ClassName(head.task->Type));
        _popupList.pop_front();
    }
}

void Popups::ClearAll() { _popupList.clear(); }

void Popups::ClearAllIncludingCache() {
    ClearAll();
    _popupsOnStageCached.clear();
}

void Popups::ClearAllPopupsOfType(std::type_index type) {
    bool headRemoved = false;
    for (auto at = _popupList.begin(); at != _popupList.end();) {
        if (at->task->Type != type) {
            ++at;
            continue;
        }
        // Copied before the erase so that the dialog can still be reached and hidden afterwards.
        const Entry removed = *at;
        headRemoved = headRemoved || at == _popupList.begin();
        at = _popupList.erase(at);
        if (BasePopup* popup = removed.popup.get()) popup->HideSilently();
    }
    // Shown after the loop, so a further request of the removed type is not brought up only to be
    // hidden again.
    if (headRemoved) ShowHead();
}

bool Popups::IsPopupTypeShown(std::type_index type) const {
    return !_popupList.empty() && _popupList.front().task->Type == type;
}

bool Popups::IsPopupTypeQueued(std::type_index type) const {
    return std::any_of(_popupList.begin(), _popupList.end(),
                       [type](const Entry& entry) { return entry.task->Type == type; });
}

BasePopup* Popups::ShownPopup() const { return _popupList.empty() ? nullptr : _popupList.front().popup.get(); }

BasePopup* Popups::Find(std::type_index type, Lookup lookup) {
    if (const auto cached = _popupsOnStageCached.find(type); cached != _popupsOnStageCached.end()) {
        // An empty optional records a failed lookup: the class gives null without a new search or
        // log line until ClearAllIncludingCache() runs, even if its dialog is added later.
        if (!cached->second) return nullptr;
        // A dialog of a queue object that has since been replaced is looked up again.
        if (BasePopup* popup = cached->second->get(); popup != nullptr && !popup->IsDestroyPending()) return popup;
    }
    Popups* queue = instance();
    if (queue == nullptr) return nullptr;
    for (engine::Node* child : queue->node().Children()) {
        if (BasePopup* popup = lookup(*child)) {
            _popupsOnStageCached[type] = engine::Handle<BasePopup>(popup);
            return popup;
        }
    }
    engine::Log::Error(kLog, "Unable to find popup {0}", ClassName(type));
    _popupsOnStageCached[type] = std::nullopt;
    return nullptr;
}

void Popups::showStatusPopup(const std::string& text) {
    // Raised before anything is shown, since the status dialog hides itself on an update that
    // finds it false.
    PopupSimpleStatus::showing_intended = true;
    // Looks at the front alone; if a status is merely waiting, another request is queued behind
    // it.
    if (IsPopupTypeShown<PopupSimpleStatus>()) {
        if (PopupSimpleStatus* status = Get<PopupSimpleStatus>()) status->refresh(text);
        return;
    }
    PopupSimpleStatus::show(text, true, {});
}

void Popups::hideStatusPopup() {
    PopupSimpleStatus::showing_intended = false;
    if (IsPopupTypeShown<PopupSimpleStatus>()) {
        engine::Log::Info(kLog, "PopupSimpleStatus(HIDE)!");
        // Completing the shown status comes before the purge, because the purge hides dialogs
        // silently and its completion actions would not run.
        if (PopupSimpleStatus* status = Get<PopupSimpleStatus>()) status->slideOutComplete();
    }
    ClearAllPopupsOfType<PopupSimpleStatus>();
}

}  // namespace ui
