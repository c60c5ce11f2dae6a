// Behaviour graphs: conditions move the state, actions run over ticks, latched conditions count events, and the
// owner component ties the graph's life to its enabled flag.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/latched_condition.h"
#include "engine/scene/loop.h"
#include "recorder.h"

using engine::ActionTask;
using engine::BehaviourGraph;
using engine::Blackboard;
using engine::ConditionTask;
using engine::GraphOwner;
using engine::Node;
using engine::TaskStatus;
using engine::testing::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The journal is declared before the loop and so is destroyed after it: a graph stopped during the
// loop's teardown can still write there.
struct World {
    Journal journal;
    engine::Loop loop;
    Node* agent = nullptr;

    World() {
        // The builder runs inside LoadScene, so `agent` is set by the time the constructor
        // returns.
        loop.scenes().Register("Graph", [this](engine::Scene& scene) { agent = &scene.CreateRoot("agent"); });
        loop.scenes().LoadScene("Graph");
    }
    // The state name after each of `count` steps.
    std::vector<std::string> Run(const GraphOwner& owner, int count) {
        std::vector<std::string> states;
        for (int i = 0; i < count; ++i) {
            loop.Step();
            // The name is read after the step, so a state entered during a step shows up in that
            // same step's entry.
            states.push_back(owner.graph().CurrentStateName());
        }
        return states;
    }
};

// The piece a graph moves: it shows `shown` and walks towards the blackboard's "target_cell".
struct Piece : engine::Component {
    int shown = 0;
    bool powerUpsPlaying = false;
};

// This compares values and remembers nothing: it stays true on every check until the piece shows
// the target cell.
class HasTargetChanged : public ConditionTask {
public:
    bool Check(Blackboard& blackboard) override { return blackboard.Get<int>("target_cell") != _piece->shown; }

protected:
    // Check uses the pointer without a null test, so the Piece must already be on the agent when
    // the task is initialised.
    void OnInit(Node& agent) override { _piece = agent.GetComponent<Piece>(); }

private:
    Piece* _piece = nullptr;
};

class WaitForPowerUps : public ActionTask {
protected:
    void OnInit(Node& agent) override { _piece = agent.GetComponent<Piece>(); }
    // Entry makes the same check as an update, so with nothing playing the action succeeds without
    // waiting for another tick.
    TaskStatus OnExecute() override { return OnUpdate(0); }
    TaskStatus OnUpdate(float) override { return _piece->powerUpsPlaying ? TaskStatus::Running : TaskStatus::Success; }

private:
    Piece* _piece = nullptr;
};

// One cell per tick towards the target it read when it started.
class Walk : public ActionTask {
protected:
    void OnInit(Node& agent) override { _piece = agent.GetComponent<Piece>(); }
    TaskStatus OnExecute() override {
        // The target is read once per run. A change made during the walk does not redirect it; the
        // condition on Idle notices the difference afterwards and starts another round.
        _target = blackboard().Get<int>("target_cell");
        return TaskStatus::Running;
    }
    TaskStatus OnUpdate(float) override {
        // The step comes before the comparison, so the target must lie above `shown` on entry.
        // From 0 to 3 the updates return Running, Running, Success.
        ++_piece->shown;
        return _piece->shown == _target ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    Piece* _piece = nullptr;
    int _target = 0;
};

// The graph starts in the state declared first, Idle. A transition without a condition waits for
// its state's actions to finish, so Wait leads to Move once nothing plays, and Move to Idle once
// the target is reached.
BehaviourGraph PieceGraph() {
    BehaviourGraph graph;
    graph.State("Idle");
    graph.State("Wait").Do<WaitForPowerUps>();
    graph.State("Move").Do<Walk>();
    graph.Transition("Idle", "Wait").When<HasTargetChanged>();
    graph.Transition("Wait", "Move");
    graph.Transition("Move", "Idle");
    return graph;
}

// Writes its text into the journal when it runs (and "stop " + text when it is stopped); runs `ticks` updates.
class Note : public ActionTask {
public:
    // With 0 ticks the note finishes inside OnExecute. With a positive count it stays Running on
    // entry and succeeds on the update that brings the count to zero.
    Note(Journal& journal, std::string text, int ticks = 0)
        : _journal(&journal), _text(std::move(text)), _ticks(ticks) {}

protected:
    TaskStatus OnExecute() override {
        _journal->Write(_text);
        // The count is refilled on each run, since one task object serves every entry into its
        // state.
        _left = _ticks;
        return _left > 0 ? TaskStatus::Running : TaskStatus::Success;
    }
    TaskStatus OnUpdate(float) override { return --_left > 0 ? TaskStatus::Running : TaskStatus::Success; }
    void OnStop() override {
        // Updates still left mean the action was cut short. After a normal finish the count is
        // zero and nothing is written.
        if (_left > 0) _journal->Write("stop " + _text);
    }

private:
    Journal* _journal;
    std::string _text;
    int _ticks;
    int _left = 0;
};

class Flag : public ConditionTask {
public:
    explicit Flag(std::string name) : _name(std::move(name)) {}
    // A variable that was never set reads as false, which the tests use for flags they leave out.
    bool Check(Blackboard& blackboard) override { return blackboard.Get<bool>(_name); }

private:
    std::string _name;
};

}  // namespace

