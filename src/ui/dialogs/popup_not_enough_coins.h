#pragma once
// The notice that the player lacks coins for what was asked, with the missing amount; its shop button lets
// the requester open the shop once the notice has slid out.

#include <cstdint>
#include <functional>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupNotEnoughCoins final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::HIGH;
    static constexpr std::string_view CONTENT_KEY = "dialog_not_enough_coins";

    static void show(std::int64_t coinsNeeded, std::function<void(bool openShop)> callback = {});

    // The buttons: close, and close asking for the shop.
    void dismiss();
    void openShop();

    engine::Handle<engine::Label> content;

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    bool _openShop = false;
};

}  // namespace ui
