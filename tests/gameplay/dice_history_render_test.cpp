/*
 * Draws dice and the roll history over the real game scene and saves frames along one turn:
 * waiting, spinning, landing and the history listing. SetUp opens a hidden window, builds the
 * scene at the renderer's size and adds a die per yard and the panel. Draw renders and keeps the
 * frame in `pixels`, which PixelOver and SaveCloseUp then read, so they must follow a Draw with no
 * steps in between. Most of the result is for the eye; the checks cover one dark pip, the hidden
 * dice and the streak.
 */
#include <cstdlib>
#include <string>

#include "board_scene_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/hud/layout/dice_history_layout.h"
#include "gameplay/layout/game_scene_layout.h"
#include "net/wire/requests_fixed.h"
#include "support/hidden_window.h"
#include "ui/dice/layout/die_view_layout.h"

namespace {

using ui::DieView;

// The dice in their yards and the roll history over the real game scene, drawn on the offscreen driver.
// LUDO_SAVE_FRAMES=/some/dir keeps the frames as PNGs. Skips when no GL ES context can be had.
class DiceOnTheBoard : public GameSceneTest {
protected:
    static constexpr int WIDTH = 540, HEIGHT = 960;
    static constexpr float TOP_BAR = 36, BUTTON = ui::Metrics::IconButtonSize;
    // The yards' pads stand this high over the board's surface.
    static constexpr float YARD_FLOOR = 0.12f;

    void SetUp() override {
        GameSceneTest::SetUp();
        std::string why;
        if (!test_support::OpenHiddenWindow(WIDTH, HEIGHT, window, renderer, why))
            GTEST_SKIP() << "no GL ES context: " << why;
        Build(renderer->width(), renderer->height());

        engine::Node& boardNode = TheBoard().node();
        engine::Node& world = *boardNode.parent();
        for (int seat = 0; seat < 4; ++seat) {
            DieView& die = ui::layout::BuildDieView(world, "Die" + std::to_string(seat), core::AppStorage::Resources());
            die.node().transform().SetLocalPosition(boardNode.transform().TransformPoint(
                gameplay::BoardGeometry::YardPosition(seat) + glm::vec3(0, YARD_FLOOR, 0)));
            dice[static_cast<std::size_t>(seat)] = &die;
        }
        engine::Node& canvas = *loop->scenes().ActiveScene().Find(gameplay::layout::GameSceneNames::CANVAS);
        // The panel's top offset adds the bar, the button and a gap, which puts it just under the
        // button placed below.
        history = &gameplay::layout::BuildDiceHistory(canvas, *theme, core::AppStorage::Resources(),
                                                      TOP_BAR + BUTTON + ui::Metrics::Gap);
        gameplay::layout::BuildDiceHistoryButton(canvas, *theme, *history, {1, 1},
                                                 {-ui::Metrics::ScreenMargin - BUTTON - ui::Metrics::Gap, -TOP_BAR});
        ApplyAndSettle(Running());
    }