TEST(BehaviourGraph, APieceIdlesUntilItsTargetChangesThenWaitsWalksAndIdlesAgain) {
    World world;
    auto& piece = world.agent->AddComponent<Piece>();
    // The Piece is added before the owner, so the graph's tasks can find it whenever they are
    // initialised.
    auto& owner = world.agent->AddComponent<GraphOwner>(PieceGraph());
    // The target equals the piece's initial 0, so nothing moves yet.
    owner.blackboard().Set("target_cell", 0);
    EXPECT_THAT(world.Run(owner, 2), ElementsAre("Idle", "Idle"));

    piece.powerUpsPlaying = true;
    owner.blackboard().Set("target_cell", 3);
    EXPECT_THAT(world.Run(owner, 2), ElementsAre("Wait", "Wait"));
    piece.powerUpsPlaying = false;
    // The first step lets Wait succeed, and the next enters Move and reads the target 3. Three
    // updates then take `shown` to 1, 2 and 3, which makes four steps named Move. The sixth step
    // returns to Idle, and the seventh stays there because the target now equals `shown`.
    EXPECT_THAT(world.Run(owner, 7), ElementsAre("Wait", "Move", "Move", "Move", "Move", "Idle", "Idle"));
    EXPECT_EQ(piece.shown, 3);
}

TEST(BehaviourGraph, ALatchedConditionIsTrueOncePerRaiseWhileItsStateIsCurrent) {
    struct Button : engine::Component {
        engine::Signal<> onClick;
    };
    // Each transition builds its own Clicked, so two transitions on the same button keep separate
    // latches.
    class Clicked : public engine::LatchedCondition {
    public:
        explicit Clicked(Button& button) : _button(&button) {}

    protected:
        // Watching the signal in OnInit is all the subclass does; the base class records the
        // raises and answers the check.
        void OnInit(Node&) override { Watch(_button->onClick); }

    private:
        Button* _button;
    };

    World world;
    auto& toggle = world.agent->AddComponent<Button>();
    auto& back = world.agent->AddComponent<Button>();
    BehaviourGraph graph;
    graph.State("Menu");
    graph.State("Shop");
    graph.Transition("Menu", "Shop").When<Clicked>(toggle);
    // The same button leads both ways. If a raise made in Menu also reached this latch, the second
    // click below would send the graph straight back.
    graph.Transition("Shop", "Menu").When<Clicked>(toggle);
    graph.Transition("Shop", "Menu").When<Clicked>(back);
    auto& owner = world.agent->AddComponent<GraphOwner>(std::move(graph));
    EXPECT_THAT(world.Run(owner, 1), ElementsAre("Menu"));

    toggle.onClick.Raise();
    toggle.onClick.Raise();
    EXPECT_THAT(world.Run(owner, 2), ElementsAre("Shop", "Shop")) << "two raises in Menu move it once";

    back.onClick.Raise();
    EXPECT_THAT(world.Run(owner, 1), ElementsAre("Menu"));
    back.onClick.Raise();  // nobody watches "back" in Menu
    toggle.onClick.Raise();
    // The toggle click moves the graph in the first step. The second step stays in Shop because
    // the back click was raised while Shop was not current, so its latch never caught it.
    EXPECT_THAT(world.Run(owner, 2), ElementsAre("Shop", "Shop")) << "the old back click is not kept";
}

