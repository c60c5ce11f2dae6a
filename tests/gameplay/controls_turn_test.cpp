// The local player's turn controls on the game scene: when the roll and the piece buttons come, what the die
// and the keys answer to, the report of the board's idleness, the way back after a refused request, the
// pieces each power-up offers, the purchase offer, and packages out of range.

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "controls_fixture.h"
#include "rules/ludo_logic.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The scene parts built apart from the controls, recording what the controls ask of them.
class RecordingHooks final : public gameplay::TurnControlHooks {
public:
    void ShowPowerUpShop(std::function<void(int)> answer) override {
        ++shops;
        pendingAnswer = std::move(answer);
    }
    void Answer(int powerUp) {
        auto answer = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        ASSERT_TRUE(answer) << "no shop is open";
        answer(powerUp);
    }
    void SetUpEmote(engine::Node&, glm::vec2 at, int icon) override { emotes.push_back({at, icon}); }
    void ShowAchievement(engine::Node& toast, int index) override {
        achievements.push_back({engine::RectTransform::Of(toast).anchoredPosition(), index});
    }

    struct Shown {
        glm::vec2 at;
        int what;
    };
    int shops = 0;
    std::function<void(int)> pendingAnswer;
    std::vector<Shown> emotes, achievements;
};

using TurnControls = TurnControlsTest;

TEST_F(TurnControls, AFreshTurnOffersTheRollThreeTenthsOfASecondAfterTheBoardIsIdle) {
    GameState before = Turn(Status::MOVE_PIECE, 1, 3);
    before.Position(1, 0) = 10;
    Hand(before);
    ASSERT_GE(StepUntil([&] { return BoardIdle(); }), 0);

    GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
    fresh.Position(1, 0) = 13;  // green's piece walks three cells into the local seat's turn
    Hand(fresh);
    int walking = 0;
    for (; !BoardIdle() && walking < 1200; ++walking) {
        ASSERT_FALSE(RollOffered()) << "offered while a piece walks";
        Step();
    }
    ASSERT_GT(walking, 30) << "the piece never walked";
    const int frames = StepUntil([&] { return RollOffered(); }, 120);
    EXPECT_GE(frames, 17);  // 0.3 s of 1/60 s frames, give or take the frame the delay ends in
    EXPECT_LE(frames, 20);
    EXPECT_TRUE(UseButtonShown());
    EXPECT_THAT(Selectable(), IsEmpty());
}

TEST_F(TurnControls, TheDieAndTheSpaceKeyRollOnlyOnTheLocalSeatsTurn) {
    const struct {
        int seat;
        bool space;
        bool rolls;
    } cases[] = {{1, true, false}, {1, false, false}, {0, true, true}, {0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << (c.space ? " Space" : " tap"));
        Hand(Turn(Status::FRESH_TURN_DECISION, c.seat));
        Step(30);
        ASSERT_TRUE(Die(c.seat).DieObject()->activeSelf());
        if (c.space)
            PressAndRelease(engine::Key::Space);
        else
            TapDie(c.seat);
        EXPECT_EQ(controls->decisionSent, c.rolls);
        EXPECT_EQ(Die(c.seat).IsAnimating(), c.rolls);
        if (Die(c.seat).IsAnimating()) Die(c.seat).ForceSetDieFaceRotation();
    }
}

TEST_F(TurnControls, ATapOnTheDieRollsOnceAndASixOffersEveryPieceInJail) {
    Connect();
    Seat(Turn(Status::FRESH_TURN_DECISION, 0));
    client->SetDieInVirtualHost(5);  // the host's next roll is a six
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);
    TapDie(0);
    EXPECT_TRUE(controls->decisionSent);
    ASSERT_GE(StepUntil([&] { return controls->state.RoomStatus == Status::MOVE_PIECE; }), 0);
    EXPECT_EQ(ui::DieView::FaceOf(controls->state.DieValue[0]), 6);
    ASSERT_GE(StepUntil([&] { return Selectable().size() == 4; }), 0);
    Step(120);
    EXPECT_EQ(relay->rejections, 0) << "a second roll would have been refused";
    EXPECT_EQ(HostState().RoomStatus, Status::MOVE_PIECE);
}

