// The offline set-up drawn by the real renderer over the day city, with the baked kit, on phone screens from
// 9:21 to 3:4 and in landscape: the window stays on the screen, and Play is the kit's green when the seats can
// start a game and faded when they cannot. Skips when no GL ES context can be had; LUDO_SAVE_FRAMES=/some/dir
// keeps every frame as a PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/prefs/game_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "support/driver_leaks.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/dialogs/popups.h"
#include "ui/theme/theme.h"

namespace {

using ui::Metrics;

struct Rgb {
    int r, g, b;
};

class LocalGameDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        core::LocalizationManager::Reset();
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme) << "the baked kit under " << LUDO_SHARE_DIR;
    }
    void TearDown() override {
        if (loop) loop->scenes().Clear();
        loop.reset();
        renderer.reset();
        window.reset();
        core::LocalizationManager::Reset();
        core::DataLoader::Reset();
        engine::Log::RestoreSink();
    }

    // Opens a window, builds the city and the dialog queue on canvases fitted as the game fits them, and
    // shows the set-up with the seats of the player record; false when there is no GL.
    bool Open(int width, int height, const std::string& language, std::string& why) {
        if (loop) loop->scenes().Clear();
        loop.reset();
        renderer.reset();
        window.reset();
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        settings.vsync = false;
        test_support::IgnoreGraphicsDriverLeaks();
        auto opened = engine::Window::Open(settings);
        if (!opened.window) {
            why = opened.error;
            return false;
        }
        window = std::move(opened.window);
        renderer = std::make_unique<engine::Renderer>(*window);
        loop = std::make_unique<engine::Loop>();
        loop->input().InjectScreen(renderer->width(), renderer->height(), 0);
        core::LocalizationManager::instance().load(language);

        engine::Scene& scene = loop->scenes().ActiveScene();
        engine::Node& city = Canvas(scene, "City", 0);
        auto& ground = engine::AddRectChild(city, "Picture");
        ground.Stretch();
        auto& picture = ground.node().AddComponent<engine::Image>();
        picture.SetTexture(
            engine::TextureCache::Get(*core::AppStorage::Resources().Find(ui::Kit::DayBackground, {""})));
        engine::Node& popups = Canvas(scene, "--POPUPS--", ui::PopupsLayout::SORTING_ORDER);
        ui::BuildPopups(popups, *theme);
        loop->Step();
        ui::Popups::instance()->ClearAllIncludingCache();
        ui::PopupLocalGame::show({});
        Seconds(1.2);
        return true;
    }

    // A canvas over the whole screen that keeps the 1080 × 1920 reference on it, as the game's canvases do.
    engine::Node& Canvas(engine::Scene& scene, std::string name, int order) {
        engine::Node& root = scene.CreateRoot(std::move(name));
        engine::RectTransform::Of(root);
        root.AddComponent<engine::Canvas>().sortingOrder = order;
        auto& scaler = root.AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution({Metrics::CanvasWidth, Metrics::CanvasHeight});
        const bool wide = static_cast<float>(renderer->width()) * Metrics::CanvasHeight >
                          Metrics::CanvasWidth * static_cast<float>(renderer->height());
        scaler.SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
        return root;
    }

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock.Advance(std::chrono::nanoseconds(16'666'667));
            loop->Step();
        }
    }

    void Draw(const std::string& name) {
        renderer->Draw(loop->scenes());
        pixels = renderer->ReadPixels();
        if (const char* dir = std::getenv("LUDO_SAVE_FRAMES")) renderer->SavePng(std::string(dir) + "/" + name);
    }

    [[nodiscard]] static ui::PopupLocalGame& Dialog() { return *ui::Popups::Get<ui::PopupLocalGame>(); }

    // The pixel at a point of the screen, y up from the bottom.
    [[nodiscard]] Rgb At(glm::vec2 point) const {
        const auto x = static_cast<std::size_t>(point.x);
        const auto y = static_cast<std::size_t>(renderer->height() - 1 - static_cast<int>(point.y));
        const std::size_t i = (y * static_cast<std::size_t>(renderer->width()) + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // A point of the Play button's face left of its caption, under the gloss and above the lip.
    [[nodiscard]] Rgb OnPlay() const {
        const engine::UiRect box = Dialog().playButton->rectTransform().WorldBounds();
        return At({box.x + box.width * 0.12f, box.y + box.height * 0.5f});
    }

    TempFolder temp;
    engine::ManualClock clock;
    engine::ScopedClock useClock{clock};
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Loop> loop;
    std::vector<std::uint8_t> pixels;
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
        if (!Open(width, height, language, why)) GTEST_SKIP() << "no GL ES context: " << why;

        // Nothing of the window (nor the close button on its corner) falls off the screen.
        for (const char* part : {"Window", "CloseButton"}) {
            const engine::UiRect box = engine::RectTransform::Of(*Dialog().node().Find(part)).WorldBounds();
            EXPECT_GE(box.x, 0) << part;
            EXPECT_GE(box.y, 0) << part;
            EXPECT_LE(box.xMax(), static_cast<float>(width)) << part;
            EXPECT_LE(box.yMax(), static_cast<float>(height)) << part;
        }

        Draw("local_game_" + name + ".png");
        const Rgb lit = OnPlay();
        EXPECT_GT(lit.g, lit.r + 60) << "the kit's green";
        EXPECT_GT(lit.g, lit.b + 60);

        // One person alone: Play fades towards the paper under it (and a two-piece game fades two pieces).
        Dialog().togglePlayerSlot(1);  // both computers leave
        Dialog().togglePlayerSlot(3);
        Dialog().togglePiecesRequired();
        loop->Step();
        Draw("local_game_" + name + "_alone.png");
        const Rgb faded = OnPlay();
        EXPECT_GT(faded.r, lit.r + 60) << "paler";
        EXPECT_GT(faded.b, lit.b + 60);
    }
}

}  // namespace
