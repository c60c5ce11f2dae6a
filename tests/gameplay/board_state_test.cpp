/*
 * Feeds hand-made game states to the board of the real game scene and checks how pieces, stack
 * bubbles, home counters, question marks and a die respond. A test builds its state from Running
 * or With, passes it to SetState, then either looks at once or steps the loop until the walks are
 * over. The difference matters: piece targets and question mark placement are read straight after
 * SetState, while arrivals and stacks are read after settling. Positions in a state are relative
 * to the seat, whereas the board's cells are indexed by shared ring number.
 */
#include "board_scene_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/cell_colour_numbers_view.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/board/question_mark.h"
#include "ui/dice/layout/die_view_layout.h"

namespace {

using LudoBot::Ludo::GameState;
using LudoBot::Ludo::GameType;

class BoardState : public GameSceneTest {
protected:
    void SetUp() override {
        // The base must run first: it opens the storage and loads the theme that Build hands to
        // the scene builder.
        GameSceneTest::SetUp();
        Build();
    }
    // The state seat by seat, each piece's seat-relative position.
    static GameState With(std::initializer_list<std::pair<int, std::uint8_t>> placed) {
        // Pieces that are not listed stay in jail at 52, and the question marks stay at 53, which
        // means none. The index is seat * 4 + piece, so 9 is red's second piece and 15 is blue's
        // last.
        GameState state = Running();
        for (auto [piece, position] : placed) state.Pieces[static_cast<std::size_t>(piece)] = position;
        return state;
    }
    [[nodiscard]] gameplay::QuestionMark& Mark(int i) const {
        return *Registry().questionMark[static_cast<std::size_t>(i)];
    }
    // Takes the shared ring index, not a seat's own position. Blue starts 36 cells on from yellow,
    // so its position 40 is Ring(28): 40 + 36 - 48.
    [[nodiscard]] gameplay::Cell* Ring(int index) const {
        return TheBoard().board_cells[static_cast<std::size_t>(index)];
    }
};

TEST_F(BoardState, EveryPieceIsSentToItsPositionAndTheBoardIsIdleOnceThere) {
    GameState state = With({{0, 5}, {4, 0}, {9, 47}, {15, 50}, {2, 51}});
    EXPECT_TRUE(TheBoard().AreAllPiecesPositionsInSynch()) << "before any state";
    TheBoard().SetState(state);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(TheBoard().ludos[static_cast<std::size_t>(i)]->GetTargetCell(),
                  state.Pieces[static_cast<std::size_t>(i)])
            << i;
    // No frame has run since SetState, so the targets are already new while the pieces still stand
    // in jail.
    EXPECT_FALSE(TheBoard().AreAllPiecesPositionsInSynch());
    ApplyAndSettle(state);
    // Settle returns without complaint when its frames run out, so arrival has to be asserted
    // here.
    EXPECT_TRUE(TheBoard().AreAllPiecesPositionsInSynch());
    EXPECT_EQ(TheBoard().HowManyLudoPiecesMoving(), 0);
    EXPECT_EQ(Piece(0, 0).local_step, 5);
    EXPECT_EQ(Piece(1, 0).global_step, 12) << "green's start is shared cell 12";
    EXPECT_EQ(TheBoard().HowManyPiecesInHeaven(gameplay::KavrexCharacter::TeamColour::Yellow), 1);
    EXPECT_EQ(TheBoard().HowManyPiecesInJail(gameplay::KavrexCharacter::TeamColour::Yellow), 2);
    EXPECT_EQ(TheBoard().HowManyPiecesInJail(std::uint8_t{3}), 3);
    EXPECT_EQ(TheBoard().HowManyPiecesOnBoardExcludingHeavenPath(std::uint8_t{2}), 1);
    EXPECT_EQ(TheBoard().HowManyPiecesCanBeMoved(std::uint8_t{0}, std::uint8_t{6}, true), 3)
        << "5 moves, 51 not, two from jail";
}

TEST_F(BoardState, AStackOfTwoColoursShowsOneFigureAndABubbleCountingEachColour) {
    // Yellow's first piece on shared cell 28 with two of blue's (blue's 40 is shared 28).
    ApplyAndSettle(With({{0, 28}, {12, 40}, {13, 40}}));
    gameplay::Cell* cell = Ring(28);
    ASSERT_EQ(cell->pieces.size(), 3u);
    EXPECT_TRUE(cell->pieces[0]->IsVisible());
    EXPECT_FALSE(cell->pieces[1]->IsVisible());
    EXPECT_FALSE(cell->pieces[2]->IsVisible());
    gameplay::CellColourNumbersView* bubble = cell->bubble.get();
    ASSERT_NE(bubble, nullptr);
    Step();
    EXPECT_EQ(bubble->group_num, 1) << "two colours";
    engine::Node* group = bubble->groups[1];
    EXPECT_TRUE(group->activeSelf());
    // Which colour heads the stack is not fixed here, so the expected looks are worked out from
    // whichever piece is first.
    const int firstColour = static_cast<int>(cell->pieces[0]->team);
    const int secondColour = firstColour == 0 ? 3 : 0;
    const int firstCount = firstColour == 0 ? 1 : 2;
    auto look = [](engine::Node* node) { return node->GetComponent<engine::MeshRenderer>()->material; };
    EXPECT_EQ(look(group->Find("bubble1")), bubble->teamColours[static_cast<std::size_t>(firstColour)]);
    EXPECT_EQ(look(group->Find("bubble2")), bubble->teamColours[static_cast<std::size_t>(secondColour)]);
    EXPECT_EQ(look(group->Find("bubble1")->Find("number")), bubble->numbers[static_cast<std::size_t>(firstCount - 1)]);
    // The materials are indexed by count - 1, and the second colour has 3 - firstCount pieces.
    // With yellow first, firstCount is 1, so bubble1 uses numbers[0] and bubble2 uses numbers[1].
    EXPECT_EQ(look(group->Find("bubble2")->Find("number")), bubble->numbers[static_cast<std::size_t>(2 - firstCount)]);

    // Yellow jumps on and both blue pieces leave: one stays alone, seen, and the bubble goes.
    ApplyAndSettle(With({{0, 37}, {12, 41}, {13, 40}}));
    // Blue's piece 13 is the one left: it keeps position 40, shared cell 28, while piece 12 moves
    // on to shared cell 29.
    ASSERT_EQ(cell->pieces.size(), 1u);
    EXPECT_TRUE(cell->pieces[0]->IsVisible());
    EXPECT_FALSE(cell->bubble);
    Step();
    EXPECT_EQ(loop->scenes().ActiveScene().Find("StackBubble"), nullptr) << "destroyed";
}

TEST_F(BoardState, HomeCountersShowTwoOrFourDotsByGameTypeAndLightOnePerPieceHome) {
    struct {
        GameType type;
        int dots;
    } cases[] = {{GameType::FREE_FOR_ALL_2_TO_WIN, 2},
                 {GameType::FREE_FOR_ALL_4_TO_WIN, 4},
                 {GameType::TWO_TEAMS_2_TO_WIN, 2},
                 {GameType::TWO_TEAMS_4_TO_WIN, 4}};
    for (auto [type, dots] : cases) {
        // The positions are the same for each game type, so after the first round the number of
        // dots must change without any piece moving. Yellow's piece at 30 is still on the ring and
        // must not light a dot.
        GameState state = With({{0, 51}, {1, 51}, {2, 30}, {8, 51}});
        state.GameType = type;
        ApplyAndSettle(state);
        for (const auto& counter : Registry().heavenDots) EXPECT_EQ(counter->PresentCount(), dots);
        EXPECT_EQ(Registry().heavenDots[0]->LitCount(), 2) << "yellow has two home";
        EXPECT_EQ(Registry().heavenDots[2]->LitCount(), 1);
        EXPECT_EQ(Registry().heavenDots[1]->LitCount(), 0);
    }
    // A seat whose pieces are all back in jail shows none.
    ApplyAndSettle(Running());
    EXPECT_EQ(Registry().heavenDots[0]->LitCount(), 0);
}

TEST_F(BoardState, QuestionMarksOfASettledBoardPopUpOneAfterAnotherOnTheirCells) {
    GameState state = Running();
    state.QuestionMarks = {7, 53, 30, 44};
    TheBoard().SetState(state);  // every piece already sits in jail: the pickups are placed at once
    EXPECT_FALSE(Mark(1).node().activeSelf());
    EXPECT_EQ(Mark(0).cell, Ring(7));
    EXPECT_NEAR(
        glm::distance(Mark(2).node().transform().WorldPosition(), Ring(30)->transform->transform().WorldPosition()), 0,
        1e-4f);
    // 0.9 s, 1.3 s and 1.7 s after the state, in order.
    const struct {
        // At 60 frames a second the three times fall on frames 54, 78 and 102, so the rows look
        // shortly before and shortly after each one. The empty second slot takes no turn: the
        // third mark follows the first by 0.4 s.
        int frame;
        bool first, second, third;
    } timeline[] = {{50, false, false, false}, {57, true, false, false}, {76, true, false, false},
                    {81, true, true, false},   {100, true, true, false}, {105, true, true, true}};
    int frame = 0;
    for (auto [at, first, second, third] : timeline) {
        // The frame count carries over between rows, so only the difference is stepped, such as 7
        // frames from 50 to 57.
        for (; frame < at; ++frame) Step();
        EXPECT_EQ(Mark(0).IsShown(), first) << "frame " << at;
        EXPECT_EQ(Mark(2).IsShown(), second) << "frame " << at;
        EXPECT_EQ(Mark(3).IsShown(), third) << "frame " << at;
    }
    EXPECT_LT(Mark(0).pitch(), Mark(2).pitch()) << "rising notes";
}

TEST_F(BoardState, PickupsWaitForTheWalkingPiecesUnlessThereWereNone) {
    GameState state = With({{0, 3}});
    state.QuestionMarks = {7, 53, 53, 53};
    ApplyAndSettle(state);
    ApplyAndSettle(state);  // now settled: placed
    ASSERT_EQ(Mark(0).cell, Ring(7));

    // A walk of three with the question mark moved: it stays until a state finds the board settled.
    GameState walk = state;
    // Walking from 3 to 6 stops one cell short of the mark on 7, so the piece never reaches it.
    walk.Pieces[0] = 6;
    walk.QuestionMarks = {9, 53, 53, 53};
    walk.Counter = 2;
    TheBoard().SetState(walk);
    EXPECT_EQ(Mark(0).cell, Ring(7));
    Settle();
    // Coming to rest does not move the mark by itself; the same state has to be set again.
    EXPECT_EQ(Mark(0).cell, Ring(7));
    TheBoard().SetState(walk);
    EXPECT_EQ(Mark(0).cell, Ring(9));

    // After a state without any question mark, new ones are placed even while pieces walk.
    GameState none = walk;
    none.QuestionMarks = {53, 53, 53, 53};
    ApplyAndSettle(none);
    EXPECT_FALSE(Mark(0).node().activeSelf());
    GameState again = none;
    again.Pieces[0] = 8;
    again.QuestionMarks = {20, 53, 53, 53};
    TheBoard().SetState(again);
    // Checked before any frame is stepped, while the piece is still on its way from 6 to 8.
    EXPECT_EQ(Mark(0).cell, Ring(20));
}

TEST_F(BoardState, TheActingSeatsDieTurnsAtATurnsStartAndRollsOnAMove) {
    ui::DieView& die = ui::layout::BuildDieView(*TheBoard().node().parent(), "Die0", core::AppStorage::Resources());
    // Only seat 0 gets a die, and it must be in place before SetState, which passes the rolled
    // value on to it.
    TheBoard().dice[0] = &die;
    Step();
    GameState state = Running();
    state.DieValue[0] = 9;
    TheBoard().SetState(state);
    EXPECT_EQ(die.GetCurrentNumber(), 9) << "a fresh turn shows the face at once";
    EXPECT_FALSE(die.IsAnimating());

    state.RoomStatus = GameState::RoomStatusCode::MOVE_PIECE;
    TheBoard().SetState(state);
    EXPECT_FALSE(die.IsAnimating()) << "the same value again starts no roll";

    state.DieValue[0] = 15;
    TheBoard().SetState(state);
    EXPECT_TRUE(die.IsAnimating()) << "a new value on a move lands a roll on it";
    // The number is already the final one while the roll is still running, so it does not tell
    // whether the die has landed.
    EXPECT_EQ(die.GetCurrentNumber(), 15);

    state.ActingPlayer = 1;
    state.DieValue[1] = 4;
    TheBoard().SetState(state);  // a seat without a die is left alone
    EXPECT_EQ(die.GetCurrentNumber(), 15);
}

}  // namespace
