/*
 * Nodes form an ordered tree in which order matters: it decides which node a name search finds
 * first and in which order components are collected. The tests build bare scenes without a loop,
 * change the tree and check searches, moves and lookups. The last test follows positions and
 * directions through a parent that is moved, scaled and turned.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

using engine::Node;
using engine::Scene;

namespace {

struct Marker : engine::Component {
    explicit Marker(int value = 0) : id(value) {}
    int id;
};
struct Other : engine::Component {};

// The names are joined in child order, so a single string comparison checks the whole order.
std::string ChildNames(const Node& node) {
    std::string names;
    for (Node* child : node.Children()) names += child->name();
    return names;
}

}  // namespace

TEST(NodeFind, DirectChildrenComeBeforeAnySubtree) {
    Scene scene("find");
    Node& root = scene.CreateRoot("root");
    Node& first = root.AddChild("first");
    // AddChild returns the new child, so the calls chain downwards and Rename applies to the
    // innermost node. Find must then match the new name.
    first.AddChild("deep").AddChild("target").Rename("deep-target");
    Node& nested = first.AddChild("x");
    Node& direct = root.AddChild("x");
    Node& second = root.AddChild("second");
    Node& secondsOwn = second.AddChild("only-in-second");

    EXPECT_EQ(root.Find("x"), &direct) << "the direct child wins over the one in the first subtree";
    EXPECT_EQ(first.Find("x"), &nested);
    EXPECT_EQ(root.Find("deep-target"), first.Child(0)->Child(0)) << "subtrees are searched in child order";
    EXPECT_EQ(root.Find("only-in-second"), &secondsOwn);
    EXPECT_EQ(secondsOwn.Find("anything"), nullptr) << "a node without children finds nothing";
    EXPECT_EQ(root.Find("root"), nullptr) << "the node itself is not compared";
    EXPECT_EQ(scene.Find("only-in-second"), &secondsOwn);
}

TEST(NodeTree, ChildOrderFollowsInsertsAndMoves) {
    Scene scene("order");
    Node& root = scene.CreateRoot("root");
    for (const char* name : {"a", "b", "c"}) root.AddChild(name);
    // The second argument is the position among the siblings, so "0" goes in front of "a".
    root.AddChild("0", 0);
    EXPECT_EQ(ChildNames(root), "0abc");

    // The index is the place the node ends up in: "0" leaves the front and lands third, after "a"
    // and "b".
    root.Child(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(root), "ab0c");

    Node& other = scene.CreateRoot("other");
    root.Child(0)->SetParent(&other);
    EXPECT_EQ(ChildNames(root), "b0c");
    EXPECT_EQ(other.Child(0)->parent(), &other);

    // The index applies to the scene's roots here, so "b" goes ahead of "root" and "other".
    root.Child(0)->SetParent(nullptr, 0);
    EXPECT_EQ(scene.Root(0)->name(), "b") << "a node moved out of its parent becomes a root of its scene";
    EXPECT_EQ(scene.Root(0)->parent(), nullptr);

    engine::Log::SilenceSink();
    // Accepting this would close the tree into a loop. The call is refused and the node stays a
    // root, with the sink silenced for the message.
    root.SetParent(root.Child(0));
    engine::Log::RestoreSink();
    EXPECT_EQ(root.parent(), nullptr) << "a node cannot move under its own descendant";
}

TEST(NodeLookup, ComponentsAreFoundDepthFirstInChildOrder) {
    Scene scene("lookup");
    Node& root = scene.CreateRoot("root");
    Node& a = root.AddChild("a");
    Node& a1 = a.AddChild("a1");
    Node& b = root.AddChild("b");
    a1.AddComponent<Marker>(1);
    b.AddComponent<Marker>(2);
    Node& hidden = root.AddChild("hidden");
    // The node is inactive before it gets its components; they are still attached and can be found
    // when inactive nodes are asked for.
    hidden.SetActive(false);
    hidden.AddComponent<Marker>(3);
    hidden.AddComponent<Other>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 1);
    std::vector<int> ids;
    for (Marker* marker : root.GetComponentsInChildren<Marker>()) ids.push_back(marker->id);
    // The marker under "a" comes before the one on "b", although it sits one level deeper.
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(root.GetComponentInChildren<Other>(), nullptr) << "inactive nodes are skipped by default";
    EXPECT_NE(root.GetComponentInChildren<Other>(true), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);

    Node& leaf = a1.AddChild("leaf");
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(leaf.GetComponent<Marker>(), nullptr);
    // The search goes upwards only, so markers further down the tree do not count.
    EXPECT_EQ(root.GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(scene.FindFirstRootWith<Marker>(), nullptr) << "only the roots themselves are asked";
}

TEST(NodeTransform, WorldValuesComposeThroughTheParents) {
    Scene scene("space");
    Node& parent = scene.CreateRoot("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    Node& child = parent.AddChild("child");
    child.transform().SetLocalPosition({0, 0, 1});

    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0)
    // and added to the parent's (10, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().WorldPosition(), glm::vec3(12, 0, 0), 1e-5f)));

    child.transform().SetWorldPosition({10, 4, 0});
    // Setting a world position undoes the same steps in reverse: less the parent's position it is
    // (0, 4, 0), the turn about y leaves that alone, and halving gives (0, 2, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().localPosition(), glm::vec3(0, 2, 0), 1e-5f)));
    // Forward takes the parent's turn but not its scale, so its length stays 1.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().Forward(), glm::vec3(1, 0, 0), 1e-5f)));
}
