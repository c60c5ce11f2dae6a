/*
 * These tests cover the scene helpers of GameUtils: finding a component on root nodes, finding a
 * node by name, and turning a world point into canvas units. Each builds a small scene by hand
 * with decoys placed so that a wrong search order would return a different node.
 */
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "engine/scene/loop.h"

namespace {

// An empty component that serves only as something to look for.
struct Registry : engine::Component {};

}  // namespace

TEST(SceneLookup, SingletonsAreFoundOnTheRootsOnly) {
    auto& scenes = engine::SceneManager::Current();
    scenes.Register("LookupTest", [](engine::Scene& scene) {
        // This one is created first but sits on a child, so a search that went below the roots
        // would return "deep" instead of "first".
        scene.CreateRoot("canvas").AddChild("deep").AddComponent<Registry>();
        scene.CreateRoot("first").AddComponent<Registry>();
        scene.CreateRoot("second").AddComponent<Registry>();
    });
    ASSERT_TRUE(scenes.LoadScene("LookupTest"));

    Registry* found = core::GameUtils::getComponentFromRoot<Registry>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->node().name(), "first");
    // The scene manager is shared by the whole process, so the scene is dropped to keep it out of
    // later tests.
    scenes.Clear();
}

TEST(SceneLookup, FindComparesChildrenBeforeSearchingTheirSubtrees) {
    engine::Scene scene("Find");
    engine::Node& root = scene.CreateRoot("root");
    // This "target" comes earlier in a plain depth-first walk. The later direct child must win,
    // because all children are compared before any subtree is entered.
    root.AddChild("a").AddChild("target").AddChild("inner");
    engine::Node& direct = root.AddChild("target");

    EXPECT_EQ(core::GameUtils::find(root, "target", false), &direct);
    EXPECT_NE(core::GameUtils::find(root, "inner"), nullptr);
    EXPECT_EQ(core::GameUtils::find(direct, "anything"), nullptr);
}

TEST(SceneLookup, WorldPointsMapToCanvasUnitsFromTheCentre) {
    engine::Loop loop;  // owns the input that gives the screen its size
    loop.input().InjectScreen(540, 960, 0);
    loop.input().BeginFrame();

    engine::Scene scene("WorldToScreen");
    auto& camera = scene.CreateRoot("camera").AddComponent<engine::Camera>();
    auto& canvasNode = scene.CreateRoot("canvas");
    auto& canvas = canvasNode.AddComponent<engine::Canvas>();
    canvasNode.AddComponent<engine::CanvasScaler>();  // 1080 x 1920 units over the 540 x 960 screen

    // A point straight ahead of the camera lands on the canvas centre, which is (0, 0) and not a
    // corner.
    const glm::vec2 ahead = core::GameUtils::WorldToScreenUI({0, 0, 10}, camera, canvas);
    EXPECT_NEAR(ahead.x, 0.0f, 0.01f);
    EXPECT_NEAR(ahead.y, 0.0f, 0.01f);
    // Equal steps right and up must give equal positive units. The canvas has 2 units per pixel on
    // both axes (1080 / 540 and 1920 / 960), so the ratio stays 1.
    const glm::vec2 upRight = core::GameUtils::WorldToScreenUI({1, 1, 10}, camera, canvas);
    EXPECT_GT(upRight.x, 0.0f);
    EXPECT_GT(upRight.y, 0.0f);
    EXPECT_NEAR(upRight.x / upRight.y, 1.0f, 0.01f) << "a canvas unit is as wide as it is high";
}
