#pragma once
// The collapsible panel of roll statistics. The server sends how often each face came up this game (with
// each face's share and rank) and the current streak of one face; a second after a record arrives the six
// rows show the faces from the rarest at the top to the most frequent at the bottom, a face that has just
// come up again flashes, and a streak of two or more shows as "x3" beside it. The panel slides in and out on
// a button; while it is out of sight its rows are cleared.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/animated_property.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "net/wire/records_game.h"

namespace gameplay {

// One row: a face's icon, how many times it came up and its share.
class DieHistory final : public engine::Component {
public:
    static constexpr float FLASH_SECONDS = 1.2f;
    static constexpr float FLASH_SWITCH_SECONDS = 0.1f;

    std::array<engine::Sprite, 6> diceSprites;  // faces 1 to 6
    engine::Handle<engine::Label> total;
    engine::Handle<engine::Label> percentage;
    engine::Handle<engine::Image> dieIcon;
    engine::Color green = engine::Color::FromRgba32(0x88FF64FF);
    float _flashingTimer = 0;
    float _timer = 0;

    // Face `dieIndex` (0..5) came up `number` times, a share `percent` (0..1) of all rolls.
    void populate(int dieIndex, std::uint16_t number, float percent);
    void show();
    void clear();
    // The icon blinks green for a while.
    void flash();

    // "{0}%" with the share in whole per cent, rounded down.
    [[nodiscard]] static std::string PercentText(float percent);

protected:
    void Update(float dt) override;

private:
    void SetShown(bool shown);
};

class DiceHistory final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr int FACES = 6;
    // A record waits this long before it shows, so the roll lands first.
    static constexpr float SHOW_DELAY = 1;
    // The streak label sits this far below its row's place.
    static constexpr float STREAK_DROP = 10;
    // The panel's animator: "state" slides it in (true) and out (false); the clips end with this event.
    static constexpr std::string_view STATE = "state";
    static constexpr std::string_view ANIMATION_COMPLETE = "AnimationComplete";

    engine::Handle<engine::Animator> anim;
    std::array<engine::Handle<DieHistory>, FACES> dice;  // top to bottom
    bool visible = false;
    std::array<std::uint16_t, FACES> previousAmount{};
    std::shared_ptr<const net::KelmDiceHistoryDTO> _dto;
    float _delay = 0;
    engine::Handle<engine::Label> diceStreak;
    engine::Handle<engine::RectTransform> diceStreakRT;

    // Keeps the record and shows it after SHOW_DELAY.
    void populate(std::shared_ptr<const net::KelmDiceHistoryDTO> record);
    void Show();
    void Hide();
    // The panel's button.
    void ToggleOnOff();
    // The end of a slide: a hidden panel clears its rows.
    void AnimationComplete();
    // Shows the scene's die streak by the row `dieTab` when it is two or more; above two the scene's hue flashes.
    void updateStreak(int dieNumber, const engine::RectTransform& dieTab);

    void OnAnimationEvent(std::string_view name, int intArg) override;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void ShowRecord(const net::KelmDiceHistoryDTO& record);
    void SetStreakShown(bool shown);
};

}  // namespace gameplay
