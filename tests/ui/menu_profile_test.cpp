// The profile tab against a scripted game server on loopback: the statistics of the profile reply, the
// public switch that takes one change per 0.4 s, the follower list with its rows and their unfollow, and the
// die shop, which opens on the equipped design, prices the middle die at once, buys with enough coins,
// names the missing coins otherwise and equips an owned design; linking to the social network; another
// player's public profile with its follow and like buttons, opened from a row of the list too, and the plainer
// profile without them.

#include <gtest/gtest.h>

#include <limits>

#include "core/login/facebook_manager.h"
#include "core/prefs/user.h"
#include "core/services/platform_services.h"
#include "core/startup/app_systems.h"
#include "core/utils/table_rules.h"
#include "menu_fixture.h"
#include "net/support/scripted_peer.h"
#include "platform/desktop_logins.h"
#include "ui/dialogs/popup_followers.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/menu/dice_shop_scroller.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/menu/profile_panel.h"

namespace menu_test {
namespace {

using net::RequestFactory;
using test_support::ScriptedPeer;

// The id the tests give the player on the scripted server. It is sent as the text of the profile
// and list requests, and is the id a profile is compared with to tell the player's own from
// someone else's.
constexpr std::string_view OWN_ID = "S00000000abcd";

// Holds the profile page on a live loopback connection. Requests are checked as packages that
// reached the peer, while answers are mostly handed straight to the app's callbacks, so a test
// needs no waiting between an answer and its effect on the page.
class ProfileTab : public MenuTest {
protected:
    // The order matters: the address, port, id and token are in place before the socket is opened,
    // and the page is built only once the link is up, because enabling the tab sends a profile
    // request straight away.
    void SetUp() override {
        MenuTest::SetUp();
        // The game services' account id, which is not the player's id on the server.
        core::DataLoader::player().p_id = "G-services-7";
        // The base menu start provides the app that the lines below configure.
        StartMenu();
        app->httpManager->uid = std::string(OWN_ID);
        core::User::Data::Server = "127.0.0.1";
        core::User::Data::Port = peer.port();
        app->httpManager->startupToken = "0123456789abcdef0123456789abcdef";
        app->clientThreads = net::KelmTCPClient::Threads::Always;
        app->initializeTcpSocket(true);
        // A fatal failure here keeps the test body from running, so no test goes on with a null
        // panel; TearDown still runs.
        ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return net::AppConnection::isConnected(); }));
        engine::Node& page = Scene().CreateRoot("PageProfile");
        engine::RectTransform::Of(page);
        panel = &ui::layout::ProfilePage(page, *theme, &resources);
        // One frame lets the new page become enabled before a test touches it.
        loop.Step();
    }
    // Also runs after a SetUp that stopped early, hence the null checks. The client is closed
    // before the base fixture takes the app down and while the peer, a member of this fixture,
    // still exists.
    void TearDown() override {
        if (app != nullptr && app->tcp_client) app->DestroyTcpClient(net::DisconnectSocketReason::APPLICATION_QUIT);
        MenuTest::TearDown();
    }

    // Waits until the peer holds at least this many packages of the type, counted from the start
    // of the test and not from the call. On a timeout it returns whatever came, so callers must
    // check the size themselves.
    std::vector<ScriptedPeer::Package> Received(std::uint8_t type, std::size_t count = 1) {
        (void)ScriptedPeer::WaitFor([&] {
            // Every poll runs one frame of 1/60 s, so whatever the game does in its loop goes on
            // while the test waits.
            Seconds(1.0 / 60);
            return peer.received(type).size() >= count;
        });
        return peer.received(type);
    }
    // Lets the link flush for a few frames, for checks that nothing was sent.
    void Settle() { Seconds(0.3); }

    // A reply with distinct counts, so that swapped fields show: 10 games played, 8 completed and
    // 3 won. Followers come first in the arguments but second on the page, so Profile(3, 2) reads
    // "2 / 3".
    static net::KelmPublicPlayerProfileDTO Profile(std::uint32_t followers, std::uint32_t following) {
        net::RequestPublicPlayerProfile request;
        net::KelmPublicPlayerProfileDTO profile(request);
        profile.id = std::string(OWN_ID);
        profile.nickname = "Me";
        profile.score = 12345;
        profile.active = true;
        profile.games_played = 10;
        profile.games_completed = 8;
        profile.games_won = 3;
        profile.total_followers = followers;
        profile.total_following = following;
        profile.likes = 1500;
        profile.create_date = std::chrono::sys_days{std::chrono::January / 5 / 2024};
        profile.last_update = std::chrono::sys_days{std::chrono::December / 24 / 2026};
        return profile;
    }
    // The active flag decides whether the row's tick is lit; the name is made from the id.
    static net::FollowPlayerData Entry(const std::string& id, bool active) {
        net::FollowPlayerData entry;
        entry.id = id;
        entry.nickname = "Player " + id;
        entry.active = active;
        return entry;
    }
    // A missing label gives "?", which no test expects, so the comparison fails with a readable
    // message instead of reading through a null handle.
    static std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "?"; }
    // Looks the text up in the language loaded at the moment of the call, so expectations follow
    // the language instead of fixed English words.
    static std::string Localized(std::string_view key) {
        return core::LocalizationManager::instance().GetLocalizedValue(key);
    }

    // The index and the price are meaningful only once the carousel has come to rest, which is why
    // the wait belongs to opening the shop.
    ui::ZeDiceShopScroller& OpenShop() {
        panel->ToggleDiceShopVisibility(true);
        Seconds(1);  // the opening push coasts and snaps
        return *panel->shop;
    }

    engine::Resources resources{LUDO_SHARE_DIR};
    ScriptedPeer peer;
    // Belongs to the scene's page, not to the fixture; valid from the end of SetUp until the base
    // TearDown.
    ui::ProfilePanel* panel = nullptr;
};

