#pragma once
// The notice that a rewarded video has granted coins, under one of seven cheering titles; its second button
// lets the requester play another video once the notice has slid out.

#include <cstdint>
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupAdRewarded final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::HIGH;
    // "freecoins_granted0" to "freecoins_granted6".
    static constexpr std::string_view TITLE_KEY_PREFIX = "freecoins_granted";
    static constexpr int TITLE_VARIANTS = 7;
    static constexpr std::string_view CONTENT_KEY = "freecoins_dialog";
    static constexpr std::string_view COIN_KEY = "freecoins_coin";
    static constexpr std::string_view COINS_KEY = "freecoins_coins";

    static void show(std::int64_t coinsRewarded, std::function<void(bool watchAgain)> callback = {});
    // The generator of the title's variant (tests seed it).
    [[nodiscard]] static engine::Random& rng();

    // The buttons: close, and close asking for another video.
    void dismiss();
    void watchAgain();

    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> content;

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    bool _watchAgain = false;
};

}  // namespace ui
