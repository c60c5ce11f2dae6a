#include <gtest/gtest.h>

#include "core/game_utils.h"

namespace {

struct Registry : engine::Component {};

}  // namespace

TEST(SceneLookup, SingletonsAreFoundOnTheRootsOnly) {
    auto& scenes = engine::SceneManager::Current();
    scenes.Register("LookupTest", [](engine::Scene& scene) {
        scene.CreateRoot("canvas").AddChild("deep").AddComponent<Registry>();
        scene.CreateRoot("first").AddComponent<Registry>();
        scene.CreateRoot("second").AddComponent<Registry>();
    });
    ASSERT_TRUE(scenes.LoadScene("LookupTest"));

    Registry* found = core::GameUtils::getComponentFromRoot<Registry>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->node().name(), "first");
    scenes.Clear();
}

TEST(SceneLookup, FindComparesChildrenBeforeSearchingTheirSubtrees) {
    engine::Scene scene("Find");
    engine::Node& root = scene.CreateRoot("root");
    root.AddChild("a").AddChild("target").AddChild("inner");
    engine::Node& direct = root.AddChild("target");

    EXPECT_EQ(core::GameUtils::find(root, "target", false), &direct);
    EXPECT_NE(core::GameUtils::find(root, "inner"), nullptr);
    EXPECT_EQ(core::GameUtils::find(direct, "anything"), nullptr);
}
