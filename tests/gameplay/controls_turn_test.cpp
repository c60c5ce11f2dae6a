// The local player's turn controls on the game scene: when the roll and the piece buttons come, what the die
// and the keys answer to, the report of the board's idleness, the way back after a refused request, the
// pieces each power-up offers, the purchase offer, and packages out of range.

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "controls_fixture.h"
#include "core/game_utils.h"
#include "core/utils/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "gameplay/board/cell.h"
#include "gameplay/effects/power_up_anticipation.h"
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
    [[nodiscard]] bool IsPowerUpShopShown() const override { return static_cast<bool>(pendingAnswer); }
    void DropPowerUpShops() override { pendingAnswer = nullptr; }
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

// Once its piece button is in, a bubble stands over the cell of its piece with the letters of the own pieces
// there, in the cell's order; a tap on a stack's bubble moves the first of them.
TEST_F(TurnControls, BubblesLetterTheOwnPiecesOfACellAndATapMovesTheFirst) {
    Connect();
    GameState move = Turn(Status::MOVE_PIECE, 0, 3);
    for (int i = 0; i < 3; ++i) move.Position(0, i) = 10;
    move.Position(0, 3) = 20;
    move.Position(1, 0) = 46;  // green's piece on the same ring cell is not listed
    Seat(move);
    ASSERT_GE(StepUntil([&] { return Selectable().size() == 4; }), 0);
    Step();
    gameplay::GamePlayAssetsManager& registry = Registry();
    ASSERT_EQ(registry.letterBubbles.size(), 4u);
    gameplay::LudoLetterBubble& stack = *registry.letterBubbles[0];
    const gameplay::Cell& cell = *Piece(0, 0).currentCell;
    ASSERT_EQ(cell.pieces.size(), 4u);
    std::vector<int> order;
    std::string letters;
    for (const gameplay::KavrexCharacter* piece : cell.pieces)
        if (piece->team == gameplay::KavrexCharacter::TeamColour::Yellow) order.push_back(piece->local_index);
    EXPECT_EQ(stack.currentIndexes, order);
    ASSERT_TRUE(stack.currentBubble);
    EXPECT_EQ(stack.currentBubble.get(), stack.bubbles[2].get()) << "the three-letter bubble";
    for (int i = 0; i < 3; ++i)
        letters += stack.currentBubble->Find("letter" + std::to_string(i))->GetComponent<engine::Label>()->text();
    EXPECT_EQ(letters, core::GameUtils::GetLetter(order[0]) + core::GameUtils::GetLetter(order[1]) +
                           core::GameUtils::GetLetter(order[2]));
    EXPECT_TRUE(stack.currentBubble->Find(gameplay::LudoLetterBubble::WHITE)->activeSelf());
    EXPECT_FALSE(stack.currentBubble->Find(gameplay::LudoLetterBubble::GLOW)->activeSelf());
    const glm::vec2 cellOnCanvas =
        core::SceneLookup::WorldToScreenUI(cell.transform->transform().WorldPosition(), *registry.mainCamera,
                                           *registry.canvas_ui->GetComponent<engine::Canvas>());
    const glm::vec2 at = engine::RectTransform::Of(stack.node()).anchoredPosition();
    const glm::vec2 expected = cellOnCanvas + stack.offset + stack.stackOfTwo + stack.stackOfThree;
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    EXPECT_EQ(registry.letterBubbles[3]->currentBubble.get(), registry.letterBubbles[3]->bubbles[0].get());

    stack.button->onClick.Raise();
    Step(2);
    EXPECT_TRUE(controls->decisionSent);
    ASSERT_GE(StepUntil([&] { return HostState().Position(0, order[0]) == 13; }), 0) << "the first piece never moved";
    for (const auto& bubble : registry.letterBubbles) EXPECT_FALSE(bubble->button->node().activeSelf());
}

