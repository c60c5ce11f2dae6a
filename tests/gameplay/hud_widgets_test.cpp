/*
 * Drives single HUD widgets frame by frame and checks what they show, sound and fire. The fixture
 * gives each test a fresh canvas, the test hangs one widget under it, feeds it input or sets its
 * fields, and advances time with Step() before reading the result. Expected frame counts rest on
 * about 60 frames to a second, so a check on a delay looks a little before and a little after the
 * due frame. Widgets that remove themselves are watched through an engine::Handle taken
 * beforehand.
 */
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "effects_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/hud/achievement.h"
#include "gameplay/hud/chat_new_message_notification.h"
#include "gameplay/hud/emoticon_control.h"
#include "gameplay/hud/landscape_detector.h"
#include "gameplay/hud/text_self_flashing.h"
#include "gameplay/hud/ui_popwer_up_button.h"
#include "ui/emotes/sprite_swap.h"

namespace {

using gameplay::UIPopwerUpButton;

// The power-up button's action reports into fired and glowWhenFired. Nothing resets them within a
// test, so later checks count on from earlier firings.
class HudWidgets : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        BuildWithSound();
        // The canvas goes into the scene that is active after the build, so the build has to come
        // first. The scene owns the node; the fixture keeps a plain pointer.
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
        // The look is read inside the action because a frame later it is too late: a tapped
        // flashing button is back to its normal look by then.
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
    // Sends the four events of one complete tap without running a frame. The action comes about
    // six frames later, so a caller must Step() at least seven before looking at fired.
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
    // Played() hands over the sounds since its last call. The call at the top threw away those of
    // the set-up, so these two belong to the tap.
    const auto sounds = Played();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].starts_with("button_down"));
    EXPECT_TRUE(sounds[1].starts_with("button_out"));
    EXPECT_EQ(fired, 0) << "not at the tap";
    // Three frames are about 0.05 s, half the delay, so the button is caught growing back between
    // its pressed and its full size.
    Step(3);
    EXPECT_GT(ScaleOf(button), UIPopwerUpButton::DOWN_SCALE);
    EXPECT_LT(ScaleOf(button), 1);
    // Five frames in all, about 0.083 s: still short of the tenth.
    Step(2);
    EXPECT_EQ(fired, 0);
    Step(2);  // the frame times add up to the tenth give or take a rounding
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);

    // The look follows the flag on the next frame, hence the Step() before the check.
    button.disabled = true;
    Step();
    EXPECT_TRUE(button.ShowsDisabled());
    Tap(button);
    EXPECT_EQ(Played().size(), 2u) << "it still answers the tap";
    // Ten frames outlast the delay, so a late firing would show. The expected 1 is the firing from
    // the first half of the test.
    Step(10);
    EXPECT_EQ(fired, 1) << "but fires nothing";
    EXPECT_TRUE(button.ShowsDisabled());
}

TEST_F(HudWidgets, AFlashingPowerUpButtonSwapsItsLooksAndStopsWithTheGlowWhenTapped) {
    UIPopwerUpButton& button = Button();
    button.flashing = true;
    Step();
    EXPECT_TRUE(button.ShowsGlow());
    // A quarter of a second is 15 frames. Fourteen have run after this line, so the glow still
    // shows; the next two make 16 and pass the swap.
    Step(13);
    EXPECT_TRUE(button.ShowsGlow());
    Step(2);
    EXPECT_TRUE(button.ShowsNormal()) << "a swap every quarter of a second";
    button.fast_flashing = true;
    // At double speed a swap takes an eighth of a second, 7.5 frames, so eight are enough for one.
    Step(8);
    EXPECT_TRUE(button.ShowsGlow()) << "twice as fast when urgent";

    Tap(button);
    Step(7);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(glowWhenFired);
    EXPECT_FALSE(button.flashing);
    // The test never clears fast_flashing, yet the normal look must return once flashing is off.
    Step();
    EXPECT_TRUE(button.ShowsNormal());
}

