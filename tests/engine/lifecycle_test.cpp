// The notices a component gets over its life, and destruction deferred to the end of the frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/loop.h"
#include "recorder.h"

using engine::Handle;
using engine::Loop;
using engine::Node;
using engine::testing::Journal;
using engine::testing::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A loop with one scene, "Test", whose builder the test supplies.
struct World {
    Journal journal;  // outlives the loop, whose teardown still writes to it
    Loop loop;

    // LoadScene runs the builder at once, so the scene exists on return. The builder must create
    // at least one root, since the first one is returned.
    Node& Load(const std::function<void(engine::Scene&)>& build) {
        loop.scenes().Register("Test", build);
        loop.scenes().LoadScene("Test");
        return *loop.scenes().ActiveScene().Root(0);
    }
};

}  // namespace

TEST(Notices, AwakeAndEnableAtCreationStartOnceBeforeTheFirstUpdate) {
    World world;
    world.Load([&](engine::Scene& scene) { scene.CreateRoot("root").AddComponent<Recorder>(world.journal, "a"); });
    // Both notices arrive during the load, before any step; Start waits for the first step.
    EXPECT_THAT(world.journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("a.Start", "a.Update"));
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("a.Update"));
}

TEST(Notices, ABuilderSetsReferencesBeforeAwake) {
    World world;
    struct Pointing : engine::Component {
        Node* target = nullptr;
        bool sawTargetInAwake = false;
        void Awake() override { sawTargetInAwake = target != nullptr; }
    };
    Node& root = world.Load([](engine::Scene& scene) {
        Node& node = scene.CreateRoot("root");
        auto& pointing = node.AddComponent<Pointing>();
        // The target is assigned after AddComponent has returned, yet Awake sees it, because
        // notices are held back until the builder has finished.
        pointing.target = &node.AddChild("target");
    });
    EXPECT_TRUE(root.GetComponent<Pointing>()->sawTargetInAwake);

    // A template built at run time does the same with its own scope.
    Pointing* made = nullptr;
    {
        // Outside a scene builder, a component added to an active node wakes at once. The scope
        // delays Awake until the closing brace, which leaves time to set the reference.
        engine::BuildScope build;
        made = &root.AddChild("row").AddComponent<Pointing>();
        made->target = &root;
    }
    EXPECT_TRUE(made->sawTargetInAwake);
}

TEST(Notices, AnInactiveParentHoldsBackItsChildren) {
    World world;
    Node& root = world.Load([&](engine::Scene& scene) {
        Node& dialog = scene.CreateRoot("dialog");
        dialog.AddChild("body").AddComponent<Recorder>(world.journal, "body");
        // The dialog is switched off before the builder ends, so the delayed Awake of its child is
        // not delivered.
        dialog.SetActive(false);
    });
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), IsEmpty()) << "no Awake before the node is first active";

    root.SetActive(true);
    // Activating the parent wakes the child within the call, without waiting for a step.
    EXPECT_THAT(world.journal.Take(), ElementsAre("body.Awake", "body.OnEnable"));
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("body.Start", "body.Update"));

    root.SetActive(false);
    world.loop.Step();
    // The step adds nothing, as components under an inactive node get no Update.
    EXPECT_THAT(world.journal.Take(), ElementsAre("body.OnDisable"));

    root.SetActive(true);
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("body.OnEnable", "body.Update")) << "Awake and Start only once";
}

TEST(Notices, EnablingAComponentNotifiesOnlyWhenItsNodeIsActive) {
    World world;
    Node& root = world.Load([](engine::Scene& scene) { scene.CreateRoot("root"); });
    auto& recorder = root.AddComponent<Recorder>(world.journal, "r");
    // This discards the Awake and OnEnable that adding the component has just caused.
    world.journal.Take();

    recorder.SetEnabled(false);
    // Repeating the same value does nothing, so a single OnDisable is recorded.
    recorder.SetEnabled(false);
    EXPECT_THAT(world.journal.Take(), ElementsAre("r.OnDisable"));
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), IsEmpty()) << "a component disabled before its Start waits for it";

    root.SetActive(false);
    // Enabling under an inactive node just sets the flag. OnEnable follows when the node becomes
    // active, and Start, still owed, comes with the next step.
    recorder.SetEnabled(true);
    EXPECT_THAT(world.journal.Take(), IsEmpty());
    root.SetActive(true);
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("r.OnEnable", "r.Start", "r.Update"));
}

TEST(Notices, ALoadDisablesAndDestroysTheOldSceneBeforeBuildingTheNew) {
    World world;
    world.Load([&](engine::Scene& scene) {
        Node& root = scene.CreateRoot("old");
        root.AddComponent<Recorder>(world.journal, "old");
        root.AddChild("never-active").AddComponent<Recorder>(world.journal, "sleeper");
        // The child is switched off inside the builder, so "sleeper" never wakes and later gets
        // neither OnDisable nor OnDestroy.
        root.Child(0)->SetActive(false);
    });
    world.loop.scenes().Register(
        "Next", [&](engine::Scene& scene) { scene.CreateRoot("new").AddComponent<Recorder>(world.journal, "new"); });
    world.loop.Step();
    world.journal.Take();

    // The swap happens inside this call: the old scene is torn down completely before the new
    // builder runs, and no step is needed.
    world.loop.scenes().LoadScene("Next");
    EXPECT_THAT(world.journal.Take(), ElementsAre("old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"))
        << "a component that never woke gets no OnDestroy";
    world.loop.Step();
    EXPECT_THAT(world.journal.Take(), ElementsAre("new.Start", "new.Update"));
}