TEST(BehaviourGraph, AnAnyStateTransitionCutsTheRunningActionShortAndGatesSkipActions) {
    World world;
    BehaviourGraph graph;
    // A hundred ticks are far more than the test runs, so this action can end only by being
    // stopped.
    graph.State("Work").Do<Note>(world.journal, "work", 100);
    // If gates the action just before it. "shield" is never set, so the first note is skipped and
    // the state goes on to the second.
    graph.State("Stunned").Do<Note>(world.journal, "shielded").If<Flag>("shield").Do<Note>(world.journal, "stunned");
    graph.Transition(BehaviourGraph::kAnyState, "Stunned").When<Flag>("stunned");
    // Both must hold to leave: the flag is down and the state's actions have finished.
    graph.Transition("Stunned", "Work").WhenNot<Flag>("stunned").OnFinish();
    auto& owner = world.agent->AddComponent<GraphOwner>(std::move(graph));

    world.Run(owner, 3);
    owner.blackboard().Set("stunned", true);
    // The flag stays up for all three steps, yet the any-state transition does not restart the
    // state it is already in; the journal below holds "stunned" once.
    EXPECT_THAT(world.Run(owner, 3), ElementsAre("Stunned", "Stunned", "Stunned")) << "not entered again";
    owner.blackboard().Set("stunned", false);
    EXPECT_THAT(world.Run(owner, 1), ElementsAre("Work"));
    // The running action is stopped before the new state's first action runs, so "stop work" comes
    // ahead of "stunned".
    EXPECT_THAT(world.journal.Take(), ElementsAre("work", "stop work", "stunned", "work"));
}

TEST(BehaviourGraph, AnEndStateFinishesTheGraphOrStartsItOver) {
    // A fresh World for each round keeps the two journals apart.
    for (const bool looping : {false, true}) {
        World world;
        BehaviourGraph graph;
        graph.State("First").Do<Note>(world.journal, "first");
        graph.State("Last").Do<Note>(world.journal, "last").Ends();
        graph.Transition("First", "Last");
        graph.SetLooping(looping);
        auto& owner = world.agent->AddComponent<GraphOwner>(std::move(graph));

        world.Run(owner, 5);
        if (looping) {
            // Each step enters one state, so five steps give two full rounds and the start of a
            // third.
            EXPECT_THAT(world.journal.Take(), ElementsAre("first", "last", "first", "last", "first"));
        } else {
            // Without looping, the three steps after Last run nothing more.
            EXPECT_THAT(world.journal.Take(), ElementsAre("first", "last"));
            EXPECT_TRUE(owner.graph().IsFinished());
            EXPECT_EQ(owner.graph().result(), TaskStatus::Success);
        }
    }
}

TEST(BehaviourGraph, DisablingTheOwnerStopsTheGraphAndEnablingStartsItOver) {
    World world;
    BehaviourGraph graph;
    graph.State("Start").Do<Note>(world.journal, "start");
    graph.State("Long").Do<Note>(world.journal, "long", 100);
    graph.Transition("Start", "Long");
    auto& owner = world.agent->AddComponent<GraphOwner>(std::move(graph));
    // The owner is disabled before any step has run, so the graph has not started.
    owner.SetEnabled(false);
    world.Run(owner, 2);
    EXPECT_THAT(world.journal.Take(), IsEmpty()) << "a disabled owner never starts";

    owner.SetEnabled(true);
    EXPECT_THAT(world.Run(owner, 3), ElementsAre("Start", "Long", "Long"));
    owner.SetEnabled(false);
    // The graph stops within SetEnabled itself: no step lies between the call and the empty state
    // name.
    EXPECT_EQ(owner.graph().CurrentStateName(), "");
    owner.SetEnabled(true);
    EXPECT_THAT(world.Run(owner, 1), ElementsAre("Start"));
    // "stop long" shows that the running action was told to stop, and the second "start" that the
    // graph begins at its first state instead of resuming Long.
    EXPECT_THAT(world.journal.Take(), ElementsAre("start", "long", "stop long", "start"));
}
