// The blackboard's typed variables and the task parameters bound to them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/log.h"
#include "engine/graph/bb_parameter.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/loop.h"

using engine::Blackboard;
using engine::Node;
using ::testing::ElementsAre;

// The variables are read back only after all the writes, so the checks show both what was stored
// and what a refused write left alone.
TEST(Blackboard, KeepsTypedVariablesAndTellsOfChanges) {
    enum class Section { TitleScreen = 0, OnlineMenu = 4 };
    Blackboard blackboard;
    std::vector<std::string> changes;
    auto subscription = blackboard.changed.Connect([&](const std::string& name) { changes.push_back(name); });

    blackboard.Set("MenuSection", Section::OnlineMenu);
    // An 8-bit value is kept so that it reads and compares as an ordinary integer. That is why the
    // next write, an int of 52, counts as the same value and not as a change of type.
    blackboard.Set("target_cell", std::uint8_t{52});
    blackboard.Set("target_cell", 52);  // unchanged: no notice
    blackboard.Set("nickname", "Yellow");
    engine::Log::SilenceSink();
    // The refused write leaves 52 in place and raises no notice, so "target_cell" appears just
    // once in the list of changes.
    blackboard.Set("target_cell", 1.5f);  // of another type: refused
    engine::Log::RestoreSink();

    EXPECT_EQ(blackboard.Get<Section>("MenuSection"), Section::OnlineMenu);
    EXPECT_EQ(blackboard.Get<int>("MenuSection"), 4);
    EXPECT_EQ(blackboard.Get<int>("target_cell"), 52);
    EXPECT_EQ(blackboard.Get<std::string>("nickname"), "Yellow");
    // The caller's fallback comes back when the variable exists but holds another type.
    EXPECT_EQ(blackboard.Get<float>("target_cell", -1), -1) << "asked as another type";
    EXPECT_FALSE(blackboard.Has("missing"));
    EXPECT_THAT(changes, ElementsAre("MenuSection", "target_cell", "nickname"));

    // Node handles tell when their node is gone.
    engine::Loop loop;
    loop.scenes().Register("Board", [](engine::Scene& scene) { scene.CreateRoot("dot"); });
    loop.scenes().LoadScene("Board");
    Node& dot = *loop.scenes().ActiveScene().Root(0);
    blackboard.Set("dot", &dot);
    EXPECT_EQ(blackboard.Get<Node*>("dot"), &dot);
    // Destroy only marks the node. It is gone at the end of the next step, after which the stored
    // handle reads as null instead of dangling.
    dot.Destroy();
    loop.Step();
    EXPECT_EQ(blackboard.Get<Node*>("dot"), nullptr);

    // Task parameters are fixed values or bound to a variable.
    engine::BBParameter<int> fixed = 3;
    auto bound = engine::BBParameter<int>::Variable("target_cell");
    // The write goes through the name to the blackboard, while the fixed parameter keeps its own
    // 3.
    bound.Set(blackboard, 7);
    EXPECT_EQ(fixed.Get(blackboard), 3);
    EXPECT_EQ(blackboard.Get<int>("target_cell"), 7);
}
