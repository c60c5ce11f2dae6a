/*
 * Draws the effects with the real renderer and compares pixels before and after, to show that they
 * reach the picture at all. A test calls Open() first, which makes the window and the scene, then
 * steps the loop, takes a frame with Draw() and measures the difference with Changed(). The limits
 * are low shares of the picture, so they tell whether something is visible and not whether it
 * looks right; the saved pictures are for that.
 */
#include <chrono>
#include <cstdio>

#include "effects_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "gameplay/board/cell.h"
#include "gameplay/effects/board_ring_turn.h"
#include "gameplay/effects/fireball.h"
#include "gameplay/effects/power_up_acquire_anim.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/effects/pufff.h"
#include "gameplay/effects/question_mark_explosion.h"
#include "gameplay/hud/achievement.h"
#include "support/hidden_window.h"

namespace {

using LudoBot::Ludo::Domain::PowerUp;

// The effects drawn by the real renderer over the game scene on the offscreen driver. With
// LUDO_SAVE_FRAMES=/some/folder set, each picture is saved there as effects_<what>.png and the time a frame
// takes with and without the effect is printed. Skips when no GL ES context can be had.
class EffectsDrawing : public EffectsTest {
protected:
    static constexpr int WIDTH = 540, HEIGHT = 960;

    // The window comes first because the scene is built to the renderer's size. Failure is
    // returned with its reason in `why` instead of skipping here, since GTEST_SKIP leaves just the
    // function it stands in and the test body would run on.
    bool Open(std::string& why) {
        if (!test_support::OpenHiddenWindow(WIDTH, HEIGHT, window, renderer, why)) return false;
        BuildWithSound(renderer->width(), renderer->height());
        Registry().RefreshTableName(100123, 4);
        Registry().RefreshTablePot(400);
        auto state = Running();
        // Four entries a seat. Red's first piece, at index 8, stands on 10, the position that the
        // power-up action in the icon test gives for it.
        const std::uint8_t positions[16] = {4, 52, 49, 52, 52, 52, 3, 52, 10, 52, 52, 52, 31, 33, 52, 52};
        for (std::size_t i = 0; i < 16; ++i) state.Pieces[i] = positions[i];
        ApplyAndSettle(state);
        return true;
    }

    // Draws the scene as it stands without stepping it, so no time passes for the effects.
    std::vector<std::uint8_t> Draw() {
        renderer->Draw(loop->scenes());
        return renderer->ReadPixels();
    }
    // Pixels that differ clearly between two frames.
    static double Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            // Alpha is ignored. The limit is on the sum of the three channels: a change of 20 in
            // each gives 60 and does not count, 21 in each gives 63 and does.
            const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
            if (d > 60) ++changed;
        }
        // A share from 0 to 1 of the first frame's pixels, which must not be empty. At 540 x 960 a
        // share of 0.005 is 2592 pixels.
        return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
    }
    void Save(const std::string& what) { test_support::SaveFrame(*renderer, "effects_" + what + ".png"); }
    // With LUDO_SAVE_FRAMES set: the time of a frame (step and draw) while `running` holds.
    void Time(const char* what, const std::function<bool()>& running) {
        // Without the variable no frame is stepped; with it up to 30 are. What follows a call to
        // Time() must therefore hold at either moment of the effect.
        if (!std::getenv("LUDO_SAVE_FRAMES")) return;
        using Clock = std::chrono::steady_clock;
        Clock::duration total{};
        int frames = 0;
        while (running() && frames < 30) {
            const auto t0 = Clock::now();
            Step();
            // GL may queue drawing, so the pixels are read back inside the measured time to
            // include finishing the picture.
            renderer->Draw(loop->scenes());
            (void)renderer->ReadPixels();
            total += Clock::now() - t0;
            ++frames;
        }
        if (frames > 0)
            std::printf("%s: %.2f ms a frame over %d frames\n", what,
                        std::chrono::duration<double, std::milli>(total).count() / frames, frames);
    }
    [[nodiscard]] glm::vec3 CellAt(int shared) const {
        return TheBoard().board_cells[static_cast<std::size_t>(shared)]->transform->transform().WorldPosition();
    }

    // Members are destroyed in reverse order, so the renderer goes before the window it draws to.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(EffectsDrawing, BurstsAndTheTurnRing) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    Time("game scene, no effect", [] { return true; });
    const auto before = Draw();

    Registry().ringTurn->RotateTo(2);
    Step(40);
    const auto ring = Draw();
    EXPECT_GT(Changed(before, ring), 0.005) << "the glow round red's yard";
    Save("ring");

    // The bursts are placed on cells far apart and caught 12 frames in, a fifth of a second after
    // they start.
    Registry().KamikazeExplosion->ShowAt(CellAt(28));
    Registry().questionMarkExplosion->ShowAt(CellAt(7));
    Step(12);
    const auto bursts = Draw();
    EXPECT_GT(Changed(ring, bursts), 0.01);
    Save("explosion");
    Time("game scene, two bursts", [this] { return Registry().KamikazeExplosion->IsShowing(); });

    Registry().dieSixExplosionEffect->ShowAt(CellAt(40));
    Registry().pufff->ShowAt(CellAt(16));
    Registry().safeCellFX->ShowAt(CellAt(24));
    Step(10);
    const auto more = Draw();
    // Compared with the picture of the ring, not with the earlier bursts, so anything left of
    // those counts as well.
    EXPECT_GT(Changed(ring, more), 0.005);
    Save("bursts");
}