TEST_F(TurnControls, AMoveOffersTheMovablePiecesOnlyAndTheChoiceIsSentOnce) {
    Connect();
    GameState move = Turn(Status::MOVE_PIECE, 0, 3);
    move.Position(0, 0) = 10;
    move.Position(0, 1) = 20;  // the other two wait in jail for a six
    Seat(move);
    ASSERT_GE(StepUntil([&] { return Selectable().size() == 2; }), 0);
    EXPECT_THAT(Selectable(), ElementsAre(0, 1));

    PressAndRelease(engine::Key::C);  // piece 1
    EXPECT_TRUE(controls->decisionSent);
    ASSERT_GE(StepUntil([&] { return HostState().Position(0, 1) == 23; }), 0) << "the host never moved piece C";
    Step(60);
    EXPECT_EQ(HostState().Position(0, 0), 10);
    EXPECT_EQ(relay->rejections, 0);
    EXPECT_THAT(Selectable(), IsEmpty());
}

TEST_F(TurnControls, TheBoardsIdlenessIsReportedEveryFifthOfASecond) {
    Connect(false);
    const auto reported = [&] { return client->clientAnimationCompleted.load(); };
    // The frames from one report to the next: the flag is cleared just after a report.
    client->clientAnimationCompleted = false;
    ASSERT_GE(StepUntil(reported, 60), 0);
    for (int report = 0; report < 2; ++report) {
        client->clientAnimationCompleted = false;
        const int frames = StepUntil(reported, 60);
        EXPECT_GE(frames, 11);
        EXPECT_LE(frames, 13);
    }

    // A roll clears the report; the board at rest is reported again a fifth of a second later.
    Hand(Turn(Status::FRESH_TURN_DECISION, 0));
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);
    loop->input().InjectKeyDown(engine::Key::Space);
    Step();
    loop->input().InjectKeyUp(engine::Key::Space);
    Step();
    ASSERT_TRUE(controls->decisionSent);
    EXPECT_FALSE(reported());
    const int idle = StepUntil(reported, 60);
    EXPECT_GE(idle, 10);
    EXPECT_LE(idle, 13);

    // Never while a piece moves.
    GameState moved = Turn(Status::FRESH_TURN_DECISION, 1);
    moved.Position(0, 0) = 5;
    Hand(moved);
    ASSERT_GE(StepUntil([&] { return BoardIdle(); }), 0);
    moved.Position(0, 0) = 9;
    Hand(moved);
    EXPECT_LE(StepUntil([&] { return !reported(); }, 60), 13);
    int walking = 0;
    for (; !BoardIdle() && walking < 1200; ++walking) {
        ASSERT_FALSE(reported()) << "reported idle while a piece moves";
        Step();
    }
    EXPECT_GT(walking, 30);
    EXPECT_LE(StepUntil(reported, 60), 13);
}