// Follows one request from the tab being enabled to the filled page, then on to the lists.
TEST_F(ProfileTab, TheProfileReplyFillsTheStatisticsAndOpensTheFollowerList) {
    const auto asked = Received(RequestFactory::GET_PLAYER_INFO);
    ASSERT_EQ(asked.size(), 1u) << "one request when the tab is enabled";
    EXPECT_EQ(asked[0].text(), OWN_ID);
    // The callback is set only while an answer is awaited, so its presence shows that the tab is
    // waiting.
    ASSERT_TRUE(app->OnPublicPlayerInfoReceived);

    app->OnPublicPlayerInfoReceived(std::make_shared<net::KelmPublicPlayerProfileDTO>(Profile(3, 2)));
    EXPECT_FALSE(app->OnPublicPlayerInfoReceived) << "one reply per request";
    EXPECT_EQ(Text(panel->xp), "12,345");
    // The pairs have different bases: 8 completed of 10 played, then 3 won of the 8 completed, not
    // of the 10 played. The followers line puts the 2 followed players before the 3 followers.
    EXPECT_EQ(Text(panel->games_played), "8 / 10");
    EXPECT_EQ(Text(panel->games_won), "3 / 8");
    EXPECT_EQ(Text(panel->followers), "2 / 3");
    EXPECT_EQ(Text(panel->create_date), "Jan 5, 2024");
    EXPECT_EQ(Text(panel->last_update), "Dec 24, 2026");
    EXPECT_EQ(Text(panel->likes), "1,500");
    EXPECT_TRUE(panel->isPublic());
    EXPECT_TRUE(panel->publicTick->enabled());

    // With 3 followers and 2 followed players there is something to list, so the window opens at
    // once and the lists are asked for; no notice takes its place.
    panel->FollowersClick();
    const auto lists = Received(RequestFactory::FOLLOW_LISTS);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].text(), OWN_ID);
    EXPECT_TRUE(panel->followersWindow->activeSelf());
    EXPECT_FALSE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
}

// Only the month's name changes with the language; the order of month, day and year stays. The
// point is part of the name, so January gives "Jan." while "März" has none.
TEST_F(ProfileTab, TheDatesTakeTheShortMonthNamesOfTheLanguage) {
    core::LocalizationManager::instance().load("de");
    panel->PopulateData(Profile(0, 0));
    EXPECT_EQ(Text(panel->create_date), "Jan. 5, 2024");
    EXPECT_EQ(Text(panel->last_update), "Dez. 24, 2026");
    EXPECT_EQ(ui::ProfileStatistics::ShortDate(std::chrono::sys_days{std::chrono::March / 1 / 2026}), "März 1, 2026");
}

