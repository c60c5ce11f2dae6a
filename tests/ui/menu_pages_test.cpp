/*
 * Builds the menu's pages and drives them with injected touches, keys and raised clicks, then
 * checks which nodes are shown. A test calls Build first, because it starts the listener, lays the
 * pages on a canvas and sets the `menuCanvas` and `lobby` pointers that the helpers and tests
 * read. Time passes only as the tests step frames, so waits are written as seconds of frames that
 * let a movement or blink play out. The marker test also links the menu to the scripted server.
 * The atlas test needs no menu at all, and the afternoon test runs its action in a small graph of
 * its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_loader.h"
#include "core/prefs/stored_preferences.h"
#include "core/utils/text_time_web.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "menu_online_fixture.h"
#include "ui/menu/building_menu_option.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/menu/menu_controller.h"
#include "ui/menu/menu_graph_tasks.h"
#include "ui/menu/ze_scroller.h"

namespace {

// The menu's pages as the menu scene builds them, over the game's dialogs and the menu's listener, which a
// test may link to a scripted game server.
class MenuPagesTest : public menu_test::MenuOnlineTest {
protected:
    void SetUp() override {
        MenuOnlineTest::SetUp();
        ui::BuildingMenuOption::ResetForNewRun();
    }

    // The listener comes first because the pages are built around it. The scaler's reference of
    // 1080 by 1920 is the unit for positions in these tests: on a window 540 pixels wide, one
    // pixel is two canvas units. The closing step runs the first frame, so a test may look at the
    // pages at once.
    void Build() {
        ui::MainMenuCommunicationProxy& listener = StartMenu();
        engine::Node& canvas = Scene().CreateRoot("MenuCanvas");
        engine::RectTransform::Of(canvas);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        ui::layout::MenuPages pages = ui::layout::MainMenuPages(canvas, *theme, {}, listener);
        lobby = &pages.lobby;
        menuCanvas = &canvas;
        loop.Step();
    }

    // Looks at the whole chain of parents, so a node inside a hidden page is not shown even if it
    // is active itself. A name that is not found also reads as not shown.
    [[nodiscard]] bool Shown(std::string_view name) const {
        const engine::Node* node = menuCanvas->Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // The name must exist here. Tests raise `onClick` on the result to skip touch handling, and
    // use TapOn when what lies under the finger matters.
    [[nodiscard]] ui::UIOptionButton& Button(std::string_view name) const {
        return *menuCanvas->Find(name)->GetComponent<ui::UIOptionButton>();
    }
    [[nodiscard]] ui::BuildingMenuOption& Card(int index) const {
        return *menuCanvas->Find("Card" + std::to_string(index))->GetComponent<ui::BuildingMenuOption>();
    }
    // A finger down and up over the middle of the node's box.
    void TapOn(std::string_view name) {
        // The middle of the box is its corner plus half its size: x 100 and width 60 give 130. The
        // step between down and up puts them in different frames, and the half second afterwards
        // lets the press finish.
        const engine::UiRect box = engine::RectTransform::Of(*menuCanvas->Find(name)).WorldBounds();
        const glm::vec2 at{box.x + box.width / 2, box.y + box.height / 2};
        loop.input().InjectTouchDown(0, at);
        loop.Step();
        loop.input().InjectTouchUp(0, at);
        Seconds(0.5);
    }
    void Back() {
        loop.input().InjectKeyDown(engine::Key::Escape);
        loop.Step();
        loop.input().InjectKeyUp(engine::Key::Escape);
        loop.Step();
        loop.Step();  // the state entered shows its panel
    }
    // The page shown and the tab painted raised, which must agree.
    [[nodiscard]] std::string Page() const {
        // Names of all shown pages are joined, so comparing with one name also proves that no
        // other page is up: two pages would give "ShopPlay" and none an empty string.
        std::string shown;
        for (const char* tab : {"Shop", "Profile", "Play", "Goals", "Leaders"}) {
            const bool page = Shown(std::string("Page") + tab);
            const engine::Node* slot = menuCanvas->Find(std::string("Tab") + tab);
            // Both pictures are checked, since a tab showing Raised and Plain together is not
            // properly raised.
            const bool raised = slot->Find("Raised")->activeSelf() && !slot->Find("Plain")->activeSelf();
            EXPECT_EQ(page, raised) << tab;
            if (page) shown += tab;
        }
        return shown;
    }

    engine::Node* menuCanvas = nullptr;
    ui::ZeScroller* lobby = nullptr;
};

TEST_F(MenuPagesTest, TheMenuOpensOnTheLobbyAndTheOfflineButtonOpensTheOfflineSetUpWhichHoldsTheBackKey) {
    Build();
    EXPECT_TRUE(Shown("OfflineButton")) << "from the first frame";
    EXPECT_FALSE(Shown("Title"));
    Seconds(1);  // the lobby's opening push settles
    EXPECT_EQ(Page(), "Play");
    TapOn("OfflineButton");
    EXPECT_EQ(queue->ShownPopup(), &LocalGame());

    // The dialog gets a second to settle, so that the key meets it open and not still arriving.
    Seconds(1);
    Back();
    EXPECT_EQ(queue->ShownPopup(), &LocalGame());
    EXPECT_EQ(Page(), "Play") << "the back key leaves the menu alone under a dialog";
}

TEST_F(MenuPagesTest, TabsSwitchPagesAndTheBackKeyGoesHomeThenToTheTitleThenOut) {
    Build();
    Seconds(0.5);
    // Raised directly, as this test is about where each button leads and not about touch.
    Button("TabGoals").onClick.Raise();
    Seconds(0.1);
    EXPECT_EQ(Page(), "Goals");
    Button("TabLeaders").onClick.Raise();
    Seconds(0.1);
    EXPECT_EQ(Page(), "Leaders");
    Button("CoinsTap").onClick.Raise();
    Seconds(0.1);
    EXPECT_EQ(Page(), "Shop") << "the coins pill leads to the shop";

    Back();
    EXPECT_EQ(Page(), "Play") << "back from a tab: the play tab";
    Back();
    EXPECT_TRUE(Shown("Title")) << "back from the play tab: the title";
    EXPECT_FALSE(Shown("Menu"));
    Seconds(3);
    TapOn("TitleTap");
    EXPECT_EQ(Page(), "Play") << "a tap on the title goes back to the menu";

    // The first press only leads from the play tab to the title, so the game must not ask to quit
    // until the second.
    Back();
    EXPECT_FALSE(loop.QuitRequested());
    Back();
    EXPECT_TRUE(loop.QuitRequested()) << "back on the title leaves the game";
}

TEST_F(MenuPagesTest, TheTitlesMailButtonWritesToSupportOnceAndTheTitleStays) {
    std::vector<std::string> opened;
    // Links are collected in a list instead of being opened. The size check below then catches
    // both a tap that did nothing and one that wrote twice.
    core::TextTimeWeb::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    Build();
    Seconds(0.5);
    Back();
    ASSERT_TRUE(Shown("Title"));
    Seconds(1);
    TapOn("SupportButton");
    Seconds(0.5);
    core::TextTimeWeb::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    EXPECT_TRUE(Shown("Title")) << "the mail button is over the title's tap area, which must not take the tap";
    EXPECT_FALSE(Shown("Menu"));
}

TEST_F(MenuPagesTest, TheShopAndGoalsTabsBlinkWhileTheBonusOrAPrizeWaitsAndOnlyWithALink) {
    Build();
    engine::Image& shop = *menuCanvas->Find("TabShop")->Find("Marker")->GetComponent<engine::Image>();
    engine::Image& goals = *menuCanvas->Find("TabGoals")->Find("Marker")->GetComponent<engine::Image>();
    // Whether each marker was seen on and off over a second of frames.
    struct Seen {
        bool on = false, off = false;
    };
    // Sixty frames of a sixtieth of a second make one second. A marker seen both on and off
    // blinked, while a steady one sets just one of the two flags. Index 0 is the shop and 1 the
    // goals.
    const auto watch = [&] {
        std::array<Seen, 2> seen;
        for (int frame = 0; frame < 60; ++frame) {
            Seconds(1.0 / 60);
            for (auto [marker, at] : {std::pair{&shop, 0}, std::pair{&goals, 1}})
                (marker->enabled() ? seen[at].on : seen[at].off) = true;
        }
        return seen;
    };
    core::OnlinePlayerData& online = core::DataLoader::player().online;
    // One bit per prize: granted 101 with collected 001 leaves the bit 100 waiting, which is what
    // should make the goals tab blink once there is a link.
    online.achievements_granted = 0b101;
    online.achievements_collected = 0b001;
    EXPECT_FALSE(watch()[1].on) << "no prize is known without a link";

    Connect();
    net::KelmTCPClient& client = *app->tcp_client;
    // The seconds left count from this moment, so both fields are set together. The watch below
    // uses up one second of the 60 and the bonus stays out of reach.
    client.secondsLeftTillCollectPackageTime = clock.Now();
    client.secondsLeftTillCollectReward = 60;
    auto seen = watch();
    EXPECT_FALSE(seen[0].on) << "the bonus is a minute away";
    EXPECT_TRUE(seen[1].on && seen[1].off) << "a granted prize waits: the goals tab blinks";

    // With 0 seconds left the bonus is due, and equal masks leave no prize waiting, so the two
    // markers swap roles.
    client.secondsLeftTillCollectReward = 0;
    online.achievements_collected = online.achievements_granted;
    seen = watch();
    EXPECT_TRUE(seen[0].on && seen[0].off) << "the bonus is ready: the shop tab blinks";
    EXPECT_FALSE(seen[1].on) << "every prize collected";
}

TEST_F(MenuPagesTest, TheSoundButtonCyclesMusicAndEffectsEffectsOnlyAndSilence) {
    using Volume = core::SoundManager::VolumeState;
    // Set before Build so that the button is first painted from a known state.
    sound->setVolumeState(Volume::MUSIC_AND_FX, false);
    Build();
    const engine::Node& button = *menuCanvas->Find("Sound");
    auto picture = [&] {
        std::string shown;
        for (const char* name : {"All", "EffectsOnly", "Mute"})
            if (button.Find(name)->activeSelf()) shown += name;
        return shown;
    };
    EXPECT_EQ(picture(), "All");
    struct {
        const char* picture;
        Volume state;
    } presses[] = {{"EffectsOnly", Volume::ONLY_FX}, {"Mute", Volume::NO_SOUND}, {"All", Volume::MUSIC_AND_FX}};
    // The third press must come back to the state the test began with, which closes the cycle.
    for (auto [shown, state] : presses) {
        Seconds(0.3);
        TapOn("Sound");
        EXPECT_EQ(picture(), shown);
        EXPECT_EQ(sound->getVolumeState(), state);
    }
}

TEST_F(MenuPagesTest, TheLobbyOpensOnTheStoredCardAndTheArrowsMoveOneCardAtATime) {
    // Stored before Build because the lobby picks its opening card from it.
    core::StoredPreferences::SetInt(ui::ZeScroller::BUILDINGS_INDEX_KEY, 3);
    Build();
    Seconds(2);
    ASSERT_EQ(lobby->totalCards(), 9u);
    EXPECT_EQ(lobby->currentIndex(), 3u);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(menuCanvas->Find("Dot" + std::to_string(k))->Find("Lit")->activeSelf(), k == 3) << k;
    // The chosen card is the one centred in the lobby, at a local x of 0.
    EXPECT_NEAR(engine::RectTransform::Of(Card(3).node()).localPosition().x, 0, 1e-3f);

    Button("ArrowRight").onClick.Raise();
    // A single frame after the click catches the cards still moving; the 1.5 seconds further down
    // let them arrive.
    loop.Step();
    EXPECT_FALSE(Shown("ArrowLeft"));
    EXPECT_FALSE(Shown("ArrowRight")) << "the arrows hide while the cards move";
    Seconds(1.5);
    EXPECT_EQ(lobby->currentIndex(), 4u);
    // The move must also update the stored index, so the next opening starts from card 4 and no
    // longer from 3.
    EXPECT_EQ(core::StoredPreferences::GetInt(ui::ZeScroller::BUILDINGS_INDEX_KEY, -1), 4);
    EXPECT_TRUE(Shown("ArrowLeft"));
    EXPECT_TRUE(Shown("ArrowRight"));
    // No server has sent counts, so both the card left and the card reached keep the placeholder.
    EXPECT_EQ(Card(3).players->text(), "- - -");
    EXPECT_EQ(Card(4).players->text(), "- - -");

    struct {
        std::uint32_t card;
        bool left;
        const char* arrowShown;
        const char* arrowHidden;
    } ends[] = {{8, false, "ArrowLeft", "ArrowRight"}, {0, true, "ArrowRight", "ArrowLeft"}};
    // Nine cards run from 0 to 8. At each end the arrow pointing outwards is hidden, and `left` is
    // that outward direction.
    for (auto [card, left, shownArrow, hiddenArrow] : ends) {
        SCOPED_TRACE(card);
        lobby->scrollToIndex(card);
        Seconds(2);
        ASSERT_EQ(lobby->currentIndex(), card);
        EXPECT_TRUE(Shown(shownArrow));
        EXPECT_FALSE(Shown(hiddenArrow));
        // Called on the lobby itself, because the button for this direction is hidden at the end.
        lobby->OnArrowClick(left);
        loop.Step();
        EXPECT_FALSE(lobby->autoScrolling()) << "no card beyond the end";
    }
}

TEST_F(MenuPagesTest, OnThePhoneWindowTheCardFollowsTheFingerAndAFlickReachesTheNextCard) {
    loop.input().InjectScreen(540, 960, 0);  // half a canvas unit a pixel
    Build();
    Seconds(2);
    const glm::vec2 start{400, 600};
    // `step` is pixels a frame, `frames` the number of moves and `rest` the frames the finger then
    // lies still before lifting. The result is how far the first card had moved.
    auto swipe = [&](float step, int frames, int rest) {
        loop.input().InjectTouchDown(0, start);
        loop.Step();
        for (int i = 1; i <= frames; ++i) {
            loop.input().InjectTouchMove(0, start + glm::vec2(step * static_cast<float>(i), 0));
            loop.Step();
        }
        // Read while the finger is still down, since after the release the card falls back or
        // moves on.
        const float moved = engine::RectTransform::Of(Card(0).node()).localPosition().x;
        Seconds(rest / 60.0);
        loop.input().InjectTouchUp(0, start + glm::vec2(step * static_cast<float>(frames), 0));
        Seconds(2);
        return moved;
    };
    // 25 moves of 4 pixels make 100 pixels. The rest of 20 frames, a third of a second, takes the
    // speed out of the swipe before the finger lifts.
    EXPECT_NEAR(swipe(-4, 25, 20), -200, 1e-2f) << "100 pixels of finger are 200 canvas units";
    EXPECT_EQ(lobby->currentIndex(), 0u) << "a slow short swipe falls back";
    // Three moves of 30 pixels with no rest: shorter than the swipe above, so it is speed and not
    // distance that carries it to the next card.
    swipe(-30, 3, 0);
    EXPECT_EQ(lobby->currentIndex(), 1u) << "a flick of 90 pixels reaches the next card";
    EXPECT_NEAR(engine::RectTransform::Of(Card(1).node()).localPosition().x, 0, 1e-2f);
}

TEST_F(MenuPagesTest, PlayerCountsReachTheCardsOfTheirBuyInButNotTheClosedWeekendTable) {
    Build();
    Seconds(2);
    struct {
        std::uint16_t available, total;
        const char* shown;
    } counts[] = {{0, 7, "7"}, {2, 7, "7 (+2)"}};
    // The total is shown first and the available count follows in brackets, but only when it is
    // not zero: 2 and 7 give "7 (+2)".
    for (auto [available, total, shown] : counts) {
        lobby->OnOnRoomAvailability(2, Card(1).GetBuyin(), available, total);
        EXPECT_EQ(Card(1).players->text(), shown);
    }
    EXPECT_EQ(Card(2).players->text(), "- - -") << "another buy-in";

    ui::BuildingMenuOption& weekend = Card(6);
    EXPECT_FALSE(weekend.playButton->node().activeSelf()) << "locked while closed";
    EXPECT_TRUE(weekend.padlock->node().activeSelf());
    // The count carries this card's own buy-in, so the placeholder stays because the table is
    // closed and not because the count missed it.
    lobby->OnOnRoomAvailability(4, weekend.GetBuyin(), 3, 9);
    EXPECT_EQ(weekend.players->text(), "- - -");
    EXPECT_EQ(Card(1).buyIn->text(), "100") << "the buy-in of 4 times the multiplier of 25";
}

TEST(LobbyArt, EveryStoredTableHasItsBuildingAndTheirPicture) {
    const auto atlas = engine::SpriteAtlas::Load(std::filesystem::path(LUDO_SHARE_DIR) / ui::layout::BuildingsAtlas);
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->Find(ui::layout::BuildingScene), nullptr);
    // The names building_0 to building_8 match the nine cards of the lobby, so a missing picture
    // is caught here by its number.
    for (int table = 0; table < 9; ++table)
        EXPECT_NE(atlas->Find("building_" + std::to_string(table)), nullptr) << table;
}

TEST_F(MenuPagesTest, TheCityTurnsWarmerInTheAfternoonOnly) {
    // The hour is judged in local time, so the zone is pinned and tzset makes it take effect.
    // Otherwise the result would depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    struct {
        int hour;
        float hue;
    } hours[] = {{9, 0}, {17, kavrex::Actions::RefreshBackgroundImage::AFTERNOON_HUE}, {23, 0}};
    for (auto [hour, hue] : hours) {
        SCOPED_TRACE(hour);
        // 19723 days after the start of 1970, plus the hour: 17 gives 473369 hours, five in the
        // afternoon.
        clock.SetCalendar(engine::Clock::CalendarTime(std::chrono::hours(24 * 19723 + hour)));  // 2024-01-01
        auto material = engine::Material::Create(engine::BuiltinShader::SpriteHsbc);
        // Neither expected hue is 77, so reading 0 in the morning proves that the action wrote it.
        // The fallback of -1 in the reads below does the same for a value that was never set.
        material->SetFloat("_Hue", 77);
        auto colour = std::make_unique<kavrex::Actions::RefreshBackgroundImage>();
        colour->backgroundMaterial = material;
        engine::BehaviourGraph graph;
        graph.State("Colour").Do(std::move(colour)).Ends();
        // The action runs once on the next step and the graph then ends, without starting over.
        graph.SetLooping(false);
        engine::Node& node = Scene().CreateRoot("graph");
        node.AddComponent<engine::GraphOwner>(std::move(graph));
        loop.Step();
        EXPECT_EQ(material->GetFloat("_Hue", -1), hue);
        EXPECT_EQ(material->GetFloat("_Brightness", -1), 0);
        // The node goes, and a frame passes, before the next hour brings a graph of its own.
        node.Destroy();
        loop.Step();
    }
}

}  // namespace
