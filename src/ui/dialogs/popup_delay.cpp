/*
 * Counts a capped delay down frame by frame and hides itself when it runs out, which leads to the
 * requester's callback.
 */
#include "ui/dialogs/popup_delay.h"

#include <algorithm>

#include "ui/dialogs/popups.h"

namespace ui {

void PopupDelay::show(float delaySecs, PopupAction callback) {
    PopupDelay* popup = Popups::Get<PopupDelay>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["delay"] = std::min(delaySecs, MAX_DELAY_SECONDS);
    (*params)[std::string(PopupTask::ON_COMPLETE)] = PopupAction([callback = std::move(callback)] {
        if (callback) callback();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

// A request for 5 seconds arrives here as 3; a missing, zero or negative delay ends at the first
// Update.
void PopupDelay::OnDisplay(const PopupTask& popupTask) { timer = popupTask.GetParam("delay", 0.0f); }

void PopupDelay::Update(float dt) {
    timer -= dt;
    if (timer <= 0) hide();
}

}  // namespace ui
