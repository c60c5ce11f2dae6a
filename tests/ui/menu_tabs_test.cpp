// The leaderboard, achievements and shop pages against a scripted game server: the boards asked for and kept a
// minute, the own row scrolled into view; prizes shown by the player's two masks and collected with one tap;
// the bonus countdown and the free-coins button; the streak of watched videos; the coins shop dialog and the
// plain leaderboard dialog; a row that opens its player's public profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/data/data_loader.h"
#include "engine/ui/canvas.h"
#include "menu_online_fixture.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_leaderboard.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/menu/layout/menu_tabs_layout.h"
#include "ui/menu/menu_controller.h"
#include "ui/widgets/flash_image_reward_ready.h"

namespace {

using net::RequestFactory;
using test_support::ScriptedPeer;

// SetUp gives the client this id and SendBoard writes it into the row chosen as the own one, so
// both sides must use the same text for the page to find its player.
constexpr std::string_view OWN_ID = "acc-me";

// A length byte and the text.
void AppendText(net::Bytes& bytes, std::string_view text) {
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
// Most significant byte first: 1000 is 0x3E8 and goes out as 00 00 03 E8. The shift must be
// signed, since the loop ends when it falls from 0 to -8.
void AppendU32(net::Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Puts the three pages side by side under one canvas, without the menu around them, and keeps
// plain pointers to them; the scene owns the nodes. The tests show and hide pages themselves
// through Open, and play the server by hand with SendBoard.
class MenuTabs : public menu_test::MenuOnlineTest {
protected:
    void SetUp() override {
        MenuOnlineTest::SetUp();
        StartMenu();
        // The id is in place before the pages are built, and so before any board can arrive to be
        // searched for the own row.
        app->httpManager->uid = std::string(OWN_ID);
        engine::Node& canvas = Scene().CreateRoot("MenuCanvas");
        engine::RectTransform::Of(canvas);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        pages = &ui::layout::Fill(canvas, "Pages").node();
        blackboard = std::make_shared<engine::Blackboard>();
        leaders = &ui::layout::LeadersPage(*pages, "PageLeaders", *theme, "menu.tab.leaderboards", blackboard);
        goals = &ui::layout::GoalsPage(*pages, "PageGoals", *theme, "menu.tab.goals");
        shop = &ui::layout::ShopPage(*pages, "PageShop", *theme, "menu.tab.shop");
        loop.Step();
    }
    void TearDown() override {
        // Opening the board clears the shared change marker; the next test finds it as a run starts.
        ui::FlashImageRewardReady::leaderboardCheck = true;
        MenuOnlineTest::TearDown();
    }

    // Lets `seconds` of the clock pass a second at a time, the server speaking every second, so that the
    // client's silence watch does not drop the link while the clock runs ahead of real time.
    void KeepTalking(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Seconds(1);
            peer.send(net::PackageFormatter::make(RequestFactory::PING, std::string_view("hi")));
            const auto now = clock.Now();
            // The package arrives outside the frame loop, so the wait is in real time, while the
            // stamp it looks for is on the test's clock, which stands still meanwhile. A failed
            // ASSERT leaves only this helper; the calling test runs on.
            ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return app->tcp_client->lastPackageReceived.load() >= now; }));
        }
    }
    // The frame after the switch lets the page react to being shown or hidden before the caller
    // looks at it or sends it anything.
    void Open(std::string_view page, bool shown) {
        pages->Find(page)->SetActive(shown);
        loop.Step();
    }
    // A board of `rows` players from `position`, the own id in row `own` (none when past the end).
    void SendBoard(std::uint32_t position, int rows, int own) {
        net::Bytes payload;
        AppendU32(payload, position);
        // The size of the whole board, not of this answer. It comes back in the log line "total
        // rows:1000(3)", where the 3 is the number of rows sent.
        AppendU32(payload, 1000);
        // The row count has a single byte, so a board can carry at most 255 rows.
        payload.push_back(static_cast<std::uint8_t>(rows));
        for (int i = 0; i < rows; ++i) {
            AppendText(payload, i == own ? std::string(OWN_ID) : "acc-" + std::to_string(i));
            // Scores fall by 1000 a row, which keeps the rows in ranking order: row 0 has 250,000
            // and row 10 has 240,000.
            const double score = 250000.0 - 1000.0 * i;
            std::uint8_t raw[8];
            std::memcpy(raw, &score, sizeof raw);  // least significant byte first
            payload.insert(payload.end(), raw, raw + 8);
            payload.insert(payload.end(), {'G', 'B'});  // two letters, no length
            AppendU32(payload, 0);
            AppendText(payload, "Player " + std::to_string(i));
        }
        peer.send(
            net::PackageFormatter::make(RequestFactory::LEADERBOARD, std::span<const std::uint8_t>(payload), true));
    }
    // The index counts the rows on screen from zero, whatever their places on the board. It must
    // be below rowCount(), because the child is dereferenced unchecked.
    [[nodiscard]] engine::Node& Row(int index) const {
        return *leaders->leaderboardListContainer->node().Child(static_cast<std::size_t>(index));
    }
    // A missing child or label is reported under the child's name and read as an empty text, so
    // the test goes on to its other checks instead of following a null pointer.
    [[nodiscard]] static std::string TextOf(const engine::Node& node, std::string_view child) {
        const engine::Node* found = node.Find(child);
        const auto* label = found != nullptr ? found->GetComponent<engine::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << child;
        return label != nullptr ? label->text() : std::string();
    }
    // Expected texts come from the same table the pages use, so rewording a translation does not
    // break the tests.
    [[nodiscard]] static std::string Localized(std::string_view key) {
        return core::LocalizationManager::instance().GetLocalizedValue(key);
    }

    engine::Node* pages = nullptr;
    std::shared_ptr<engine::Blackboard> blackboard;
    ui::LeadersPanel* leaders = nullptr;
    ui::AchievementsAwardsPanel* goals = nullptr;
    ui::ShopPanel* shop = nullptr;
};

