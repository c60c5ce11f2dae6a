// Animator controllers: parameters move animators between states; code can play, restart and copy states; a
// disabled animator holds its pose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/core/log.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::testing::AnimWorld;
using engine::testing::Playing;
using engine::testing::Slide;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The dialog slide: "state" true shows, false hides; each slide reports its end.
std::shared_ptr<AnimatorController> DialogSlide() {
    // At 60 steps a second the 0.2 s slides take 12 steps, which is where the step numbers in the
    // first test come from.
    auto in = Slide("IN", 0.2f);
    in->Event(0.2f, "slideInComplete");
    auto out = std::make_shared<AnimationClip>("OUT", 0.2f);
    out->Position().Key(0, {12, 0, 0}).Key(0.2f, {-50, 0, 0});
    out->Event(0.2f, "slideOutComplete");
    auto controller = std::make_shared<AnimatorController>();
    controller->Bool("state", true).State("IN", in).State("OUT", out);
    // The two conditions are opposites, so in either state the way out stays shut until the
    // parameter changes, and the slides cannot chase each other.
    controller->Transition("IN", "OUT").When("state", false).Transition("OUT", "IN").When("state", true);
    return controller;
}

}  // namespace

TEST(Animator, ABoolParameterSlidesInThenOutAndEachSlideReportsItsEnd) {
    AnimWorld world;
    auto& animator = world.Animate(DialogSlide());
    // Eight steps more than the slide needs, to see that its end is reported once. Take() also
    // empties the journal, so the next check sees new entries alone.
    world.Steps(20);
    EXPECT_THAT(world.journal.Take(), ElementsAre("12:slideInComplete"));

    animator.SetBool("state", false);
    EXPECT_FALSE(animator.GetBool("state"));
    world.Steps(1);
    EXPECT_EQ(animator.CurrentStateName(), "OUT");
    world.Steps(20);
    // OUT begins in step 21 and its twelfth step is 32. The nine steps after that must neither
    // move the figure nor push the time past 1.
    EXPECT_THAT(world.journal.Take(), ElementsAre("32:slideOutComplete"));
    EXPECT_EQ(world.X(), -50) << "held on the last key";
    EXPECT_FLOAT_EQ(animator.NormalisedTime(), 1);
}

TEST(Animator, AnIntParameterPicksAStateFromAnyStateAndAnnouncesEntryAndExit) {
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle", Slide("Idle", 1, true)).State("Walk", Slide("Walk", 0.3f, true));
    controller->OnEnter("Idle", "onIdleEnter").OnLeave("Idle", "onIdleLeave");
    // Whichever of the two conditions holds goes on holding, from any state. An animator that
    // entered its own state again would restart the clip in every step, and x would be 1 after
    // three steps of Walk, not 3.
    controller->Transition(AnimatorController::kAnyState, "Walk").When("state", 4);
    controller->Transition(AnimatorController::kAnyState, "Idle").WhenNot("state", 4);

    AnimWorld world;
    auto& animator = world.Animate(controller);
    world.Steps(1);
    EXPECT_THAT(world.journal.Take(), ElementsAre("1:onIdleEnter"));

    animator.SetInteger("state", 4);
    world.Steps(3);
    EXPECT_THAT(world.journal.Take(), ElementsAre("2:onIdleLeave")) << "entered once, not again every step";
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_NEAR(world.X(), 3, 1e-3) << "Walk runs from its start";

    animator.SetInteger("state", 0);
    world.Steps(1);
    EXPECT_THAT(world.journal.Take(), ElementsAre("5:onIdleEnter"));
}

