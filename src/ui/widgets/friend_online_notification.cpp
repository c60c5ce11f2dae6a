#include "ui/widgets/friend_online_notification.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace ui {

void FriendOnlineNotification::Start() {
    if (initialized) return;
    initialized = true;
    node().transform().SetLocalPosition({FIRST_X, STACK_STEP * static_cast<float>(instance_counter) + FIRST_Y, 0.0f});
    ++instance_counter;
}

void FriendOnlineNotification::animationComplete() { node().Destroy(); }

void FriendOnlineNotification::OnAnimationEvent(std::string_view name, int) {
    if (name == COMPLETE_EVENT) animationComplete();
}

void FriendOnlineNotification::OnDestroy() {
    // Only a toast that took its place in the stack gives it back.
    if (initialized) instance_counter = std::max(0, instance_counter - 1);
}

}  // namespace ui