TEST_F(MenuTabs, TheTopBoardShowsItsPlacesWithTheOwnRowInView) {
    Connect();
    Open("PageLeaders", true);
    const auto asked = Received(RequestFactory::LEADERBOARD, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The request carries one byte, the type of board; showing the page is enough to send it.
    EXPECT_EQ(asked[0].payload, net::Bytes{net::KelmLeaderboardDTO::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT});
    EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>());
    EXPECT_FALSE(ui::FlashImageRewardReady::leaderboardCheck) << "the change marker is cleared";
    EXPECT_EQ(blackboard->Get<ui::BTBottomOptions>(ui::MenuController::BOTTOM_OPTION),
              ui::BTBottomOptions::Leaderboards);
    // Only the first six characters of the translated text are looked for, since the label also
    // holds a date that changes with the clock.
    EXPECT_NE(
        TextOf(*pages->Find("PageLeaders"), "ResetsDate").find(Localized("menu.leaderboard.restarts").substr(0, 6)),
        std::string::npos);

    SendBoard(0, 25, 10);
    ASSERT_TRUE(FramesUntil([&] { return leaders->rowCount() == 25; }));
    EXPECT_EQ(TextOf(Row(0), "Position"), "#1");
    EXPECT_EQ(TextOf(Row(24), "Position"), "#25");
    EXPECT_EQ(TextOf(Row(0), "Score"), "250,000");
    EXPECT_EQ(TextOf(Row(10), "Nickname"), "Player 10");
    // A position of 1 is the top of the list. The own row has index 10 of 25, and a quarter row
    // more is scrolled past: 1 - 10.25 / 25 = 0.59.
    EXPECT_NEAR(leaders->scrollView->normalizedPosition(), 1 - 10.25f / 25, 1e-3);
    EXPECT_FALSE(app->OnLeaderboardReceived) << "the slot holds only an outstanding request";
    Seconds(1);
    EXPECT_FALSE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>());
}

TEST_F(MenuTabs, TheRestartDateNamesMonthAndWeekdayInTheLanguage) {
    using namespace std::chrono;
    // A Sunday (the first weekday) and the year's last moment, which is still its last day in universal time.
    const system_clock::time_point sunday = sys_days{March / 1 / 2026} + hours(10);
    // One minute before midnight shows up a conversion to local time: anywhere east of Greenwich
    // it would already give January 1, 2026.
    const system_clock::time_point lastMoment = sys_days{December / 31 / 2025} + hours(23) + minutes(59);
    const struct {
        std::string_view language;
        system_clock::time_point moment;
        std::string_view expected;
    } cases[] = {
        {"en", sunday, "March, Sunday 1, 2026"},
        {"en", lastMoment, "December, Wednesday 31, 2025"},
        {"de", sunday, "März, Sonntag 1, 2026"},
        {"de", lastMoment, "Dezember, Mittwoch 31, 2025"},
        // In reading order: the restart line is shaped as a whole afterwards.
        {"ar", sys_days{January / 2 / 2027}, "يناير, السبت 2, 2027"},
    };
    // The language is a setting of the one shared manager, so it has to be loaded before the date
    // is asked for. Each case loads its own and does not rely on the case before it.
    for (const auto& c : cases) {
        core::LocalizationManager::instance().load(std::string(c.language));
        EXPECT_EQ(ui::LeadersPanel::ResetDateText(c.moment), c.expected) << c.language;
    }
}