// 3,000,000,000 is above the largest 32-bit int, 2,147,483,647, and would wrap to a negative
// number if merely narrowed. The counter has to stop at that largest value instead.
TEST_F(ProfileTab, ABalanceBeyondTheCounterNeverShowsAsNegative) {
    core::DataLoader::player().coins = 3'000'000'000;
    panel->RefreshData();
    ASSERT_TRUE(panel->slot->coins && panel->slot->coins->amount);
    panel->slot->coins->setValue(core::DataLoader::player().coins);
    EXPECT_EQ(panel->slot->coins->amount->targetAmount(), std::numeric_limits<int>::max());
}

// The choice rests on the counts of the last profile reply: zero followers and zero followed
// players leave the window closed and send nothing.
TEST_F(ProfileTab, WithNobodyToListTheInformationIsShownInstead) {
    panel->PopulateData(Profile(0, 0));
    panel->FollowersClick();
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_FALSE(panel->followersWindow->activeSelf());
    // Without these frames an unwanted request might still be on its way, and the empty check
    // would pass too early.
    Settle();
    EXPECT_TRUE(peer.received(RequestFactory::FOLLOW_LISTS).empty());
}

// Covers the lists from the request to the rows, then one row's removal. The answer comes while
// the tab is hidden, which must neither drop the waiting callback nor lose the rows.
TEST_F(ProfileTab, TheListHoldsFollowedPlayersFirstAndARowUnfollowsAfterTheQuestion) {
    panel->PopulateData(Profile(1, 2));
    panel->FollowersClick();
    // Another tab is chosen while the lists are on their way: they are still taken when they come.
    panel->node().SetActive(false);
    // Lets a frame pass with the page inactive, so that the callback checked next has really
    // outlived the tab being hidden.
    loop.Step();
    ASSERT_TRUE(app->OnFollowersListReceived);
    net::RequestFollowPlayerLists request;
    auto lists = std::make_shared<net::KelmFollowListsDTO>(request);
    // The two lists hold different mixes of the active flag, so a row that mixed up "followed"
    // with "active" would fail below.
    lists->following = {Entry("Sfollowed1", true), Entry("Sfollowed2", false)};
    lists->followers = {Entry("Sfan1", true)};
    app->OnFollowersListReceived(lists);
    panel->node().SetActive(true);
    loop.Step();
    EXPECT_FALSE(app->OnFollowersListReceived) << "a late answer is ignored";

    const std::vector<ui::PlayerSlotRow*> rows = panel->Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The tick follows the entry's active flag, while the notification tick is shown just for
    // followed players. The second row separates the two: followed, but with its tick off.
    const struct {
        const char* id;
        bool following, tick;
    } expected[] = {{"Sfollowed1", true, true}, {"Sfollowed2", true, false}, {"Sfan1", false, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(rows[i]->PlayerID, expected[i].id);
        EXPECT_EQ(rows[i]->following(), expected[i].following);
        EXPECT_EQ(rows[i]->tick->enabled(), expected[i].tick);
        EXPECT_EQ(rows[i]->notificationTick->activeSelf(), expected[i].following);
        // Rows are 180 units apart and go downwards from the top: 0, -180 and -360 for the three
        // of them.
        EXPECT_FLOAT_EQ(rows[i]->node().transform().localPosition().y, -180.0f * static_cast<float>(i));
    }
    // The container grows with its rows: 3 x 180 = 540.
    EXPECT_FLOAT_EQ(panel->followersListContainer->sizeDelta().y, 540);

    // The second row is a followed player, so this must lead to an unfollow. Pressing it only
    // raises the question; the request waits for the answer.
    rows[1]->RemoveClick();
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericConfirm>());
    EXPECT_TRUE(peer.received(RequestFactory::UNFOLLOW_PLAYER).empty()) << "only after yes";
    ui::Popups::Get<ui::PopupGenericConfirm>()->onConfirmYes();
    const auto unfollowed = Received(RequestFactory::UNFOLLOW_PLAYER);
    ASSERT_EQ(unfollowed.size(), 1u);
    EXPECT_EQ(unfollowed[0].text(), "Sfollowed2");
    // Removing a row has two different requests. A followed player's row must not send the one
    // meant for removing a follower.
    EXPECT_TRUE(peer.received(RequestFactory::REMOVE_FOLLOWER_PLAYER).empty());
    // The row pointers fetched above are out of date from here on; rows have to be fetched again
    // after the next lists.
    EXPECT_TRUE(panel->Rows().empty()) << "emptied until the lists come again";
    EXPECT_TRUE(app->OnFollowersListReceived);
}

