/*
 * Passes dialog requests from lower layers on to the popup classes and the dialog queue. It holds
 * no state: the queue is looked up at each use, and a call that needs it does nothing while there
 * is none. Closing everything is the one operation with an order to keep.
 */
#include "ui/dialogs/queued_dialogs.h"

#include "ui/dialogs/popup_ad_rewarded.h"
#include "ui/dialogs/popup_generic_confirm.h"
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
    // The shown dialog is noted before the queue is cleared and hidden after it, so no old request
    // is left waiting to take its place.
    BasePopup* shown = queue->ShownPopup();
    queue->ClearAll();
    if (shown != nullptr) shown->HideSilently();
}

void QueuedDialogs::ShowStatus(const std::string& key) {
    if (Popups* queue = Popups::instance()) queue->showStatusPopup(key);
}

void QueuedDialogs::ShowReward(std::int64_t coins, std::function<void()> onMore) {
    PopupAdRewarded::show(coins, [onMore = std::move(onMore)](bool watchAgain) {
        // onMore runs only if the player chose another video; an empty onMore is allowed and
        // ignored.
        if (watchAgain && onMore) onMore();
    });
}

void QueuedDialogs::Confirm(const std::string& title, const std::string& text, const std::string& first,
                            const std::string& second, std::function<void()> onFirst) {
    PopupGenericConfirm::show(title, text, first, second, std::move(onFirst));
}

}  // namespace ui