TEST_F(MenuTabs, TappingARowOpensThatPlayersPublicProfile) {
    Connect();
    Open("PageLeaders", true);
    SendBoard(0, 5, -1);
    ASSERT_TRUE(FramesUntil([&] { return leaders->rowCount() == 5; }));
    Seconds(1);  // the status slides away
    ASSERT_FALSE(queue->isThereAnyPopupShown());

    // The middle of the row is taken only now, with the list filled and the status gone, so that
    // the touch lands on the row and not on a dialog above it.
    const glm::vec2 at = engine::RectTransform::Of(Row(1)).WorldBounds().center();
    loop.input().InjectTouchDown(0, at);
    // A frame between the two touches lets the press be seen before the release; both at the same
    // point make a tap and not a drag of the list.
    Seconds(1.0 / 60);
    loop.input().InjectTouchUp(0, at);
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupProfile>());
    const auto asked = Received(RequestFactory::GET_PLAYER_INFO, 1);
    ASSERT_EQ(asked.size(), 1u);
    // SendBoard named the row with index 1 "acc-1"; the request holds that id as bare text.
    EXPECT_EQ(asked[0].text(), "acc-1");
}

TEST_F(MenuTabs, ThePlainLeaderboardAsksForTheTopPlayersAndClosesAtOnceWithoutAConnection) {
    int closed = 0;
    // The callback counts closings. It runs even when the dialog gives up for want of a
    // connection, so a requester waiting for it is not left hanging.
    ui::PopupLeaderboard::show([&] { ++closed; });
    Seconds(2.0 / 60);
    EXPECT_FALSE(queue->isThereAnyPopupShown()) << "no connection: closed at its first frame";
    EXPECT_EQ(closed, 1);

    Connect();
    ui::PopupLeaderboard::show([&] { ++closed; });
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupLeaderboard>());
    const auto asked = Received(RequestFactory::LEADERBOARD, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, net::Bytes{net::KelmLeaderboardDTO::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT});
    SendBoard(40, 3, -1);
    ASSERT_TRUE(FramesUntil([&] { return !app->OnLeaderboardReceived; })) << "the answer empties the slot";
    // The log has the position as it came over the wire, 40, not the place "#41" a row would show.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Leaderboard Received. position:40, total rows:1000(3)"),
              log.lines.end());
    EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupLeaderboard>()) << "the answer changes nothing on screen";
    ui::Popups::Get<ui::PopupLeaderboard>()->dismiss();
    Seconds(1);
    EXPECT_EQ(closed, 2);

    // Closed before its answer: the slot is emptied, so the late board goes nowhere.
    ui::PopupLeaderboard::show();
    Seconds(1);
    ASSERT_EQ(Received(RequestFactory::LEADERBOARD, 2).size(), 2u);
    // Makes sure that the request is still outstanding; without this, the empty slot after closing
    // would prove nothing.
    ASSERT_TRUE(app->OnLeaderboardReceived);
    CloseShown();
    EXPECT_FALSE(app->OnLeaderboardReceived);
}

TEST_F(MenuTabs, BoardsAreKeptForAMinuteAndALateAnswerIsIgnored) {
    Connect();
    Open("PageLeaders", true);
    SendBoard(0, 3, -1);
    ASSERT_TRUE(FramesUntil([&] { return leaders->rowCount() == 3; }));
    EXPECT_NEAR(leaders->scrollView->normalizedPosition(), 1, 1e-3) << "without the own row the top shows";

    // A second kind of board, with a request and a cache entry of its own. The counts given to
    // Received run from the start of the test, so this is the second request and sits at asked[1].
    leaders->GetMyPosition();
    auto asked = Received(RequestFactory::LEADERBOARD, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].payload, net::Bytes{net::KelmLeaderboardDTO::LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT});
    SendBoard(40, 5, 2);
    ASSERT_TRUE(FramesUntil([&] { return leaders->positionBoard() != nullptr; }));
    EXPECT_EQ(TextOf(Row(0), "Position"), "#41");

    // Within the minute both boards come from the cache.
    leaders->GetTop25Players();
    EXPECT_EQ(leaders->rowCount(), 3);
    Open("PageLeaders", false);
    Open("PageLeaders", true);
    leaders->GetMyPosition();
    Seconds(0.5);
    // Still the same two requests, although the page was hidden and shown again in between: the
    // cache outlives a closed page.
    EXPECT_EQ(peer.received(RequestFactory::LEADERBOARD).size(), 2u);
    EXPECT_EQ(leaders->rowCount(), 5);

    // Past the minute the board is asked for again; hidden before the answer, the answer is dropped.
    Open("PageLeaders", false);
    // 61 seconds puts both boards just past their minute. It cannot be one long jump, or the
    // client would drop the silent link and the page would have no connection to ask over.
    KeepTalking(61);
    Open("PageLeaders", true);
    EXPECT_EQ(Received(RequestFactory::LEADERBOARD, 3).size(), 3u);
    Open("PageLeaders", false);
    SendBoard(0, 7, -1);
    // The ping goes out after the board on the same link, so once it has arrived the board has
    // arrived too, and the null below is not just a board still on its way.
    KeepTalking(1);
    EXPECT_EQ(leaders->topBoard(), nullptr);
}

