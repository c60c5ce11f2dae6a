#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../engine/platform_temp_folder.h"
#include "app/scenes/scene_list.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/startup/app_systems.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"
#include "engine/ui/rect_transform.h"
#include "support/hidden_window.h"
#include "ui/theme/theme.h"

namespace {

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb Mix(const Rgb& under, const Rgb& over, float alpha) {
    auto mix = [alpha](int u, int o) {
        return static_cast<int>(static_cast<float>(u) * (1 - alpha) + static_cast<float>(o) * alpha + 0.5f);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

constexpr Rgb INK{0x1F, 0x24, 0x47};
constexpr Rgb DAY_SKY_TOP{0x3D, 0x8D, 0xE0};
constexpr float PILL_OPACITY = 0.62f;  // the dark pill's fill
// The version pill, in canvas units from the bottom-right corner.
constexpr float MARGIN = 40, PILL_W = 176, PILL_H = 68;
// Frames for the lobby's opening push to settle.
constexpr int SETTLE_STEPS = 30;

// The main menu drawn by the real renderer on the offscreen driver, at noon (the day city), with the baked
// resources. Skips when no GL ES context can be had.
class MenuDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        core::AppSystems::ResetForTests();
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme) << "the baked kit under " << LUDO_SHARE_DIR;
        context.resources = &core::AppStorage::Resources();
        context.theme = theme.get();
    }
    void TearDown() override {
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
    }

    // Opens a window of `width × height`, builds the main menu, steps and draws; false when there is no GL.
    bool Draw(int width, int height, std::string& why) {
        loop.reset();  // before the next one: the newest loop is the current one
        renderer.reset();
        window.reset();
        if (!test_support::OpenHiddenWindow(width, height, window, renderer, why)) return false;
        loop = std::make_unique<engine::Loop>();
        loop->input().InjectScreen(renderer->width(), renderer->height(), 0);
        app::RegisterScenes(loop->scenes(), context);
        loop->scenes().LoadScene(app::SceneNames::MAIN_MENU);
        for (int step = 0; step < SETTLE_STEPS; ++step) loop->Step();
        renderer->Draw(loop->scenes());
        pixels = renderer->ReadPixels();
        test_support::SaveFrame(*renderer, test_support::SizedFrameName("menu", *renderer));
        return true;
    }

    // The box of the node `name`, or of "PARENT/CHILD".
    [[nodiscard]] engine::UiRect Bounds(std::string_view name) const {
        const auto slash = name.find('/');
        const engine::Node* node = loop->scenes().ActiveScene().Find(name.substr(0, slash));
        if (node != nullptr && slash != std::string_view::npos) node = node->Find(name.substr(slash + 1));
        EXPECT_NE(node, nullptr) << name;
        return node ? engine::RectTransform::Of(const_cast<engine::Node&>(*node)).WorldBounds() : engine::UiRect{};
    }

    [[nodiscard]] Rgb At(float x, float y) const {
        const auto px = static_cast<std::size_t>(x), py = static_cast<std::size_t>(y);
        const std::size_t i = (py * static_cast<std::size_t>(renderer->width()) + px) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    TempFolder temp;
    engine::ManualClock noon{engine::Clock::CalendarTime(std::chrono::seconds(1704110400))};  // 2024-01-01 12:00
    engine::ScopedClock useNoon{noon};
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    app::SceneContext context;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Loop> loop;
    std::vector<std::uint8_t> pixels;
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(MenuDrawing, OnEveryScreenTheCityIsBehindTheLobbyWhosePartsFitAndTheTitleShowsTheVersionInTheCorner) {
    struct {
        int width, height;
    } screens[] = {{540, 960}, {412, 960}, {720, 960}, {1280, 720}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string why;
        if (!Draw(width, height, why)) GTEST_SKIP() << "no GL ES context: " << why;
        const auto w = static_cast<float>(width), h = static_cast<float>(height);

        // The picture is cut, never shrunk: no ink of the ground along the top and the sides; the tab bar is the
        // ink along the bottom.
        for (auto [x, y] : {std::pair{0.f, 0.f}, {w - 1, 0.f}, {w / 2, 0.f}, {0.f, h / 2}, {w - 1, h / 2}})
            EXPECT_FALSE(Near(At(x, y), INK, 6)) << x << ", " << y << ": " << At(x, y);
        EXPECT_TRUE(Near(At(2, h - 2), INK, 6)) << At(2, h - 2);
        if (width == 540) {
            EXPECT_TRUE(Near(At(w / 2, 1), DAY_SKY_TOP, 8)) << "at noon the day city: " << At(w / 2, 1);
        }

        // The lobby's parts lie on the screen and clear of each other.
        const char* parts[] = {"Card0",        "Dots",  "PrivateRoomButton", "OfflineButton", "TabBar",
                               "TopBar/Coins", "Sound", "Settings",          "TabPlay/Raised"};
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            const engine::UiRect box = Bounds(parts[i]);
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.xMax() <= w && box.yMax() <= h) << parts[i];
            for (std::size_t j = i + 1; j < std::size(parts); ++j) {
                const bool tabOnBar =
                    std::string_view(parts[i]) == "TabBar" && std::string_view(parts[j]) == "TabPlay/Raised";
                if (!tabOnBar) {
                    EXPECT_FALSE(Overlap(box, Bounds(parts[j]))) << parts[i] << " and " << parts[j];
                }
            }
        }

        // The title: the version on a dark pill in the bottom-right corner.
        loop->scenes().ActiveScene().Find("Menu")->SetActive(false);
        loop->scenes().ActiveScene().Find("Title")->SetActive(true);
        renderer->Draw(loop->scenes());
        pixels = renderer->ReadPixels();
        // The reference canvas fits inside the screen, so one canvas unit is the smaller ratio.
        const float unit = std::min(w / 1080, h / 1920);
        const float pillMiddle = h - (MARGIN + PILL_H / 2) * unit;
        const float pillEdge = w - (MARGIN + PILL_W - 14) * unit;  // inside the pill, left of the text
        const Rgb onPill = At(pillEdge, pillMiddle);
        int whiteText = 0;
        for (float x = w - (MARGIN + PILL_W * 0.75f) * unit; x < w - (MARGIN + PILL_W * 0.25f) * unit; x += 1)
            if (const Rgb p = At(x, pillMiddle); p.r > 200 && p.g > 200 && p.b > 200) ++whiteText;
        EXPECT_GT(whiteText, 0) << "the version's white letters on the pill";

        // The same frame without the pill shows what it darkens.
        loop->scenes().ActiveScene().Find("Version")->SetActive(false);
        renderer->Draw(loop->scenes());
        pixels = renderer->ReadPixels();
        const Rgb under = At(pillEdge, pillMiddle);
        EXPECT_TRUE(Near(onPill, Mix(under, INK, PILL_OPACITY), 6)) << onPill << " over " << under;
    }
}

}  // namespace
