// The private room and the settings drawn by the real renderer, in English and in Arabic, in portrait and in
// landscape: every part stays on the screen, Play lights up in the kit's green only once a looked-up room can
// be joined, and the chosen language's row is lit, and Arabic rows read from the right. LUDO_SAVE_FRAMES=/some/dir
// keeps every frame as a PNG.

#include <gtest/gtest.h>

#include "dialog_drawing.h"
#include "ui/dialogs/popup_create_game.h"
#include "ui/dialogs/popup_settings.h"

namespace {

using ui::PopupCreateGame;
using ui::PopUpSettings;

class SetupDrawing : public dialog_drawing::DialogDrawing {
protected:
    struct Screen {
        int width, height;
        const char* language;
    };
    static constexpr Screen SCREENS[] = {{540, 960, "en"}, {540, 960, "ar"}, {1280, 720, "en"}, {412, 960, "de"}};

    [[nodiscard]] static std::string Name(const Screen& screen) {
        return std::to_string(screen.width) + "x" + std::to_string(screen.height) + "_" + screen.language;
    }
};

TEST_F(SetupDrawing, ThePrivateRoomFitsAndLightsPlayForARoomThatCanBeJoined) {
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(Name(screen));
        core::DataLoader::player().private_code = 4071;
        std::string why;
        if (!Open(
                screen.width, screen.height, screen.language, [] { PopupCreateGame::show({}); }, why))
            GTEST_SKIP() << "no GL ES context: " << why;
        PopupCreateGame& dialog = *ui::Popups::Get<PopupCreateGame>();
        ExpectOnScreen(dialog.node(), {"Window", "CloseButton", "Keypad", "BuyIn", "PlayButton"});
        Draw("private_room_" + Name(screen) + ".png");
        const dialog_drawing::Rgb faded = OnButton(*dialog.playButton);

        net::RequestPellicsBasicRoomInfo reply;
        reply.empty = false;
        reply.id = 4071;
        reply.total_players = 2;
        reply.mode = 4;
        reply.buyin = 10;
        dialog.OnRoomInfo(std::make_shared<net::KelmPellicsBasicRoomInfoDTO>(reply));
        loop->Step();
        Draw("private_room_" + Name(screen) + "_found.png");
        const dialog_drawing::Rgb lit = OnButton(*dialog.playButton);
        EXPECT_GT(lit.g, lit.r + 60) << "the kit's green";
        EXPECT_GT(faded.r, lit.r + 60) << "paler before";
    }
}

TEST_F(SetupDrawing, TheSettingsFitAndLightTheChosenLanguage) {
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(Name(screen));
        std::string why;
        if (!Open(
                screen.width, screen.height, screen.language, [] { PopUpSettings::show({}); }, why))
            GTEST_SKIP() << "no GL ES context: " << why;
        PopUpSettings& dialog = *ui::Popups::Get<PopUpSettings>();
        ExpectOnScreen(dialog.node(), {"Window", "CloseButton", "Language_nl", "OkButton"});
        Draw("settings_" + Name(screen) + ".png");
        int lit = 0;
        for (std::size_t i = 0; i < PopUpSettings::LANGUAGES; ++i) {
            const bool chosen = core::LocalizationManager::LANGUAGES[i] == std::string_view(screen.language);
            EXPECT_EQ(dialog.langArrows[i]->node().ActiveInHierarchy(), chosen) << i;
            lit += chosen ? 1 : 0;
        }
        EXPECT_EQ(lit, 1);
        // Arabic reads from the right: the switch's name starts there and its tick box stands on the left.
        engine::Node* row = dialog.node().Find("Notifications");
        ASSERT_NE(row, nullptr);
        const auto centreX = [](engine::Node& node) {
            const engine::UiRect box = engine::RectTransform::Of(node).WorldBounds();
            return box.x + box.width / 2;
        };
        const bool arabic = std::string_view(screen.language) == "ar";
        EXPECT_EQ(centreX(*row->Find("TickBox")) < centreX(*row), arabic);
    }
}

}  // namespace
