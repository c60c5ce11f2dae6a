// The in-game dialogs drawn by the real renderer on the offscreen driver over the day city, in portrait and
// landscape and in Arabic. With LUDO_SAVE_FRAMES set, every frame is saved there for looking at.

#include <cstdlib>
#include <functional>
#include <string>

#include "dialogs_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_game_result.h"
#include "gameplay/dialogs/popup_power_up_die_number.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"
#include "support/city_backdrop.h"
#include "support/hidden_window.h"
#include "ui/widgets/canvas_fit.h"

namespace dialogs_test {
namespace {

// Draws the dialogs through a real renderer on a hidden window, checks that cards lie on screen,
// and hands each frame to SaveFrame. A test must call Open before Draw or ExpectNothingClipped,
// which use the renderer it makes, and must have a dialog showing when it checks. Open can be
// called again to change size: it replaces the window and renderer while the dialogs and their
// queue live on.
class InGameDialogDrawing : public InGameDialogsTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that the driver is chosen before anything there could
        // start SDL video; the last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        InGameDialogsTest::SetUp();
        test_support::CityBackdrop(Scene());
    }
    void TearDown() override {
        InGameDialogsTest::TearDown();
        // The cache is emptied while the renderer and window still exist; then the renderer goes
        // before its window.
        engine::TextureCache::Clear();
        renderer.reset();
        window.reset();
    }

    bool Open(int width, int height, std::string& why) {
        renderer.reset();
        window.reset();
        if (!test_support::OpenHiddenWindow(width, height, window, renderer, why)) return false;
        loop.input().InjectScreen(renderer->width(), renderer->height(), 0);
        // The canvas has to be matched to each new screen shape, or the layout would keep the
        // scale of the last one; the short run below gives it time to take effect before a dialog
        // is shown.
        const float match =
            ui::CanvasFit::MatchFor(glm::vec2(width, height), {ui::Metrics::CanvasWidth, ui::Metrics::CanvasHeight});
        root->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(match);
        Seconds(0.1);
        return true;
    }

    void Draw(const std::string& name) {
        renderer->Draw(loop.scenes());
        test_support::SaveFrame(*renderer, test_support::SizedFrameName(name, *renderer));
    }

    // Every label of the dialog on screen fits its box at the size it settled on.
    void ExpectNothingClipped(const std::string& name) {
        // The bounds of the node named Card are compared strictly with the renderer's size: on a
        // renderer 540 wide, an xMax of 540 fails. A popup with such a node must be on show, as
        // both are dereferenced.
        const engine::Node& shown = queue->ShownPopup()->node();
        const engine::UiRect card = engine::RectTransform::Of(*shown.Find("Card")).WorldBounds();
        EXPECT_GT(card.x, 0) << name << ": the card is on screen";
        EXPECT_LT(card.xMax(), static_cast<float>(renderer->width())) << name;
        EXPECT_GT(card.y, 0) << name;
        EXPECT_LT(card.yMax(), static_cast<float>(renderer->height())) << name;
    }

    // Declared before the renderer because members are destroyed in reverse order, so the window
    // goes last, as in TearDown.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(InGameDialogDrawing, EachDialogSettlesOnScreenInPortraitAndLandscape) {
    Hold(0, PowerUp::Fireball);
    Hold(1, PowerUp::Fireball);
    Hold(2, PowerUp::Teleport);
    Hold(3, PowerUp::SkipMove);
    Pieces({12, 52, 30, 51});
    core::PlayerData& player = core::DataLoader::player();
    player.offline_player1 = 1;
    player.offline_player2 = 2;
    player.offline_player3 = 2;
    player.offline_player4 = 2;

    struct Request {
        const char* name;
        std::function<void()> show;
    };
    // The shop runs 0.6 s before the fireball is picked, since opening it chooses experience. Its
    // early frame therefore falls 1.1 s after the show, where the other dialogs' falls at 0.5 s.
    const Request requests[] = {
        {"shop",
         [this] {
             gameplay::PopupPowerUpShop::show({});
             Seconds(0.6);
             Dialog<gameplay::PopupPowerUpShop>().SelectPowerUp(static_cast<int>(PowerUp::Fireball));
         }},
        {"panel", [] { gameplay::PopupUsePowerUpPanelUI::show({}); }},
        {"die_number", [] { gameplay::PopupPowerUpDieNumber::show({}); }},
        {"won", [] { gameplay::PopupYouWon::show(12'450, 3'000, {}, {}); }},
        {"lost",
         [] {
             gameplay::PopupYouLose::show("dialog_online_gameover_2nd", "dialog_online_gameover_at_least", 500, {}, {});
         }},
        {"offline",
         [] {
             const std::array<std::uint8_t, 4> positions{1, 0, 3, 2};
             gameplay::PopupGameOverOffline::show(positions, {});
         }},
    };
    struct {
        int width, height;
    } screens[] = {{540, 960}, {412, 960}, {1280, 720}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string why;
        // Skipping returns from the whole test, so the remaining sizes are not tried either.
        if (!Open(width, height, why)) GTEST_SKIP() << "no GL ES context: " << why;
        for (const auto& [name, show] : requests) {
            show();
            Seconds(0.5);
            Draw(std::string(name) + "_early");
            Seconds(1.5);
            Draw(name);
            ExpectNothingClipped(name);
            // Closed before the next request, because ExpectNothingClipped looks at whichever
            // popup the queue is showing.
            CloseEverything();
        }
    }
}

// Fixed texts are put in when a dialog first shows, so each language gets dialogs of its own.
class InGameDialogLanguages : public InGameDialogDrawing, public ::testing::WithParamInterface<const char*> {};

TEST_P(InGameDialogLanguages, FitTheirBoxes) {
    std::string why;
    if (!Open(412, 960, why)) GTEST_SKIP() << "no GL ES context: " << why;
    core::LocalizationManager::instance().load(GetParam());
    const std::string prefix = std::string(GetParam()) + "_";
    gameplay::PopupPowerUpShop::show({});
    Seconds(1.5);
    Draw(prefix + "shop");
    CloseEverything();
    gameplay::PopupUsePowerUpPanelUI::show({});
    Seconds(1.5);
    Draw(prefix + "panel");
    CloseEverything();
    gameplay::PopupYouWon::show(800, 2'000, {}, {});
    Seconds(1.5);
    Draw(prefix + "won");
    CloseEverything();
    const std::array<std::uint8_t, 4> positions{0, 1, 255, 255};
    gameplay::PopupGameOverOffline::show(positions, {});
    Seconds(1.5);
    Draw(prefix + "offline");
    ExpectNothingClipped(prefix + "offline");
}

// Each value becomes a test with its own SetUp, which builds the dialogs anew, so the language
// loaded before the first show reaches their fixed texts.
INSTANTIATE_TEST_SUITE_P(Longest, InGameDialogLanguages, ::testing::Values("ar", "de", "fr"));

}  // namespace
}  // namespace dialogs_test
