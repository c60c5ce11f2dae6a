#pragma once
// The game scene built by its real builder on a fresh loop, with the baked resources and the theme, at noon
// (the day city). Tests step the loop headless; the drawing tests open the GL test window first.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/startup/app_systems.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/text/font_face.h"
#include "gameplay/board/board.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/layout/game_scene_layout.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

class GameSceneTest : public ::testing::Test {
protected:
    static constexpr const char* SCENE = "GamePlay";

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
    }
    void TearDown() override {
        loop.reset();
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
    }

    // A new loop with a screen of `width × height` and the game scene loaded and started.
    void Build(int width = 540, int height = 960) {
        loop.reset();
        loop = std::make_unique<engine::Loop>();
        loop->input().InjectScreen(width, height, 0);
        const ui::Theme* shared = theme.get();
        loop->scenes().Register(SCENE, [shared](engine::Scene& scene) {
            gameplay::layout::BuildGamePlayScene(scene, *shared, core::AppStorage::Resources());
        });
        loop->scenes().LoadScene(SCENE);
        loop->Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop->Step();
    }

    [[nodiscard]] gameplay::GamePlayAssetsManager& Registry() const {
        auto* registry = gameplay::GamePlayAssetsManager::instance();
        EXPECT_NE(registry, nullptr);
        return *registry;
    }
    [[nodiscard]] gameplay::Board& TheBoard() const { return *Registry().board; }
    [[nodiscard]] gameplay::KavrexCharacter& Piece(int seat, int index) const {
        return *TheBoard().ludos[static_cast<std::size_t>(seat * 4 + index)];
    }

    // A running game with every piece of the four seats in jail and no question marks.
    static LudoBot::Ludo::GameState Running() {
        LudoBot::Ludo::GameState state;
        state.Pieces.fill(52);
        state.QuestionMarks.fill(53);
        state.RoomStatus = LudoBot::Ludo::GameState::RoomStatusCode::FRESH_TURN_DECISION;
        state.Counter = 1;
        return state;
    }

    // The first piece button of the local seat that has risen in and takes a choice, or -1.
    [[nodiscard]] int FirstSelectable() const {
        for (int i = 0; i < 4; ++i)
            if (const gameplay::BadgeLetter* badge = Registry().letterBadges[static_cast<std::size_t>(i)].get();
                badge && badge->IsSelectable())
                return i;
        return -1;
    }

    // Steps until the board is idle and no piece flashes (or a generous number of frames has passed).
    void Settle(int atMost = 1200) {
        for (int i = 0; i < atMost; ++i) {
            Step();
            bool still = TheBoard().AreAllPiecesPositionsInSynch() && TheBoard().HowManyLudoPiecesMoving() == 0;
            for (const auto& piece : TheBoard().ludos)
                still = still && !piece->IsFlashing() && !piece->IsTeleportingToJail();
            if (still) return;
        }
    }
    void ApplyAndSettle(const LudoBot::Ludo::GameState& state, int atMost = 1200) {
        TheBoard().SetState(state);
        Settle(atMost);
    }

    TempFolder temp;
    engine::ManualClock noon{engine::Clock::CalendarTime(std::chrono::seconds(1704110400))};  // 2024-01-01 12:00
    engine::ScopedClock useNoon{noon};
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    std::unique_ptr<engine::Loop> loop;
};