TEST(Animator, PlayStartsAStateAtANormalisedTimeAndSkipsTheEventsBefore) {
    auto pop = Slide("Pop", 1.0f);
    pop->Event(0.25f, "early").Event(0.75f, "late");
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle", nullptr).State("Pop", pop);

    AnimWorld world;
    auto& animator = world.Animate(controller);
    world.Steps(1);
    animator.Play("Pop", 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Pop");
    EXPECT_FLOAT_EQ(animator.NormalisedTime(), 0.5f);
    world.Steps(1);
    // Half of the 1 s clip is 30 steps at one unit each, and the step just made adds one: 31.
    EXPECT_NEAR(world.X(), 31, 1e-3);
    world.Steps(30);
    // From 0.5 s to "late" at 0.75 s is 15 steps, after the one step spent in Idle: 16. "early" at
    // 0.25 s lies before the start and stays out.
    EXPECT_THAT(world.journal.Take(), ElementsAre("16:late"));

    animator.Restart();
    world.Steps(20);
    EXPECT_NEAR(world.X(), 20, 1e-3);
    // By the restart 32 steps have passed, and "early" comes 15 steps into the clip: 47.
    EXPECT_THAT(world.journal.Take(), ElementsAre("47:early"));
}

TEST(Animator, ACopiedStateAndTimeKeepTwoAnimatorsInStep) {
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle", nullptr).State("Sitting3", Slide("Sitting3", 0.7f, true));
    controller->Transition("Idle", "Sitting3").When("state", 303);

    AnimWorld world;
    engine::Node& glow = world.figure->AddChild("glow");
    auto& figure = world.Animate(controller);
    auto& copy = world.Animate(controller, &glow);
    figure.Play("Sitting3", 1.6f);
    world.Steps(7);

    copy.CopyStateFrom(figure);
    EXPECT_EQ(copy.CurrentStateName(), "Sitting3");
    EXPECT_EQ(copy.NormalisedTime(), figure.NormalisedTime());
    // 50 steps are 0.83 s, longer than the 0.7 s loop, so the two are compared across a loop's end
    // as well.
    for (int i = 0; i < 50; ++i) {
        world.Steps(1);
        ASSERT_EQ(world.X(&glow), world.X()) << "step " << i;
    }
}

TEST(Animator, ADisabledAnimatorHoldsItsPoseAndGoesOnFromThereWhenEnabled) {
    AnimWorld world;
    auto& animator = world.Animate(Playing(Slide("Slide", 1.0f)));
    world.Steps(10);
    animator.SetEnabled(false);
    world.Steps(10);
    EXPECT_NEAR(world.X(), 10, 1e-3);

    animator.SetEnabled(true);
    world.Steps(1);
    // One step on gives 11, not 21: the time spent disabled is not made up.
    EXPECT_NEAR(world.X(), 11, 1e-3);
}

TEST(Animator, ATransitionWithoutConditionsWaitsForTheEndAndCanCrossFade) {
    auto still = [](const char* name, float x) {
        auto clip = std::make_shared<AnimationClip>(name, 0.2f);
        // A single key keeps x constant, so a value between 0 and 60 can only come from the fade.
        clip->Position().Key(0, {x, 0, 0});
        return clip;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Left", still("Left", 0)).State("Right", still("Right", 60));
    controller->Transition("Left", "Right").Blend(0.5f);

    AnimWorld world;
    auto& animator = world.Animate(controller);
    world.Steps(12);  // Left ends at frame 12
    EXPECT_EQ(animator.CurrentStateName(), "Left");
    world.Steps(15);
    // The fade starts in step 13 and lasts 0.5 s, or 30 steps. At step 27 it is 15 steps in, so x
    // is half of 60, and the name is already that of the state being faded to.
    EXPECT_EQ(animator.CurrentStateName(), "Right");
    EXPECT_TRUE(animator.IsBlending());
    EXPECT_NEAR(world.X(), 30, 1e-3) << "half way through the fade";
    world.Steps(15);
    EXPECT_FALSE(animator.IsBlending());
    EXPECT_EQ(world.X(), 60);
}

TEST(Animator, UnknownNamesChangeNothing) {
    engine::Log::SilenceSink();
    AnimWorld world;
    auto& animator = world.Animate(DialogSlide());
    animator.SetInteger("state", 3);  // a bool
    animator.SetBool("missing", true);
    animator.Play("Nowhere");
    // EXPECT goes on after a failure, so RestoreSink is still reached; an ASSERT would return and
    // leave the log silent.
    EXPECT_TRUE(animator.GetBool("state"));
    EXPECT_EQ(animator.CurrentStateName(), "IN");
    engine::Log::RestoreSink();
}
