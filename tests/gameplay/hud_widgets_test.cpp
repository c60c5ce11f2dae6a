#include <functional>

#include "core/localization/localization_manager.h"
#include "effects_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/hud/achievement.h"
#include "gameplay/hud/chat_new_message_notification.h"
#include "gameplay/hud/landscape_detector.h"
#include "gameplay/hud/text_self_flashing.h"
#include "gameplay/hud/ui_popwer_up_button.h"

namespace {

using gameplay::UIPopwerUpButton;

class HudWidgets : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        BuildWithSound();
        canvas = &loop->scenes().ActiveScene().CreateRoot("TestCanvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    }

    // A power-up button with three looks whose action counts its firings.
    UIPopwerUpButton& Button() {
        engine::Node& node = canvas->AddChild("PowerUpButton");
        auto& image = node.AddComponent<engine::Image>();
        auto& button = node.AddComponent<UIPopwerUpButton>();
        button.spriteNormal = engine::Sprite::FromRegion(engine::Texture::White(), "normal", {0, 0, 1, 1});
        button.spriteGlow = engine::Sprite::FromRegion(engine::Texture::White(), "glow", {0, 0, 1, 1});
        button.spriteDisabled = engine::Sprite::FromRegion(engine::Texture::White(), "disabled", {0, 0, 1, 1});
        // Three looks of one picture: told apart by their regions.
        button.spriteGlow->rect = {0, 0, 1, 0.5f};
        button.spriteDisabled->rect = {0, 0, 0.5f, 1};
        image.SetSprite(*button.spriteNormal);
        button.onClick.Connect(
            [this, &button] {
                ++fired;
                glowWhenFired = button.ShowsGlow();
            },
            button);
        Step();
        return button;
    }
    static float ScaleOf(const UIPopwerUpButton& button) { return button.node().transform().localScale().x; }
    void Tap(UIPopwerUpButton& button) {
        const engine::PointerEventData event;
        button.OnPointerDown(event);
        button.OnPointerUp(event);
        button.OnPointerClick(event);
        button.OnPointerExit(event);
    }

    engine::Node* canvas = nullptr;
    int fired = 0;
    bool glowWhenFired = false;
};

TEST_F(HudWidgets, APowerUpButtonFiresATenthOfASecondAfterTheTapAndADisabledOneNever) {
    UIPopwerUpButton& button = Button();
    (void)Played();
    const engine::PointerEventData event;
    button.OnPointerDown(event);
    EXPECT_FLOAT_EQ(ScaleOf(button), UIPopwerUpButton::DOWN_SCALE);
    button.OnPointerUp(event);
    button.OnPointerClick(event);
    button.OnPointerExit(event);
    const auto sounds = Played();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].starts_with("button_down"));
    EXPECT_TRUE(sounds[1].starts_with("button_out"));
    EXPECT_EQ(fired, 0) << "not at the tap";
    Step(3);
    EXPECT_GT(ScaleOf(button), UIPopwerUpButton::DOWN_SCALE);
    EXPECT_LT(ScaleOf(button), 1);
    Step(2);
    EXPECT_EQ(fired, 0);
    Step(2);  // the frame times add up to the tenth give or take a rounding
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);

    button.disabled = true;
    Step();
    EXPECT_TRUE(button.ShowsDisabled());
    Tap(button);
    EXPECT_EQ(Played().size(), 2u) << "it still answers the tap";
    Step(10);
    EXPECT_EQ(fired, 1) << "but fires nothing";
    EXPECT_TRUE(button.ShowsDisabled());
}

