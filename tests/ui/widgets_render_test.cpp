// The widgets' looks drawn by the real renderer with the baked kit: the connection sign at every level and
// disconnected, the reward marker on an icon button, player tiles on a card and a friend toast, and the
// rewarded video's sample placeholder. Skips when no GL ES context can be had; LUDO_SCREENSHOT_DIR keeps the
// frames.

#include <gtest/gtest.h>

#include <memory>

#include "../engine/platform_temp_folder.h"
#include "../engine/render_test_support.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/sample_video_layout.h"
#include "ui/widgets/layout/widgets_layout.h"
#include "ui/widgets/ui_option_button.h"

namespace {

using engine::render_test::Rgba;
using ui::ConnectionStatus;
using ui::Metrics;
using ui::Palette;
namespace layout = ui::layout;

class WidgetsDrawing : public engine::render_test::GlTest {
protected:
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {540, 960}; }

    void SetUp() override {
        GlTest::SetUp();
        if (!window) return;
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        core::AppSystems::ResetForTests();
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme);
        const auto flags = engine::SpriteAtlas::Load(*core::AppStorage::Resources().Find(ui::Kit::FlagsAtlas, {""}));
        ASSERT_TRUE(flags);
        for (const engine::Sprite& flag : flags->Sprites()) core::AppSystems::instance().assets()->addCountryFlag(flag);
        ui::FriendOnlineNotification::instance_counter = 0;
        ui::UIOptionButton::ResetTouch();
    }
    void TearDown() override {
        loop.scenes().Clear();
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
        GlTest::TearDown();
    }

    // A pixel of the frame at a canvas point (1080 × 1920, y up from the bottom).
    [[nodiscard]] Rgba AtCanvas(glm::vec2 point) const {
        const float scale = static_cast<float>(renderer->width()) / Metrics::CanvasWidth;
        return At(static_cast<int>(point.x * scale), renderer->height() - 1 - static_cast<int>(point.y * scale));
    }

    TempFolder temp;
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
};