TEST_F(HudWidgets, TheLayoutFollowsTheScreensShapeHoweverOftenItIsResized) {
    engine::Node& panel = canvas->AddChild("TopPanel");
    // The detector sits on the canvas and not on the panel, which it switches off in landscape and
    // must switch on again.
    auto& detector = canvas->AddComponent<gameplay::LandscapeDetector>();
    detector.paneltopPortrait = panel;
    detector.cam = Registry().mainCamera;
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    detector.scaler1 = scaler;
    // Portrait here does not mean taller than wide: 1600x1500 (1.07) and 1100x1000 (1.1) still
    // count as portrait, while 1111x1000 (1.111) is landscape. The last two rows pin the limit
    // between those ratios, and the repeated sizes check the change in both directions.
    struct {
        int width, height;
        bool portrait;
    } screens[] = {{1080, 1920, true},
                   {1920, 1080, false},
                   {1080, 1920, true},
                   {1920, 1080, false},
                   // Resized while landscape, and only the height changed.
                   {1600, 900, false},
                   {1600, 1500, true},
                   {1600, 1000, false},
                   {1100, 1000, true},
                   {1111, 1000, false}};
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
    // Index 10 is the 11th frame after Show(). The four samples, at frames 11, 21, 36 and 51, each
    // fall in a different phase: on, off, on, off.
    EXPECT_TRUE(shown[10]);
    EXPECT_FALSE(shown[20]);
    EXPECT_TRUE(shown[35]);
    EXPECT_FALSE(shown[50]);

    animator.SetEnabled(false);
    flashing.Show();
    EXPECT_FALSE(label.enabled()) << "hidden with the animation off";
    // With the animation on, 36 frames were enough for the label to go off and come back, so 40
    // would reveal a blink that had kept running.
    Step(40);
    EXPECT_FALSE(label.enabled());
}

TEST_F(HudWidgets, TheEarlierEmoteWidgetPlaysOnItsOwnOrPointsItsBubbleAtASeat) {
    // The widget as made: the bubble first, the cartoon second, a cartoon of its own on the widget.
    auto widget = [this](std::uint8_t anim, bool looping) -> gameplay::EmoticonControl& {
        engine::Node& node = canvas->AddChild("Emoticon");
        node.AddComponent<ui::SpriteSwap>();
        // The order of the children matters: the checks below find the cartoon as Child(1).
        node.AddChild("Bubble");
        node.AddChild("Cartoon").AddComponent<ui::SpriteSwap>();
        auto& control = node.AddComponent<gameplay::EmoticonControl>();
        control.anim = anim;
        control.loop = looping;
        return control;
    };
    // Without a call to setup() the widget plays anim and loop on its own SpriteSwap.
    auto& alone = widget(4, true);
    Step();
    const auto* own = alone.node().GetComponent<ui::SpriteSwap>();
    EXPECT_EQ(own->steps(), &ui::SpriteSwap::StepsOf(4));
    EXPECT_TRUE(own->loop);

    // Each seat turns the bubble by a fifth of a circle, 360 - 72 * slot: seat 1 gives 288 and
    // seat 4 gives 72. Seat 0 stays at 0, and so does seat 2 when pointing is off.
    struct {
        int slot;
        bool point;
        float degrees;
    } cases[] = {{1, true, 288}, {2, true, 216}, {3, true, 144}, {4, true, 72}, {0, true, 0}, {2, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("seat {0}{1}", c.slot, c.point ? "" : " not pointed"));
        auto& emote = widget(4, true);
        // The 9 given here replaces the 4 the widget was made with.
        emote.setup({120, 340}, c.slot, 9, c.point);
        Step();
        EXPECT_EQ(emote.animationState, 9);
        EXPECT_EQ(emote.node().Child(1)->GetComponent<ui::SpriteSwap>()->steps(), &ui::SpriteSwap::StepsOf(9));
        EXPECT_EQ(emote.node().GetComponent<ui::SpriteSwap>()->steps(), nullptr)
            << "a widget set up keeps its own cartoon unchosen";
        EXPECT_EQ(emote.node().transform().WorldPosition(), glm::vec3(120, 340, 0));
        ASSERT_TRUE(emote.bubble);
        const glm::quat expected = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1));
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. The limit allows about 1.6 degrees, far less than the 72 between seats.
        EXPECT_GT(std::abs(glm::dot(emote.bubble->transform().localRotation(), expected)), 0.9999f);

        // The handle turns false once the widget is gone; the reference emote must not be used
        // after the next Step().
        const engine::Handle<gameplay::EmoticonControl> alive(emote);
        emote.OnAnimationEvent(gameplay::EmoticonControl::END_EVENT, 0);
        Step();
        EXPECT_FALSE(alive) << "the end of its animation removes it";
    }
}