TEST_F(HudWidgets, AFlashingPowerUpButtonSwapsItsLooksAndStopsWithTheGlowWhenTapped) {
    UIPopwerUpButton& button = Button();
    button.flashing = true;
    Step();
    EXPECT_TRUE(button.ShowsGlow());
    Step(13);
    EXPECT_TRUE(button.ShowsGlow());
    Step(2);
    EXPECT_TRUE(button.ShowsNormal()) << "a swap every quarter of a second";
    button.fast_flashing = true;
    Step(8);
    EXPECT_TRUE(button.ShowsGlow()) << "twice as fast when urgent";

    Tap(button);
    Step(7);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(glowWhenFired);
    EXPECT_FALSE(button.flashing);
    Step();
    EXPECT_TRUE(button.ShowsNormal());
}

TEST_F(HudWidgets, TurningThePhoneSwitchesTheLayout) {
    engine::Node& panel = canvas->AddChild("TopPanel");
    auto& detector = canvas->AddComponent<gameplay::LandscapeDetector>();
    detector.paneltopPortrait = panel;
    detector.cam = Registry().mainCamera;
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    detector.scaler1 = scaler;
    struct {
        int width, height;
        bool portrait;
    } screens[] = {{1080, 1920, true}, {1920, 1080, false}, {1080, 1920, true}, {1920, 1080, false}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        loop->input().InjectScreen(s.width, s.height, 0);
        Step();
        EXPECT_EQ(detector.portraid, s.portrait);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), s.portrait ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(Registry().mainCamera->fieldOfView, s.portrait ? 42.185f : 22.4f);
        EXPECT_EQ(panel.activeSelf(), s.portrait);
    }
}

TEST_F(HudWidgets, AFlashingLabelBlinksOnlyWhileItsParentsAnimationIsOn) {
    engine::Node& parent = canvas->AddChild("AutoMode");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true));
    auto& animator = parent.AddComponent<engine::Animator>(controller);
    engine::Node& text = parent.AddChild("Label");
    auto& label = text.AddComponent<engine::Label>();
    engine::Node& extra = parent.AddChild("Extra");
    auto& flashing = text.AddComponent<gameplay::TextSelfFlashing>();
    flashing.extra = extra;
    flashing.Show();
    std::vector<bool> shown;
    for (int i = 0; i < 60; ++i) {
        Step();
        shown.push_back(label.enabled());
        EXPECT_EQ(extra.activeSelf(), label.enabled());
    }
    EXPECT_TRUE(shown[10]);
    EXPECT_FALSE(shown[20]);
    EXPECT_TRUE(shown[35]);
    EXPECT_FALSE(shown[50]);

    animator.SetEnabled(false);
    flashing.Show();
    EXPECT_FALSE(label.enabled()) << "hidden with the animation off";
    Step(40);
    EXPECT_FALSE(label.enabled());
}

TEST_F(HudWidgets, TheChatMarkerStaysOffWithoutAConnection) {
    engine::Node& marker = canvas->AddChild("Marker");
    auto& image = marker.AddComponent<engine::Image>();
    marker.AddComponent<gameplay::ChatNewMessageNotification>().img = image;
    Step(40);
    EXPECT_FALSE(image.enabled());
}

TEST_F(HudWidgets, AnAchievementToastShowsItsTextsPopsAndRemovesItself) {
    core::LocalizationManager::instance().load("en");
    engine::Node* made = Registry().achievementTemplate(*canvas);
    ASSERT_NE(made, nullptr);
    const engine::Handle<engine::Node> toast = *made;
    auto* achievement = made->GetComponent<gameplay::Achievement>();
    achievement->Show(7);
    EXPECT_EQ(achievement->title->text(), core::LocalizationManager::instance().GetLocalizedValue("achievement_name7"));
    EXPECT_EQ(achievement->description->text(),
              core::LocalizationManager::instance().GetLocalizedValue("achievement_description7"));
    Step(10);
    EXPECT_TRUE(toast);
    EXPECT_LT(made->Find("Body")->transform().localScale().x, 1.1f);
    Step(60 * 3);
    EXPECT_TRUE(toast) << "it stays a while";
    Step(60);
    EXPECT_FALSE(toast) << "and goes by itself";
}

}  // namespace