TEST_F(EffectsDrawing, TheFireballInFlight) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    const auto before = Draw();
    gameplay::Fireball& fireball = *Registry().fireballEffect;
    // The ball goes from cell 4 to cell 15. The loop below stops once `from` reaches 10, which
    // puts the picture in mid-flight, or when the ball stops running.
    fireball.Show(gameplay::KavrexCharacter::TeamColour::Yellow, TheBoard().board_cells, 4, 4 + 11);
    while (fireball.IsRunning() && fireball.from < 10) Step();
    const auto flying = Draw();
    EXPECT_GT(Changed(before, flying), 0.003) << "the ball and its trail";
    Save("fireball");
    Time("game scene, fireball", [&] { return fireball.state == gameplay::Fireball::State::MOVING; });
}

TEST_F(EffectsDrawing, PowerUpIconsOnTheInterface) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    const auto before = Draw();
    Registry().powerupAnticipation->ShowPowerup(
        2, LudoBot::Ludo::PowerUpAction(LudoBot::Ludo::Piece(LudoBot::Ludo::Domain::Player::Red, 0, 10, 0),
                                        PowerUp::Fireball, 0, 0));
    // Without the delay the flying icon is already on its way when the picture is taken 12 frames
    // later.
    gameplay::PowerUpAcquireAnim::MASTER_DELAY = 0;
    engine::Node* made = Registry().powerUpAcquireTemplate(*Registry().canvas_ui);
    made->GetComponent<gameplay::PowerUpAcquireAnim>()->Show(3, PowerUp::Kamikaze, {380, -820}, {});
    Step(12);
    const auto icons = Draw();
    EXPECT_GT(Changed(before, icons), 0.01);
    Save("powerups");
    engine::Node* toast = Registry().achievementTemplate(*Registry().canvas_ui);
    engine::RectTransform::Of(*toast).SetAnchoredPosition({0, 420});
    toast->GetComponent<gameplay::Achievement>()->Show(3);
    Step(40);
    (void)Draw();
    Save("flying");
}

TEST_F(EffectsDrawing, TheCityAtNight) {
    // Set before Open(), so the scene is built with the night hour already on the clock.
    noon.SetCalendar(engine::Clock::CalendarTime(std::chrono::seconds(1704110400 + 11 * 3600)));  // 23:00
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    Registry().ringTurn->RotateTo(1);
    Step(60);
    (void)Draw();
    Save("night");
}

}  // namespace
