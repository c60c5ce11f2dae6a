#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app_test_support.h"
#include "core/startup/loading.h"
#include "engine/core/clock.h"
#include "engine/scene/loop.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace {

using core::Loading;

// Progress counts against 0.9, not 1: 0.45 / 0.9 gives 50, and 0.95 would give about 106 but is
// held at 100.
TEST(LoadingPercentage, ReachesAHundredWhereTheLoadWaitsAndRoundsTiesToEven) {
    struct {
        float progress;
        int shown;
    } cases[] = {{0, 0},
                 {0.45f, 50},
                 {0.3f, 33},
                 {0.6f, 67},
                 {0.9f, 100},
                 {0.95f, 100},
                 {1, 100},
                 // Progress values whose percentage is exactly a half in single precision.
                 {0.00449999981f, 0},  // 0.5
                 {0.0134999994f, 2},   // 1.5
                 {0.022499999f, 2},    // 2.5
                 {0.0315000005f, 4}};  // 3.5
    for (auto [progress, shown] : cases) EXPECT_EQ(Loading::Percentage(progress), shown) << progress;
}

// Writes down each new text of a label, in the step it appears (it updates after the loading component).
class TextProbe : public engine::Component {
public:
    TextProbe(engine::Label& label, std::vector<std::string>& shown) : _label(label), _shown(&shown) {}

protected:
    void Update(float /*dt*/) override {
        // The handle is tested before use, and an unchanged text is not stored again, so several
        // frames at 0% leave one entry.
        if (_label && (_shown->empty() || _shown->back() != _label->text())) _shown->push_back(_label->text());
    }

private:
    engine::Handle<engine::Label> _label;
    std::vector<std::string>* _shown;
};

class LoadingScene : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The text file must exist before load("en") reads it; {0} is where the percentage goes.
        temp.Put("share/Localization/en.txt", "generic.loading=Loading... {0}%\n");
        core::LocalizationManager::instance().load("en");
        for (const char* name : {"MainMenu", "GamePlay"})
            loop.scenes().Register(name, [](engine::Scene& scene) { scene.CreateRoot("content"); });
        // The builder sets `label` and `fill` anew each time the scene is built, so they point
        // into the latest loading scene.
        loop.scenes().Register("Loading", [this](engine::Scene& scene) {
            engine::Node& root = scene.CreateRoot("loading");
            label = &root.AddComponent<engine::Label>();
            fill = &engine::AddRectChild(root, "fill");
            auto& loading = root.AddComponent<Loading>();
            loading.statusText = *label;
            loading.progressFill = *fill;
            root.AddChild("probe").AddComponent<TextProbe>(*label, shown);
        });
        loop.scenes().LoadScene("Loading");
    }

    // Steps until the loading scene is gone; returns what its label showed on the way.
    std::vector<std::string> ShownUntilLoaded() {
        // The limit of 10 steps makes a load that never finishes fail the test instead of hanging
        // it.
        for (int step = 0; step < 10 && loop.scenes().ActiveScene().name() == "Loading"; ++step) loop.Step();
        return shown;
    }

    engine::Loop loop;
    engine::Label* label = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<std::string> shown;
};

// The base fixture cleared loadSceneName, so this also covers the default target, which is written
// back to the name. With nothing to prepare, the text goes straight from 0% to 100%.
TEST_F(LoadingScene, ShowsItsProgressWhileItLoadsTheMainMenu) {
    EXPECT_EQ(ShownUntilLoaded(), (std::vector<std::string>{"Loading... 0%", "Loading... 100%"}));
    EXPECT_EQ(loop.scenes().ActiveScene().name(), "MainMenu");
    EXPECT_EQ(Loading::loadSceneName, "MainMenu");
    EXPECT_TRUE(Loading::game_started);
}

TEST_F(LoadingScene, ShowsEachPreparedStepWithTheBarWhereTheTextSays) {
    engine::ManualClock clock;
    engine::ScopedClock useClock(clock);
    // Three equal steps, each costing 20 ms on the manual clock, put the progress at one third and
    // two thirds in between.
    std::vector<engine::PrepareStep> steps(3, [&clock] { clock.Advance(std::chrono::milliseconds(20)); });
    loop.scenes().Register(
        "MainMenu", [](engine::Scene& scene) { scene.CreateRoot("content"); }, steps);
    // Loading is opened again so that the measured run starts after MainMenu has its prepare
    // steps.
    loop.scenes().LoadScene("Loading");

    // The text and the bar on each frame drawn while loading.
    std::vector<std::pair<std::string, float>> frames;
    for (int step = 0; step < 10 && loop.scenes().ActiveScene().name() == "Loading"; ++step) {
        loop.Step();
        // The name is checked again because the step may have switched scenes, leaving `label` and
        // `fill` pointing at destroyed nodes. That is why 100% appears in `shown`, which the probe
        // fills during the step, but not in `frames`.
        if (loop.scenes().ActiveScene().name() == "Loading") frames.emplace_back(label->text(), fill->anchorMax().x);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading... 0%", "Loading... 33%", "Loading... 67%", "Loading... 100%"}));
    // The floats are compared exactly, so the bar must follow the rounded percentage: 0.33 for
    // 33%, not one third.
    const std::vector<std::pair<std::string, float>> agreeing{
        {"Loading... 0%", 0.0f}, {"Loading... 33%", 0.33f}, {"Loading... 67%", 0.67f}};
    EXPECT_EQ(frames, agreeing) << "a bar that lags the text reads 100% over a bar still short";
    EXPECT_EQ(loop.scenes().ActiveScene().name(), "MainMenu");
}

TEST_F(LoadingScene, LoadsTheSceneNamedBeforeItStarted) {
    // The name is set after SetUp has already opened Loading, so the scene is loaded once more to
    // start with it.
    Loading::loadSceneName = "GamePlay";
    loop.scenes().LoadScene("Loading");  // again, as a restart after a language change does
    ShownUntilLoaded();
    EXPECT_EQ(loop.scenes().ActiveScene().name(), "GamePlay");
}

}  // namespace