// The follower's row is used, the second one, so that an answer for the first row or for the
// player's own id would be noticed.
TEST_F(ProfileTab, ARowsInfoButtonOpensThatPlayersPublicProfile) {
    panel->PopulateData(Profile(1, 1));
    panel->FollowersClick();
    net::RequestFollowPlayerLists request;
    auto lists = std::make_shared<net::KelmFollowListsDTO>(request);
    lists->following = {Entry("Sfollowed1", true)};
    lists->followers = {Entry("Sfan1", false)};
    app->OnFollowersListReceived(lists);
    Seconds(1);
    const std::vector<ui::PlayerSlotRow*> rows = panel->Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The tab has already sent a request of the same type, so the dialog's own is recognised as
    // the one after this count.
    const std::size_t asked = Received(RequestFactory::GET_PLAYER_INFO).size();  // the tab's own request

    engine::Node* info = rows[1]->node().Find("Info");
    ASSERT_NE(info, nullptr);
    // Raises the button's event itself, so the wiring made by the layout is tested and not just
    // the method behind it.
    info->GetComponent<ui::UIOptionButton>()->onClick.Raise();
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupProfile>());
    const auto requests = Received(RequestFactory::GET_PLAYER_INFO, asked + 1);
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.back().text(), "Sfan1");
}

// Three presses, of which the second comes 0.2 s after the first and must leave neither a package
// nor a change of the tick.
TEST_F(ProfileTab, ThePublicSwitchTakesOneChangeInFourTenthsOfASecond) {
    panel->PopulateData(Profile(0, 0));  // public
    // Longer than the 0.4 s gap, so the first press cannot be turned down because of anything that
    // happened while the page was filled.
    Seconds(0.5);
    // The connection sends other extra profile data of its own after identifying.
    const auto switches = [&] {
        // The first payload byte tells which kind of extra data a package carries; the new state
        // follows as text from offset 1. Counting by package type alone would take in the
        // connection's own data.
        std::vector<ScriptedPeer::Package> found;
        for (const auto& package : peer.received(RequestFactory::PLAYER_EXTRA_PROFILE_DATA))
            if (!package.payload.empty() && package.payload[0] == ui::ProfilePanel::PLAYER_EXTRA_PUBLIC_PROFILE)
                found.push_back(package);
        return found;
    };
    // Waits for the wanted count and then a little longer, so that one package too many is caught
    // as well.
    const auto switchesAfter = [&](std::size_t count) {
        (void)ScriptedPeer::WaitFor([&] {
            Seconds(1.0 / 60);
            return switches().size() >= count;
        });
        Settle();
        return switches();
    };
    panel->TogglePublicProfileOnOff();
    Seconds(0.2);
    panel->TogglePublicProfileOnOff();  // too soon
    auto sent = switchesAfter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text(1), "0") << "made private";
    EXPECT_FALSE(panel->publicTick->enabled());

    // The 0.2 s above and the 0.3 s of settling make at least 0.5 s since the accepted press, so
    // this one counts.
    panel->TogglePublicProfileOnOff();  // more than 0.4 s after the first
    sent = switchesAfter(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].text(1), "1");
    EXPECT_TRUE(panel->publicTick->enabled());
}