    void Draw(const std::string& name) {
        renderer->Draw(loop->scenes());
        pixels = renderer->ReadPixels();
        test_support::SaveFrame(*renderer, name);
    }
    // Saves the square of `size` pixels round the screen point of `world`, three times enlarged, for the eye.
    void SaveCloseUp(const std::string& name, const glm::vec3& world, int size) const {
        const char* dir = std::getenv("LUDO_SAVE_FRAMES");
        if (!dir) return;
        // Screen points count y from the bottom while the pixel rows run from the top, hence the
        // flip below: y 0 is row 959.
        const glm::vec3 s = Registry().mainCamera->WorldToScreenPoint(world);
        // Clamping shifts the square to stay inside the frame: with size 120 and x 30 the left
        // edge is 0, not -30, and it never passes 420. `size` must not exceed the frame's width or
        // height.
        const int left = std::clamp(static_cast<int>(s.x) - size / 2, 0, WIDTH - size);
        const int top = std::clamp(HEIGHT - 1 - static_cast<int>(s.y) - size / 2, 0, HEIGHT - size);
        constexpr int ZOOM = 3;
        std::vector<std::uint8_t> out(static_cast<std::size_t>(size * ZOOM * size * ZOOM * 4));
        for (int y = 0; y < size * ZOOM; ++y)
            for (int x = 0; x < size * ZOOM; ++x)
                for (int c = 0; c < 4; ++c)
                    out[static_cast<std::size_t>((y * size * ZOOM + x) * 4 + c)] =
                        pixels[static_cast<std::size_t>(((top + y / ZOOM) * WIDTH + left + x / ZOOM) * 4 + c)];
        engine::SavePng(std::string(dir) + "/" + name, size * ZOOM, size * ZOOM, out);
    }
    // The point must project inside the frame, because the index is not clamped here.
    [[nodiscard]] glm::ivec3 PixelOver(const glm::vec3& world) const {
        const glm::vec3 s = Registry().mainCamera->WorldToScreenPoint(world);
        const auto x = static_cast<std::size_t>(s.x), y = static_cast<std::size_t>(HEIGHT - 1 - static_cast<int>(s.y));
        const std::size_t i = (y * WIDTH + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // The renderer is declared after the window and so is destroyed before it.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::array<DieView*, 4> dice{};
    gameplay::DiceHistory* history = nullptr;
    std::vector<std::uint8_t> pixels;
};

TEST_F(DiceOnTheBoard, TheSeatsDieWaitsWithArrowsRollsAndTheHistoryListsTheFaces) {
    for (DieView* die : dice) die->show(false);  // as the turn controls start
    dice[0]->show(true);
    // Die numbers count from zero: 4 shows the five, and the 5 set after the spin shows the six.
    dice[0]->SetNumber(4);
    dice[0]->ForceSetDieFaceRotation();
    dice[0]->ShowArrowsTurnIndicator(true);
    Step(20);
    Draw("dice_board_turn.png");
    SaveCloseUp("dice_board_turn_close.png", dice[0]->GetTatamiPosition(), 120);
    // The offset aims above the die's centre, at the top face where the middle pip is.
    const glm::vec3 top = dice[0]->die->transform().WorldPosition() + glm::vec3(0, 0.4f, 0);
    const glm::ivec3 pip = PixelOver(top);
    // The three channels can add up to 765, so below 300 means a dark pixel and not the yellow
    // yard.
    EXPECT_LT(pip.r + pip.g + pip.b, 300) << "five's middle pip over the yellow yard";
    for (std::size_t seat = 1; seat < 4; ++seat) EXPECT_FALSE(dice[seat]->tatami->activeSelf()) << seat;

    dice[0]->spin();
    Step(28);
    Draw("dice_board_spin.png");
    SaveCloseUp("dice_board_spin_close.png", dice[0]->GetTatamiPosition(), 120);
    dice[0]->SetNumberAndCompleteAnimation(5);
    auto& dust = *dice[0]->tatami->Find("Spray0")->GetComponent<engine::ParticleSystem>();
    // Waits for the landing by its dust, since the frame it falls on is not fixed; the limit of
    // 120 keeps the test from hanging if no dust comes.
    for (int i = 0; i < 120 && !dust.isPlaying(); ++i) Step();
    Step(8);
    Draw("dice_board_landing.png");
    SaveCloseUp("dice_board_landing_close.png", dice[0]->GetTatamiPosition(), 120);
    Step(90);

    net::RequestDiceHistory request;
    const std::uint8_t counts[6] = {4, 7, 3, 9, 5, 12};
    // Writes only the low byte of each two-byte count, which is enough for values below 256.
    for (std::size_t i = 0; i < 6; ++i) request.bytes[2 * i + 1] = counts[i];
    Registry().dieStreakCounter = 2;
    history->populate(std::make_shared<net::KelmDiceHistoryDTO>(request));
    history->Show();
    Step(70);
    // Byte 11 is the low byte of the sixth count (2 * 5 + 1). Going from 12 to 13 makes the sixes
    // the face that came up again, so the streak shows beside them.
    request.bytes[11] = 13;
    history->populate(std::make_shared<net::KelmDiceHistoryDTO>(request));
    // Just past the second that a record waits, so the frame catches the flash near its start.
    Step(64);
    Draw("dice_board_history.png");
    EXPECT_TRUE(history->diceStreak->node().activeSelf());
}

}  // namespace
