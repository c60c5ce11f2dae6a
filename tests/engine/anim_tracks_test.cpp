// Keyed tracks: how curves go between keys, and what an animator writes to its nodes and property sinks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"

using engine::AnimationClip;
using engine::Curve;
using engine::Interp;
using engine::testing::AnimWorld;
using engine::testing::PictureSink;
using engine::testing::Playing;
using engine::testing::Slide;
using ::testing::ElementsAre;
using ::testing::Pair;

// Three of the curves give cubic or smoothstep values at t = 0.25: 0.25³ = 0.015625 for EaseIn, 1
// - 0.75³ = 0.578125 for EaseOut and 3t² - 2t³ = 0.15625 for EaseInOut.
TEST(Curves, EachInterpolationShapesTheWayToTheNextKey) {
    struct {
        Interp interp;
        float quarter;  // value a quarter of the way from 0 to 1
    } cases[] = {{Interp::Linear, 0.25f},
                 {Interp::Step, 0.0f},
                 {Interp::EaseIn, 0.015625f},
                 {Interp::EaseOut, 0.578125f},
                 {Interp::EaseInOut, 0.15625f}};
    for (auto [interp, quarter] : cases) {
        Curve<float> curve;
        // The interpolation is given with the key at time 1, so it shapes the stretch that starts
        // there. Key has to sort by time, or the sample at 1.25 would not fall between the two
        // keys.
        curve.Key(2, 1).Key(1, 0, interp);  // keys out of order on purpose
        EXPECT_FLOAT_EQ(curve.Sample(1.25f), quarter) << static_cast<int>(interp);
        EXPECT_FLOAT_EQ(curve.Sample(0), 0) << "before the first key";
        EXPECT_FLOAT_EQ(curve.Sample(9), 1) << "after the last key";
    }
}

// At 60 frames a second 15 steps are 0.25 s, half the clip, so both axes stand halfway: x = 15 and
// y = -3. The later check is exact because past the end the track holds the last key's value
// itself, with no interpolation error left in it.
TEST(Tracks, APositionTrackInterpolatesAndEndsOnItsLastKey) {
    AnimWorld world;
    auto clip = std::make_shared<AnimationClip>("Slide", 0.5f);
    clip->Position().Key(0, {0, 0, 0}).Key(0.5f, {30, -6, 0});
    world.Animate(Playing(clip));

    world.Steps(15);
    EXPECT_NEAR(world.X(), 15, 1e-3);
    EXPECT_NEAR(world.figure->transform().localPosition().y, -3, 1e-3);

    world.Steps(60);
    EXPECT_EQ(world.figure->transform().localPosition(), glm::vec3(30, -6, 0));
}

// Only changes are recorded, each with its frame. Frame 5 is at 0.083 s and frame 6 at 0.1 s, so
// the 0.09 s key first shows on frame 6; in the same way 0.19 s shows on frame 12, at 0.2 s. The
// 14 frames end at 0.233 s, inside the 0.3 s clip.
TEST(Tracks, AStepSpriteTrackSwapsNamesOnKeyTimes) {
    AnimWorld world;
    auto& picture = world.icon->AddComponent<PictureSink>();
    auto clip = std::make_shared<AnimationClip>("Run", 0.3f);
    // 0.09 s and 0.19 s fall between frames 5 and 6 and frames 11 and 12.
    clip->Sprite("Icon").Key(0, "run_0").Key(0.09f, "run_1").Key(0.19f, "run_2");
    world.Animate(Playing(clip));

    std::vector<std::pair<int, std::string>> swaps;
    for (int frame = 1; frame <= 14; ++frame) {
        world.Steps(1);
        if (swaps.empty() || swaps.back().second != picture.sprite) swaps.emplace_back(frame, picture.sprite);
    }
    EXPECT_THAT(swaps, ElementsAre(Pair(1, "run_0"), Pair(6, "run_1"), Pair(12, "run_2")));
}

TEST(Tracks, SinkTracksReachTheFirstComponentThatTakesTheirProperty) {
    AnimWorld world;
    auto& picture = world.icon->AddComponent<PictureSink>();
    world.icon->AddChild("Star");
    auto clip = std::make_shared<AnimationClip>("Flash", 0.2f);
    // The colour track writes all four channels and its keys carry alpha 1, while the alpha track
    // ends on 0.5. The expected 0.5 holds only if alpha reaches the sink after the colour.
    clip->Colour("Icon").Key(0, {1, 0, 0, 1}).Key(0.2f, {0, 0, 1, 1});
    clip->Alpha("Icon").Key(0, 1).Key(0.2f, 0.5f);
    clip->Float("Icon", "glow").Key(0, 0).Key(0.2f, 5);  // nobody takes "glow": readable on the animator
    clip->Active("Icon/Star").Key(0, true).Key(0.1f, false);
    // A track with a single key holds that value for the whole clip.
    clip->Scale("Icon").Key(0, {2, 2, 2});
    auto& animator = world.Animate(Playing(clip));

    world.Steps(30);
    EXPECT_EQ(picture.colour, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(animator.CustomValue("glow").value_or(-1), 5.0f);
    EXPECT_FALSE(world.icon->Child(0)->activeSelf());
    EXPECT_EQ(world.icon->transform().localScale(), glm::vec3(2));
}

// After 15 steps both tracks are halfway, so the figure has turned 45 of its 90 degrees. The dot
// product of two unit quaternions is 1 when they are equal, which allows one tolerance for all
// four components.
TEST(Tracks, RotationTracksTakeEulerDegreesOrQuaternions) {
    AnimWorld world;
    auto clip = std::make_shared<AnimationClip>("Turn", 0.5f);
    clip->EulerAngles().Key(0, {0, 0, 0}).Key(0.5f, {0, 90, 0});
    // glm's constructor takes w first, so this is the identity rotation.
    const glm::quat flat{1, 0, 0, 0};
    const glm::quat upright = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    clip->Rotation("Icon").Key(0, flat).Key(0.5f, upright);
    world.Animate(Playing(clip));

    world.Steps(15);
    const glm::quat halfTurn = engine::Transform::FromEulerDegrees({0, 45, 0});
    EXPECT_NEAR(glm::dot(world.figure->transform().localRotation(), halfTurn), 1, 1e-4);
    EXPECT_NEAR(glm::dot(world.icon->transform().localRotation(), glm::slerp(flat, upright, 0.5f)), 1, 1e-4);
}

// One lap is 30 frames, so 40 frames leave 10 in the second lap, and at one unit per frame x is
// 10. A clip that failed to loop would rest at 30.
TEST(Tracks, ALoopingClipStartsOverFromItsFirstKey) {
    AnimWorld world;
    world.Animate(Playing(Slide("Walk", 0.5f, true)));
    world.Steps(40);  // 0.667 s: a sixth of the way into the second loop
    EXPECT_NEAR(world.X(), 10, 1e-3);
}