// Designs are numbered from 1, but positions and ownership bits from 0: design 8 stands at index 7
// and is owned through bit 7 of data1.
TEST_F(ProfileTab, TheShopOpensOnTheEquippedDesignAndPricesItAtOnce) {
    core::PlayerData& player = core::DataLoader::player();
    player.online.tag = 8;
    player.online.data1 = 1u << 7;  // design 8 owned
    ui::ZeDiceShopScroller& shop = OpenShop();
    EXPECT_EQ(shop.totalDice(), 57);
    EXPECT_EQ(shop.SelectedDieIndex(), 8);
    EXPECT_EQ(shop.currentIndex(), 7u);
    EXPECT_EQ(Text(shop.price), "3,000");
    EXPECT_EQ(Text(shop.buttonLabel), "Equip");
    EXPECT_TRUE(shop.arrows->activeSelf()) << "the middle die is the equipped one";
    // Of the 57 designs just five dice are active at a time, so the carousel shows a window on the
    // list and not a node for each design.
    int shown = 0;
    for (engine::Node* die : panel->diceCarousel->Find("Dice")->Children()) shown += die->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);

    // The design is both owned and equipped, so there is nothing to buy and nothing to equip.
    panel->BuyDie();  // on the equipped design
    Settle();
    EXPECT_TRUE(peer.received(RequestFactory::EQUIP_DIE).empty());
    EXPECT_TRUE(peer.received(RequestFactory::BUY_DIE).empty());
}

// One button, three outcomes, chosen by ownership first and then by the balance. The middle die
// stays design 2 throughout; only the player's data changes around it.
TEST_F(ProfileTab, TheButtonBuysWithEnoughCoinsNamesTheMissingOnesOrEquips) {
    core::PlayerData& player = core::DataLoader::player();
    player.online.tag = 2;  // design 2, 2500 coins, not owned
    ui::ZeDiceShopScroller& shop = OpenShop();
    ASSERT_EQ(shop.SelectedDieIndex(), 2);
    // The price table is indexed by the design's number itself, unlike the ownership bits. The
    // balances below are built around this price.
    ASSERT_EQ(core::TableRules::DicePrices[2], 2500);
    EXPECT_EQ(Text(shop.buttonLabel), "Buy");

    // One coin short: 2500 - 2499 = 1, the figure looked for in the notice.
    player.coins = 2499;
    panel->BuyDie();
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupNotEnoughCoins>());
    EXPECT_NE(ui::Popups::Get<ui::PopupNotEnoughCoins>()->content->text().find('1'), std::string::npos);
    CloseShown();
    Settle();
    EXPECT_TRUE(peer.received(RequestFactory::BUY_DIE).empty());

    // Exactly the price is enough, and nothing is left over; the boundary belongs to the buying
    // side.
    player.coins = 2500;
    panel->BuyDie();
    const auto bought = Received(RequestFactory::BUY_DIE);
    ASSERT_EQ(bought.size(), 1u);
    // The payload is a single byte, the design's number counted from 1.
    EXPECT_EQ(bought[0].payload, net::Bytes{2});

    // The server's answer: design 2 owned; equipping another owned design sends it, and once the server
    // equips it the marker comes round the middle die.
    player.online.data1 = 1u << 1;
    // Design 2 is now owned through bit 1, yet design 5 is the equipped one, so the middle die can
    // be equipped and carries no marker.
    player.online.tag = 5;
    Seconds(0.1);
    EXPECT_EQ(Text(shop.buttonLabel), "Equip") << "the shop notices the change by itself";
    EXPECT_FALSE(shop.arrows->activeSelf());
    panel->BuyDie();
    const auto equipped = Received(RequestFactory::EQUIP_DIE);
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].payload, net::Bytes{2});
    // Sending the request does not move the marker; it follows the equipped design in the player's
    // data, which the test sets here in place of the server.
    player.online.tag = 2;
    Seconds(0.1);
    EXPECT_TRUE(shop.arrows->activeSelf());
}

