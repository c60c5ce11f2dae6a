/*
 * Builds the toast as a box holding a Body node, which carries the card, the medal and the two
 * texts. The box has the Achievement and the Animator, and the clip scales Body by name, so the
 * box's own transform stays free for placing the toast. The build fills in the handles the
 * Achievement works with and starts with the trophy showing and the picture hidden.
 */
#include "gameplay/hud/layout/achievement_layout.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/theme/kit.h"
#include "ui/theme/metrics.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;

constexpr glm::vec2 TOAST{900, 170};
constexpr float MEDAL = 128;
constexpr float MEDAL_ICON = 64;
// The text starts after a gap, the medal and a second gap.
constexpr float TEXT_LEFT = Metrics::Gap * 2 + MEDAL;
constexpr float POP_SECONDS = 0.35f;
constexpr float STAY_SECONDS = 3;
constexpr float OUT_SECONDS = 0.3f;

std::shared_ptr<const engine::AnimatorController> ToastController() {
    // Made on the first call and shared by every toast after it; the clip holds no positions or
    // texts that differ between toasts.
    static const auto made = [] {
        constexpr float end = POP_SECONDS + STAY_SECONDS + OUT_SECONDS;
        auto clip = std::make_shared<engine::AnimationClip>("Toast", end);
        // The track finds its node by the name "Body", so it must match the name given in
        // BuildAchievementToast. In seconds, the card overshoots at 0.21, rests from 0.35 to 3.35,
        // swells slightly at 3.44 and is almost gone at 3.65.
        clip->Scale("Body")
            .Key(0, glm::vec3(0.3f, 0.3f, 1), engine::Interp::EaseOut)
            .Key(POP_SECONDS * 0.6f, glm::vec3(1.06f, 1.06f, 1), engine::Interp::EaseInOut)
            .Key(POP_SECONDS, glm::vec3(1))
            .Key(POP_SECONDS + STAY_SECONDS, glm::vec3(1), engine::Interp::EaseInOut)
            .Key(POP_SECONDS + STAY_SECONDS + OUT_SECONDS * 0.3f, glm::vec3(1.05f, 1.05f, 1), engine::Interp::EaseIn)
            .Key(end, glm::vec3(0.01f, 0.01f, 1));
        // The event sits on the last key, so the toast is told to hide only after it has shrunk.
        clip->Event(end, std::string(Achievement::HIDE_EVENT));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Toast", clip);
        return controller;
    }();
    return made;
}

}  // namespace

Achievement& BuildAchievementToast(engine::Node& parent, const ui::Theme& theme) {
    auto& box = Box(parent, "AchievementToast", {0.5f, 0.5f}, {0.5f, 0.5f}, TOAST);
    auto& toast = box.node().AddComponent<Achievement>();
    auto& body = Fill(box.node(), "Body");
    Sliced(body, theme.Sprite(ui::Kit::Card));

    auto& medal = Box(body.node(), "Medal", {0, 0.5f}, {0, 0.5f}, glm::vec2(MEDAL), {Metrics::Gap, 0});
    auto& trophy = Fill(medal.node(), "Trophy");
    Picture(trophy, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Gold)));
    IconLabel(Fill(trophy.node(), "Glyph"), theme, ui::Icon::Leaders, MEDAL_ICON, Palette::TextOnColour);
    toast.trophy = trophy.node();
    // An achievement's own badge, when it has one, takes the trophy's place.
    auto& picture = Fill(medal.node(), "Picture");
    // No sprite yet: the picture stays inactive until a badge is chosen from `pictures`.
    toast.picture = Picture(picture, nullptr);
    toast.picture->SetColor(engine::Color::White());
    picture.node().SetActive(false);
    toast.pictures = theme.AchievementBadges();

    // What is left of the card after the medal side and a gap on the right, so long text does not
    // reach the edge.
    const float textWidth = TOAST.x - TEXT_LEFT - Metrics::Gap;
    // The title's pivot is its bottom edge and the description's its top edge, so the two texts
    // grow away from the card's middle line, each up to 71.4 units high.
    auto& title = Box(body.node(), "Title", {0, 0.5f}, {0, 0}, {textWidth, TOAST.y * 0.42f}, {TEXT_LEFT, 0});
    toast.title = Text(title, theme, Metrics::BodyText, Palette::TextOnPaper);
    toast.title->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Bottom);
    auto& description =
        Box(body.node(), "Description", {0, 0.5f}, {0, 1}, {textWidth, TOAST.y * 0.42f}, {TEXT_LEFT, -4});
    toast.description = Text(description, theme, Metrics::SmallText, Palette::TextMuted);
    toast.description->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
    toast.description->SetWrap(true);

    toast.anim = box.node().AddComponent<engine::Animator>(ToastController());
    return toast;
}

}  // namespace gameplay::layout
