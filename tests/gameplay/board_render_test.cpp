#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "board_scene_fixture.h"
#include "core/prefs/game_configuration.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "gameplay/layout/backdrop.h"
#include "support/hidden_window.h"
#include "ui/theme/palette.h"

namespace {

// The game scene drawn by the real renderer on the offscreen driver. With LUDO_SAVE_FRAMES=/some/folder set,
// each frame is saved there as board_<width>x<height>.png, and the time a frame takes is printed. Skips when
// no GL ES context can be had.
class BoardDrawing : public GameSceneTest {
protected:
    bool Open(int width, int height, std::string& why) {
        loop.reset();
        renderer.reset();
        window.reset();
        if (!test_support::OpenHiddenWindow(width, height, window, renderer, why)) return false;
        Build(renderer->width(), renderer->height());
        return true;
    }

    // A game under way: pieces on the ring, in the yards, on the home paths, one stack and question marks.
    static LudoBot::Ludo::GameState UnderWay() {
        LudoBot::Ludo::GameState state = Running();
        const std::uint8_t positions[16] = {4,  52, 49, 52,   // yellow
                                            52, 52, 3,  52,   // green
                                            10, 52, 52, 52,   // red
                                            31, 33, 52, 52};  // blue
        for (std::size_t i = 0; i < 16; ++i) state.Pieces[i] = positions[i];
        state.Pieces[1] = 28;  // yellow's second piece and blue's first share ring cell 28
        state.Pieces[12] = 40;
        state.QuestionMarks = {7, 19, 30, 44};
        return state;
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(BoardDrawing, TheBoardFillsPortraitAndLandscapeScreens) {
    struct {
        int width, height;
    } screens[] = {{540, 960}, {412, 960}, {720, 960}, {1280, 720}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string why;
        if (!Open(width, height, why)) GTEST_SKIP() << "no GL ES context: " << why;
        Registry().RefreshTableName(100123, 4);
        Registry().RefreshTablePot(400);
        ApplyAndSettle(UnderWay());
        TheBoard().SetState(UnderWay());  // settled now: the question marks are placed
        Step(180);                        // and pop up one after another
        renderer->Draw(loop->scenes());
        const auto pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(renderer->width() * renderer->height() * 4));

        // The board's cream slab and white tiles cover a good share of the screen in either orientation.
        std::size_t light = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] > 215 && pixels[i + 1] > 205 && pixels[i + 2] > 180) ++light;
        EXPECT_GT(static_cast<double>(light) / static_cast<double>(pixels.size() / 4), 0.12);
        EXPECT_GT(renderer->stats().meshes, 20);

        if (const char* dir = std::getenv("LUDO_SAVE_FRAMES")) {
            renderer->SavePng(std::string(dir) + "/board_" + std::to_string(width) + "x" + std::to_string(height) +
                              ".png");
            constexpr int FRAMES = 30;
            using Clock = std::chrono::steady_clock;
            Clock::duration stepping{}, drawing{}, reading{};
            for (int i = 0; i < FRAMES; ++i) {
                const auto t0 = Clock::now();
                Step();
                const auto t1 = Clock::now();
                renderer->Draw(loop->scenes());
                const auto t2 = Clock::now();
                (void)renderer->ReadPixels();
                stepping += t1 - t0;
                drawing += t2 - t1;
                reading += Clock::now() - t2;
            }
            auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / FRAMES; };
            std::printf("game scene %dx%d: step %.2f ms, draw %.2f ms, read back %.2f ms a frame\n", width, height,
                        ms(stepping), ms(drawing), ms(reading));
        }
    }
}

// The city is left out behind the board only while the board is there to hide the gap; without it the
// picture is whole again and shows through where the board stood.
TEST_F(BoardDrawing, TheCityIsLeftOutBehindTheBoardOnlyWhileTheBoardShows) {
    std::string why;
    if (!Open(540, 960, why)) GTEST_SKIP() << "no GL ES context: " << why;
    ApplyAndSettle(UnderWay());
    auto* fit = loop->scenes().ActiveScene().Find("Backdrop")->GetComponent<gameplay::layout::BackdropFit>();
    ASSERT_NE(fit, nullptr);
    EXPECT_TRUE(fit->HasHole());

    engine::Node* model = loop->scenes().ActiveScene().Find("BoardModel");
    ASSERT_NE(model, nullptr);
    model->SetActive(false);
    Step();
    EXPECT_FALSE(fit->HasHole());
    renderer->Draw(loop->scenes());
    const auto pixels = renderer->ReadPixels();
    // Where the slab's middle was, between the pieces and marks: some of the city, not the camera's clear.
    const engine::Color clear = ui::Palette::Ink;
    int city = 0, all = 0;
    for (int y = 400; y < 560; y += 8)
        for (int x = 150; x < 390; x += 8) {
            const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
            const bool cleared = std::abs(pixels[i] - clear.r * 255) < 12 &&
                                 std::abs(pixels[i + 1] - clear.g * 255) < 12 &&
                                 std::abs(pixels[i + 2] - clear.b * 255) < 12;
            city += cleared ? 0 : 1;
            ++all;
        }
    EXPECT_GT(city, all * 9 / 10);
}

