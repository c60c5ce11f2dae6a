#pragma once
// The base of every dialog. A dialog is one object under the queue object (see popups.h), inactive until the
// queue shows one of its requests: `ShowNow` fills it from the request's parameters (`OnDisplay`), activates it
// and slides it in; `hide` slides it out, and once it is out it deactivates and runs the request's completion
// actions (the requester's callback, then the queue's advance step). A dialog's public `show(...)` builds the
// parameters and calls `AddToQueue`; its buttons set its result and call `hide`, so the requester learns the
// result only after the dialog has left the screen.

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "ui/dialogs/popup_task.h"

namespace ui {

class BasePopup : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The slide animations; looked up on the dialog's object the first time they are needed when not set.
    // Without one a dialog opens and closes at once.
    engine::Handle<engine::Animator> anim;
    // The completion actions of the request now shown, run in order when the dialog has slid out.
    std::vector<PopupAction> onComplete;

    // Queues a request of this dialog's class with these parameters.
    void AddToQueue(PopupPriority priority, bool autoDismiss, std::shared_ptr<const PopupParams> params);
    // A request whose completion actions are the action under "onComplete" (when the parameters hold one)
    // and then the queue's advance step for this request.
    [[nodiscard]] std::shared_ptr<PopupTask> CreatePopupTask(std::type_index type, PopupPriority priority,
                                                             bool autoDismiss,
                                                             std::shared_ptr<const PopupParams> params) const;

    // Takes the request's completion actions, fills the dialog, activates it and slides it in.
    void ShowNow(const PopupTask& task);
    // Slides an active dialog out; an inactive one is left alone.
    void hide();
    // Leaves without running any completion action.
    void HideSilently();
    // Drives the animator's "state" (false shows, true hides); without an animator a slide-out ends at once.
    void slide(bool slideOut);
    void slideInComplete() {}
    // Deactivates the dialog and runs the completion actions. Also the way to close a dialog at once.
    void slideOutComplete();
    void ResetOnComplete() { onComplete.clear(); }

    void OnAnimationEvent(std::string_view name, int intArg) override;

protected:
    // Fills the dialog from the request's parameters; called every time the request is shown.
    virtual void OnDisplay(const PopupTask& popupTask) = 0;

    // Plays a sound event, when the sound manager is there.
    static void PlaySound(std::string_view event);

private:
    engine::Animator* Animator();
    // Deactivates and runs the completion actions; `slidOut` when the slide-out clip has just ended.
    void Close(bool slidOut);
};

}  // namespace ui
