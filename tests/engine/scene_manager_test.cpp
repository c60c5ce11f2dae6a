// Scene loads over frames and the roots kept across them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "recorder.h"

using engine::Handle;
using engine::Loop;
using engine::Node;
using engine::Scene;
using engine::testing::Journal;
using engine::testing::Recorder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;
using namespace std::chrono_literals;

namespace {

// A component that carries only a label, so a test can tell by name which of several matching
// roots a search returned.
struct Manager : engine::Component {
    explicit Manager(std::string label) : name(std::move(label)) {}
    std::string name;
};

}  // namespace

TEST(SceneLoad, ProgressReachesNinetyPercentThenWaitsForActivation) {
    Loop loop;
    auto& scenes = loop.scenes();
    scenes.Register("Loading", [](Scene& scene) { scene.CreateRoot("splash"); });
    scenes.Register("MainMenu", [](Scene& scene) { scene.CreateRoot("menu"); });
    scenes.LoadScene("Loading");

    auto load = scenes.LoadSceneAsync("MainMenu");
    ASSERT_TRUE(load);
    // Held before the first Step, so no frame can activate the menu while progress is being
    // sampled.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress(), 0.0f);

    std::vector<float> seen;
    for (int frame = 0; frame < 3; ++frame) {
        loop.Step();
        seen.push_back(load->progress());
    }
    // With no preparation steps registered, the first frame already reaches 0.9. The later frames
    // repeat it, because the last tenth stands for activation and not for elapsed frames.
    EXPECT_THAT(seen, ElementsAre(0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes.ActiveScene().name(), "Loading");

    load->allowSceneActivation = true;
    loop.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveScene().name(), "MainMenu");
    EXPECT_EQ(scenes.ActiveScene().Root(0)->name(), "menu");

    engine::Log::SilenceSink();
    // An unregistered name gives a null load, so callers have to test the pointer. EXPECT rather
    // than ASSERT matters here: a failure must not return before the sink is restored.
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    engine::Log::RestoreSink();
}

// Steps that take the time given on a test clock; the frame budget is 8 ms.
TEST(SceneLoad, PreparationStepsRunWithinTheFrameBudgetAndTheSceneIsBuiltAfterThem) {
    // Three steps share the 0.9, so each is worth 0.3. The budget is checked between steps and
    // never cuts one short: a 10 ms step overruns 8 ms and ends its frame at 0.3, while 3 + 3 ms
    // fit in the next one and take it to 0.9. At 1 ms each, all three fit in the first frame.
    struct {
        std::vector<std::chrono::milliseconds> steps;
        std::vector<float> progress;  // after each frame
    } cases[] = {{{10ms, 10ms, 10ms}, {0.3f, 0.6f, 0.9f, 0.9f}},
                 {{10ms, 3ms, 3ms}, {0.3f, 0.9f, 0.9f, 0.9f}},  // two short steps share a frame
                 {{1ms, 1ms, 1ms}, {0.9f, 0.9f, 0.9f, 0.9f}}};
    for (const auto& [durations, progress] : cases) {
        // The clocks are declared before the loop so that they outlive it. Each case gets a fresh
        // set, and no time carries over.
        engine::ManualClock clock;
        engine::ScopedClock useClock(clock);
        Loop loop;
        auto& scenes = loop.scenes();
        std::vector<std::string> done;
        std::vector<engine::PrepareStep> steps;
        for (auto duration : durations)
            steps.emplace_back([&clock, &done, duration] {
                // Advancing the test clock makes the step appear to cost its duration without
                // sleeping. The duration is captured by value, as the loop variable is gone by the
                // time the step runs.
                clock.Advance(duration);
                done.push_back(std::to_string(duration.count()) + " ms");
            });
        scenes.Register(
            "MainMenu", [&](Scene& scene) { done.push_back("built " + scene.name()); }, steps);

        auto load = scenes.LoadSceneAsync("MainMenu");
        load->allowSceneActivation = false;
        std::vector<float> seen;
        // Four frames for three steps: the spare one shows that progress stays at 0.9 while
        // activation is held.
        for (std::size_t frame = 0; frame < progress.size(); ++frame) {
            loop.Step();
            seen.push_back(load->progress());
        }
        std::vector<::testing::Matcher<float>> expected;
        // Progress is a computed fraction, so it is matched within a few units in the last place
        // instead of exactly.
        for (float value : progress) expected.push_back(FloatEq(value));
        EXPECT_THAT(seen, ElementsAreArray(expected)) << durations.size() << " steps, the first " << durations[0];
        EXPECT_EQ(scenes.ActiveScene().name(), "");

        load->allowSceneActivation = true;
        loop.Step();
        EXPECT_TRUE(load->isDone());
        // Three steps and one build make four entries, so no step ran twice. The build being last
        // shows that it waited for the steps.
        EXPECT_EQ(done.size(), durations.size() + 1);
        EXPECT_EQ(done.back(), "built MainMenu");

        // Emptied so that the count starts again. The registered steps belong to the scene and run
        // anew for a second load.
        done.clear();
        scenes.LoadScene("MainMenu");  // no progress stage: all of it at once, still before building
        EXPECT_EQ(done.size(), durations.size() + 1);
        EXPECT_EQ(done.back(), "built MainMenu");
    }
}

