/*
 * The loop turns elapsed real time into fixed steps of a sixtieth of a second, passes application
 * notices to the components and runs with or without rendering. Frame count and time are static
 * and start over with a new Loop, so each test can count from zero.
 */
#include "engine/scene/loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/time.h"
#include "recorder.h"

using engine::Loop;
using engine::Time;
using engine::testing::Journal;
using engine::testing::Recorder;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

TEST(Loop, RealTimeBecomesFixedStepsWithABoundedCatchUp) {
    Loop loop;
    struct {
        std::chrono::duration<double> elapsed;
        int steps;
    } cases[] = {
        {50ms, 3},  // exactly three sixtieths of a second
        {10ms, 0},  // owed: 10 ms
        {10ms, 1},  // owed 20 ms → one step, 3.3 ms left
        {1s, 5},    // a hitch: five steps, the rest dropped
        {10ms, 0},  // nothing of the hitch is left over
        {-1s, 0},   // time never runs back
    };
    int total = 0;
    for (const auto& [elapsed, steps] : cases) {
        EXPECT_EQ(loop.RunFor(elapsed), steps) << elapsed.count();
        total += steps;
    }
    // The cases add up to 3 + 0 + 1 + 5 + 0 + 0 = 9 steps.
    EXPECT_EQ(Time::frameCount(), total);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    // The ninth step starts after eight have passed, at 8/60 or about 0.133 seconds.
    EXPECT_NEAR(Time::time(), (total - 1) / 60.0, 1e-9) << "time is taken at the start of the step";
}

TEST(Loop, ApplicationNoticesReachKeptRootsAndTheActiveScene) {
    Journal journal;  // outlives the loop, whose teardown still writes to it
    Loop loop;
    auto& scenes = loop.scenes();
    scenes.Register("Game", [&](engine::Scene& scene) {
        engine::Node& kept = scene.CreateRoot("kept");
        kept.AddComponent<Recorder>(journal, "kept");
        // Kept roots are told before those of the active scene, which gives the order expected
        // below.
        scenes.DontDestroyOnLoad(kept);
        scene.CreateRoot("board").AddComponent<Recorder>(journal, "board");
        // A disabled component gets none of the notices, so "off" is missing from the journal.
        scene.CreateRoot("off").AddComponent<Recorder>(journal, "off").SetEnabled(false);
    });
    scenes.LoadScene("Game");
    journal.Take();

    loop.NotifyFocus(true);
    loop.NotifyPause(true);
    loop.NotifyQuit();
    EXPECT_THAT(journal.Take(), ElementsAre("kept.Focus(1)", "board.Focus(1)", "kept.Pause(1)", "board.Pause(1)",
                                            "kept.Quit", "board.Quit"));
}

TEST(Loop, UpdatesNeverNeedARenderer) {
    Loop loop;
    int renders = 0;
    int polls = 0;
    loop.onPollEvents = [&] {
        // Quitting during the third poll skips that pass's render, hence three polls but two
        // renders.
        if (++polls == 3) loop.Quit();
    };
    loop.onRender = [&] { ++renders; };
    loop.Run();
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(renders, 2);

    // No callbacks are set here, so a step must work without them.
    Loop headless;
    headless.Step();
    EXPECT_EQ(Time::frameCount(), 1);
}
