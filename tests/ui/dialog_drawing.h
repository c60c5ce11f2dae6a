#pragma once
// The game's dialogs drawn by the real renderer over the day city, with the baked kit, on a window of any
// shape: the fixture opens the window, builds the queue as the game does, shows one dialog and reads pixels
// back. Tests skip when no GL ES context can be had; LUDO_SAVE_FRAMES=/some/dir keeps every frame as a PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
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
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/hidden_window.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popups.h"
#include "ui/theme/theme.h"

namespace dialog_drawing {

using ui::Metrics;

struct Rgb {
    int r, g, b;
};

class DialogDrawing : public ::testing::Test {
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
    // shows the dialog that `show` requests; false when there is no GL.
    bool Open(int width, int height, const std::string& language, const std::function<void()>& show, std::string& why) {
        if (loop) loop->scenes().Clear();
        loop.reset();
        renderer.reset();
        window.reset();
        if (!test_support::OpenHiddenWindow(width, height, window, renderer, why)) return false;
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
        show();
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
        test_support::SaveFrame(*renderer, name);
    }

    // The pixel at a point of the screen, y up from the bottom.
    [[nodiscard]] Rgb At(glm::vec2 point) const {
        const auto x = static_cast<std::size_t>(point.x);
        const auto y = static_cast<std::size_t>(renderer->height() - 1 - static_cast<int>(point.y));
        const std::size_t i = (y * static_cast<std::size_t>(renderer->width()) + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // A point of a button's face left of its caption, under the gloss and above the lip.
    [[nodiscard]] Rgb OnButton(const engine::Image& face) const {
        const engine::UiRect box = face.rectTransform().WorldBounds();
        return At({box.x + box.width * 0.12f, box.y + box.height * 0.5f});
    }
    // No part named in `parts` of `dialog` (nor the dialog's window) falls off the screen.
    void ExpectOnScreen(const engine::Node& dialog, std::initializer_list<const char*> parts) const {
        for (const char* part : parts) {
            const engine::UiRect box =
                engine::RectTransform::Of(*const_cast<engine::Node&>(dialog).Find(part)).WorldBounds();
            EXPECT_GE(box.x, 0) << part;
            EXPECT_GE(box.y, 0) << part;
            EXPECT_LE(box.xMax(), static_cast<float>(renderer->width())) << part;
            EXPECT_LE(box.yMax(), static_cast<float>(renderer->height())) << part;
        }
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

}  // namespace dialog_drawing
