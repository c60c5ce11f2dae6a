#pragma once
// A timed pause in the queue: the highest request of all, with nothing to see. While it runs every dialog
// requested meanwhile waits, and a lower dialog on screen is pre-empted. The game scene paces its result and
// buy dialogs with it. The callback runs when the time is up.

#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupDelay final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::EXTRA_HIGH;
    // Longer requests wait this long.
    static constexpr float MAX_DELAY_SECONDS = 3;

    static void show(float delaySecs, PopupAction callback = {});

    // Seconds left.
    float timer = 0;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void Update(float dt) override;
};

}  // namespace ui
