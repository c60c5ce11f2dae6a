// The profile tab drawn by the real renderer over the day city: the statistics card stays on the screen in
// portrait and landscape, so do the follower list's rows, and the die shop draws its dice over the window, the middle
// one in its own skin. LUDO_SAVE_FRAMES=/some/dir keeps every frame as a PNG.

#include <gtest/gtest.h>

#include "dialog_drawing.h"
#include "ui/menu/dice_shop_scroller.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/menu/profile_panel.h"

namespace {

class ProfileDrawing : public dialog_drawing::DialogDrawing {
protected:
    bool OpenProfile(int width, int height, std::string& why) {
        return Open(
            width, height, "en",
            [&] {
                engine::Node& canvas = Canvas(loop->scenes().ActiveScene(), "MenuCanvas", 1);
                panel = &ui::layout::ProfilePage(canvas, *theme, &core::AppStorage::Resources());
            },
            why);
    }
    ui::ProfilePanel* panel = nullptr;
};

TEST_F(ProfileDrawing, TheCardFitsAndTheShopDrawsItsDiceOverTheWindow) {
    for (const glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        const std::string name = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        SCOPED_TRACE(name);
        core::DataLoader::player().online.tag = 12;
        std::string why;
        if (!OpenProfile(screen.x, screen.y, why)) GTEST_SKIP() << "no GL ES context: " << why;
        net::RequestPublicPlayerProfile request;
        net::KelmPublicPlayerProfileDTO profile(request);
        profile.nickname = "Me";
        profile.score = 4200;
        profile.games_played = 12;
        profile.games_completed = 10;
        profile.games_won = 4;
        panel->PopulateData(profile);
        Seconds(0.2);
        ExpectOnScreen(panel->node(), {"Card", "Avatar", "Public", "Stat6", "FollowersButton", "DiceButton"});
        Draw("profile_" + name + ".png");

        // The follower list, as its answer fills it.
        panel->followersDimmer->SetActive(true);
        panel->followersWindow->SetActive(true);
        net::RequestFollowPlayerLists listRequest;
        net::KelmFollowListsDTO lists(listRequest);
        for (const char* who : {"Ann", "Bob", "Cy"}) {
            net::FollowPlayerData entry;
            entry.id = std::string("S") + who;
            entry.nickname = who;
            entry.active = who[0] != 'B';
            (who[0] == 'C' ? lists.followers : lists.following).push_back(entry);
        }
        panel->RefresfFollowersList(lists);
        Seconds(0.2);
        ExpectOnScreen(panel->node(), {"FollowersWindow", "Row", "Remove", "Toggle"});
        Draw("profile_followers_" + name + ".png");
        panel->followersDimmer->SetActive(false);
        panel->followersWindow->SetActive(false);

        panel->ToggleDiceShopVisibility(true);
        Seconds(1);
        ExpectOnScreen(panel->node(), {"DiceWindow", "Price", "Buy"});
        Draw("profile_dice_" + name + ".png");
        // The middle die stands in the middle of the window's dice band, on the window's paper.
        const engine::UiRect band = engine::RectTransform::Of(*panel->node().Find("DiceBand")).WorldBounds();
        const dialog_drawing::Rgb middle = At({band.x + band.width / 2, band.y + band.height / 2});
        const dialog_drawing::Rgb paper = At({band.x + band.width / 2, band.yMax() - 4});
        EXPECT_GT(std::abs(middle.r - paper.r) + std::abs(middle.g - paper.g) + std::abs(middle.b - paper.b), 60);
        EXPECT_EQ(panel->shop->SelectedDieIndex(), 12);
    }
}

}  // namespace
