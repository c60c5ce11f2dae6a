/*
 * Sends synthetic touches through the UI event system and checks which handlers hear which events,
 * and in what order. Targets append entries such as "play.Down" to a log owned by the test; Take
 * hands the entries over and leaves the log empty, so an assertion sees just what came since the
 * last Take. Positions are canvas units from the centre of the screen, and Screen turns them into
 * the screen points that RaycastUi expects. A gesture is a Down, optional MoveTo calls and an Up,
 * with Tap as the short form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycast.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui_test::Take;
using ui_test::UiScreen;

TEST(UiPointer, ATapIsEnterDownUpClickExit) {
    UiScreen screen;
    std::vector<std::string> log;
    screen.Target(log, "play", {0, 0}, {300, 120});
    screen.Down({10, 10});
    EXPECT_THAT(Take(log), ElementsAre("play.Enter", "play.Down"));
    EXPECT_EQ(screen.events.pressed(), screen.root.Find("play"));
    // The finger lifts 2 units off on both axes: still over the node and too short a way to start
    // a drag, so the click stands. Exit comes last, since a lifted finger is over nothing.
    screen.Up({12, 8});
    EXPECT_THAT(Take(log), ElementsAre("play.Up", "play.Click", "play.Exit"));
    EXPECT_EQ(screen.events.pressed(), nullptr);
}

TEST(UiPointer, LeavingThePressedNodeLosesTheClickButTheUpStillComes) {
    UiScreen screen;
    std::vector<std::string> log;
    screen.Target(log, "play", {0, 0}, {300, 120});
    screen.Target(log, "shop", {0, 400}, {300, 120});
    screen.Down({0, 0});
    // Shop gets Enter and Exit but no Down, as the press belongs to the node where the finger
    // landed.
    screen.MoveTo({0, 400});
    screen.MoveTo({0, 0});  // coming back does not make it a click again
    screen.Up({0, 0});
    EXPECT_THAT(Take(log), ElementsAre("play.Enter", "play.Down", "play.Exit", "shop.Enter", "shop.Exit", "play.Enter",
                                       "play.Up", "play.Exit"));

    screen.Down({0, 0});
    screen.Up({0, 400});  // lifted over another node: up to the pressed one, no click anywhere
    // The lift at a new place counts as a move first: play.Exit and shop.Enter come before
    // play.Up, and shop.Exit closes the gesture.
    EXPECT_THAT(Take(log), ElementsAre("play.Enter", "play.Down", "play.Exit", "shop.Enter", "play.Up", "shop.Exit"));
}

TEST(UiPointer, TheTopmostTargetTakesThePointer) {
    UiScreen screen;
    std::vector<std::string> log;
    Node& below = screen.Target(log, "below", {0, 0}, {400, 400});
    Node& above = screen.Target(log, "above", {0, 0}, {200, 200});
    // Names the node that took a tap by cutting the first log entry at its dot: "above.Enter"
    // gives "above". Take empties the log on each call, so a tap that reaches no handler gives
    // "nothing" and not the result of the tap before.
    const auto tapped = [&](glm::vec2 at) {
        screen.Tap(at);
        const std::vector<std::string> events = Take(log);
        return events.empty() ? std::string("nothing") : events.front().substr(0, events.front().find('.'));
    };
    EXPECT_EQ(tapped({0, 0}), "above") << "later siblings lie on top";
    // x = 150 lies outside the upper box, which ends at 100, but inside the lower one, which ends
    // at 200.
    EXPECT_EQ(tapped({150, 0}), "below");

    // Three switches take a node out of the hit test: the image's raycast flag, the image's
    // enabled state and the node's active state. Each is turned back on before the next goes off,
    // so one alone explains the result.
    above.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(tapped({0, 0}), "below");
    above.GetComponent<Image>()->SetRaycastTarget(true);
    above.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(tapped({0, 0}), "below");
    above.GetComponent<Image>()->SetEnabled(true);
    above.SetActive(false);
    EXPECT_EQ(tapped({0, 0}), "below");
    above.SetActive(true);

    // A dimmer (an image with no handler) over everything blocks it.
    RectTransform& dimmer = AddRectChild(screen.root, "dimmer");
    dimmer.Stretch();
    // Full transparency does not let the touch through: the hit test goes by the box, not by the
    // colour.
    dimmer.node().AddComponent<Image>().SetColor(Color::Clear());
    EXPECT_EQ(tapped({0, 0}), "nothing");
    EXPECT_EQ(RaycastUi(screen.Screen({0, 0})).node, &dimmer.node());

    // A second canvas with a higher sorting order lies above the first one, dimmer and all.
    Node& overlay = screen.loop.scenes().ActiveScene().CreateRoot("overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 1;
    overlay.AddComponent<CanvasScaler>();
    // The last argument hangs the dialog under the overlay; by default a target goes under the
    // first canvas.
    screen.Target(log, "dialog", {0, 0}, {100, 100}, &overlay);
    EXPECT_EQ(tapped({0, 0}), "dialog");
    (void)below;
}

TEST(UiPointer, EventsGoToTheNearestHandlerAboveTheTouchedGraphic) {
    UiScreen screen;
    std::vector<std::string> log;
    Node& button = screen.Target(log, "button", {0, 0}, {300, 120});
    // The icon spans x -140 to -60 inside the button's -150 to 150, so the tap at -100 touches the
    // icon and the one at 50 misses it.
    RectTransform& icon = screen.Box("icon", {-100, 0}, {80, 80}, &button);
    icon.node().AddComponent<Image>();  // a raycast target with no handler of its own
    RectTransform& caption = screen.Box("caption", {0, 0}, {300, 120}, &button);
    caption.node().AddComponent<Label>();  // labels let the pointer through
    screen.Tap({-100, 0});
    screen.Tap({50, 0});
    EXPECT_THAT(Take(log), ElementsAre("button.Enter", "button.Down", "button.Up", "button.Click", "button.Exit",
                                       "button.Enter", "button.Down", "button.Up", "button.Click", "button.Exit"));
}

// Turns itself off when pressed, as a button that becomes busy might.
class SwitchesOffWhenPressed : public ui_test::Probe {
public:
    using Probe::Probe;
    // Logs first, then switches off in the middle of the dispatch, while the event system has this
    // handler's node as the pressed one.
    void OnPointerDown(const PointerEventData& event) override {
        Probe::OnPointerDown(event);
        SetEnabled(false);
    }
};

TEST(UiPointer, AHandlerThatIsNoLongerLiveStillHearsTheUp) {
    UiScreen screen;
    std::vector<std::string> log;
    Node& node = screen.Box("busy", {0, 0}, {300, 120}).node();
    node.AddComponent<Image>();
    node.AddComponent<SwitchesOffWhenPressed>(log, "busy");
    screen.Tap({0, 0});
    // Switched off, it no longer counts as under the finger (so it exits and gets no click), but it hears the up.
    EXPECT_THAT(Take(log), ElementsAre("busy.Enter", "busy.Down", "busy.Exit", "busy.Up"));
}

TEST(UiButton, ADisabledButtonGetsItsPointerEventsButRaisesNoClick) {
    UiScreen screen;
    std::vector<std::string> log;
    Node& node = screen.Target(log, "collect", {0, 0}, {300, 120});
    // The button sits beside the logging handler on one node, so the same click event reaches
    // both: the log shows its delivery and the counter shows whether the button raised onClick.
    auto& button = node.AddComponent<Button>();
    int clicks = 0;
    auto connection = button.onClick.Connect([&] { ++clicks; });
    button.SetInteractable(false);
    screen.Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Take(log), ElementsAre("collect.Enter", "collect.Down", "collect.Up", "collect.Click", "collect.Exit"));
    button.SetInteractable(true);
    screen.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, OnlyTheFirstFingerDrivesThePointer) {
    UiScreen screen;
    std::vector<std::string> log;
    screen.Target(log, "a", {-200, 0}, {200, 200});
    screen.Target(log, "b", {200, 0}, {200, 200});
    screen.Down({-200, 0}, 0);
    // Finger 1 presses and lifts on b while finger 0 is still down; its whole gesture is dropped,
    // so b logs nothing.
    screen.Down({200, 0}, 1);
    screen.Up({200, 0}, 1);
    screen.Up({-200, 0}, 0);
    EXPECT_THAT(Take(log), ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click", "a.Exit"));

    screen.Down({200, 0}, 1);  // with no other finger down, any finger may drive
    screen.Up({200, 0}, 1);
    EXPECT_THAT(Take(log), ElementsAre("b.Enter", "b.Down", "b.Up", "b.Click", "b.Exit"));
}

TEST(UiPointer, ADragThatStartsOnAButtonInAScrollViewCancelsThePress) {
    UiScreen screen;
    std::vector<std::string> log;
    RectTransform& viewport = screen.Box("viewport", {0, 0}, {600, 800});
    viewport.node().AddComponent<Image>();
    auto& scroll = viewport.node().AddComponent<ScrollView>();
    // Row, content and viewport are nested, so the drag can climb from the row under the finger to
    // the ScrollView two levels up.
    RectTransform& content = screen.Box("content", {0, 0}, {600, 2000}, &viewport.node());
    scroll.SetContent(&content);
    screen.Target(log, "row", {0, 0}, {500, 100}, &content.node());

    screen.Down({0, 0});
    screen.MoveTo({0, 5});  // under the threshold: still a press
    EXPECT_FALSE(screen.events.dragging());
    screen.MoveTo({0, 40});  // past the threshold, still over the row
    EXPECT_TRUE(screen.events.dragging());
    EXPECT_TRUE(scroll.isDragging());
    screen.Up({0, 40});
    EXPECT_FALSE(scroll.isDragging());
    // Up without Click: the drag takes the click away, but the row must still hear the end of its
    // press, or a handler that shows a pressed state would be stuck in it.
    EXPECT_THAT(Take(log), ElementsAre("row.Enter", "row.Down", "row.Up", "row.Exit"));
}

TEST(UiPointer, WhatAMaskClipsIsNotHit) {
    UiScreen screen;
    std::vector<std::string> log;
    RectTransform& window = screen.Box("window", {0, 0}, {200, 200});
    window.node().AddComponent<RectMask>();
    screen.Target(log, "wide", {0, 0}, {600, 100}, &window.node());
    // The target reaches x = 300 but the window ends at 100: the tap at 250 is inside the target's
    // box yet clipped, the one at 50 is inside both.
    screen.Tap({250, 0});
    EXPECT_THAT(Take(log), IsEmpty());
    screen.Tap({50, 0});
    EXPECT_THAT(Take(log), ElementsAre("wide.Enter", "wide.Down", "wide.Up", "wide.Click", "wide.Exit"));
}

// Closes its dialog from inside the down, as a close button does.
class ClosesItsParent : public ui_test::Probe {
public:
    using Probe::Probe;
    // The entry is logged before the parent goes, because the destroyed subtree includes the
    // handler's own node.
    void OnPointerDown(const PointerEventData& event) override {
        Probe::OnPointerDown(event);
        node().parent()->Destroy();
    }
};

TEST(UiPointer, AHandlerMayDestroyWhatItWasPressedOn) {
    UiScreen screen;
    std::vector<std::string> log;
    Node& dialog = screen.Box("dialog", {0, 0}, {500, 500}).node();
    Node& close = screen.Box("close", {0, 0}, {100, 100}, &dialog).node();
    close.AddComponent<Image>();
    close.AddComponent<ClosesItsParent>(log, "close");
    screen.Tap({0, 0});
    // The list ends at Down: with the pressed node gone there is nothing to send Up, Click or Exit
    // to, and the event system has to cope with that node vanishing inside its own call.
    EXPECT_THAT(Take(log), ElementsAre("close.Enter", "close.Down"));
    EXPECT_EQ(screen.root.Find("dialog"), nullptr);
}

}  // namespace
}  // namespace engine