TEST(SceneLoad, ACatchUpOfSeveralStepsAdvancesALoadOnceAsItDrawsOneFrame) {
    engine::ManualClock clock;
    engine::ScopedClock useClock(clock);
    Loop loop;
    auto& scenes = loop.scenes();
    // Each step costs 10 ms, more than the frame budget, so a load can take just one of them each
    // time it advances.
    std::vector<engine::PrepareStep> steps(3, [&clock] { clock.Advance(10ms); });
    scenes.Register(
        "MainMenu", [](Scene& scene) { scene.CreateRoot("menu"); }, steps);
    auto load = scenes.LoadSceneAsync("MainMenu");

    // The 85 ms run the loop up to its catch-up limit. Had every one of those updates advanced the
    // load, progress would be past 0.3 by now.
    EXPECT_EQ(loop.RunFor(5 * 17ms), Loop::kMaxCatchUpSteps);
    EXPECT_THAT(load->progress(), FloatEq(0.3f));
    for (float next : {0.6f, 0.9f}) {
        loop.RunFor(2 * 17ms);
        EXPECT_THAT(load->progress(), FloatEq(next));
    }
    // Activation was left allowed, so one more frame after 0.9 finishes the load.
    loop.RunFor(17ms);
    EXPECT_TRUE(load->isDone());
}

TEST(SceneLoad, ALoadAskedForDuringAnUpdateWaitsForTheEndOfTheFrame) {
    Journal journal;  // outlives the loop, whose teardown still writes to it
    Loop loop;
    auto& scenes = loop.scenes();
    scenes.Register("GamePlay", [&](Scene& scene) {
        auto& quitter = scene.CreateRoot("quitter").AddComponent<Recorder>(journal, "game");
        // The request is made from inside an update, while the scene that would be destroyed is
        // still being walked.
        quitter.onUpdate = [&] { scenes.LoadScene("MainMenu"); };
        // Created after the quitter, so its update in the same frame shows that the request did
        // not cut the frame short.
        scene.CreateRoot("later").AddComponent<Recorder>(journal, "later");
    });
    scenes.Register("MainMenu",
                    [&](Scene& scene) { scene.CreateRoot("menu").AddComponent<Recorder>(journal, "menu"); });
    scenes.LoadScene("GamePlay");
    // Drops what the first load wrote, leaving only the events of the step below.
    journal.Take();

    loop.Step();
    // Starts come before updates, and the old roots go one by one, each disabled and then
    // destroyed, before the new scene wakes. There is no menu.Start yet: it belongs to the next
    // step.
    EXPECT_THAT(journal.Take(),
                ElementsAre("game.Start", "later.Start", "game.Update", "later.Update", "game.OnDisable",
                            "game.OnDestroy", "later.OnDisable", "later.OnDestroy", "menu.Awake", "menu.OnEnable"));
}

TEST(KeptRoots, SurviveALoadWhileTheNewSceneIsSearchedFirst) {
    Journal journal;  // outlives the loop, whose teardown still writes to it
    Loop loop;
    auto& scenes = loop.scenes();
    scenes.Register("MainMenu", [&](Scene& scene) {
        Node& sound = scene.CreateRoot("--AUDIO-MANAGER--");
        sound.AddComponent<Manager>("kept sound");
        sound.AddComponent<Recorder>(journal, "sound");
        // The root moves to the kept scene, which is why it is looked up there as root 0 further
        // down.
        scenes.DontDestroyOnLoad(sound);
        scene.CreateRoot("menu-only").AddComponent<Manager>("menu copy");
    });
    scenes.Register("GamePlay", [](Scene& scene) {
        scene.CreateRoot("plain");
        scene.CreateRoot("registry").AddComponent<Manager>("first in game");
        scene.CreateRoot("registry-2").AddComponent<Manager>("second in game");
    });
    scenes.LoadScene("MainMenu");
    // A handle can be tested after the load, where a plain pointer to a destroyed node would
    // dangle.
    Handle<Node> sound(scenes.KeptScene().Root(0));
    EXPECT_EQ(scenes.FindFirstRootWith<Manager>()->name, "menu copy");
    // Gets the kept root's Start out of the way, so that a second Start after the load would stand
    // out.
    loop.Step();
    journal.Take();

    scenes.LoadScene("GamePlay");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->name(), "--AUDIO-MANAGER--");
    // Roots are searched in creation order, passing over "plain", which has no Manager.
    EXPECT_EQ(scenes.ActiveScene().FindFirstRootWith<Manager>()->name, "first in game");
    EXPECT_EQ(scenes.FindFirstRootWith<Manager>()->name, "first in game");
    loop.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("sound.Update")) << "the kept root is neither torn down nor restarted";

    scenes.Register("Empty", [](Scene&) {});
    scenes.LoadScene("Empty");
    EXPECT_EQ(scenes.FindFirstRootWith<Manager>()->name, "kept sound") << "the kept roots are the fallback";
}