TEST_F(HudWidgets, TheChatMarkerStaysOffWithoutAConnection) {
    engine::Node& marker = canvas->AddChild("Marker");
    auto& image = marker.AddComponent<engine::Image>();
    marker.AddComponent<gameplay::ChatNewMessageNotification>().img = image;
    Step(40);
    EXPECT_FALSE(image.enabled());
}

TEST_F(HudWidgets, TheSeatAvatarsShowTheProgressOfTheBoardsStates) {
    for (int seat : {0, 2}) {
        Registry().avatars[static_cast<std::size_t>(seat)]->setID("PPP_" + std::to_string(seat));
        Registry().avatars[static_cast<std::size_t>(seat)]->setSlotIndex(static_cast<std::uint8_t>(seat));
    }
    auto state = Running();
    state.Pieces[0] = 30;  // yellow: one piece well on its way
    // Each seat has four pieces in a row, so index 8 is the first piece of seat 2.
    state.Pieces[8] = 10;  // red
    ApplyAndSettle(state);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const engine::Label& label = *Registry().avatars[static_cast<std::size_t>(seat)]->progressPercent;
        const bool taken = seat == 0 || seat == 2;
        EXPECT_EQ(label.node().activeSelf(), taken);
        if (taken) {
            EXPECT_EQ(label.text(),
                      std::to_string(static_cast<int>(std::floor(state.GetPlayerProgress(seat) * 100))) + "%");
        }
    }
    // The loop compares with the state's own progress and would also pass if that were zero; this
    // makes sure the piece at 30 counts.
    EXPECT_NE(Registry().avatars[0]->progressPercent->text(), "0%");
}

TEST_F(HudWidgets, AnAchievementToastShowsItsTextsPopsAndRemovesItself) {
    core::LocalizationManager::instance().load("en");
    engine::Node* made = Registry().achievementTemplate(*canvas);
    ASSERT_NE(made, nullptr);
    // The toast removes itself, so made and achievement are good only while this handle is true.
    const engine::Handle<engine::Node> toast = *made;
    auto* achievement = made->GetComponent<gameplay::Achievement>();
    // Every one of the 32 achievements has its texts.
    for (int index = 0; index < 32; ++index) {
        // A text equal to its own key would mean that no translation was found. No frame runs in
        // this loop, so the toast does not age.
        achievement->Show(index);
        EXPECT_NE(achievement->title->text(), fmt::format("achievement_name{0}", index));
        EXPECT_NE(achievement->description->text(), fmt::format("achievement_description{0}", index));
    }
    achievement->Show(7);
    EXPECT_EQ(achievement->title->text(), "Streak of sixes");
    EXPECT_EQ(achievement->description->text(), "Roll three sixes in a row.");
    Step(10);
    EXPECT_TRUE(toast);
    EXPECT_LT(made->Find("Body")->transform().localScale().x, 1.1f);
    // 190 frames after the last Show(), a little over three seconds, it is still there; by 250, a
    // little over four, it must be gone.
    Step(60 * 3);
    EXPECT_TRUE(toast) << "it stays a while";
    Step(60);
    EXPECT_FALSE(toast) << "and goes by itself";
}

}  // namespace