// With the device's auto-play setting on (and auto mode off), the only piece the roll can move is chosen as soon
// as its button is in; with two to choose from the player chooses. (The offline host would play an only move
// itself, so the states come from no host here.)
TEST_F(TurnControls, AutoPlayChoosesTheOnlyMovablePieceByItself) {
    core::DataLoader::device().autoplay = true;
    Connect(false);
    for (const int movable : {1, 2}) {
        SCOPED_TRACE(movable);
        GameState move = Turn(Status::MOVE_PIECE, 0, 3);
        move.Counter = static_cast<std::uint16_t>(10 + movable);
        move.Position(0, 2) = 10;
        if (movable == 2) move.Position(0, 0) = 30;
        Hand(move);
        ASSERT_GE(StepUntil([&] { return static_cast<int>(Selectable().size()) == movable || controls->decisionSent; }),
                  0);
        Step(30);
        EXPECT_EQ(controls->decisionSent, movable == 1);
    }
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

// A piece that cannot take the power-up (chosen by its key, which every piece has) is refused without leaving
// the player stranded: the pieces that can are offered again; with none left that can, the power-up is given up
// and the turn's own controls come back.
TEST_F(TurnControls, APieceThatCannotTakeThePowerUpBringsTheChoiceBack) {
    using Piece = LudoLogicCodes::PieceDecision;
    GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
    fresh.Position(0, 0) = 30;  // on the ring: the fireball's only piece; the others wait in jail
    fresh.Slot(0, 0) = static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Fireball);
    Hand(fresh);
    ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);

    controls->powerupDecision = Decision::POWERUP_FIREBALL;
    controls->showLetterBubblesForFireball(0);
    ASSERT_GE(StepUntil([&] { return !Selectable().empty(); }), 0);
    // What a piece button's choice does: the choice is taken and every button and the abort go.
    const auto choose = [&](Piece piece) {
        gameplay::LudoLetterBubble::selected = piece;
        built.abortPowerUps->SetActive(false);
        controls->HideAllMovePieceBubblesAndBadges();
    };
    choose(Piece::MOVE_PIECE_B);  // in jail
    Step(60);
    EXPECT_FALSE(controls->decisionSent);
    EXPECT_THAT(Selectable(), ElementsAre(0)) << "the piece that can take it is offered again";
    EXPECT_EQ(controls->powerupDecision, Decision::POWERUP_FIREBALL);

    // Now nothing can take it: the choice is given up and the roll comes back.
    GameState stuck = fresh;
    stuck.Position(0, 0) = JAIL;
    Hand(stuck);
    Step(10);
    choose(Piece::MOVE_PIECE_A);
    ASSERT_GE(StepUntil([&] { return controls->powerupDecision == Decision::NONE; }, 120), 0);
    EXPECT_FALSE(controls->decisionSent);
    EXPECT_GE(StepUntil([&] { return RollOffered() && UseButtonShown(); }, 120), 0);
}