// Every table of the lobby plays in its theme's picture, the themes going round the tables from the city on;
// a new picture reaches the screen although the city was kept drawn in the still layer.
TEST_F(BoardDrawing, EachTableShowsItsThemesPicture) {
    std::string why;
    if (!Open(540, 960, why)) GTEST_SKIP() << "no GL ES context: " << why;
    ApplyAndSettle(UnderWay());
    // The lobby's tables by their buy-ins, and the picture each is played in.
    const struct {
        std::uint16_t buyin;
        const char* picture;
    } tables[] = {{1, "city_day"},      {4, "theme_island"},  {10, "theme_snow"},
                  {20, "theme_spring"}, {40, "theme_space"},  {100, "theme_inferno"},
                  {400, "city_day"},    {18, "theme_island"}, {4000, "theme_snow"}};
    auto& registry = Registry();
    ASSERT_EQ(registry.gameplayBackgrounds.size(), gameplay::GamePlayAssetsManager::OFFLINE_TABLE + 1u);
    EXPECT_NE(registry.gameplayBackgrounds.back().name.find("city_day"), std::string::npos) << "the offline table";
    auto* fit = loop->scenes().ActiveScene().Find("Backdrop")->GetComponent<gameplay::layout::BackdropFit>();

    // The sky between the pot and the seats' cards, averaged.
    auto sky = [this] {
        renderer->Draw(loop->scenes());
        const auto pixels = renderer->ReadPixels();
        glm::vec3 sum{0};
        int count = 0;
        for (int y = 100; y < 160; y += 4)
            for (int x = 170; x < 370; x += 4) {
                const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
                sum += glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
                ++count;
            }
        return sum / static_cast<float>(count);
    };
    std::map<std::string, glm::vec3> seen;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.picture);
        registry.RefreshTableBackground(table.buyin);
        Step(2);
        const int index = core::GameConfiguration::GetTableIndexFromBuyin(table.buyin);
        ASSERT_GE(index, 0);
        EXPECT_NE(registry.gameplayBackgrounds[static_cast<std::size_t>(index)].name.find(table.picture),
                  std::string::npos);
        EXPECT_TRUE(fit->HasHole()) << "the board still hides the picture's middle";
        const glm::vec3 shown = sky();
        if (auto before = seen.find(table.picture); before != seen.end())
            EXPECT_LT(glm::length(shown - before->second), 3.0f) << "the same picture again";
        else
            for (const auto& [other, colour] : seen)
                EXPECT_GT(glm::length(shown - colour), 12.0f) << "looks like " << other;
        seen.emplace(table.picture, shown);
        if (const char* dir = std::getenv("LUDO_SAVE_FRAMES"))
            renderer->SavePng(std::string(dir) + "/table_" + std::to_string(index) + ".png");
    }
    EXPECT_EQ(seen.size(), 6u);
}

// In the evening the city's tables and the offline game are played in the night city; the themes stay as they
// are all day.
using TablePictures = GameSceneTest;
TEST_F(TablePictures, TheCityTurnsToNightInTheEveningAndTheThemesDoNot) {
    engine::ManualClock lateEvening{engine::Clock::CalendarTime(std::chrono::seconds(1704150000))};  // 23:00
    engine::ScopedClock useLateEvening{lateEvening};
    Build();
    const auto& pictures = Registry().gameplayBackgrounds;
    ASSERT_EQ(pictures.size(), gameplay::GamePlayAssetsManager::OFFLINE_TABLE + 1u);
    const std::pair<std::size_t, const char*> expected[] = {
        {0, "city_night"}, {1, "theme_island"}, {5, "theme_inferno"}, {6, "city_night"}, {10, "city_night"}};
    for (const auto& [table, picture] : expected)
        EXPECT_NE(pictures[table].name.find(picture), std::string::npos)
            << "table " << table << ": " << pictures[table].name;
}

}  // namespace
