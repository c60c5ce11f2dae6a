// The leaderboard, achievements and shop pages drawn by the real renderer on the phone's screen and on a wide
// one: every part stays on the screen, the own row and a collectable prize stand out in the kit's colours.
// LUDO_SAVE_FRAMES=/some/dir keeps every frame as a PNG.

#include <gtest/gtest.h>

#include "dialog_drawing.h"
#include "engine/graph/blackboard.h"
#include "ui/menu/layout/menu_tabs_layout.h"
#include "ui/widgets/layout/parts.h"

namespace {

class TabsDrawing : public dialog_drawing::DialogDrawing {
protected:
    // The three pages on a canvas over the city, none shown.
    bool Build(int width, int height, std::string& why) {
        if (!Open(
                width, height, "en", [] {}, why))
            return false;
        engine::Node& canvas = Canvas(loop->scenes().ActiveScene(), "MenuCanvas", 1);
        pages = &ui::layout::Fill(canvas, "Pages").node();
        leaders = &ui::layout::LeadersPage(*pages, "PageLeaders", *theme, "menu.tab.leaderboards",
                                           std::make_shared<engine::Blackboard>());
        goals = &ui::layout::GoalsPage(*pages, "PageGoals", *theme, "menu.tab.goals");
        ui::layout::ShopPage(*pages, "PageShop", *theme, "menu.tab.shop");
        loop->Step();
        return true;
    }
    void Show(std::string_view page) {
        for (engine::Node* child : pages->Children()) child->SetActive(child->name() == page);
        Seconds(0.5);
    }
    [[nodiscard]] dialog_drawing::Rgb Middle(engine::Node& node) const {
        const engine::UiRect box = engine::RectTransform::Of(node).WorldBounds();
        return At({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
    }
    // Just inside a row's left rim, clear of what it shows.
    [[nodiscard]] dialog_drawing::Rgb LeftEdge(engine::Node& node) const {
        const engine::UiRect box = engine::RectTransform::Of(node).WorldBounds();
        return At({box.x + 3, box.y + box.height * 0.5f});
    }

    engine::Node* pages = nullptr;
    ui::LeadersPanel* leaders = nullptr;
    ui::AchievementsAwardsPanel* goals = nullptr;
};

TEST_F(TabsDrawing, ThePagesFitAndMarkTheOwnRowAndACollectablePrize) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        std::string why;
        if (!Build(width, height, why)) GTEST_SKIP() << "no GL ES context: " << why;
        const std::string size = std::to_string(width) + "x" + std::to_string(height);

        // A board of eight with the player on the third row.
        net::RequestLeaderboard reply;
        reply.position = 0;
        reply.total = 8;
        for (int i = 0; i < 8; ++i) {
            net::LearboardRowData row;
            row.id = i == 2 ? "acc-me" : "acc-" + std::to_string(i);
            row.score = 98000 - 7000 * i;
            row.nickname = i == 2 ? "Me" : "Player " + std::to_string(i);
            row.country_code = "GB";
            reply.rows.push_back(row);
        }
        Show("PageLeaders");
        pages->Find("Leaderboard")->SetActive(true);
        leaders->localPlayerID = "acc-me";
        leaders->ShowLeaderboardFromDTO(net::KelmLeaderboardDTO(reply));
        Seconds(0.2);
        Draw("tabs_leaders_" + size + ".png");
        ExpectOnScreen(*pages, {"Leaderboard", "TopPlayers", "MyPosition", "ResetsDate"});
        engine::Node& list = leaders->leaderboardListContainer->node();
        // Every row but the player's is the plain list row: the player's is drawn apart.
        const dialog_drawing::Rgb plain = LeftEdge(*list.Child(4));
        const dialog_drawing::Rgb plainToo = LeftEdge(*list.Child(5));
        const dialog_drawing::Rgb own = LeftEdge(*list.Child(2));
        EXPECT_LT(std::abs(plain.r - plainToo.r) + std::abs(plain.b - plainToo.b), 12);
        EXPECT_GT(std::abs(plain.r - own.r) + std::abs(plain.g - own.g) + std::abs(plain.b - own.b), 40);

        core::OnlinePlayerData& online = core::DataLoader::player().online;
        online.achievements_granted = 0b101;
        online.achievements_collected = 0b100;
        Show("PageGoals");
        Draw("tabs_goals_" + size + ".png");
        ASSERT_EQ(goals->rows.size(), 32u);
        ExpectOnScreen(*goals->rows[0]->node().Find("Collect"), {"Caption"});
        const dialog_drawing::Rgb lit = Middle(goals->rows[0]->collectBtn->node());
        const dialog_drawing::Rgb grey = Middle(goals->rows[1]->collectBtn->node());
        EXPECT_GT(lit.g, lit.r + 30) << "a collectable prize's button is green";
        EXPECT_LT(std::abs(grey.g - grey.r), 30) << "the others are grey";

        Show("PageShop");
        Draw("tabs_shop_" + size + ".png");
        ExpectOnScreen(*pages, {"Bonus", "CollectButton", "FreeCoins", "WatchButton", "Streak"});
    }
}

}  // namespace
