// The widgets that only place or trigger things: the camera fitted to an interface rectangle, the friend
// toasts stacking upwards and leaving at the end of their animation, the back key and the sparkle.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "ui/widgets/android_back_button_pressed.h"
#include "ui/widgets/layout/widgets_layout.h"
#include "ui/widgets/view_port_correction.h"
#include "widgets_fixture.h"

namespace {

using ui::FriendOnlineNotification;
using widgets_test::Frames;

class SceneWidgets : public widgets_test::WidgetsTest {};

TEST_F(SceneWidgets, TheCameraDrawsAcrossTheColumnsOfTheRectangleAtFullHeight) {
    screen.SetScreen(540, 960);  // half the reference canvas
    auto& camera = screen.loop.scenes().ActiveScene().CreateRoot("Camera").AddComponent<engine::Camera>();
    // 540 canvas units wide, its centre 135 left of the screen's: pixels 67.5 to 337.5 of 540.
    engine::RectTransform& mask = screen.Box("DieArea", {-135, 300}, {540, 400});
    auto& fit = screen.root.AddComponent<ui::ViewPortCorrection>();
    fit.cam = camera;
    fit.MaskArea = mask;
    screen.Steps(1);
    // The rectangle starts at pixel 67.5 and is 270 wide, so x is 67.5 / 540 = 0.125 and the width
    // 270 / 540 = 0.5. Its own y of 300 and height of 400 have no effect on the viewport.
    EXPECT_FLOAT_EQ(camera.viewport.x, 0.125f);
    EXPECT_FLOAT_EQ(camera.viewport.width, 0.5f);
    EXPECT_FLOAT_EQ(camera.viewport.y, 0);
    EXPECT_FLOAT_EQ(camera.viewport.height, 1);

    // Every frame: the screen turns, the rectangle moves with the canvas.
    screen.SetScreen(1080, 1920);
    // The viewport is a fraction of the screen, so doubling both sides leaves it as it was: 135 /
    // 1080.
    EXPECT_FLOAT_EQ(camera.viewport.x, 0.125f);
    // A centre 270 right of the middle, less half the width of 540, puts the left edge on the
    // middle: 540 / 1080 = 0.5.
    mask.SetAnchoredPosition({270, 0});
    screen.Steps(1);
    EXPECT_FLOAT_EQ(camera.viewport.x, 0.5f);
}

TEST_F(SceneWidgets, ToastsStackUpwardsSeventyApartAndLeaveAtTheEndOfTheirAnimation) {
    // The counter is static and outlives a test, so a count left by an earlier one would shift the
    // first place.
    FriendOnlineNotification::instance_counter = 0;
    engine::Node& area = screen.root;
    const auto y = [](const FriendOnlineNotification& toast) { return toast.node().transform().localPosition().y; };

    FriendOnlineNotification& first = ui::layout::FriendToast(area, Theme());
    screen.Steps(1);
    FriendOnlineNotification& second = ui::layout::FriendToast(area, Theme());
    screen.Steps(1);
    EXPECT_FLOAT_EQ(first.node().transform().localPosition().x, FriendOnlineNotification::FIRST_X);
    EXPECT_FLOAT_EQ(y(first), -200);
    EXPECT_FLOAT_EQ(y(second), -130);

    first.node().Destroy();
    screen.Steps(1);
    EXPECT_EQ(FriendOnlineNotification::instance_counter, 1);
    // The height comes from the number of toasts alive, not from a search for a gap: with one
    // left, the third goes to -200 + 70 = -130.
    FriendOnlineNotification& third = ui::layout::FriendToast(area, Theme());
    screen.Steps(1);
    EXPECT_FLOAT_EQ(y(third), -130) << "the place the first one left, counted from the toasts alive";

    screen.Steps(Frames(5));
    // The toasts are direct children of screen.root, which must hold nothing else for this to
    // reach zero.
    EXPECT_EQ(area.ChildCount(), 0u) << "each toast destroyed itself when its animation ended";
    EXPECT_EQ(FriendOnlineNotification::instance_counter, 0);
}

TEST_F(SceneWidgets, ReleasingTheBackKeyRunsTheHandlerOrQuits) {
    auto& back = screen.root.AddComponent<ui::AndroidBackButtonPressed>();
    int triggered = 0;
    back.OnTriggered.Connect([&] { ++triggered; }, back);
    screen.loop.input().InjectKeyDown(engine::Key::Escape);
    screen.Steps(1);
    EXPECT_EQ(triggered, 0) << "on the release, not the press";
    screen.loop.input().InjectKeyUp(engine::Key::Escape);
    // The second step would expose a handler that keeps running on the frames after the release.
    screen.Steps(2);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(screen.loop.QuitRequested());

    back.QuitApp = true;
    // Press and release both come before one step, so a tap shorter than a frame must still be
    // noticed.
    screen.loop.input().InjectKeyDown(engine::Key::Escape);
    screen.loop.input().InjectKeyUp(engine::Key::Escape);
    screen.Steps(1);
    EXPECT_TRUE(screen.loop.QuitRequested());
    // Quitting takes the place of the handler: the listener is still connected, but its total does
    // not rise.
    EXPECT_EQ(triggered, 1);
}

TEST_F(SceneWidgets, TheSparkleGlintsOnceAtRandomEveryOneToTenSeconds) {
    ui::UISparkle& sparkle = ui::layout::Sparkle(screen.Box("Sparkle", {0, 0}, {60, 60}), Theme());
    // A fixed seed makes the random waits the same on every run.
    sparkle.random.Seed(7);
    const engine::Node& glint = *sparkle.node().Find("Glint");
    std::vector<int> fired;  // the frames on which the glint was asked for
    int longest = 0, held = 0;
    float largest = 0;
    for (int frame = 1; frame <= Frames(60); ++frame) {
        screen.Steps(1);
        if (sparkle.anim->GetBool(ui::UISparkle::STATE)) {
            // held counts the frames in a row with the request on, so its zero marks the first
            // frame of a new request.
            if (held++ == 0) fired.push_back(frame);
            longest = std::max(longest, held);
        } else {
            held = 0;
        }
        largest = std::max(largest, glint.transform().localScale().x);
    }
    // At waits of up to ten seconds, a minute holds about six glints. This has to stop the test,
    // since the loop below would pass on an empty list without checking anything.
    ASSERT_GE(fired.size(), 6u);
    // Starting from 0 measures the first wait from the beginning of the run; later ones run from
    // request to request.
    int last = 0;
    for (int frame : fired) {
        EXPECT_GE(frame - last, Frames(ui::UISparkle::MIN_WAIT)) << frame;
        // A wait can run out between two frames and be seen on the next, hence the one frame of
        // slack.
        EXPECT_LE(frame - last, Frames(ui::UISparkle::MAX_WAIT) + 1) << frame;
        last = frame;
    }
    EXPECT_LE(longest, Frames(ui::UISparkle::HOLD) + 1) << "the request is let go at once";
    EXPECT_GT(largest, 0.5f) << "the glint grows when it is asked for";
}

}  // namespace
