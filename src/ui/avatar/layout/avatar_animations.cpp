/*
 * Builds one single-state controller per function on its first call and hands the same const
 * pointer to every later caller, so no avatar owns or alters a clip. Clips find their targets by
 * node name and property name, so the names used here must match the nodes the seat layout
 * creates.
 */
#include "ui/avatar/layout/avatar_animations.h"

#include <string>

#include "engine/anim/animation_clip.h"
#include "ui/avatar/player_clock_secs_left.h"
#include "ui/theme/palette.h"

namespace ui::avatar_layout {

namespace {

// BREATH, POP and FLASH_PULSE are seconds; BREATH_SWELL, POP_FROM and POP_OVERSHOOT are scales,
// BREATH_FAINT and FLASH_PEAK alphas.
constexpr float BREATH = 1.2f;
constexpr float BREATH_SWELL = 1.015f;
constexpr float BREATH_FAINT = 0.4f;
constexpr float POP = 0.26f;
constexpr float POP_FROM = 0.6f;
constexpr float POP_OVERSHOOT = 1.06f;
constexpr float FLASH_PULSE = 0.5f;
constexpr int FLASH_PULSES = 3;
constexpr float FLASH_PEAK = 0.6f;

glm::vec4 Rgba(const engine::Color& c) { return c.ToVec4(); }

std::shared_ptr<const engine::AnimatorController> OneState(std::string name,
                                                           std::shared_ptr<engine::AnimationClip> clip) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->State(std::move(name), std::move(clip));
    return made;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TurnFrameController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Breathe", BREATH, true);
        // Alpha and scale both turn at 0.6 s and end on their starting values, so the loop
        // restarts without a jump.
        clip->Alpha()
            .Key(0, 1, engine::Interp::EaseInOut)
            .Key(BREATH / 2, BREATH_FAINT, engine::Interp::EaseInOut)
            .Key(BREATH, 1);
        clip->Scale()
            .Key(0, glm::vec3(1), engine::Interp::EaseInOut)
            .Key(BREATH / 2, glm::vec3(BREATH_SWELL, BREATH_SWELL, 1), engine::Interp::EaseInOut)
            .Key(BREATH, glm::vec3(1));
        return OneState("Breathe", clip);
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ClockController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("RunDown", TURN_SECONDS);
        clip->Float(CLOCK_FILL, "width").Key(0, 1).Key(TURN_SECONDS, 0);
        // 15 - 5 = 10 s. The two equal gold keys hold the colour until then; without the second,
        // it would start shifting at once.
        const float hurry = TURN_SECONDS - TICKING_SECONDS;
        clip->Colour(CLOCK_FILL)
            .Key(0, Rgba(Palette::Gold))
            .Key(hurry, Rgba(Palette::Gold), engine::Interp::EaseIn)
            .Key(TURN_SECONDS, Rgba(Palette::Seats[2]));
        // Fires at 10, 11, 12, 13 and 14 s, carrying 5 down to 1 as the seconds left; the end
        // itself has no tick.
        for (int left = TICKING_SECONDS; left >= 1; --left)
            clip->Event(TURN_SECONDS - static_cast<float>(left), std::string(PlayerClockSecsLeft::TICK_EVENT), left);
        return OneState("RunDown", clip);
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> OptionsController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Pop", POP);
        clip->Scale()
            .Key(0, glm::vec3(POP_FROM, POP_FROM, 1), engine::Interp::EaseOut)
            .Key(POP * 0.6f, glm::vec3(POP_OVERSHOOT, POP_OVERSHOOT, 1), engine::Interp::EaseInOut)
            .Key(POP, glm::vec3(1));
        return OneState("Pop", clip);
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> FlashController() {
    static const auto controller = [] {
        const float length = FLASH_PULSE * FLASH_PULSES;
        auto clip = std::make_shared<engine::AnimationClip>("Flash", length);
        // The layout leaves the glow inactive, so the clip must switch it on for its 1.5 s and off
        // again at the end.
        clip->Active(FLASH_GLOW).Key(0, true).Key(length, false);
        auto& alpha = clip->Alpha(FLASH_GLOW);
        // Each pulse rises for a third of its length and falls until the next one's zero key: the
        // second starts at 0.5 s, peaks near 0.67 s and is gone at 1 s.
        for (int pulse = 0; pulse < FLASH_PULSES; ++pulse) {
            const float start = FLASH_PULSE * static_cast<float>(pulse);
            alpha.Key(start, 0, engine::Interp::EaseOut)
                .Key(start + FLASH_PULSE / 3, FLASH_PEAK, engine::Interp::EaseIn);
        }
        // The last pulse has no successor, so this key brings it down to zero.
        alpha.Key(length, 0);
        return OneState("Flash", clip);
    }();
    return controller;
}

}  // namespace ui::avatar_layout
