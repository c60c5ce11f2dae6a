// Clip events and loop ends reach the receivers on the animator's node once each, at their time, however the
// steps fall.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_fixture.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::testing::AnimWorld;
using engine::testing::Playing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(AnimationEvents, FireOnceAtTheirTimeAlsoWhenAStepJumpsOverThem) {
    struct {
        // At speed 1, 0.105 s is 6.3 steps, so the tick comes in step 7 and the end at 0.5 s in
        // step 30. At 18 the first step covers both early events, and the second reaches 0.6 s,
        // past the end.
        float speed;  // 18: one step covers 0.3 s of the clip
        std::vector<std::string> expected;
    } cases[] = {
        {1, {"1:popStart", "7:OnClockTick(3)", "30:animationComplete"}},
        {18, {"1:popStart", "1:OnClockTick(3)", "2:animationComplete"}},
    };
    for (const auto& [speed, expected] : cases) {
        AnimWorld world;
        auto clip = std::make_shared<AnimationClip>("Pop", 0.5f);
        // The events are added out of order and must arrive by time. The 3 is handed to the
        // receiver and shows in the journal's brackets.
        clip->Event(0.5f, "animationComplete").Event(0, "popStart").Event(0.105f, "OnClockTick", 3);
        world.Animate(Playing(clip)).SetSpeed(speed);

        // 90 steps run well past the end, so an event sent twice would show.
        world.Steps(90);
        EXPECT_THAT(world.journal.Take(), ElementsAreArray(expected)) << "speed " << speed;
    }
}

TEST(AnimationEvents, ALoopingClipSendsItsEventsAndALoopEndInEveryLoop) {
    // 0.26 s loops end between frames 15 and 16, 31 and 32, 46 and 47, 62 and 63.
    auto clip = std::make_shared<AnimationClip>("Tick", 0.26f, true);
    // One loop is 15.6 steps. The third end falling in step 47 shows that the rest of a step is
    // carried into the next loop; starting from zero after each end would give 48.
    clip->Event(0, "tickStart").Event(0.11f, "OnClockTick");
    auto controller = Playing(clip);
    controller->OnLoopComplete("loopComplete");

    {
        AnimWorld world;
        auto& animator = world.Animate(controller);
        int loops = 0;
        animator.loopCompleted.Connect([&](const std::string& state) { loops += state == "Tick"; }, animator);
        world.Steps(64);
        EXPECT_THAT(world.journal.Take(),
                    ElementsAre("1:tickStart", "7:OnClockTick", "16:loopComplete", "16:tickStart", "23:OnClockTick",
                                "32:loopComplete", "32:tickStart", "38:OnClockTick", "47:loopComplete", "47:tickStart",
                                "54:OnClockTick", "63:loopComplete", "63:tickStart"));
        EXPECT_EQ(loops, 4);
    }
    {
        // One step over more than two loops still sends every loop's events.
        AnimWorld world;
        // That is two loops of 0.26 s and 0.147 s of a third, which is past 0.11 s. So the third
        // tick belongs to this step, and a third loop end does not.
        world.Animate(controller).SetSpeed(40);  // 0.667 s per step
        world.Steps(1);
        EXPECT_THAT(world.journal.Take(),
                    ElementsAre("1:tickStart", "1:OnClockTick", "1:loopComplete", "1:tickStart", "1:OnClockTick",
                                "1:loopComplete", "1:tickStart", "1:OnClockTick"));
    }
}

TEST(AnimationEvents, AHandlerThatPlaysAnotherStateDropsTheRestOfTheOldStep) {
    struct Hopper : engine::Component, engine::AnimationEventReceiver {
        void OnAnimationEvent(std::string_view name, int) override {
            // Play is called while the animator is still handing out this step's events, so it
            // must not go on with the old state's list afterwards.
            if (name == "hop") node().GetComponent<engine::Animator>()->Play("Landed");
        }
    };
    auto jump = std::make_shared<AnimationClip>("Jump", 1.0f);
    jump->Event(0.2f, "hop").Event(0.25f, "tooLate");
    auto landed = std::make_shared<AnimationClip>("Landed", 1.0f);
    landed->Event(0, "landedStart");
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Jump", jump).State("Landed", landed);

    AnimWorld world;
    world.figure->AddComponent<Hopper>();
    auto& animator = world.Animate(controller);
    animator.SetSpeed(30);  // 0.5 s per step: "hop" and "tooLate" in the first step
    world.Steps(1);
    // Landed is not run in what is left of the step, so its own event at 0 waits for step 2.
    EXPECT_THAT(world.journal.Take(), ElementsAre("1:hop")) << "nothing after the hop";
    EXPECT_EQ(animator.CurrentStateName(), "Landed");
    world.Steps(1);
    EXPECT_THAT(world.journal.Take(), ElementsAre("2:landedStart"));
    EXPECT_THAT(world.journal.Take(), IsEmpty());
}
