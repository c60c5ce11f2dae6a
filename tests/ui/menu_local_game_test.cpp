// The offline set-up dialog on the game's own queue: the seats cycle and decide whether Play can start a
// game, the pieces and level controls show the choice, the last choice comes back from the player record, and
// the requester hears of the choice only when the dialog closes with a game that can start.

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/canvas.h"
#include "menu_fixture.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/theme/icons.h"

namespace menu_test {
namespace {

using ui::PopupLocalGame;
using Seats = PopupLocalGame::Seats;

struct Choice {
    Seats seats;
    std::uint8_t pieces;
    std::uint16_t buyin;
};

class LocalGameDialog : public MenuTest {
protected:
    // Opens the dialog; its callback records the choice.
    void Open() {
        PopupLocalGame::show([this](const Seats& seats, std::uint8_t pieces, std::uint16_t buyin) {
            chosen = Choice{seats, pieces, buyin};
        });
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<PopupLocalGame>());
    }
    // Taps every seat until it shows `kind`.
    static void SetSeats(const Seats& kinds) {
        PopupLocalGame& dialog = LocalGame();
        for (int seat = 0; seat < 4; ++seat)
            while (dialog._totalPlayers[static_cast<std::size_t>(seat)] != kinds[static_cast<std::size_t>(seat)])
                dialog.togglePlayerSlot(seat);
    }
    // A finger down and up over the middle of `node`'s box, and the frames the button's press takes.
    void TapOn(const engine::Node& node) {
        const engine::UiRect box = engine::RectTransform::Of(const_cast<engine::Node&>(node)).WorldBounds();
        const glm::vec2 at{box.x + box.width / 2, box.y + box.height / 2};
        loop.input().InjectTouchDown(0, at);
        loop.Step();
        loop.input().InjectTouchUp(0, at);
        Seconds(0.5);
    }
    [[nodiscard]] static std::string SeatName(int seat) {
        return LocalGame().slotsNames[static_cast<std::size_t>(seat)]->text();
    }
    [[nodiscard]] static std::string SeatPicture(int seat) {
        return LocalGame().slotsAvatars[static_cast<std::size_t>(seat)]->sprite()->name;
    }
    [[nodiscard]] static bool PlayLit() {
        return LocalGame().playButton->color() == LocalGame().playButtonEnabledColour;
    }

    std::optional<Choice> chosen;
};

TEST_F(LocalGameDialog, SeatsCycleAndPlayWaitsForTwoTakenSeatsWithAPerson) {
    Open();
    // Before any offline game: the player against three computers.
    const char* first[][2] = {
        {"Player 1", "seat_person"}, {"CPU 2", "seat_cpu"}, {"CPU 3", "seat_cpu"}, {"CPU 4", "seat_cpu"}};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(SeatName(seat), first[seat][0]);
        EXPECT_EQ(SeatPicture(seat), first[seat][1]);
    }
    EXPECT_TRUE(PlayLit());

    // A finger on the third seat's picture: computer → empty → person → computer.
    const engine::Node& third = *LocalGame().node().Find("Seat3")->Find("Ring");
    const char* cycle[][2] = {{"- - -", "seat_empty"}, {"Player 3", "seat_person"}, {"CPU 3", "seat_cpu"}};
    for (const auto& [name, picture] : cycle) {
        TapOn(third);
        EXPECT_EQ(SeatName(2), name);
        EXPECT_EQ(SeatPicture(2), picture);
    }

    constexpr std::uint8_t E = PopupLocalGame::SEAT_EMPTY, P = PopupLocalGame::SEAT_PERSON,
                           C = PopupLocalGame::SEAT_CPU;
    const struct {
        Seats seats;
        bool canStart;
    } cases[] = {
        {{P, E, E, E}, false}, {{P, C, E, E}, true},  {{E, P, E, P}, true},
        {{C, C, C, C}, false}, {{E, E, E, E}, false}, {{C, E, C, P}, true},
    };
    for (const auto& [seats, canStart] : cases) {
        SCOPED_TRACE(testing::PrintToString(seats));
        SetSeats(seats);
        EXPECT_EQ(LocalGame().available, canStart);
        EXPECT_EQ(PlayLit(), canStart);
    }
}

