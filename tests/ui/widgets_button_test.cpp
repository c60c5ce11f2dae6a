// The game's button: the press look and its timing, when the click runs, and the touch lock that every button
// shares: a second button tapped within 0.2 s of the first is refused, and a held button holds the lock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/widgets/ui_option_button.h"
#include "widgets_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui::UIOptionButton;
using widgets_test::Frames;

engine::Sprite Named(std::string name) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

class OptionButton : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The loop starts at time 0, which is also where ResetTouch put the last touch.
        screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
    }

    UIOptionButton& Button(const std::string& name, glm::vec2 at) {
        engine::Node& node = screen.Box(name, at, {300, 120}).node();
        node.AddComponent<engine::Image>();
        auto& button = node.AddComponent<UIOptionButton>();
        button.imageUP = Named("up");
        button.imageDown = Named("down");
        button.onClick.Connect([this, name] { clicks.push_back(name); }, button);
        return button;
    }
    static std::string Picture(UIOptionButton& button) { return button.GetImage()->sprite()->name; }
    static float Scale(UIOptionButton& button) { return button.GetImage()->node().transform().localScale().x; }

    std::vector<std::string> clicks;
};

TEST_F(OptionButton, APressShrinksAndSwapsThePictureAndTheClickRunsAtOnceOrAfterThePressAnimation) {
    for (const bool invokeOnClick : {false, true}) {
        SCOPED_TRACE(invokeOnClick ? "invokeOnClick" : "after the animation");
        clicks.clear();
        UIOptionButton& button = Button(invokeOnClick ? "now" : "later", {0, 0});
        button.invokeOnClick = invokeOnClick;

        screen.Down({0, 0});
        EXPECT_EQ(Picture(button), "down");
        EXPECT_FLOAT_EQ(Scale(button), UIOptionButton::DOWN_SCALE);
        EXPECT_TRUE(UIOptionButton::TouchInUse());

        screen.Up({0, 0});
        EXPECT_EQ(clicks.size(), invokeOnClick ? 1u : 0u);
        screen.Steps(Frames(UIOptionButton::TIME_LIMIT) - 2);
        // Growing back from 0.95 towards 0.98 while the animation runs.
        EXPECT_GT(Scale(button), UIOptionButton::DOWN_SCALE);
        EXPECT_LT(Scale(button), UIOptionButton::DOWN_SCALE + UIOptionButton::RELEASE_GROWTH);
        EXPECT_EQ(Picture(button), "down");
        EXPECT_EQ(clicks.size(), invokeOnClick ? 1u : 0u);

        screen.Steps(3);
        EXPECT_EQ(clicks.size(), 1u) << "one click either way";
        EXPECT_EQ(Picture(button), "up");
        EXPECT_FLOAT_EQ(Scale(button), 1);
        screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
        button.node().Destroy();
    }
}

TEST_F(OptionButton, AFingerThatSlidesOffAndLiftsGivesTheReleasedPictureBackAndNoClick) {
    UIOptionButton& button = Button("play", {0, 0});
    screen.Down({0, 0});
    screen.MoveTo({0, 500});
    EXPECT_EQ(Picture(button), "down") << "still held";
    screen.Up({0, 500});
    EXPECT_EQ(Picture(button), "up");
    EXPECT_FLOAT_EQ(Scale(button), 1);
    EXPECT_EQ(UIOptionButton::AnyButtonPressed.get(), nullptr);
    screen.Steps(Frames(1));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(OptionButton, ASecondButtonWithinTheLockIsRefusedUnlessItOpenedTheWindowOrIgnoresTheLock) {
    UIOptionButton& shop = Button("shop", {0, 0});
    UIOptionButton& play = Button("play", {0, 400});
    UIOptionButton& free = Button("free", {0, -400});
    free.checkLastTouchTime = false;

    screen.Tap({0, 0});
    screen.Tap({0, 400});   // 2 frames after the shop: refused
    screen.Tap({0, -400});  // refused too, were it not for its own setting
    screen.Steps(Frames(UIOptionButton::TIME_LIMIT) + 1);
    EXPECT_THAT(clicks, ElementsAre("shop", "free"));

    // The button that opened the window is never refused by it: its second tap comes 0.15 s after the first,
    // and its click 0.1 s after that, still inside the window that the second tap renewed.
    clicks.clear();
    screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
    screen.Tap({0, 0});
    screen.Steps(Frames(0.15) - 2);
    ASSERT_TRUE(UIOptionButton::TouchInUse());
    screen.Tap({0, 0});
    screen.Steps(Frames(UIOptionButton::TIME_LIMIT) + 1);
    EXPECT_THAT(clicks, ElementsAre("shop", "shop"));

    // Once the window has passed, another button clicks.
    clicks.clear();
    screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
    screen.Tap({0, 400});
    screen.Steps(Frames(UIOptionButton::TIME_LIMIT) + 1);
    EXPECT_THAT(clicks, ElementsAre("play"));

    // A fresh start of the lock (the die spin) refuses every button until it has passed.
    clicks.clear();
    screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
    UIOptionButton::resetLastTouch();
    screen.Tap({0, 0});
    screen.Steps(Frames(UIOptionButton::TIME_LIMIT) + 1);
    EXPECT_THAT(clicks, IsEmpty());
    (void)shop, (void)play;
}

TEST_F(OptionButton, AHeldButtonHoldsTheLockUntilItIsLiftedOrSwitchedOff) {
    UIOptionButton& button = Button("play", {0, 0});
    screen.Down({0, 0});
    screen.Steps(Frames(1));
    EXPECT_TRUE(UIOptionButton::TouchInUse()) << "held long after its touch";
    EXPECT_EQ(UIOptionButton::AnyButtonPressed.get(), &button);
    screen.Up({0, 0});
    EXPECT_FALSE(UIOptionButton::TouchInUse()) << "the touch itself was a second ago";

    screen.Steps(Frames(UIOptionButton::TOUCH_LOCK_SECONDS));
    screen.Down({0, 0});
    button.node().SetActive(false);
    EXPECT_EQ(UIOptionButton::AnyButtonPressed.get(), nullptr);
    button.node().SetActive(true);
    EXPECT_EQ(Picture(button), "up");
    EXPECT_FLOAT_EQ(Scale(button), 1);
}

}  // namespace
