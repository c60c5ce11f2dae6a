#include "ui/dialogs/base_popup.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "ui/dialogs/popup_animation.h"
#include "ui/dialogs/popups.h"

namespace ui {

void BasePopup::AddToQueue(PopupPriority priority, bool autoDismiss, std::shared_ptr<const PopupParams> params) {
    Popups* queue = Popups::instance();
    if (queue == nullptr) return;
    queue->Enqueue(CreatePopupTask(typeid(*this), priority, autoDismiss, std::move(params)), *this);
}

std::shared_ptr<PopupTask> BasePopup::CreatePopupTask(std::type_index type, PopupPriority priority, bool autoDismiss,
                                                      std::shared_ptr<const PopupParams> params) const {
    auto task = std::make_shared<PopupTask>(type, priority, autoDismiss, std::move(params));
    if (task->SavedParams) {
        if (const auto found = task->SavedParams->find(PopupTask::ON_COMPLETE); found != task->SavedParams->end())
            if (const auto* action = std::any_cast<PopupAction>(&found->second); action != nullptr && *action)
                task->CompletionActions.push_back(*action);
    }
    // The task does not own itself: once the queue has let it go, the step finds nothing to do.
    task->CompletionActions.push_back(
        [queue = engine::Handle<Popups>(Popups::instance()), weak = std::weak_ptr<const PopupTask>(task)] {
            if (Popups* popups = queue.get()) {
                if (const auto self = weak.lock()) popups->ShowNext(self.get());
            }
        });
    return task;
}

void BasePopup::ShowNow(const PopupTask& task) {
    onComplete = task.CompletionActions;
    OnDisplay(task);
    node().SetActive(true);
    slide(false);
}

void BasePopup::hide() {
    if (node().activeSelf()) slide(true);
}

void BasePopup::HideSilently() {
    onComplete.clear();
    hide();
}

void BasePopup::slide(bool slideOut) {
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(PopupAnimation::STATE, !slideOut);
        // Hidden again before the slide-in began (shown and hidden within one frame): nothing is on screen to
        // slide away, and no slide-out would ever end.
        const bool neverSlidIn = animator->IsInState(PopupAnimation::HIDDEN) ||
                                 (animator->IsInState(PopupAnimation::SLIDE_OUT) && animator->NormalisedTime() >= 1);
        if (slideOut && neverSlidIn) slideOutComplete();
        return;
    }
    if (slideOut) slideOutComplete();
}

void BasePopup::slideOutComplete() { Close(false); }

void BasePopup::Close(bool slidOut) {
    engine::Animator* animator = Animator();
    if (animator != nullptr && !slidOut) {
        // Closed before a slide-out ended: back to the hidden pose now, so that the next showing slides in from
        // off screen instead of showing the old pose for a frame.
        animator->SetBool(PopupAnimation::STATE, false);
        animator->Play(PopupAnimation::HIDDEN);
        engine::detail::Lifecycle::SendUpdate(*animator, 0);
    }
    node().SetActive(false);
    // A completion action may show this same dialog again, which replaces the list.
    const std::vector<PopupAction> actions = onComplete;
    for (const PopupAction& action : actions)
        if (action) action();
}

void BasePopup::OnAnimationEvent(std::string_view name, int /*intArg*/) {
    if (name == PopupAnimation::SLIDE_IN_COMPLETE) {
        slideInComplete();
    } else if (name == PopupAnimation::SLIDE_OUT_COMPLETE) {
        // The slide-out clip's end: its pose is the hidden one already.
        Close(true);
    }
}

void BasePopup::PlaySound(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

engine::Animator* BasePopup::Animator() {
    if (!anim) anim = node().GetComponent<engine::Animator>();
    return anim.get();
}

}  // namespace ui
