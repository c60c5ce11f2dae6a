/*
 * Queues a yes/no question and runs the callback that matches the answer once the request
 * completes. show() packs the texts and both callbacks into the request, and OnDisplay moves them
 * onto the dialog. The buttons record the answer in _yesChosen before hiding, and Complete reads
 * it.
 */
#include "ui/dialogs/popup_generic_confirm.h"

#include "core/sound/sound_events.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

void PopupGenericConfirm::show(const std::string& title, const std::string& content, const std::string& yesBtn,
                               const std::string& noBtn, PopupAction yesCallback, PopupAction noCallback) {
    PopupGenericConfirm* popup = Popups::Get<PopupGenericConfirm>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["title"] = title;
    (*params)["content"] = content;
    (*params)["yesBtn"] = yesBtn;
    (*params)["noBtn"] = noBtn;
    (*params)["yesCallback"] = std::move(yesCallback);
    (*params)["noCallback"] = std::move(noCallback);
    (*params)[std::string(PopupTask::ON_COMPLETE)] = PopupAction([self = engine::Handle<PopupGenericConfirm>(popup)] {
        // Runs long after show() has returned, so the handle is tested again.
        if (self) self->Complete();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupGenericConfirm::onConfirmYes() {
    _yesChosen = true;
    hide();
}

void PopupGenericConfirm::onConfirmNo() {
    _yesChosen = false;
    hide();
}

void PopupGenericConfirm::OnDisplay(const PopupTask& popupTask) {
    popup_text::ShowKey(titleField, popupTask.GetParam<std::string>("title", ""));
    popup_text::ShowKey(contentField, popupTask.GetParam<std::string>("content", ""));
    popup_text::ShowKey(yesButtonField, popupTask.GetParam<std::string>("yesBtn", ""));
    popup_text::ShowKey(noButtonField, popupTask.GetParam<std::string>("noBtn", ""));
    // Taken here and not in show(): one dialog serves all requests, and a question still waiting
    // in the queue must not replace the actions of the one on screen.
    onYes = popupTask.GetParam<PopupAction>("yesCallback", {});
    onNo = popupTask.GetParam<PopupAction>("noCallback", {});
    PlaySound(core::SoundEvents::SOUND_CONFIRM_WINDOW);
}

void PopupGenericConfirm::Complete() const {
    // Copied: the action may show this dialog again, which replaces both.
    const PopupAction chosen = _yesChosen ? onYes : onNo;
    // An absent callback arrives as an empty action, which must not be called.
    if (chosen) chosen();
}

}  // namespace ui
