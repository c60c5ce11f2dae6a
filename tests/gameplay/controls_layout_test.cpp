// Where the turn controls stand on screens from 9:21 to 3:4 and in landscape: on screen, big enough to tap,
// in the lower half, clear of each other and of the board. With LUDO_SAVE_FRAMES=/some/folder set and a GL
// ES context to be had, the controls are drawn over the game scene and saved as controls_<w>x<h>_<what>.png.

#include <gtest/gtest.h>

#include <cstdlib>

#include "controls_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "gameplay/controls/layout/turn_controls_fit.h"
#include "support/hidden_window.h"

namespace controls_test {
namespace {

struct Screen {
    int width, height;
};
constexpr Screen SCREENS[] = {{540, 960}, {412, 960}, {720, 960}, {1280, 720}, {1024, 768}};

class ControlsOnScreen : public TurnControlsTest {
protected:
    // Builds at `screen`, drawn by the real renderer when `draw` and a context can be had.
    void Rebuild(Screen screen, bool draw) {
        loop.reset();
        renderer.reset();
        window.reset();
        std::string why;
        if (draw) test_support::OpenHiddenWindow(screen.width, screen.height, window, renderer, why);
        BuildWithControls(screen.width, screen.height);
    }

    // A local move after a six with every piece in jail: all four piece buttons rise.
    void OfferEveryPiece() {
        Hand(Turn(Status::MOVE_PIECE, 0, 6));
        ASSERT_GE(StepUntil([&] { return Selectable().size() == 4; }), 0);
    }

    [[nodiscard]] float UnitsPerPixel() const {
        return 1.0f / Registry().canvas_ui->GetComponent<engine::Canvas>()->scaleFactor();
    }
    // The board's playing surface on screen, in pixels.
    [[nodiscard]] engine::UiRect BoardOnScreen() const {
        const engine::Camera& camera = *Registry().mainCamera;
        const glm::mat4 board = TheBoard().node().transform().WorldMatrix();
        glm::vec2 low{1e9f}, high{-1e9f};
        for (float x : {-6.5f, 6.5f})
            for (float z : {-6.5f, 6.5f}) {
                const glm::vec3 at = camera.WorldToScreenPoint(glm::vec3(board * glm::vec4(x, 0, z, 1)));
                low = glm::min(low, glm::vec2(at));
                high = glm::max(high, glm::vec2(at));
            }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void Save(Screen screen, const char* what) {
        if (!renderer || !test_support::SavedFramesFolder()) return;
        renderer->Draw(loop->scenes());
        test_support::SaveFrame(*renderer, "controls_" + std::to_string(screen.width) + "x" +
                                               std::to_string(screen.height) + "_" + what + ".png");
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(ControlsOnScreen, EveryControlIsOnScreenBigEnoughLowAndClearOfTheBoard) {
    const bool draw = std::getenv("LUDO_SAVE_FRAMES") != nullptr;
    for (const Screen screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Rebuild(screen, draw);
        OfferEveryPiece();
        Save(screen, "move");
        built.usePowerUps->SetActive(true);  // it shares its place with the abort button

        std::vector<engine::UiRect> taps;
        for (gameplay::BadgeLetter* badge : built.badges)
            taps.push_back(engine::RectTransform::Of(badge->button->node()).WorldBounds());
        taps.push_back(engine::RectTransform::Of(*built.usePowerUps).WorldBounds());
        const float units = UnitsPerPixel();
        const engine::UiRect board = BoardOnScreen();
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const engine::UiRect& tap = taps[i];
            SCOPED_TRACE("control " + std::to_string(i));
            EXPECT_GE(tap.width * units, ui::Metrics::MinTapSize);
            EXPECT_GE(tap.height * units, ui::Metrics::MinTapSize);
            EXPECT_GE(tap.x, 0);
            EXPECT_GE(tap.y, 0);
            EXPECT_LE(tap.xMax(), static_cast<float>(screen.width));
            EXPECT_LE(tap.yMax(), static_cast<float>(screen.height) / 2);
            EXPECT_FALSE(Overlap(tap, board)) << "over the board";
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(tap, taps[j])) << "over control " << j;
        }
    }
}

TEST_F(ControlsOnScreen, APowerUpChoiceGlowsAndOffersTheAbortButton) {
    const bool draw = std::getenv("LUDO_SAVE_FRAMES") != nullptr;
    for (const Screen screen : {SCREENS[0], SCREENS[3]}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Rebuild(screen, draw);
        GameState fresh = Turn(Status::FRESH_TURN_DECISION, 0);
        fresh.Position(0, 2) = 14;
        fresh.Position(0, 3) = 5;
        Hand(fresh);
        ASSERT_GE(StepUntil([&] { return RollOffered(); }), 0);
        Step(7);  // the power-up button's rim is lit
        Save(screen, "fresh");

        controls->showLetterBubblesForKamikaze(0);
        ASSERT_GE(StepUntil([&] { return Selectable().size() == 2; }), 0);
        Save(screen, "kamikaze");
        for (int piece : Selectable()) EXPECT_TRUE(built.badges[static_cast<std::size_t>(piece)]->glow->activeSelf());
        EXPECT_TRUE(built.abortPowerUps->activeSelf());
        EXPECT_NEAR(engine::RectTransform::Of(*built.abortPowerUps).WorldBounds().center().x,
                    engine::RectTransform::Of(*built.usePowerUps).WorldBounds().center().x, 1);
    }
}

}  // namespace
}  // namespace controls_test
