#include "ui/dialogs/queued_dialogs.h"

#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace ui {

void QueuedDialogs::showGenericInfo(const std::string& title, const std::string& text, const std::string& button,
                                    bool errorSound, std::function<void()> onButton) {
    PopupGenericInfo::show(title, text, button, std::move(onButton), errorSound);
}

void QueuedDialogs::hideStatusPopup() {
    if (Popups* queue = Popups::instance()) queue->hideStatusPopup();
}

void QueuedDialogs::closeAll() {
    Popups* queue = Popups::instance();
    if (queue == nullptr) return;
    BasePopup* shown = queue->ShownPopup();
    queue->ClearAll();
    if (shown != nullptr) shown->HideSilently();
}

}  // namespace ui
