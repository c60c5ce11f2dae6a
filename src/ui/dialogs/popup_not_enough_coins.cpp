/*
 * Queues the notice with the missing amount and tells the requester on completion whether the shop
 * was asked for. Both buttons close the dialog the same way, so _openShop, set before hide(), is
 * what carries the difference to the callback.
 */
#include "ui/dialogs/popup_not_enough_coins.h"

#include "core/sound/sound_events.h"
#include "core/utils/formatting.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

void PopupNotEnoughCoins::show(std::int64_t coinsNeeded, std::function<void(bool openShop)> callback) {
    PopupNotEnoughCoins* popup = Popups::Get<PopupNotEnoughCoins>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["coinsNeeded"] = coinsNeeded;
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupNotEnoughCoins>(popup), callback = std::move(callback)] {
            // The answer is read at completion, not when the request is made; if the dialog is
            // gone there is no answer and the callback is not run.
            if (self && callback) callback(self->_openShop);
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupNotEnoughCoins::dismiss() {
    _openShop = false;
    hide();
}

void PopupNotEnoughCoins::openShop() {
    _openShop = true;
    hide();
}

void PopupNotEnoughCoins::OnDisplay(const PopupTask& popupTask) {
    const auto coins = popupTask.GetParam<std::int64_t>("coinsNeeded", 0);
    popup_text::ShowFilled(content, CONTENT_KEY, core::Formatting::formatCoinsCurrency(coins));
    PlaySound(core::SoundEvents::SOUND_STATUS_WINDOW);
}

}  // namespace ui
