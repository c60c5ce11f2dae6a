/*
 * Decides on each update whether a chat message is waiting and drives the marker from a running
 * timer.
 */
#include "gameplay/hud/chat_new_message_notification.h"

#include "net/client/app_connection.h"

namespace gameplay {

bool ChatNewMessageNotification::MessageWaiting() {
    if (!net::AppConnection::isConnected()) return false;
    const net::AppConnection* connection = net::AppConnection::instance();
    const auto* client = connection ? connection->tcp_client.get() : nullptr;
    return client && client->new_text_message_arrived.load() && !client->lastChatMessageWasLocalPlayer() &&
           !client->areChatMessagesEmpty();
}

void ChatNewMessageNotification::SetShown(bool shown) {
    if (engine::Image* marker = img.get()) marker->SetEnabled(shown);
}

void ChatNewMessageNotification::Update(float dt) {
    if (!MessageWaiting()) {
        SetShown(false);
        return;
    }
    // The timer is not reset while nothing waits, so blinking resumes where it stopped. At 0.3 the
    // marker is off; at 0.5 it turns on and the cycle restarts from 0.
    tick_timer += dt;
    if (tick_timer >= 2 * BLINK_SECONDS) {
        SetShown(true);
        tick_timer = 0;
    } else {
        SetShown(tick_timer < BLINK_SECONDS);
    }
}

}  // namespace gameplay
