#pragma once
// The blinking marker on a menu button that tells the player something waits there: the collect bonus is
// ready, someone new follows them, an achievement's reward is uncollected, or the leaderboard has changed
// since it was last opened. It blinks a quarter second on, a quarter second off, while its condition holds.

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace ui {

enum class FlashingType : std::int32_t {
    COINS_REWARD = 0,
    NEW_FOLLOWER = 1,
    NEW_OFFLINE_MESSAGE = 2,
    LEADERBOARD_CHANGE = 3,
    ACHIEVEMENT_REWARD = 4,
};

class FlashImageRewardReady : public engine::Component {
public:
    // The marker is hidden from this time of the blink's cycle to its end.
    static constexpr float HIDE_AT = 0.25f;
    static constexpr float CYCLE = 0.5f;

    // Whether the marker of `type` should blink now.
    [[nodiscard]] static bool IsReady(FlashingType type);

    engine::Handle<engine::Image> img;
    FlashingType type = FlashingType::COINS_REWARD;
    // Cleared by the leaderboard tab once it has shown the leaderboard.
    static inline bool leaderboardCheck = true;

protected:
    void Update(float dt) override;

private:
    float tick_timer = 0;
};

}  // namespace ui