TEST_F(TurnControls, ARefusedRequestBringsTheSameTurnsControlsBack) {
    // A roll: a refusal from a room that has moved on waits for its state; one from this turn rolls again.
    Hand(Turn(Status::FRESH_TURN_DECISION, 0));
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);
    PressAndRelease(engine::Key::Space);
    ASSERT_TRUE(controls->decisionSent);
    controls->DecisionRejected(static_cast<std::uint8_t>(Status::MOVE_PIECE), 2);
    Step(30);
    EXPECT_FALSE(RollOffered());
    controls->DecisionRejected(static_cast<std::uint8_t>(Status::FRESH_TURN_DECISION), 2);
    ASSERT_GE(StepUntil([&] { return RollOffered(); }, 60), 0);
    EXPECT_FALSE(Die(0).IsAnimating()) << "the refused roll's die lands";
    EXPECT_TRUE(UseButtonShown());

    // A power-up played instead of the roll.
    controls->powerupDecision = Decision::POWERUP_SKIP;
    Step();
    ASSERT_TRUE(controls->decisionSent);
    controls->DecisionRejected(static_cast<std::uint8_t>(Status::FRESH_TURN_DECISION), 2);
    ASSERT_GE(StepUntil([&] { return RollOffered(); }, 60), 0);
    EXPECT_EQ(controls->powerupDecision, Decision::NONE);

    // A move.
    GameState move = Turn(Status::MOVE_PIECE, 0, 3);
    move.Position(0, 0) = 10;
    move.Position(0, 1) = 20;
    Hand(move);
    ASSERT_GE(StepUntil([&] { return Selectable().size() == 2; }), 0);
    PressAndRelease(engine::Key::D);
    ASSERT_TRUE(controls->decisionSent);
    ASSERT_GE(StepUntil([&] { return Selectable().empty(); }, 120), 0);
    controls->DecisionRejected(static_cast<std::uint8_t>(Status::MOVE_PIECE), 3);
    ASSERT_GE(StepUntil([&] { return Selectable().size() == 2; }, 120), 0);
    EXPECT_FALSE(controls->decisionSent);
}

TEST_F(TurnControls, APowerUpOffersThePiecesTheRulesAccept) {
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    // On the ring, on the home path, in jail, and on the ring 11 cells from home.
    GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
    const std::uint8_t positions[4] = {30, 49, JAIL, 41};
    for (int i = 0; i < 4; ++i) fresh.Position(0, i) = positions[i];
    Hand(fresh);
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);

    struct Case {
        PowerUp powerUp;
        std::function<void(CurrentTurnUIControl&)> show;
    };
    const std::vector<Case> cases = {
        {PowerUp::VipOption, [](CurrentTurnUIControl& c) { c.showLetterBubblesForVIP(0); }},
        {PowerUp::Kamikaze, [](CurrentTurnUIControl& c) { c.showLetterBubblesForKamikaze(0); }},
        {PowerUp::Fireball, [](CurrentTurnUIControl& c) { c.showLetterBubblesForFireball(0); }},
        {PowerUp::Teleport, [](CurrentTurnUIControl& c) { c.showLetterBubblesForTeleport(0); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LudoBot::Ludo::Domain::PowerUpName(c.powerUp));
        GameState holding = fresh;
        holding.Slot(0, 0) = static_cast<int>(c.powerUp);
        std::vector<int> accepted;
        for (const auto& use : LudoLogic::GetValidPowerUpActions(holding))
            if (use.PowerUp() == c.powerUp) accepted.push_back(use.ActingPiece()->Id);

        c.show(*controls);
        Step(60);
        EXPECT_THAT(Selectable(), ElementsAreArray(accepted));
        EXPECT_TRUE(built.abortPowerUps->activeSelf());
        EXPECT_FALSE(UseButtonShown());
        controls->AbortUsingPowerUp();
        Step(60);
        EXPECT_THAT(Selectable(), IsEmpty());
        EXPECT_TRUE(UseButtonShown());
    }
    // The die number: the pieces that face can move without leaving jail.
    controls->showLetterBubblesForDieNumber(0, 3);
    Step(60);
    EXPECT_THAT(Selectable(), ElementsAre(0, 3));
    controls->showLetterBubblesForDieNumber(0, 2);
    Step(60);
    EXPECT_THAT(Selectable(), ElementsAre(0, 1, 3));
}

