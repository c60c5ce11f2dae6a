#include <string>
#include <vector>

#include "effects_fixture.h"
#include "engine/ui/canvas.h"
#include "gameplay/hud/text_self_flashing.h"
#include "support/hidden_window.h"

namespace {

using LudoBot::Ludo::Domain::PowerUp;

struct Screen {
    const char* name;
    int width, height;
};

// The game screen's HUD drawn by the real renderer on the offscreen driver, on a portrait and a landscape
// screen: four seats with names, progress and power-ups, the acting seat's turn frame with its name tag, the
// auto-mode notice and a background flash. With LUDO_SAVE_FRAMES=/some/folder set the pictures are saved
// there as hud_<screen>_<what>.png. Skips when no GL ES context can be had.
class HudDrawing : public EffectsTest, public ::testing::WithParamInterface<Screen> {
protected:
    bool Open(std::string& why) {
        if (!test_support::OpenHiddenWindow(GetParam().width, GetParam().height, window, renderer, why)) return false;
        BuildWithSound(renderer->width(), renderer->height());
        Registry().RefreshTableName(100123, 4);
        Registry().RefreshTablePot(400);
        return true;
    }

    std::vector<std::uint8_t> Draw() {
        renderer->Draw(loop->scenes());
        return renderer->ReadPixels();
    }
    void Save(const std::string& what) {
        test_support::SaveFrame(*renderer, std::string("hud_") + GetParam().name + "_" + what + ".png");
    }
    // A node's box over the screen canvas.
    static engine::UiRect OnScreen(engine::Node& node) { return engine::RectTransform::Of(node).WorldBounds(); }
    static bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
    [[nodiscard]] bool Inside(const engine::UiRect& r) {
        const engine::UiRect screen = OnScreen(*Registry().canvas_ui);
        return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.xMax() <= screen.xMax() + 0.5f &&
               r.yMax() <= screen.yMax() + 0.5f;
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(HudDrawing, SeatsTurnFrameAndAutoModeNoticeStayOnScreenAndApart) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    const char* names[] = {"Ana", "Karim", "Joost", "Mei"};
    for (std::uint8_t seat = 0; seat < 4; ++seat) {
        ui::PlayerAvatar& avatar = *Registry().avatars[seat];
        avatar.setSlotIndex(seat);
        avatar.setID("PPP_" + std::to_string(seat));
        avatar.setNickname(std::string(names[seat]));
    }
    auto state = Running();
    state.ActingPlayer = 1;
    const std::uint8_t positions[16] = {4, 52, 49, 52, 20, 52, 3, 52, 10, 52, 52, 52, 31, 33, 52, 52};
    for (std::size_t i = 0; i < 16; ++i) state.Pieces[i] = positions[i];
    // Green holds two fireballs and a teleport, blue a kamikaze.
    state.PowerUps[8] = state.PowerUps[9] = static_cast<std::uint8_t>(PowerUp::Fireball);
    state.PowerUps[10] = static_cast<std::uint8_t>(PowerUp::Teleport);
    state.PowerUps[24] = static_cast<std::uint8_t>(PowerUp::Kamikaze);
    ApplyAndSettle(state);
    // Auto mode on, as the registry switches it when connected.
    Registry().autoMode->SetEnabled(true);
    Registry().autoMode->node().GetComponentInChildren<gameplay::TextSelfFlashing>(true)->Show();
    Step(60 * 4 + 10);  // the name tag shows from four seconds into the turn
    Registry().autoMode->node().GetComponentInChildren<gameplay::TextSelfFlashing>(true)->Show();
    Step();
    (void)Draw();
    Save("seats");

    std::vector<engine::UiRect> cards;
    for (const auto& avatar : Registry().avatars) {
        const engine::UiRect card = OnScreen(*avatar->node().Find("Card"));
        EXPECT_TRUE(Inside(card)) << avatar->nicknameText();
        for (const engine::UiRect& other : cards) EXPECT_FALSE(Overlap(card, other)) << avatar->nicknameText();
        cards.push_back(card);
    }
    engine::Node& green = Registry().avatars[1]->node();
    EXPECT_TRUE(Registry().avatars[1]->selected->ActiveInHierarchy()) << "the acting seat's turn frame";
    EXPECT_TRUE(Registry().avatars[1]->playerTagName->playerName->enabled()) << "and its name tag";
    EXPECT_FALSE(Registry().avatars[0]->selected->ActiveInHierarchy());
    EXPECT_EQ(Registry().avatars[1]->progressPercent->text(),
              std::to_string(static_cast<int>(state.GetPlayerProgress(1) * 100)) + "%");
    EXPECT_TRUE(Inside(OnScreen(*green.Find("NameTag"))));

    const engine::UiRect notice = OnScreen(Registry().autoMode->node());
    ASSERT_TRUE(Registry().autoMode->node().Find("Pill")->activeSelf());
    EXPECT_TRUE(Inside(notice));
    for (const engine::UiRect& card : cards) EXPECT_FALSE(Overlap(notice, card)) << "the notice clears the seats";

    const auto before = Draw();
    Registry().FlashBackgroundLudoPiece();
    Step(4);
    const auto flashed = Draw();
    Save("flash");
    std::size_t brighter = 0;
    for (std::size_t i = 0; i + 3 < before.size(); i += 4)
        if (flashed[i] + flashed[i + 1] + flashed[i + 2] > before[i] + before[i + 1] + before[i + 2] + 12) ++brighter;
    EXPECT_GT(static_cast<double>(brighter) / static_cast<double>(before.size() / 4), 0.1)
        << "the flash lights up the background";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudDrawing,
                         ::testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

}  // namespace
