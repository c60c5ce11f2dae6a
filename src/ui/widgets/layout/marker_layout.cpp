// The small marks of the menus: the blinking red dot of a button whose reward is ready, and the glint.
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/widgets_layout.h"

namespace ui::layout {

namespace {

// A glint grows, turns a quarter and shrinks away.
constexpr float GLINT_LENGTH = 0.6f;
constexpr float GLINT_PEAK_TIME = 0.2f;
constexpr float GLINT_TURN = 90;
constexpr std::string_view GLINT_PATH = "Glint";
// Only x and y shrink to nothing; z stays 1 in both scales.
constexpr glm::vec3 GONE{0, 0, 1};
constexpr glm::vec3 FULL{1, 1, 1};

// Built on the first call and shared by every sparkle afterwards, as const, so no user can alter
// it for the others.
std::shared_ptr<const engine::AnimatorController> SparkleController() {
    static const auto controller = [] {
        // A single key at time 0 holds the glint at no size while idle.
        auto idle = std::make_shared<engine::AnimationClip>("Idle", 0.0f);
        idle->Scale(GLINT_PATH).Key(0, GONE);
        auto glint = std::make_shared<engine::AnimationClip>("Glint", GLINT_LENGTH);
        glint->Scale(GLINT_PATH)
            .Key(0, GONE, engine::Interp::EaseOut)
            .Key(GLINT_PEAK_TIME, FULL, engine::Interp::EaseIn)
            .Key(GLINT_LENGTH, GONE);
        // The turn has no key at the peak, so it spans both the growing and the shrinking.
        glint->EulerAngles(GLINT_PATH).Key(0, glm::vec3(0)).Key(GLINT_LENGTH, glm::vec3(0, 0, GLINT_TURN));
        auto made = std::make_shared<engine::AnimatorController>();
        made->State("Idle", idle).State("Glint", glint).Bool(UISparkle::STATE);
        made->Transition("Idle", "Glint").When(UISparkle::STATE, true);
        // Carries no condition: only the way into Glint depends on STATE, not the way back.
        made->Transition("Glint", "Idle");
        return made;
    }();
    return controller;
}

}  // namespace

FlashImageRewardReady& RewardMarker(engine::RectTransform& box, const Theme& theme, FlashingType type) {
    auto& dot = Picture(box, theme.Sprite(Kit::NotifyDot));
    // Hidden from the start, so the dot cannot show before the marker's first Update has checked
    // its condition.
    dot.SetEnabled(false);
    auto& marker = box.node().AddComponent<FlashImageRewardReady>();
    marker.img = dot;
    marker.type = type;
    return marker;
}

UISparkle& Sparkle(engine::RectTransform& box, const Theme& theme) {
    engine::Node& root = box.node();
    auto& animator = root.AddComponent<engine::Animator>(SparkleController());
    // The child must bear this name, since the clips address it by the same path.
    engine::RectTransform& glint = Fill(root, std::string(GLINT_PATH));
    Picture(glint, theme.Sprite(Kit::Sparkle));
    // Matches the opening key of both clips, so the glint is not seen at full size before the
    // animator first poses it.
    glint.SetLocalScale(GONE);
    auto& sparkle = root.AddComponent<UISparkle>();
    sparkle.anim = animator;
    return sparkle;
}

}  // namespace ui::layout