// Each case gets fresh app systems with its own log-in result. The successful one goes on to log
// out with the same button.
TEST_F(ProfileTab, LinkingMergesIntoTheSocialAccountUnlessTheLogInFails) {
    struct {
        const char* story;
        std::optional<platform::TestIdentity> identity;
        const char* failure;  // the notice's text key, or none when the accounts merge
    } cases[] = {
        {"an identity: merged, its name shown", platform::TestIdentity::FromJson(R"({"id":"7001","first_name":"Zoé"})"),
         nullptr},
        {"no identity: the log-in fails", std::nullopt, "dialog_facebook_login_failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The systems are dropped first and the new services installed before the manager is
        // fetched, so that the manager is made over this case's network and not the previous
        // one's.
        core::AppSystems::ResetForTests();
        core::PlatformServices services = core::PlatformServices::Current();
        services.social = std::make_shared<platform::DesktopSocialNetwork>(
            c.identity ? std::make_shared<const platform::TestIdentity>(*c.identity) : nullptr);
        core::PlatformServices::Install(services);
        core::FacebookManager& facebook = *core::AppSystems::instance().facebook();

        panel->FacebookButtonClick();
        Seconds(1);
        // The linking state must end on failure too, not just after a merge.
        EXPECT_FALSE(panel->linking());
        if (c.failure != nullptr) {
            ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
            EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(), Localized(c.failure));
            // A failed log-in leaves the account id empty, so the player does not count as linked.
            EXPECT_EQ(core::DataLoader::player().fb_id, "");
            CloseShown();
            continue;
        }
        EXPECT_EQ(core::DataLoader::player().fb_id, "7001");
        EXPECT_EQ(panel->slot->nicknameText(), "Zoé") << "the merge names the avatar at once";
        EXPECT_EQ(Text(panel->linkCaption), Localized("menu.profile.unlink_account"));
        // Clears the status popup before the second press, so that the notice checked next is the
        // log-out's own.
        queue->hideStatusPopup();

        // Linked: the button logs out and says so.
        panel->FacebookButtonClick();
        Seconds(1);
        EXPECT_FALSE(facebook.isValidLogin());
        ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
        EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(),
                  Localized("dialog_facebook_logged_out"));
        CloseShown();
        EXPECT_EQ(Text(panel->linkCaption), Localized("menu.profile.link_account"));
    }
    core::AppSystems::ResetForTests();
}

// The three cases share one connection and one dialog type, so request counts run on from case to
// case and each case has to leave the screen free for the next.
TEST_F(ProfileTab, APublicProfileOffersFollowAndLikeOnlyForSomeoneElseAndAPrivateOneSaysSo) {
    app->httpManager->uid = std::string(OWN_ID);
    struct {
        const char* story;
        std::string id;
        bool isPublic;
        bool offered;  // follow and like pressable
    } cases[] = {
        {"another player", "acc-7", true, true},
        {"the player's own profile", std::string(OWN_ID), true, false},
        {"a private profile", "acc-8", false, false},
    };
    std::size_t asked = Received(RequestFactory::GET_PLAYER_INFO).size();  // the tab's own request
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        ui::PopupProfile::show(c.id);
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupProfile>());
        auto& popup = *ui::Popups::Get<ui::PopupProfile>();
        // Checked in each case, also after an earlier one has filled the dialog: this dialog goes
        // back to its placeholders whenever it is shown.
        EXPECT_EQ(popup.statistics.xp->text(), "- - -");
        // The count is raised before the wait, so the first case waits for one request more than
        // the tab's own, the second for two more, and so on.
        const auto requests = Received(RequestFactory::GET_PLAYER_INFO, ++asked);
        ASSERT_EQ(requests.size(), asked);
        EXPECT_EQ(requests.back().text(), c.id);

        net::KelmPublicPlayerProfileDTO profile = Profile(3, 2);
        profile.id = c.id;
        // In a profile reply the active flag says whether the profile is public.
        profile.active = c.isPublic;
        ASSERT_TRUE(app->OnPublicPlayerInfoReceived) << "the dialog waits for the answer";
        app->OnPublicPlayerInfoReceived(std::make_shared<net::KelmPublicPlayerProfileDTO>(profile));
        EXPECT_FALSE(app->OnPublicPlayerInfoReceived) << "one answer per request";
        Seconds(1);
        // A private profile gives way to a notice, so the statistics and buttons are not looked at
        // in this case.
        if (!c.isPublic) {
            ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
            EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(),
                      Localized("dialog_player_not_public_profile"));
            CloseShown();
            continue;
        }
        EXPECT_EQ(popup.statistics.xp->text(), "12,345");
        EXPECT_EQ(popup.statistics.followers->text(), "2 / 3");
        // The player's own profile shows the same numbers as another's, but both buttons are
        // disabled.
        EXPECT_EQ(popup.followButton->enabled(), c.offered);
        EXPECT_EQ(popup.likeButton->enabled(), c.offered);
        if (!c.offered) {
            popup.dismiss();
            Seconds(1);
            EXPECT_FALSE(queue->isThereAnyPopupShown()) << "a public profile closes without a notice";
            continue;
        }
        popup.OnFollowClick();
        const auto follows = Received(RequestFactory::FOLLOW_PLAYER);
        // Just the first case gets as far as following, so one package is the total for the whole
        // test.
        ASSERT_EQ(follows.size(), 1u);
        // A leading byte of 1, then the followed player's id as text from offset 1.
        EXPECT_EQ(follows[0].payload[0], 1);
        EXPECT_EQ(follows[0].text(1), c.id);
        Seconds(1);
        // Following also closes the dialog, without any further press.
        EXPECT_FALSE(queue->isThereAnyPopupShown());
    }
}

