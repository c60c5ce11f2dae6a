/*
 * Injected touch, key and text events become visible at the next BeginFrame, and the tests read
 * the state that call leaves behind. A touch moves through its phases one frame at a time, even
 * when its events arrive together. Key edges and typed text last a single frame, while a held key
 * stays down until its release.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Input;
using engine::Key;
using engine::TouchPhase;

namespace {

std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < input.TouchCount(); ++i) phases.push_back(input.GetTouch(i).phase);
    return phases;
}

}  // namespace

TEST(Touches, ADragGoesThroughEveryPhase) {
    Input input;
    input.InjectTouchDown(0, {10, 10});
    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Began));

    input.InjectTouchMove(0, {15, 30});
    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Moved));
    // The delta is the distance from the last frame's position: (15, 30) less (10, 10).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5, 20));

    // A frame without events turns a resting finger Stationary.
    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Stationary));

    input.InjectTouchUp(0, {16, 31});
    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Ended));
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(16, 31)) << "the release position, for the die ray";

    // An ended touch is reported for one frame and then dropped from the list.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Touches, AQuickTapStillShowsBothEnds) {
    Input input;
    input.InjectTouchDown(0, {5, 5});
    input.InjectTouchDown(1, {50, 50});
    // Touch 0 goes down and up before any frame. Its release is held back a frame, so readers see
    // Began first and Ended next.
    input.InjectTouchUp(0, {6, 5});
    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Began));

    input.BeginFrame();
    EXPECT_THAT(Phases(input), ::testing::ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    EXPECT_EQ(input.FindTouch(1)->position, glm::vec2(50, 50));
}

TEST(Keys, EdgesLastOneStepAndHoldingLastsUntilRelease) {
    Input input;
    input.InjectKeyDown(Key::Return);
    input.InjectKeyDown(Key::Escape);
    input.InjectKeyUp(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Return));
    EXPECT_TRUE(input.GetKey(Key::Return));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape)) << "a press and release within a step is still a release";
    // Unlike a touch, a key tapped within one step is already up in that frame; just its edge
    // remains.
    EXPECT_FALSE(input.GetKey(Key::Escape));

    input.InjectKeyDown(Key::Return);  // auto-repeat is not a new press
    input.InjectText("ب");
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Return));
    EXPECT_TRUE(input.GetKey(Key::Return));
    EXPECT_FALSE(input.GetKeyUp(Key::Escape));
    EXPECT_THAT(input.TextTypedThisFrame(), ::testing::ElementsAre("ب"));

    input.InjectKeyUp(Key::Return);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::Return));
    EXPECT_FALSE(input.GetKey(Key::Return));
    // Typed text is cleared by the next BeginFrame, so nothing is read twice.
    EXPECT_TRUE(input.TextTypedThisFrame().empty());
}