TEST_F(MenuTabs, WithoutAConnectionTheLeaderboardStaysClosed) {
    Open("PageLeaders", true);
    // Connect was not called. The page node itself is switched on, but the board inside it stays
    // hidden, and no status dialog waits for an answer that cannot come.
    EXPECT_FALSE(pages->Find("Leaderboard")->activeSelf());
    EXPECT_FALSE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>());
    EXPECT_EQ(leaders->rowCount(), 0);
}

TEST_F(MenuTabs, AchievementRowsFollowTheMasksAndAPrizeIsCollectedOnce) {
    Connect();
    core::OnlinePlayerData& online = core::DataLoader::player().online;
    // A bit's number is the index of its achievement. Bit 25 is granted only, so its prize waits;
    // bit 1 is in both masks, so it was collected; bit 3 is in neither, so it is locked.
    online.achievements_granted = (1u << 25) | (1u << 1);
    online.achievements_collected = 1u << 1;
    Open("PageGoals", true);
    // One row for each of the bits 0 to 31.
    ASSERT_EQ(goals->rows.size(), 32u);
    ui::AchievementAward& legend = *goals->rows[25];
    ui::AchievementAward& locked = *goals->rows[3];
    ui::AchievementAward& done = *goals->rows[1];

    struct Case {
        ui::AchievementAward* row;
        std::string coins;
        bool pressable, tick, normalPicture;
    };
    // Only the waiting prize can be pressed, only the collected one has the tick, and only the
    // locked one loses its normal picture.
    for (const Case& c : {Case{&legend, "10,000", true, false, true}, Case{&locked, "1,200", false, false, false},
                          Case{&done, "50", false, true, true}}) {
        SCOPED_TRACE(c.row->index());
        EXPECT_EQ(c.row->coinsAmount->text(), c.coins);
        EXPECT_EQ(c.row->collectable(), c.pressable);
        EXPECT_EQ(c.row->check->activeSelf(), c.tick);
        EXPECT_EQ(c.row->picture->material() == c.row->materialNormal, c.normalPicture);
        const engine::Color tint = c.row->collectBtn->GetImage()->color();
        EXPECT_EQ(tint.g, (c.pressable ? ui::AchievementAward::green_color : ui::AchievementAward::disabled_color).g);
    }
    EXPECT_EQ(legend.title->text(), Localized("achievement_name25"));
    EXPECT_EQ(legend.description->text(), Localized("achievement_description25"));

    // The checks that follow run with no frame and no server answer in between, so the row itself
    // must change within the call; that is what keeps a second tap from collecting again.
    legend.Collect();
    EXPECT_FALSE(legend.collectable()) << "greyed at once";
    EXPECT_TRUE(legend.check->activeSelf());
    EXPECT_EQ(legend.collectText->color().g, ui::AchievementAward::disabled_text_color.g);
    const auto sent = Received(RequestFactory::COLLECT_ACHIEVEMENT_PRIZE, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, net::Bytes{25});
}

