// The offline set-up drawn by the real renderer over the day city, with the baked kit, on phone screens from
// 9:21 to 3:4 and in landscape: the window stays on the screen, and Play is the kit's green when the seats can
// start a game and faded when they cannot. Skips when no GL ES context can be had; LUDO_SAVE_FRAMES=/some/dir
// keeps every frame as a PNG.

#include <gtest/gtest.h>

#include "dialog_drawing.h"
#include "ui/dialogs/popup_local_game.h"

namespace {

class LocalGameDrawing : public dialog_drawing::DialogDrawing {
protected:
    [[nodiscard]] static ui::PopupLocalGame& Dialog() { return *ui::Popups::Get<ui::PopupLocalGame>(); }
};

TEST_F(LocalGameDrawing, TheWindowStaysOnEveryScreenAndPlayLightsUpOnlyForAGameThatCanStart) {
    const struct {
        int width, height;
        const char* language;
    } screens[] = {{540, 960, "en"}, {412, 960, "de"}, {720, 960, "fr"}, {1280, 720, "es"}, {540, 960, "ar"}};
    for (auto [width, height, language] : screens) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + "_" + language;
        SCOPED_TRACE(name);
        core::PlayerData& player = core::DataLoader::player();
        player.offline_player1 = 1;
        player.offline_player2 = 2;
        player.offline_player3 = 0;
        player.offline_player4 = 2;
        player.offline_mode = 4;
        player.offline_power = 10;
        std::string why;
        if (!Open(
                width, height, language, [] { ui::PopupLocalGame::show({}); }, why))
            GTEST_SKIP() << "no GL ES context: " << why;

        // Nothing of the window (nor the close button on its corner) falls off the screen.
        ExpectOnScreen(Dialog().node(), {"Window", "CloseButton"});

        Draw("local_game_" + name + ".png");
        const dialog_drawing::Rgb lit = OnButton(*Dialog().playButton);
        EXPECT_GT(lit.g, lit.r + 60) << "the kit's green";
        EXPECT_GT(lit.g, lit.b + 60);

        // One person alone: Play fades towards the paper under it (and a two-piece game fades two pieces).
        Dialog().togglePlayerSlot(1);  // both computers leave
        Dialog().togglePlayerSlot(3);
        Dialog().togglePiecesRequired();
        loop->Step();
        Draw("local_game_" + name + "_alone.png");
        const dialog_drawing::Rgb faded = OnButton(*Dialog().playButton);
        EXPECT_GT(faded.r, lit.r + 60) << "paler";
        EXPECT_GT(faded.b, lit.b + 60);
    }
}

}  // namespace
