/*
 * Checks how a ScrollView moves a list under drags, flicks, touches and the wheel. The List helper
 * builds the viewport and its content, Drag moves the finger without lifting it, and Steps runs
 * the loop so that glide and spring can play out. Most checks read y(): 0 with the tops level,
 * growing as the list moves up, and 2000 - 800 = 1200 at the bottom end of the default list. The
 * normalised position runs the other way, 1 at the top and 0 at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ui_test::UiScreen;

// A 600 × 800 viewport over a list `height` tall, its top at the viewport's top.
struct List {
    // The order of these members matters: they are initialised as declared, view being made from
    // screen and content from view.
    UiScreen screen;
    ScrollView& view;
    RectTransform& content;

    explicit List(float height = 2000, ScrollView::Movement movement = ScrollView::Movement::Elastic)
        : view(MakeView(screen)), content(AddRectChild(view.node(), "content")) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, height});
        view.SetContent(&content);
        view.SetMovement(movement);
        screen.Steps(1);
    }
    static ScrollView& MakeView(UiScreen& screen) {
        Node& viewport = screen.Box("viewport", {0, 0}, {600, 800}).node();
        viewport.AddComponent<RectMask>();
        // Gives the viewport a graphic to be touched, invisible but still a raycast target; the
        // content has none, so without this a drag would find nothing to hit.
        viewport.AddComponent<Image>().SetColor(Color::Clear());
        return viewport.AddComponent<ScrollView>();
    }
    [[nodiscard]] float y() const { return content.anchoredPosition().y; }
    // Drags from (0, from) to (0, to) in `steps` even steps, without lifting.
    void Drag(float from, float to, int steps) {
        screen.Down({0, from});
        // Ends on `to` when i equals steps: Drag(0, 400, 5) visits 80, 160, 240, 320 and 400.
        for (int i = 1; i <= steps; ++i) screen.MoveTo({0, from + (to - from) * static_cast<float>(i) / steps});
    }
};

TEST(UiScrollView, TheNormalisedPositionPlacesTheContentBetweenItsEnds) {
    List list;
    EXPECT_FLOAT_EQ(list.view.normalizedPosition(), 1);
    struct {
        // y = (1 - normalized) × 1200, so 0.25 gives 900.
        float normalized, y;
    } cases[] = {{0, 1200}, {0.25f, 900}, {1, 0}, {0.5f, 600}};
    for (auto [normalized, y] : cases) {
        list.view.SetNormalizedPosition(normalized);
        EXPECT_NEAR(list.y(), y, 0.01f) << normalized;
        EXPECT_NEAR(list.view.normalizedPosition(), normalized, 1e-5f);
    }
}

TEST(UiScrollView, TheContentFollowsTheFingerOnceTheDragHasBegun) {
    List list;
    std::vector<float> reported;
    auto connection = list.view.onValueChanged.Connect([&](float value) { reported.push_back(value); });
    list.Drag(0, 300, 10);  // the drag begins at the first move, 30 units up
    // 300 less the 30 spent on starting the drag.
    EXPECT_NEAR(list.y(), 270, 0.01f);
    list.screen.Steps(1);  // the view reports in its own update, which may come before the drag's in a step
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1 - 270.0f / 1200, 1e-4f);
}

TEST(UiScrollView, PulledPastAnEndItStretchesLessThanTheFingerAndSpringsBack) {
    List list;
    list.Drag(0, -330, 11);  // 300 units past the top end
    const float pulled = list.y();
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -300) << "resistance grows with the stretch";
    list.screen.Up({0, -330});
    for (int i = 0; i < 120; ++i) {
        list.screen.Steps(1);
        EXPECT_LE(list.y(), 0.001f) << "it springs back without overshooting, step " << i;
    }
    EXPECT_NEAR(list.y(), 0, 0.01f);
    // Exactly 0: the spring has to come to an end, not just fade.
    EXPECT_EQ(list.view.velocity(), 0);
}

TEST(UiScrollView, AFlickGlidesOnSlowingDownAndComesToRestWithinTheEnds) {
    List list;
    list.Drag(0, 400, 5);  // 80 units a step
    list.screen.Up({0, 400});
    // The first 80 units start the drag, so the list is let go at about 320, with some 880 left
    // before the bottom end.
    const float released = list.y();
    EXPECT_GT(list.view.velocity(), 1000);
    float speed = list.view.velocity();
    for (int i = 0; i < 20; ++i) {
        list.screen.Steps(1);
        EXPECT_LT(list.view.velocity(), speed);
        speed = list.view.velocity();
    }
    EXPECT_GT(list.y(), released + 200);
    list.screen.Steps(600);
    EXPECT_EQ(list.view.velocity(), 0);
    EXPECT_GE(list.view.normalizedPosition(), -1e-4f);
    EXPECT_LE(list.view.normalizedPosition(), 1 + 1e-4f);
}

TEST(UiScrollView, ATouchStopsTheGliding) {
    List list;
    list.Drag(0, 400, 5);
    list.screen.Up({0, 400});
    // Few enough steps that the list is still gliding when the finger lands.
    list.screen.Steps(3);
    list.screen.Down({0, 0});
    EXPECT_EQ(list.view.velocity(), 0);
    const float held = list.y();
    list.screen.Steps(30);
    EXPECT_FLOAT_EQ(list.y(), held);
}

TEST(UiScrollView, AClampedListStopsAtItsEnds) {
    List list(2000, ScrollView::Movement::Clamped);
    list.Drag(0, -330, 11);
    EXPECT_FLOAT_EQ(list.y(), 0);
    list.screen.Up({0, -330});
    // Unclamped this would reach 1800 - 180 = 1620, past the bottom end at 1200.
    list.Drag(0, 1800, 10);
    EXPECT_NEAR(list.y(), 1200, 0.01f);
}

TEST(UiScrollView, TheWheelScrollsWithinTheEnds) {
    List list;
    const glm::vec2 over = list.screen.Screen({0, 0});
    list.screen.events.FeedScroll(over, {0, -1});  // towards the user: further down the list
    list.screen.Steps(1);
    EXPECT_FLOAT_EQ(list.y(), list.view.scrollSensitivity());
    // Three notches back after one forward would end above the top; the wheel stops at the end
    // even though this list is elastic.
    list.screen.events.FeedScroll(over, {0, 3});
    list.screen.Steps(1);
    EXPECT_FLOAT_EQ(list.y(), 0);
    // x = 500 is still on the screen, but the viewport ends at 300.
    list.screen.events.FeedScroll(list.screen.Screen({500, 0}), {0, -1});  // not over the list
    list.screen.Steps(1);
    EXPECT_FLOAT_EQ(list.y(), 0);
}

TEST(UiScrollView, ContentShorterThanTheViewStaysAtTheTop) {
    // 500 in a view of 800 leaves nothing to scroll, which reads as position 1; a pull still
    // stretches it, and the release brings it back.
    List list(500);
    EXPECT_FLOAT_EQ(list.view.normalizedPosition(), 1);
    list.Drag(0, 200, 4);
    EXPECT_GT(list.y(), 0);
    list.screen.Up({0, 200});
    list.screen.Steps(120);
    EXPECT_NEAR(list.y(), 0, 0.01f);
}

}  // namespace
}  // namespace engine