TEST_F(LocalGameDialog, PiecesAndLevelsShowTheChoiceAndEachLevelShowsThePowerUpsItAdds) {
    Open();
    PopupLocalGame& dialog = LocalGame();
    EXPECT_EQ(dialog.piecesRequired, 2);
    EXPECT_EQ(dialog.piecesText->text(), "2 pieces to win");
    EXPECT_EQ(dialog.miniLudo1->color(), dialog.playButtonDisabledColour) << "the third piece is faded";
    dialog.togglePiecesRequired();
    EXPECT_EQ(dialog.piecesRequired, 4);
    EXPECT_EQ(dialog.piecesText->text(), "4 pieces to win");
    EXPECT_EQ(dialog.miniLudo2->color(), dialog.playButtonEnabledColour);
    dialog.togglePiecesRequired();
    EXPECT_EQ(dialog.piecesRequired, 2);

    // Four levels of the stored tables 1, 4, 10, 20; the second is chosen at first.
    ASSERT_EQ(dialog.LevelCount(), 4);
    auto lit = [&dialog] {
        std::string bar;
        for (const auto& level : dialog.powerups) bar += level->sprite()->name == dialog.powerupsOn[0].name ? '#' : '.';
        return bar;
    };
    EXPECT_EQ(lit(), "##..");
    EXPECT_EQ(dialog.SelectedBuyIn(), 4);
    dialog.SetPowerup(3);
    EXPECT_EQ(lit(), "####");
    EXPECT_EQ(dialog.SelectedBuyIn(), 20);
    dialog.SetPowerup(0);
    EXPECT_EQ(lit(), "#...");
    dialog.SetPowerup(7);
    EXPECT_EQ(lit(), "#...") << "a level that is not shown changes nothing";

    using ui::Icon;
    const std::string added[] = {
        ui::IconText(Icon::Goals) + " " + ui::IconText(Icon::Skip) + " " +
            ui::IconText(Icon::Followers),                           // VIP, skip, all on board
        ui::IconText(Icon::Bomb),                                    // kamikaze from 4
        ui::IconText(Icon::Cube),                                    // the die number from 10
        ui::IconText(Icon::Fire) + " " + ui::IconText(Icon::Magic),  // fireball and teleport from 20
    };
    for (int level = 0; level < 4; ++level) EXPECT_EQ(dialog.powerupsAdded[level]->text(), added[level]) << level;
}

TEST_F(LocalGameDialog, TheLastOfflineChoiceComesBackFromThePlayerRecord) {
    core::PlayerData& player = core::DataLoader::player();
    player.offline_mode = 4;
    player.offline_power = 10;
    player.offline_player1 = 1;
    player.offline_player2 = 0;
    player.offline_player3 = 2;
    player.offline_player4 = 7;  // damaged: an empty seat
    Open();
    PopupLocalGame& dialog = LocalGame();
    EXPECT_EQ(dialog.piecesRequired, 4);
    EXPECT_EQ(dialog._powerup, 2) << "10 is the third table";
    EXPECT_EQ(dialog._totalPlayers, (Seats{1, 0, 2, 0}));
    EXPECT_EQ(SeatName(0), "Player 1");
    EXPECT_EQ(SeatName(2), "CPU 3");
    EXPECT_TRUE(dialog.available);

    // A buy-in that is no table of the bar leaves the level as it was.
    dialog.hide();
    Seconds(1);
    player.offline_power = 400;
    Open();
    EXPECT_EQ(dialog._powerup, 2);
}

TEST_F(LocalGameDialog, TheChoiceIsHandedOverOnlyWhenTheDialogClosesWithAGameThatCanStart) {
    Open();
    PopupLocalGame& dialog = LocalGame();
    SetSeats({1, 0, 0, 0});
    dialog.Join();
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<PopupLocalGame>()) << "one person alone cannot play: the dialog stays";

    SetSeats({1, 2, 0, 2});
    dialog.togglePiecesRequired();
    dialog.SetPowerup(3);
    dialog.Join();
    EXPECT_FALSE(chosen) << "not before the dialog has slid out";
    Seconds(1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->seats, (Seats{1, 2, 0, 2}));
    EXPECT_EQ(chosen->pieces, 4);
    EXPECT_EQ(chosen->buyin, 20) << "the table's buy-in, without the multiplier";
    EXPECT_FALSE(queue->isThereAnyPopupShown());

    // Closed with its close button, or pushed aside by a higher dialog: no choice.
    for (const bool preempted : {false, true}) {
        chosen.reset();
        Open();
        if (preempted) {
            auto params = std::make_shared<ui::PopupParams>();
            ui::Popups::Get<ui::PopupGenericInfo>()->AddToQueue(ui::PopupPriority::EXTRA_HIGH, true, params);
        } else {
            dialog.dismiss();
        }
        Seconds(1);
        EXPECT_FALSE(chosen) << (preempted ? "pre-empted" : "dismissed");
        EXPECT_FALSE(queue->IsPopupTypeShown<PopupLocalGame>());
        if (preempted) CloseShown();
    }
}

}  // namespace
}  // namespace menu_test
