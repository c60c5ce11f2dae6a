#pragma once
// The marker on the chat button that blinks (a quarter of a second on, a quarter off) while a chat message
// from someone else waits unread; it stays off without a connection, with no new message, when the newest
// message is the local player's own, or when the chat is empty.

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace gameplay {

class ChatNewMessageNotification final : public engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.25f;

    engine::Handle<engine::Image> img;
    float tick_timer = 0;

protected:
    void Update(float dt) override;

private:
    [[nodiscard]] static bool MessageWaiting();
    void SetShown(bool shown);
};

}  // namespace gameplay
