/*
 * Shows a one-button notice through the dialog queue: show() packs the request and OnDisplay
 * unpacks it when its turn comes. The callback travels inside the completion action, not in a
 * field of the dialog, so waiting requests keep their own.
 */
#include "ui/dialogs/popup_generic_info.h"

#include "core/sound/sound_events.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

void PopupGenericInfo::show(const std::string& title, const std::string& content, const std::string& okBtn,
                            PopupAction callback, bool playErrorSound) {
    PopupGenericInfo* popup = Popups::Get<PopupGenericInfo>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["title"] = title;
    (*params)["content"] = content;
    (*params)["okBtn"] = okBtn;
    (*params)["playErrorSound"] = playErrorSound;
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupGenericInfo>(popup), callback = std::move(callback)] {
            // Cleared before the callback runs, so a callback that shows this dialog again cannot
            // have its new text wiped.
            if (self) popup_text::Clear(self->contentField);
            // Does not depend on the dialog: the requester is told even when the handle is empty.
            if (callback) callback();
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupGenericInfo::OnDisplay(const PopupTask& popupTask) {
    popup_text::ShowKey(titleField, popupTask.GetParam<std::string>("title", ""));
    popup_text::ShowKey(contentField, popupTask.GetParam<std::string>("content", ""));
    popup_text::ShowKey(okButtonField, popupTask.GetParam<std::string>("okBtn", std::string(DEFAULT_BUTTON)));
    playErrorSound = popupTask.GetParam("playErrorSound", false);
    PlaySound(playErrorSound ? core::SoundEvents::SOUND_STATUS_WINDOW : core::SoundEvents::SOUND_POP_WINDOW);
}

}  // namespace ui
