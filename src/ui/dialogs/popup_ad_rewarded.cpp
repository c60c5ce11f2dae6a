/*
 * Announces granted coins and reports back whether the player wants another video. The request
 * carries the amount to OnDisplay, which builds the texts; each button records its answer before
 * hiding, and the completion action hands that answer to the requester.
 */
#include "ui/dialogs/popup_ad_rewarded.h"

#include <string>

#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

void PopupAdRewarded::show(std::int64_t coinsRewarded, std::function<void(bool watchAgain)> callback) {
    PopupAdRewarded* popup = Popups::Get<PopupAdRewarded>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["coinsRewarded"] = coinsRewarded;
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupAdRewarded>(popup), callback = std::move(callback)] {
            // The answer is read when the action runs, not when the notice is requested. An empty
            // callback, the default, is allowed.
            if (self && callback) callback(self->_watchAgain);
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

engine::Random& PopupAdRewarded::rng() {
    static engine::Random shared;
    return shared;
}

void PopupAdRewarded::dismiss() {
    // Clears an answer that an earlier watchAgain may have left on this object.
    _watchAgain = false;
    hide();
}

void PopupAdRewarded::watchAgain() {
    _watchAgain = true;
    hide();
}

void PopupAdRewarded::OnDisplay(const PopupTask& popupTask) {
    // Only exactly 1 takes the singular unit; 0, also the fallback for a missing amount, takes the
    // plural.
    const auto amount = popupTask.GetParam<std::int64_t>("coinsRewarded", 0);
    // The unit goes into the other texts as an argument, so it is taken unshaped: the whole is shaped once.
    const std::string unit =
        core::LocalizationManager::instance().GetLocalizedValue(amount == 1 ? COIN_KEY : COINS_KEY, false);
    const std::string amountText = core::Formatting::formatCoinsCurrency(amount) + " " + unit;
    const std::string titleKey = std::string(TITLE_KEY_PREFIX) + std::to_string(rng().Range(0, TITLE_VARIANTS));
    popup_text::ShowFilled(title, titleKey, amountText);
    popup_text::ShowFilled(content, CONTENT_KEY, amountText, unit);
}

}  // namespace ui