// Shows the same dialog twice, first for a public profile and then for a private one, to pin down
// how it differs from the profile with buttons.
TEST_F(ProfileTab, ThePlainProfileOffersNoButtonsAndKeepsItsLastTextsUntilTheNextAnswer) {
    std::size_t asked = Received(RequestFactory::GET_PLAYER_INFO).size();  // the tab's own request
    // Plays the server for one request: waits for it, checks whose profile was asked for and hands
    // over the reply. A failed ASSERT leaves only this lambda, and the test itself goes on.
    const auto answer = [&](const std::string& id, bool isPublic) {
        const auto requests = Received(RequestFactory::GET_PLAYER_INFO, ++asked);
        ASSERT_EQ(requests.size(), asked);
        EXPECT_EQ(requests.back().text(), id);
        net::KelmPublicPlayerProfileDTO profile = Profile(3, 2);
        profile.id = id;
        profile.active = isPublic;
        ASSERT_TRUE(app->OnPublicPlayerInfoReceived) << "the dialog waits for the answer";
        app->OnPublicPlayerInfoReceived(std::make_shared<net::KelmPublicPlayerProfileDTO>(profile));
        EXPECT_FALSE(app->OnPublicPlayerInfoReceived) << "one answer per request";
        Seconds(1);
    };

    ui::PopupFollowers::show("acc-7");
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupFollowers>());
    // The same reference is used after the dialog has been dismissed and shown again, so both
    // showings are read from one instance.
    auto& popup = *ui::Popups::Get<ui::PopupFollowers>();
    // The buttons are absent from the tree altogether, not merely disabled as on the player's own
    // profile in the other dialog.
    EXPECT_EQ(popup.node().Find("FollowButton"), nullptr);
    EXPECT_EQ(popup.node().Find("LikeButton"), nullptr);
    EXPECT_EQ(popup.statistics.xp->text(), "- - -") << "nothing answered yet";
    answer("acc-7", true);
    EXPECT_EQ(popup.statistics.xp->text(), "12,345");
    EXPECT_EQ(popup.statistics.games_played->text(), "8 / 10");
    EXPECT_EQ(popup.statistics.followers->text(), "2 / 3");
    popup.dismiss();
    Seconds(1);
    EXPECT_FALSE(queue->isThereAnyPopupShown()) << "a public profile closes without a notice";

    // Shown again, it keeps the last texts while it waits; a private answer closes it and says so.
    ui::PopupFollowers::show("acc-8");
    Seconds(1);
    // Still the first player's number while the second is awaited; the other dialog would show "-
    // - -" here.
    EXPECT_EQ(popup.statistics.xp->text(), "12,345");
    answer("acc-8", false);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(),
              Localized("dialog_player_not_public_profile"));
}

}  // namespace
}  // namespace menu_test