// Each of the seven power-ups, chosen as the power-up panel and the piece buttons choose it, is played by the
// host and announced over the acting seat's die.
TEST_F(TurnControls, EachPowerUpIsPlayedAsChosenAndAnnouncedOnTheBoard) {
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    struct Case {
        PowerUp powerUp;
        Decision decision;
        std::function<void(CurrentTurnUIControl&, int face)> offer;  // empty: no piece to choose
    };
    const std::vector<Case> cases = {
        {PowerUp::VipOption, Decision::POWERUP_VIP, [](CurrentTurnUIControl& c, int) { c.showLetterBubblesForVIP(0); }},
        {PowerUp::SkipMove, Decision::POWERUP_SKIP, {}},
        {PowerUp::AllOnBoard, Decision::POWERUP_ALLONBOARD, {}},
        {PowerUp::Fireball, Decision::POWERUP_FIREBALL,
         [](CurrentTurnUIControl& c, int) { c.showLetterBubblesForFireball(0); }},
        {PowerUp::DieNumber, Decision::POWERUP_DIENUMBER,
         [](CurrentTurnUIControl& c, int face) { c.showLetterBubblesForDieNumber(0, face); }},
        {PowerUp::Teleport, Decision::POWERUP_TELEPORT,
         [](CurrentTurnUIControl& c, int) { c.showLetterBubblesForTeleport(0); }},
        {PowerUp::Kamikaze, Decision::POWERUP_KAMIKAZE,
         [](CurrentTurnUIControl& c, int) { c.showLetterBubblesForKamikaze(0); }},
    };
    Connect();
    gameplay::PowerUpAnticipation& announce = *Registry().powerupAnticipation;
    for (const Case& c : cases) {
        SCOPED_TRACE(LudoBot::Ludo::Domain::PowerUpName(c.powerUp));
        GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
        fresh.Position(0, 0) = 30;
        fresh.Position(0, 2) = 20;
        fresh.Position(1, 0) = 22;  // green, four cells ahead of yellow's 30
        fresh.Slot(0, 0) = static_cast<int>(c.powerUp);
        Seat(fresh);
        // The turn's own controls, as the power-up panel is opened from them.
        ASSERT_GE(StepUntil([&] { return controls->processView == Status::IDLE && RollOffered() && UseButtonShown(); }),
                  0);
        int piece = -1;
        const int face = 3;  // the die number's choice
        for (const auto& use : LudoLogic::GetValidPowerUpActions(HostState()))
            if (use.PowerUp() == c.powerUp) {
                piece = use.ActingPiece() ? use.ActingPiece()->Id : -1;
                break;
            }
        ASSERT_EQ(piece >= 0, static_cast<bool>(c.offer)) << "the rules accept no use of it here";

        controls->powerupDecision = c.decision;
        if (c.decision == Decision::POWERUP_DIENUMBER) controls->SelectedDieNumber = face - 1;
        if (c.offer) {
            c.offer(*controls, face);
            ASSERT_GE(StepUntil([&] { return !Selectable().empty(); }), 0);
            PressAndRelease(gameplay::BadgeLetter::LetterKey(piece));
        } else {
            Step(2);
        }
        EXPECT_TRUE(controls->decisionSent);
        EXPECT_GE(
            StepUntil([&] { return announce.IsShowing() && announce.selected == static_cast<int>(c.powerUp); }, 300), 0)
            << "never announced";
        EXPECT_EQ(relay->rejections, 0);
        StepUntil([&] { return !announce.IsShowing() && BoardIdle(); });
    }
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

// The shop stays while the purchase is owed, even as the room plays on; it goes once nothing is left to buy,
// and an offer still pending then never opens, so that the result of a finished game is not kept behind it.
TEST_F(TurnControls, TheShopGoesOnceThereIsNothingLeftToBuy) {
    struct Case {
        const char* what;
        Status status;
        int acting;
        int owed;
        bool kept;
    };
    for (const Case& c : {Case{"the room plays on", Status::FRESH_TURN_DECISION, 1, 1, true},
                          Case{"the purchase was made", Status::FRESH_TURN_DECISION, 1, 0, false},
                          Case{"the game is over", Status::GAME_OVER, 2, 1, false}}) {
        SCOPED_TRACE(c.what);
        auto hooks = std::make_shared<RecordingHooks>();
        controls->hooks = hooks;
        GameState buying = Turn(Status::BUYING_POWERUP, 0);
        buying.AllowBuyPowerUp[0] = 1;
        Hand(buying);
        controls->ShowBuyPowerupPopup();
        ASSERT_GE(StepUntil([&] { return hooks->shops == 1; }, 120), 0);

        GameState next = Turn(c.status, c.acting);
        next.Counter = buying.Counter + 1;
        next.AllowBuyPowerUp[0] = static_cast<std::uint8_t>(c.owed);
        Hand(next);
        StepUntil([] { return false; }, 10);
        EXPECT_EQ(hooks->IsPowerUpShopShown(), c.kept);

        // An offer made just before the change does not open a shop after it.
        hooks->DropPowerUpShops();
        buying.Counter = next.Counter + 1;
        Hand(buying);
        controls->ShowBuyPowerupPopup();
        next.Counter = buying.Counter + 1;
        Hand(next);
        StepUntil([] { return false; }, 120);
        EXPECT_EQ(hooks->shops, c.kept ? 2 : 1);
    }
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
