#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "../core/core_test_support.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "ui/widgets/ui_option_button.h"
#include "ui/widgets/ze_simple_scroller.h"

namespace {

// The carousel with its hooks counted, stepped once a frame.
class Carousel final : public ui::ZeSimpleScroller {
public:
    int starts = 0, stops = 0, outs = 0;
    std::vector<std::string> middles;
    [[nodiscard]] float speed() const { return _speed; }

protected:
    void Update(float) override { updateFrame(); }
    void onMiddleChange(ui::IZeSimpleScrollableItem*, ui::IZeSimpleScrollableItem* after) override {
        middles.push_back(std::to_string(after->index()));
    }
    void onStartMoving() override { ++starts; }
    void onStopMoving() override { ++stops; }
    void onOutOfBoundary(float) override { ++outs; }
};

constexpr float SPACING = 768;

// Five plain items 768 apart, on a screen without a canvas (a pixel of finger movement is one unit).
class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        ui::UIOptionButton::ResetTouch();
        Restart();
    }
    void TearDown() override { engine::Log::RestoreSink(); }

    // A new carousel over the items put back in their first places (the one before is gone).
    void Restart() {
        if (carousel != nullptr) {
            carousel->node().Destroy();
            loop.Step();
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].setPosition(static_cast<float>(i) * SPACING);
            if (i + 1 < items.size()) items[i].setNext(&items[i + 1]);
            if (i > 0) items[i].setPrev(&items[i - 1]);
        }
        carousel = &loop.scenes().ActiveScene().CreateRoot("carousel").AddComponent<Carousel>();
    }

    // Builds the carousel and lets its opening push settle (and the button lock of the first instants pass).
    void Settled() {
        carousel->initialize(&items[0]);
        Frames(30);
        carousel->stops = carousel->starts = 0;
        carousel->middles.clear();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    // A finger down at `x`, moved `frames` times by `step` pixels, one move a frame.
    void Drag(float x, float step, int frames, int finger = 0) {
        loop.input().InjectTouchDown(finger, {x, 500});
        loop.Step();
        for (int i = 1; i <= frames; ++i) {
            loop.input().InjectTouchMove(finger, {x + step * static_cast<float>(i), 500});
            loop.Step();
        }
    }
    void Lift(float x, int finger = 0) {
        loop.input().InjectTouchUp(finger, {x, 500});
        loop.Step();
    }
    // Frames until the carousel rests, at most `limit`.
    int UntilStopped(int limit = 300) {
        int frames = 0;
        while (carousel->isMoving() && frames < limit) {
            loop.Step();
            ++frames;
        }
        return frames;
    }
    [[nodiscard]] std::uint32_t Middle() const { return carousel->middleItem->index(); }

    engine::Loop loop;
    std::array<ui::ZeSimpleScrollableItem, 5> items;
    Carousel* carousel = nullptr;
};

