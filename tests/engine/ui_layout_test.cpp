#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.h"

namespace engine {
namespace {

using ui_test::UiScreen;

void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST(UiRectTransform, AnchorsPivotPositionAndSizePlaceTheBoxInItsParent) {
    UiScreen screen;
    // 1000 × 500 in the middle of a 1080 × 1920 screen: its bottom-left corner is at (40, 710).
    Node& parent = screen.Box("parent", {0, 0}, {1000, 500}).node();
    struct {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect inParent;  // from the parent's bottom-left corner
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"pinned top-left", {0, 1}, {0, 1}, {0, 1}, {20, -10}, {100, 50}, {20, 440, 100, 50}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 480}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 900, 80}},
        {"pivot at bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {400, 250, 100, 50}},
    };
    for (const auto& c : cases) {
        RectTransform& box = AddRectChild(parent, c.what);
        box.SetAnchors(c.anchorMin, c.anchorMax);
        box.SetPivot(c.pivot);
        box.SetAnchoredPosition(c.position);
        box.SetSizeDelta(c.size);
        ExpectRect(box.WorldBounds(), {40 + c.inParent.x, 710 + c.inParent.y, c.inParent.width, c.inParent.height},
                   c.what);
        EXPECT_NEAR(box.rect().x, -c.pivot.x * c.inParent.width, 0.01f) << c.what << ": the rect is pivot-relative";
    }
}

TEST(UiCanvasScaler, BlendsWidthAndHeightRatiosGeometrically) {
    struct {
        glm::vec2 screen;
        float match, factor;
    } cases[] = {
        {{1080, 1920}, 0.5f, 1},     {{540, 960}, 0.5f, 0.5f},        {{1080, 2340}, 0, 1},
        {{1080, 2340}, 1, 1.21875f}, {{1080, 2340}, 0.5f, 1.103970f}, {{2160, 1920}, 0.5f, 1.414214f},
        {{2160, 960}, 0.5f, 1},  // twice as wide, half as tall: the geometric mean keeps scale 1
    };
    UiScreen screen;
    for (const auto& [size, match, factor] : cases) {
        screen.scaler.SetMatchWidthOrHeight(match);
        EXPECT_NEAR(screen.scaler.ScaleFactorFor(size), factor, 1e-5f) << size.x << "x" << size.y << " m=" << match;
    }
}

TEST(UiCanvas, FollowsTheScreenAndTheMatchEveryTimeItIsRead) {
    UiScreen screen;
    RectTransform& bar = AddRectChild(screen.root, "top bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 200});
    ExpectRect(bar.WorldBounds(), {0, 1720, 1080, 200}, "reference screen");

    screen.SetScreen(720, 1280);
    EXPECT_NEAR(screen.canvas.scaleFactor(), 2.0f / 3, 1e-6f);
    ExpectRect(bar.WorldBounds(), {0, 1280 - 400.0f / 3, 720, 400.0f / 3}, "smaller screen");

    screen.SetScreen(1080, 2340);  // a taller phone, width decides
    EXPECT_EQ(screen.canvas.size(), glm::vec2(1080, 2340));
    ExpectRect(bar.WorldBounds(), {0, 2140, 1080, 200}, "taller screen");

    screen.scaler.SetMatchWidthOrHeight(1);  // height decides: the canvas narrows, the bar grows in pixels
    EXPECT_NEAR(screen.canvas.size().x, 1080 / 1.21875f, 0.01f);
    ExpectRect(bar.WorldBounds(), {0, 2340 - 243.75f, 1080, 243.75f}, "height decides");
}

TEST(UiRectTransform, LocalPositionAndDirectTransformWritesBecomeAnchoredPositions) {
    UiScreen screen;
    RectTransform& toast = screen.Box("toast", {100, 0}, {200, 100});
    toast.node().transform().SetLocalPosition({-96, 70, 0});  // written straight to the Transform
    EXPECT_EQ(toast.anchoredPosition(), glm::vec2(-96, 70));
    EXPECT_EQ(glm::vec2(toast.WorldBounds().center()), glm::vec2(540 - 96, 960 + 70));

    RectTransform& row = AddRectChild(screen.root, "row");
    row.SetAnchors({0, 1}, {0, 1});
    row.SetLocalPosition({-288, -200, 0});  // from the canvas's pivot (its centre)
    EXPECT_EQ(row.anchoredPosition(), glm::vec2(540 - 288, -960 - 200));
    row.SetAnchoredPosition({10, -10});  // the later write wins either way
    EXPECT_EQ(row.localPosition(), glm::vec3(-530, 950, 0));

    // A direct write of exactly the position the layout last saw still counts as a write: an animation that
    // ends where the node stood before a SetAnchoredPosition is not undone by the next layout.
    RectTransform& window = screen.Box("window", {0, 0}, {200, 100});
    (void)window.localPosition();
    window.SetAnchoredPosition({0, -2000});                 // parked off screen
    window.node().transform().SetLocalPosition({0, 0, 0});  // the slide-in ends where the node still stands
    EXPECT_EQ(window.anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(window.localPosition(), glm::vec3(0, 0, 0));
}

TEST(UiRectTransform, ScaleAndRotationTurnAboutThePivotAndReachTheChildren) {
    UiScreen screen;
    RectTransform& button = screen.Box("button", {0, 0}, {200, 100});
    RectTransform& label = AddRectChild(button.node(), "label");
    label.Stretch();
    button.SetLocalScale(0.5f);
    ExpectRect(label.WorldBounds(), {490, 935, 100, 50}, "pressed to half");

    button.SetLocalScale(1);
    button.SetLocalRotation(90);
    EXPECT_NEAR(button.localRotation(), 90, 1e-4f);
    const auto corners = button.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    EXPECT_NEAR(corners[0].x, 590, 0.01f);          // the bottom-left corner (-100, -50) turns to (50, -100)
    EXPECT_NEAR(corners[0].y, 860, 0.01f);
    ExpectRect(button.WorldBounds(), {490, 860, 100, 200}, "turned a quarter");
}

TEST(UiRectTransform, HitsFollowTheTurnedBoxNotItsBounds) {
    UiScreen screen;
    RectTransform& bar = screen.Box("bar", {0, 0}, {200, 20});
    bar.SetLocalRotation(45);
    const glm::vec2 centre{540, 960};
    EXPECT_TRUE(bar.ContainsWorldPoint(centre + glm::vec2(60, 60)));
    EXPECT_FALSE(bar.ContainsWorldPoint(centre + glm::vec2(90, 0))) << "inside the unturned bar only";
    bar.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(bar.ContainsWorldPoint(centre)) << "a box squashed to nothing is never hit";
}

}  // namespace
}  // namespace engine