TEST_F(MenuTabs, TheBonusCountsDownThenCollects) {
    Connect();
    Open("PageShop", true);
    EXPECT_EQ(Received(RequestFactory::GET_PURCHASES_TOKEN, 1).size(), 1u);
    net::KelmTCPClient& client = *app->tcp_client;
    // What is left is the sent number of seconds less the time since it arrived. One frame later
    // that is 3599.98, cut to whole seconds: 59M 59S. Ten seconds on, 3589.98 gives 59M 49S.
    client.secondsLeftTillCollectReward = 3600;
    client.secondsLeftTillCollectPackageTime = clock.Now();
    Seconds(1.0 / 60);
    EXPECT_FALSE(shop->collectButton->enabled());
    EXPECT_EQ(shop->collectText->text(), "0H 59M 59S");
    KeepTalking(10);
    EXPECT_EQ(shop->collectText->text(), "0H 59M 49S");

    // The countdown as if it had arrived just under, then just over, an hour ago.
    client.secondsLeftTillCollectPackageTime = clock.Now() - std::chrono::seconds(3599);
    Seconds(1.0 / 60);
    EXPECT_FALSE(shop->collectButton->enabled());
    EXPECT_EQ(shop->collectText->text(), "0H 0M 0S");
    client.secondsLeftTillCollectPackageTime = clock.Now() - std::chrono::seconds(3600);
    Seconds(1.0 / 60);
    EXPECT_TRUE(shop->collectButton->enabled());
    EXPECT_EQ(shop->collectText->text(), Localized("dialog_collect_option"));

    shop->CollectCoins();
    EXPECT_EQ(Received(RequestFactory::COLLECT_REWARD, 1).size(), 1u);
}

TEST_F(MenuTabs, TheCoinsShopCountsTheBonusDownAndTellsWhichWayItClosed) {
    Connect();
    // One entry for each closing, in order, so the test sees both which option was reported and
    // that it was reported once.
    std::vector<int> closed;
    const auto open = [&] {
        ui::PopupShop::show([&](int option) { closed.push_back(option); });
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupShop>());
    };
    net::KelmTCPClient& client = *app->tcp_client;
    client.secondsLeftTillCollectReward = 3600;
    open();
    EXPECT_EQ(Received(RequestFactory::GET_PURCHASES_TOKEN, 1).size(), 1u) << "pending claims asked for";
    // The reference is used again after the shop has closed and reopened: the dialog is one object
    // shown many times.
    auto& popup = *ui::Popups::Get<ui::PopupShop>();
    // Stamped after open(), which lets a second pass; stamped before it, the label would already
    // be at 58S.
    client.secondsLeftTillCollectPackageTime = clock.Now();
    Seconds(1.0 / 60);
    EXPECT_FALSE(popup.collectButton->enabled());
    EXPECT_EQ(popup.collectText->text(), "0H 59M 59S");

    // No video to play: the notice follows, and the requester hears the video choice.
    popup.WatchRewardedVideo();
    Seconds(1);
    EXPECT_EQ(closed, std::vector<int>{ui::PopupShop::WATCH_VIDEO_OPTION});
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(), Localized("dialog_no_ads_available"));
    CloseShown();

    // The bonus, once its countdown has passed, is asked for and closes the shop without a choice.
    client.secondsLeftTillCollectPackageTime = clock.Now() - std::chrono::seconds(3601);
    open();
    EXPECT_TRUE(popup.collectButton->enabled());
    EXPECT_EQ(popup.collectText->text(), Localized("dialog_collect_option"));
    popup.CollectCoins();
    Seconds(1);
    EXPECT_EQ(Received(RequestFactory::COLLECT_REWARD, 1).size(), 1u);
    EXPECT_EQ(closed.back(), ui::PopupShop::NO_OPTION);
    EXPECT_FALSE(queue->isThereAnyPopupShown());
}

TEST_F(MenuTabs, FreeCoinsWithoutAVideoSaySoAndTheStreakBlinksItsNewestTick) {
    shop->FreeCoins();
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(), Localized("dialog_no_ads_available"));

    // Seven watched videos light three of the five ticks and half the bar, and eight light four
    // and three quarters. The bar runs between the ticks, so its share is the lit ticks less one,
    // over four.
    core::DataLoader::device().watchAdsCounter = 7;
    Open("PageShop", true);
    auto& streak = *pages->Find("Streak")->GetComponent<ui::WatchAdsCoinsStreak>();
    ASSERT_EQ(streak.ticks.size(), 5u);
    const auto shown = [&] {
        std::string ticks;
        for (const auto& tick : streak.ticks) ticks += tick->activeSelf() ? '1' : '0';
        return ticks;
    };
    EXPECT_EQ(shown(), "11100");
    EXPECT_FLOAT_EQ(streak.bar->fillAmount(), 0.5f);
    // The newest tick is off 0.2 s after the page opened and on again at 0.35 s; the older ones
    // stay lit throughout.
    Seconds(0.2);
    EXPECT_EQ(shown(), "11000") << "the newest tick blinks";
    Seconds(0.15);
    EXPECT_EQ(shown(), "11100");

    core::DataLoader::device().watchAdsCounter = 8;
    // The page stays open: one frame is enough for the streak to pick up the new count.
    Seconds(1.0 / 60);
    EXPECT_EQ(shown(), "11110");
    EXPECT_FLOAT_EQ(streak.bar->fillAmount(), 0.75f);
}

}  // namespace