TEST_F(CarouselTest, ANewCarouselCoastsABitAndSnapsBackExactlyOntoTheFirstItem) {
    carousel->initialize(&items[0]);
    EXPECT_EQ(carousel->starts, 1);
    EXPECT_EQ(carousel->getTotalItems(), 5u);
    EXPECT_EQ(items[4].index(), 4u);

    std::vector<float> coast;
    for (int i = 0; i < 3; ++i) {
        loop.Step();
        coast.push_back(items[0].position());
    }
    EXPECT_NEAR(coast[0], -8.0f, 1e-4f);
    EXPECT_NEAR(coast[1], -14.4f, 1e-4f);
    EXPECT_NEAR(coast[2], -19.52f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(items[0].position(), -33.29f, 0.01f) << "eight frames of coasting";

    EXPECT_EQ(UntilStopped(), 9) << "the snap takes nine frames";
    EXPECT_EQ(items[0].position(), 0.0f);
    EXPECT_EQ(items[3].position(), 3 * SPACING) << "the chain is laid out from the first item";
    EXPECT_EQ(carousel->stops, 1);
    EXPECT_EQ(Middle(), 0u);
}

TEST_F(CarouselTest, ADragFollowsTheFingerAndTheReleaseCoastsAndSnapsOntoTheNearestItem) {
    struct Case {
        const char* what;
        float step;  // pixels a frame; negative moves the chain to the left, towards later items
        int frames;
        int restFrames;  // the finger stays still this long before it lifts
        std::uint32_t middle;
    };
    const Case cases[] = {
        {"a slow short drag falls back", -5, 40, 10, 0},
        {"a slow drag past half the spacing goes on", -10, 50, 10, 1},
        {"a quick flick coasts on to the next item", -60, 3, 0, 1},
        {"a strong flick goes further", -120, 4, 0, 2},
        {"past the first item the brake brings it back", 30, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Settled();
        Drag(600, c.step, c.frames);
        EXPECT_NEAR(items[0].position(), c.step * static_cast<float>(c.frames), 1e-3f)
            << "the chain is under the finger";
        EXPECT_EQ(carousel->starts, 1);
        Frames(c.restFrames);
        Lift(600 + c.step * static_cast<float>(c.frames));
        UntilStopped();
        EXPECT_EQ(Middle(), c.middle);
        EXPECT_NEAR(carousel->middleItem->position(), 0.0f, 1e-3f) << "the middle item rests on the centre";
        EXPECT_EQ(carousel->stops, 1);
    }
}

TEST_F(CarouselTest, BeyondTheEndsTheSpeedDecaysTenTimesFaster) {
    // A finger's first move of 40 pixels sets the speed to 180; what is left of it after the frame's decay:
    struct {
        const char* where;
        float step;
        float speed;
    } cases[] = {{"inside the chain", -40, -180 * 0.8f}, {"right of the first item", 40, 180 * 0.08f}};
    for (auto [where, step, speed] : cases) {
        SCOPED_TRACE(where);
        Restart();
        Settled();
        Drag(600, step, 1);
        EXPECT_NEAR(carousel->speed(), speed, 1e-3f);
    }
}

TEST_F(CarouselTest, ADragIsRefusedWhileAButtonHoldsTheTouchOrTwoFingersAreDown) {
    Settled();
    engine::Node& node = loop.scenes().ActiveScene().CreateRoot("button");
    auto& button = node.AddComponent<ui::UIOptionButton>();
    ui::UIOptionButton::AnyButtonPressed = button;
    Drag(600, -20, 10);
    EXPECT_EQ(items[0].position(), 0.0f) << "a button is held";
    EXPECT_EQ(carousel->starts, 0);
    Lift(400);
    ui::UIOptionButton::AnyButtonPressed.reset();

    // A second finger stops the drag where it is; when one lifts, the other takes over from where it is.
    Frames(15);
    Drag(600, -20, 5);
    ASSERT_NEAR(items[0].position(), -100.0f, 1e-3f);
    loop.input().InjectTouchDown(1, {300, 500});
    loop.Step();
    loop.input().InjectTouchMove(0, {200, 500});
    loop.input().InjectTouchMove(1, {100, 500});
    loop.Step();
    EXPECT_NEAR(items[0].position(), -100.0f, 1e-3f) << "neither finger moves the chain";
    loop.input().InjectTouchUp(0, {200, 500});
    loop.Step();
    loop.input().InjectTouchMove(1, {50, 500});
    loop.Step();
    EXPECT_NEAR(items[0].position(), -150.0f, 1e-3f) << "the remaining finger drags from its own place";
}

TEST_F(CarouselTest, AFarDragIsReportedOutOfBoundaryOnceUntilTheNextSnapEnds) {
    Settled();
    carousel->BOUNDARY = 200;
    Drag(900, -10, 30);  // 300 to the left: item 0 is still the middle item, 300 from the centre
    Frames(30);
    EXPECT_EQ(carousel->outs, 1) << "once, however long the finger stays";
    Lift(-300);
    UntilStopped();
    EXPECT_EQ(carousel->outs, 1);
    Frames(15);
    Drag(600, 30, 10);
    Frames(5);
    EXPECT_EQ(carousel->outs, 2) << "again after the snap";
}

TEST_F(CarouselTest, AnAutomaticScrollIgnoresTouchesAndHandsOverToASnapOnTheTarget) {
    Settled();
    carousel->scrollToPosition(-3 * SPACING);
    loop.Step();
    loop.input().InjectTouchDown(0, {600, 500});
    for (int i = 1; i < 10; ++i) {
        loop.input().InjectTouchMove(0, {600.f + 40.f * static_cast<float>(i), 500});
        loop.Step();
    }
    EXPECT_LT(items[0].position(), -1000.0f) << "the finger does not hold the scroll back";
    Frames(40);
    EXPECT_FALSE(carousel->autoScrolling());
    EXPECT_EQ(Middle(), 3u);
    EXPECT_NEAR(items[0].position(), -3 * SPACING, 1e-3f);
    EXPECT_EQ(carousel->middles, (std::vector<std::string>{"1", "2", "3"})) << "every item passed is reported";
}

TEST_F(CarouselTest, AChainLinkedIntoACycleIsCutWithAnErrorAndFramesStillEnd) {
    LogRecorder log;
    engine::Log::SetSinkLevel(engine::LogLevel::Error);
    engine::Log::SilenceSink();
    items[2].setNext(&items[0]);
    carousel->initialize(&items[0]);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Something terrible happened with this list"),
              log.lines.end());
    EXPECT_EQ(carousel->getTotalItems(), ui::ZeSimpleScroller::MAX_CHAIN_INDEX);
    Frames(40);  // each frame's layout walk stops after the items counted
    EXPECT_FALSE(carousel->isMoving());
}

}  // namespace