TEST(DeferredDestroy, ANodeDestroyedInAnUpdateLivesUntilTheEndOfTheFrame) {
    World world;
    Node& root = world.Load([](engine::Scene& scene) { scene.CreateRoot("queue"); });
    // Updates follow child order: killer, toast, witness. The toast is destroyed before its own
    // turn, and the witness looks at it later in the same frame.
    auto& killer = root.AddChild("killer").AddComponent<Recorder>(world.journal, "killer");
    Node& toast = root.AddChild("toast");
    toast.AddComponent<Recorder>(world.journal, "toast");
    auto& witness = root.AddChild("witness").AddComponent<Recorder>(world.journal, "witness");
    world.loop.Step();
    world.journal.Take();

    // A handle is used because the reference would dangle once the frame ends, while the handle
    // can still be asked.
    Handle<Node> toastHandle(toast);
    std::size_t countAfterDestroy = 0;
    bool aliveLaterInTheFrame = false;
    killer.onUpdate = [&] {
        toastHandle->Destroy();
        // Counted right after Destroy: the queue had three children and now reports two, although
        // the toast still exists.
        countAfterDestroy = root.ChildCount();
    };
    witness.onUpdate = [&] { aliveLaterInTheFrame = static_cast<bool>(toastHandle); };
    world.loop.Step();

    EXPECT_EQ(countAfterDestroy, 2u) << "a node due for destruction no longer counts among the children";
    EXPECT_TRUE(aliveLaterInTheFrame) << "handles reach it until the end of the frame";
    EXPECT_FALSE(toastHandle) << "gone after the frame";
    EXPECT_THAT(world.journal.Take(),
                ElementsAre("killer.Update", "witness.Update", "toast.OnDisable", "toast.OnDestroy"))
        << "no more updates once destroyed; teardown at the end of the frame";
}

TEST(DeferredDestroy, AHandlerMayDestroyTheObjectThatRaisedIt) {
    World world;
    Node& root = world.Load([](engine::Scene& scene) { scene.CreateRoot("dialogs"); });
    struct Button : engine::Component {
        engine::Signal<> onClick;
    };
    Node& dialog = root.AddChild("dialog");
    auto& button = dialog.AddComponent<Button>();
    std::vector<std::string> calls;
    button.onClick.Connect(
        [&] {
            calls.push_back("close");
            // The dialog owns the button whose signal is being raised. Were it freed here, the
            // signal would vanish in the middle of its own Raise and the second handler would read
            // a dead node.
            dialog.Destroy();
        },
        button);
    button.onClick.Connect([&] { calls.push_back(dialog.name() + " still readable"); }, button);

    button.onClick.Raise();
    EXPECT_THAT(calls, ElementsAre("close", "dialog still readable"));
    // One entry covers the dialog together with its button.
    EXPECT_EQ(engine::detail::Lifecycle::PendingDestroyCount(), 1u);

    Handle<Node> handle(dialog);
    world.loop.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST(DeferredDestroy, AComponentGoesAtTheEndOfTheFrameAndLookupsSkipItAtOnce) {
    World world;
    Node& root =
        world.Load([&](engine::Scene& scene) { scene.CreateRoot("root").AddComponent<Recorder>(world.journal, "r"); });
    world.loop.Step();
    world.journal.Take();
    // The pointer is fetched after loading because the builder does not hand it out; the handle
    // made from it later tells whether the component is gone.
    auto* recorder = root.GetComponent<Recorder>();
    Handle<Recorder> handle(recorder);

    recorder->Destroy();
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    // Lookups already skip the component, but the object itself lives until the step ends, so
    // existing handles still reach it.
    EXPECT_TRUE(handle);
    world.loop.Step();
    EXPECT_FALSE(handle);
    EXPECT_THAT(world.journal.Take(), ElementsAre("r.OnDisable", "r.OnDestroy"));
}

TEST(DeferredDestroy, WhatOnDestroyDestroysGoesInTheSameFrame) {
    World world;
    Node& root = world.Load([](engine::Scene& scene) { scene.CreateRoot("root"); });
    Node& first = root.AddChild("first");
    Node& second = root.AddChild("second");
    auto& recorder = first.AddComponent<Recorder>(world.journal, "first");
    // This runs during the teardown at the end of the frame, so the second node joins the queue
    // while it is being worked through.
    recorder.onDestroy = [&] { second.Destroy(); };
    Handle<Node> secondHandle(second);

    first.Destroy();
    // A single step must take both nodes, so the teardown has to go on until nothing queued is
    // left.
    world.loop.Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(root.ChildCount(), 0u);
}
