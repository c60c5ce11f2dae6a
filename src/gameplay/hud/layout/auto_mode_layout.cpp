/*
 * Builds the indicator as a box with two children, the gold pill and the notice text. The looping
 * clip scales only the pill, while the TextSelfFlashing on the text node holds the label, the pill
 * and the animator it works with. Everything starts switched off, and the animator is returned as
 * the switch.
 */
#include "gameplay/hud/layout/auto_mode_layout.h"

#include "core/localization/localized_text.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "gameplay/hud/text_self_flashing.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/theme/kit.h"
#include "ui/theme/metrics.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;

constexpr glm::vec2 PILL{300, Metrics::PillHeight};
constexpr float ICON_TEXT = 36;
constexpr float ICON_BOX = 56;
constexpr float PULSE_SECONDS = 1;
constexpr float PULSE_GROWTH = 1.06f;
constexpr std::string_view NOTICE_KEY = "gameplay_auto_mode";

// The pill swells a little and back while auto mode is on.
std::shared_ptr<const engine::AnimatorController> Pulse() {
    // One controller, made on first use, serves every indicator built.
    static const auto made = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Pulse", PULSE_SECONDS, true);
        // The clip loops, and its first and last keys are both 1, so the pill does not jump when
        // it starts over. The name "Pill" must match the node built below.
        clip->Scale("Pill")
            .Key(0, glm::vec3(1), engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS / 2, glm::vec3(PULSE_GROWTH, PULSE_GROWTH, 1), engine::Interp::EaseInOut)
            .Key(PULSE_SECONDS, glm::vec3(1));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Pulse", clip);
        return controller;
    }();
    return made;
}

}  // namespace

engine::Animator& BuildAutoModeIndicator(engine::Node& parent, const ui::Theme& theme, glm::vec2 offset) {
    const glm::vec2 top{0.5f, 1};
    // Anchor and pivot are both the top centre, so `offset` runs from the parent's top centre to
    // the pill's own.
    auto& box = Box(parent, "AutoMode", top, top, PILL, offset);

    auto& pill = Fill(box.node(), "Pill");
    Sliced(pill, theme.Sprite(ui::Kit::PillLight)).SetColor(Palette::Gold);
    IconLabel(Box(pill.node(), "Icon", {0, 0.5f}, {0, 0.5f}, glm::vec2(ICON_BOX), {Metrics::SmallGap, 0}), theme,
              ui::Icon::Refresh, ICON_TEXT, Palette::Ink);

    // The notice lies over the pill, which follows its blinking.
    auto& text =
        Box(box.node(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {PILL.x - 2 * ICON_BOX, PILL.y}, {ICON_BOX / 2, 0});
    // The text box is 300 - 112 = 188 wide and moved 28 to the right, which leaves 84 units on the
    // left for the icon and 28 on the right.
    engine::Label& notice = Text(text, theme, Metrics::BodyText, Palette::Ink);
    notice.node().AddComponent<core::LocalizedText>(std::string(NOTICE_KEY)).textObj = notice;
    auto& flashing = text.node().AddComponent<TextSelfFlashing>();
    flashing.field = notice;
    // The pill is not a child of the text, so it has to be handed over to be hidden and shown with
    // it.
    flashing.extra = pill.node();

    auto& animator = box.node().AddComponent<engine::Animator>(Pulse());
    flashing.anim = animator;
    // Off until auto mode is switched on.
    animator.SetEnabled(false);
    // Called after the handles are set, because hiding works on the label and the pill they name.
    flashing.Hide();
    return animator;
}

}  // namespace gameplay::layout
