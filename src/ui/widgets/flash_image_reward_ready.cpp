/*
 * Asks IsReady every frame and blinks the image from a timer while the answer is yes. The answer
 * comes from a static flag, the live client or the stored player data, depending on the type. When
 * it turns to no, the timer is cleared, so the next blink starts with the marker lit.
 */
#include "ui/widgets/flash_image_reward_ready.h"

#include <chrono>

#include "core/data/data_loader.h"
#include "engine/core/clock.h"
#include "net/client/app_connection.h"

namespace ui {

bool FlashImageRewardReady::IsReady(FlashingType type) {
    // Answered before the connection check, because this flag needs no client and holds offline
    // too.
    if (type == FlashingType::LEADERBOARD_CHANGE) return leaderboardCheck;
    if (!net::AppConnection::isConnected()) return false;
    const net::KelmTCPClient& client = *net::AppConnection::instance()->tcp_client;
    switch (type) {
        case FlashingType::COINS_REWARD: {
            // The server said how many seconds were left when its package came.
            const auto waited = engine::Clock::Current().Now() - client.secondsLeftTillCollectPackageTime.load();
            // Strictly more: with 60 seconds reported, exactly 60 waited is not yet ready.
            return waited > std::chrono::seconds(client.secondsLeftTillCollectReward.load());
        }
        case FlashingType::NEW_FOLLOWER:
            return client.new_follower_notification.load();
        case FlashingType::ACHIEVEMENT_REWARD: {
            const core::OnlinePlayerData& online = core::DataLoader::player().online;
            return online.achievements_granted != online.achievements_collected;
        }
        case FlashingType::NEW_OFFLINE_MESSAGE:
        case FlashingType::LEADERBOARD_CHANGE:
            break;
    }
    return false;
}

void FlashImageRewardReady::Update(float dt) {
    engine::Image* marker = img.get();
    if (!marker) return;
    if (!IsReady(type)) {
        marker->SetEnabled(false);
        tick_timer = 0;
        return;
    }
    tick_timer += dt;
    if (tick_timer >= CYCLE) {
        marker->SetEnabled(true);
        tick_timer = 0;
    } else if (tick_timer >= HIDE_AT) {
        marker->SetEnabled(false);
    } else {
        marker->SetEnabled(true);
    }
}

}  // namespace ui
