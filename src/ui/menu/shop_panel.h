#pragma once
// The shop tab: the periodic bonus with its countdown, free coins for watching a rewarded video, and the
// streak of watched videos, one tick per video of the reward table's round with the newest one blinking.

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class ShopPanel final : public engine::Component {
public:
    engine::Handle<UIOptionButton> collectButton;
    engine::Handle<engine::Label> collectText;

    // The free-coins button.
    void FreeCoins();
    // The collect button.
    void CollectCoins();

protected:
    void Start() override;
    void Update(float dt) override;
};

class WatchAdsCoinsStreak final : public engine::Component {
public:
    // Seconds between two flips of the newest tick.
    static constexpr float BLINK_SECONDS = 0.15f;

    // Filled horizontally; its fill shows how far the round has come.
    engine::Handle<engine::Image> bar;
    std::vector<engine::Handle<engine::Node>> ticks;
    // The count of watched videos last shown; -1 before the first.
    std::int64_t counter = -1;
    engine::Handle<engine::Node> currentTick;
    float timer = 0;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Show(std::int64_t watched);
};

}  // namespace ui