TEST_F(TurnControls, TheDieNumberIsPlayedOnTheChosenPieceWithTheChosenFace) {
    Connect();
    GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
    fresh.Position(0, 0) = 30;
    fresh.Slot(0, 0) = static_cast<int>(LudoBot::Ludo::Domain::PowerUp::DieNumber);
    Seat(fresh);
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);

    // What the power-up panel and the die-number picker do: the decision, then the face index 0 (a one).
    controls->powerupDecision = Decision::POWERUP_DIENUMBER;
    controls->SelectedDieNumber = 0;
    controls->showLetterBubblesForDieNumber(0, 1);
    ASSERT_GE(StepUntil([&] { return !Selectable().empty(); }), 0);
    EXPECT_THAT(Selectable(), ElementsAre(0));
    PressAndRelease(engine::Key::D);
    EXPECT_TRUE(controls->decisionSent);
    ASSERT_GE(StepUntil([&] { return HostState().Position(0, 0) == 31; }), 0) << "piece D never took the one";
    EXPECT_EQ(relay->rejections, 0);
}

TEST_F(TurnControls, ThePurchaseOfferOpensTheShopAndASeatWithNoFreeSlotGetsItBack) {
    auto hooks = std::make_shared<RecordingHooks>();
    controls->hooks = hooks;
    GameState buying = Turn(Status::BUYING_POWERUP, 0);
    buying.AllowBuyPowerUp[0] = 1;
    for (int slot = 0; slot < 8; ++slot)
        buying.Slot(0, slot) = static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Fireball);
    Hand(buying);
    controls->ShowBuyPowerupPopup();
    const int frames = StepUntil([&] { return hooks->shops == 1; }, 120);
    EXPECT_GE(frames, 29);  // half a second; without a dialog queue there is no further pause
    EXPECT_LE(frames, 32);

    // The rules refuse a slot power-up with all eight slots taken: the shop comes back instead.
    LudoLogic rules(Table(), 1);
    rules.SetGameState(buying);
    ASSERT_FALSE(rules.BuyPowerUp(0, static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Teleport)));
    hooks->Answer(static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Teleport));
    EXPECT_EQ(controls->buySelectedPowerUp, -1);
    ASSERT_GE(StepUntil([&] { return hooks->shops == 2; }, 120), 0);

    hooks->Answer(3);  // no such item in the shop
    EXPECT_EQ(controls->buySelectedPowerUp, -1);
    controls->ShowBuyPowerupPopup();
    ASSERT_GE(StepUntil([&] { return hooks->shops == 3; }, 120), 0);
    hooks->Answer(static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Experience));  // needs no slot
    EXPECT_EQ(controls->buySelectedPowerUp, static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Experience));
}

TEST_F(TurnControls, EmotesAndAchievementsOutOfRangeAreIgnored) {
    auto hooks = std::make_shared<RecordingHooks>();
    controls->hooks = hooks;
    int made = 0;
    const auto copy = [&made](engine::Node& parent) -> engine::Node* {
        ++made;
        return &engine::AddRectChild(parent, "Copy").node();
    };
    Registry().emoteTemplate = copy;
    Registry().achievementTemplate = copy;
    Hand(Turn(Status::FRESH_TURN_DECISION, 1));
    Step();

    const struct {
        std::uint8_t seat, icon, piece;
    } refused[] = {{4, 1, 0}, {255, 1, 0}, {0, 0, 0}, {0, 13, 0}, {0, 1, 4}};
    for (const auto& e : refused) controls->showEmote(e.seat, e.icon, e.piece);
    for (int index : {-1, 32, 1000}) controls->showAchievement(index);
    controls->DecisionRejected(200, 2);
    controls->showLetterBubblesForKamikaze(9);
    Step(30);
    EXPECT_EQ(made, 0);
    EXPECT_THAT(Selectable(), IsEmpty());

    controls->showEmote(2, 12, 3);
    ASSERT_EQ(hooks->emotes.size(), 1u);
    EXPECT_EQ(hooks->emotes[0].what, 12);
    controls->showAchievement(0);
    controls->showAchievement(31);
    ASSERT_EQ(hooks->achievements.size(), 2u);
    EXPECT_EQ(hooks->achievements[1].at.y - hooks->achievements[0].at.y, CurrentTurnUIControl::ACHIEVEMENT_SPACING);
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace controls_test
