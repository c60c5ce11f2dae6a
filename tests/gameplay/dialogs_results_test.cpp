// The result dialogs: the places of an offline game, and the coins and experience of a won or lost online
// game with their countdown and the action each button runs.

#include <string>
#include <vector>

#include "core/utils/formatting.h"
#include "dialogs_fixture.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_game_result.h"

namespace dialogs_test {
namespace {

using gameplay::PopupGameOverOffline;
using gameplay::PopupYouLose;
using gameplay::PopupYouWon;

// Records in `actions` what the dialogs run. The tests pass labelled actions made by Note, so the
// order and number of labels show which button's action ran and how often.
class ResultDialogs : public InGameDialogsTest {
protected:
    // Captures `what` by value, because the dialog calls the action after this call has returned;
    // `this` is held as a pointer, so the action must not outlive the fixture.
    ui::PopupAction Note(std::string what) {
        return [this, what] { actions.push_back(what); };
    }
    std::vector<std::string> actions;
};

TEST_F(ResultDialogs, OfflineResultShowsEachSeatInTheRowOfItsPlace) {
    core::PlayerData& player = core::DataLoader::player();
    player.offline_player1 = 2;  // the computer
    player.offline_player2 = 1;  // a person
    // Seat 1 finished first and seat 0 second. The two 255s stand for no seat and come out as -1
    // in rowSeats, which leaves rows 2 and 3 with dashes and no badge.
    const std::array<std::uint8_t, 4> positions{1, 0, 255, 255};
    PopupGameOverOffline::show(positions, Note("exit"));
    Seconds(1);
    auto& result = Dialog<PopupGameOverOffline>();
    EXPECT_EQ(result.rowSeats(), (std::array<int, 4>{1, 0, -1, -1}));
    EXPECT_EQ(result.slotsNames[0]->text(), "Player 2");
    EXPECT_EQ(result.slotsNames[1]->text(), "CPU 1");
    EXPECT_EQ(result.slotsPositions[0]->text(), "1st");
    EXPECT_EQ(result.slotsPositions[1]->text(), "2nd");
    EXPECT_EQ(result.slotsAvatars[0]->sprite()->name, "seat_person");
    EXPECT_EQ(result.slotsAvatars[1]->sprite()->name, "seat_cpu");
    for (int row : {2, 3}) {
        EXPECT_EQ(result.slotsNames[static_cast<std::size_t>(row)]->text(), "- - -");
        EXPECT_FALSE(result.badgePositions[static_cast<std::size_t>(row)]->activeSelf());
        EXPECT_FALSE(result.slotsPositions[static_cast<std::size_t>(row)]->node().activeSelf());
    }

    result.dismiss();
    // The action does not run inside dismiss: the list is still empty right after the call and
    // holds one entry a second later.
    EXPECT_TRUE(actions.empty());
    Seconds(1);
    EXPECT_EQ(actions, std::vector<std::string>{"exit"});
}

TEST_F(ResultDialogs, WonCountsItsCoinsThenItsExperienceAndEachWinFromNothing) {
    auto& won = Dialog<PopupYouWon>();
    // The second win is smaller than the first, so a count that went on from 1200 coins or 3000
    // experience would fail the half-second checks.
    for (auto [coins, xp] : {std::pair{1200, 3000}, std::pair{500, 2000}}) {
        SCOPED_TRACE(coins);
        PopupYouWon::show(coins, xp, Note("exit"), Note("again"));
        Seconds(0.5);
        EXPECT_LT(won.totalCoinsField->currentAmount(), coins) << "the coins count up";
        EXPECT_EQ(won.totalXPField->currentAmount(), 0) << "the experience waits for the coins";
        Seconds(6);
        EXPECT_EQ(won.totalCoinsField->field->text(), core::Formatting::formatThousands(std::int64_t{coins}, false));
        EXPECT_EQ(won.totalXPField->currentAmount(), xp) << "this game's experience, counted once";
        EXPECT_FALSE(won.totalXPField->isCountingAnimationInProgress());
        // Button 1 runs the second action passed to show; button 0 runs the first.
        won.dismiss(1);
        Seconds(1);
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"again", "again"}));
}

TEST_F(ResultDialogs, LostShowsItsPlaceCountsOnFromTheLastExperienceAndCountsDownItsSeconds) {
    auto& lost = Dialog<PopupYouLose>();
    PopupYouLose::show("dialog_online_gameover_2nd", "dialog_online_gameover_at_least", 500, Note("exit"),
                       Note("again"));
    Seconds(0.1);
    EXPECT_EQ(lost.titleField->text(), "Second place!");
    // A tenth of a second in, the full 30 still shows; at 1.1 seconds one has gone.
    EXPECT_EQ(lost.secondsField->text(), "30 seconds left");
    Seconds(1);
    EXPECT_EQ(lost.secondsField->text(), "29 seconds left");
    Seconds(5);
    EXPECT_EQ(lost.totalXPField->currentAmount(), 500);

    lost.dismiss(0);
    Seconds(1);
    EXPECT_EQ(actions, std::vector<std::string>{"exit"});

    PopupYouLose::show("dialog_online_gameover_4th", "dialog_online_gameover_working_late", 600, Note("exit"),
                       Note("again"));
    Seconds(0.1);
    EXPECT_GE(lost.totalXPField->currentAmount(), 500) << "counting on from the last amount shown";
    lost.dismiss(1);
    // No frame runs between dismiss and this check, so the amount has to reach 600 inside the
    // call.
    EXPECT_EQ(lost.totalXPField->currentAmount(), 600) << "a button ends the count on its amount";
    // 40 seconds outlast the 30-second countdown, so a countdown still running after dismiss would
    // show up as a third entry.
    Seconds(40);
    EXPECT_EQ(actions, (std::vector<std::string>{"exit", "again"}));
}

}  // namespace
}  // namespace dialogs_test
