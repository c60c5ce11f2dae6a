#pragma once
// The coins shop: the periodic bonus with its countdown and free coins for a rewarded video. It asks the
// server for the coin claims still pending when it opens, and while the player sits at a table it plays the
// player's turns for them (the automatic mode) until it closes. Its request is kept when a higher dialog
// pre-empts it. The requester learns which way it closed: WATCH_VIDEO_OPTION after the video button, else
// NO_OPTION (the bonus button keeps it).

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class PopupShop final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::EXTRA_HIGH;
    static constexpr int NO_OPTION = -1;
    static constexpr int WATCH_VIDEO_OPTION = 999;
    static constexpr std::string_view COLLECT_KEY = "dialog_collect_option";

    static void show(std::function<void(int option)> callback = {});

    // The bonus button and its caption as the server's countdown stands now: pressable with the collect text
    // once the countdown has passed, else greyed with the time left. Nothing without a connection.
    static void ShowCollectCountdown(UIOptionButton* button, engine::Label* caption);
    // Asks the server for the bonus; false without a TCP client.
    static bool SendCollectReward();

    // The buttons.
    void dismiss();
    void WatchRewardedVideo();
    void CollectCoins();

    [[nodiscard]] int option() const { return _option; }

    engine::Handle<UIOptionButton> collectButton;
    engine::Handle<engine::Label> collectText;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void Update(float dt) override;

private:
    // Switches the automatic mode off again when this dialog switched it on and it is still on.
    void RestoreAutoMode();

    int _option = NO_OPTION;
    bool _disableAutoMode = false;
};

}  // namespace ui