TEST_F(WidgetsDrawing, TheSignsTheMarkerTheSlotsAndTheToast) {
    engine::Node& canvas = loop.scenes().ActiveScene().CreateRoot("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({Metrics::CanvasWidth, Metrics::CanvasHeight});
    auto& ground = layout::Fill(canvas, "City").node().AddComponent<engine::Image>();
    ground.SetTexture(engine::TextureCache::Get(*core::AppStorage::Resources().Find(ui::Kit::DayBackground, {""})));

    // The top bar: a sign of each level, then a disconnected one, then an icon button with its marker.
    engine::RectTransform& bar = layout::Box(canvas, "TopBar", layout::TOP, layout::TOP, {1080, Metrics::TopBarHeight});
    std::vector<ConnectionStatus*> signs;
    for (int level = 0; level <= ConnectionStatus::LATENCY_LEVELS; ++level) {
        auto& box = layout::Box(bar.node(), "Sign" + std::to_string(level), layout::LEFT, layout::LEFT,
                                glm::vec2(Metrics::MinTapSize), {Metrics::ScreenMargin + 120.0f * level, 0});
        signs.push_back(&layout::ConnectionStatusSign(box, *theme));
        signs.back()->SetEnabled(false);  // shown by hand below
    }
    auto& icon = layout::Box(bar.node(), "Shop", layout::RIGHT, layout::RIGHT, glm::vec2(Metrics::IconButtonSize),
                             {-Metrics::ScreenMargin, 0});
    layout::Sliced(icon, theme->Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    layout::IconText(layout::Fill(icon.node(), "Icon"), *theme, ui::Icon::Shop, 52, Palette::TextOnColour);
    layout::RewardMarker(layout::Box(icon.node(), "Marker", layout::TOP_RIGHT, {0.5f, 0.5f},
                                     glm::vec2(layout::RewardMarkerSize), {-10, -10}),
                         *theme, ui::FlashingType::LEADERBOARD_CHANGE);

    // Four seats of a set-up dialog on a card.
    auto& card = layout::Box(canvas, "Card", layout::CENTRE, layout::CENTRE, {1000, 420}, {0, 300});
    layout::Sliced(card, theme->Sprite(ui::Kit::Card));
    struct Seat {
        const char* name;
        const char* country;
        int tab;
    } seats[] = {{"Ana", "ES", 1}, {"Karim", "FR", 0}, {"YOU!", "BR", 0}, {nullptr, nullptr, 0}};
    for (int i = 0; i < 4; ++i) {
        auto& box = layout::Box(card.node(), "Seat" + std::to_string(i), layout::LEFT, layout::LEFT,
                                layout::PlayerTileSize, {38.0f + 236.0f * i, 0});
        ui::UIPlayerSlot& slot = layout::PlayerSlot(box, *theme, layout::PlayerSlotShape::Tile);
        if (!seats[i].name) {
            slot.clear();
            continue;
        }
        slot.setNickname(seats[i].name);
        slot.setCountryCode(seats[i].country);
        slot.setTabAnimation(seats[i].tab);
    }
    auto& strip =
        layout::Box(canvas, "Strip", layout::CENTRE, layout::CENTRE, {470, layout::PlayerStripHeight}, {0, -20});
    ui::UIPlayerSlot& row = layout::PlayerSlot(strip, *theme, layout::PlayerSlotShape::Strip);
    row.setNickname("Joost");
    row.setCountryCode("NL");

    // Toasts stack from their area's pivot.
    auto& toasts = layout::Box(canvas, "Toasts", layout::BOTTOM, layout::CENTRE, {1080, 10}, {0, 520});
    for (const char* name : {"Mariam", "Lukas"}) {
        ui::FriendOnlineNotification& toast = layout::FriendToast(toasts.node(), *theme);
        toast.slot->setNickname(name);
        toast.slot->setCountryCode(name[0] == 'M' ? "EG" : "DE");
    }

    loop.Step();  // the slots' first refresh, which hides their timers
    card.node().Find("Seat1")->GetComponent<ui::UIPlayerSlot>()->showTimer(12);
    for (int step = 0; step < 40; ++step) {
        for (int level = 0; level < ConnectionStatus::LATENCY_LEVELS; ++level) {
            const float latency[] = {0.1f, 0.3f, 0.7f, 1.2f, 2.0f};
            signs[static_cast<std::size_t>(level)]->Show({true, true, latency[level]});
        }
        if (step % 20 < 5) signs.back()->Show({true, false, 0});
        loop.Step();
    }
    // The last frame: the marker in the shown half of its blink.
    for (int step = 0; step < 30 && !canvas.Find("Marker")->GetComponent<engine::Image>()->enabled(); ++step)
        loop.Step();
    DrawFrame();
    MaybeSave("widgets.png");

    // The tallest bar of the excellent sign is lit green; the bad sign's is faint.
    const glm::vec2 sign0{Metrics::ScreenMargin + Metrics::MinTapSize / 2, Metrics::CanvasHeight - 75};
    const Rgba lit = AtCanvas(sign0 + glm::vec2(25, 20));
    EXPECT_GT(lit.g, lit.r + 40) << lit;
    EXPECT_GT(lit.g, lit.b + 40) << lit;
    const Rgba faint = AtCanvas(sign0 + glm::vec2(4 * 120 + 25, 20));
    EXPECT_FALSE(faint.g > faint.r + 40 && faint.g > faint.b + 40) << faint;
    // The reward marker's red face.
    const Rgba marker = AtCanvas({Metrics::CanvasWidth - Metrics::ScreenMargin - 10,
                                  Metrics::CanvasHeight - 75 + Metrics::IconButtonSize / 2 - 10});
    EXPECT_GT(marker.r, marker.g + 80) << marker;
}

TEST_F(WidgetsDrawing, TheSampleVideoCoversTheScreenCountsDownAndClosesEarlyOnItsButton) {
    if (!window) GTEST_SKIP() << "no GL ES context";
    core::LocalizationManager::instance().load("en");
    engine::Node& canvas = loop.scenes().ActiveScene().CreateRoot("--VIDEOS--");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({Metrics::CanvasWidth, Metrics::CanvasHeight});
    ui::SampleVideoView& view = layout::BuildSampleVideo(canvas, *theme);
    ui::SampleVideoScreen screen(view);
    EXPECT_FALSE(view.IsOpen());

    int closeTaps = 0;
    screen.Open(5, [&] { ++closeTaps; });
    screen.Progress(0.5);
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.title->text(), "Sample video");
    EXPECT_EQ(view.secondsLeft->text(), "3") << "2.5 seconds left show as 3";
    loop.Step();
    DrawFrame();
    MaybeSave("sample_video.png");

    // The dark cover over the corners, the played half of the bar in gold and the rest of it not.
    const Rgba corner = AtCanvas({20, 20});
    EXPECT_LT(corner.r + corner.g + corner.b, 150) << corner;
    const float barY = Metrics::CanvasHeight / 2 - 310 - 2 * Metrics::Gap - Metrics::ProgressHeight / 2;
    const Rgba played = AtCanvas({Metrics::CanvasWidth / 2 - 200, barY});
    EXPECT_GT(played.r, played.b + 80) << played;
    const Rgba ahead = AtCanvas({Metrics::CanvasWidth / 2 + 200, barY});
    EXPECT_LT(ahead.r, ahead.b + 80) << ahead;

    view.closeButton->onClick.Raise();
    view.closeButton->onClick.Raise();
    EXPECT_EQ(closeTaps, 1) << "one close ends one video";
    screen.Close();
    EXPECT_FALSE(view.IsOpen());
    core::LocalizationManager::Reset();
}

}  // namespace
