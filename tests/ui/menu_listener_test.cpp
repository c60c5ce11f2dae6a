// The menu listener's own reckoning on records handed to its table, as the connection owner's dispatch hands
// them over: the countdown to the weekend table, the offer of a room the player still sits in, and the coins
// missing after a public join is refused, and the reminders rescheduled when the bonus countdown comes.

#include <gtest/gtest.h>

#include "core/login/platform_manager.h"
#include "core/services/platform_services.h"
#include "core/startup/app_systems.h"
#include "core/utils/formatting.h"
#include "menu_fixture.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_simple_status.h"

namespace menu_test {
namespace {

using Offer = ui::MainMenuCommunicationProxy::ExistingRoom;
using net::RequestFactory;
using namespace std::chrono_literals;

// No server answers here: records go straight into the listener's handlers, so a handler has
// finished when Hand returns, and what it set can be checked before another frame acts on it.
class MenuListener : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StartMenu();
        // A client made, as after a start-up reply; the listener hooks its table onto it in the next frame.
        app->initializeTcpSocket(false);
        loop.Step();
        ASSERT_TRUE(proxy->IsHooked());
    }

    // The record through the listener's table, as the dispatch would hand it.
    void Hand(const net::PackagePtr& record) {
        // Picks the handler by the record's type code. If there is none, the ASSERT leaves only
        // Hand, with the failure recorded, and the calling test goes on.
        const auto& handler = proxy->getCallbacks()[record->getTypeCode()];
        ASSERT_TRUE(handler) << "code " << int{record->getTypeCode()} << " is handled";
        handler(record);
    }

    // Both profile records travel under one type code, PLAYER_PROFILE_UINT, and `kind` tells them
    // apart. `Record` must be the type that belongs to `kind`; the compiler does not check the
    // pair.
    template <typename Record>
    void ProfileSeconds(std::uint8_t kind, std::uint32_t seconds) {
        net::RequestByteAndUint request;
        request.setTypeCode(RequestFactory::PLAYER_PROFILE_UINT);
        request.byteValue = kind;
        request.uintValue = seconds;
        Hand(std::make_shared<Record>(request));
    }
    void WeekendSeconds(std::uint32_t seconds) {
        ProfileSeconds<net::KelmSecondsLeftTillWeekendTableDTO>(
            RequestFactory::PLAYER_PROFILE_SECONDS_LEFT_TO_WEEKEND_TABLE, seconds);
    }
    void CollectSeconds(std::uint32_t seconds) {
        ProfileSeconds<net::KelmCollectRewardSecsLeftDTO>(RequestFactory::PLAYER_PROFILE_SECONDS_LEFT_TO_COLLECT_REWARD,
                                                          seconds);
    }
};

// The phone's notifications as a list of what was scheduled since the last cancel.
struct ScheduledReminders final : platform::NotificationService {
    [[nodiscard]] Permission PermissionStatus() const override { return Permission::Authorized; }
    void RequestPermission(std::function<void(bool)> done) override { done(true); }
    [[nodiscard]] std::string Token() const override { return {}; }
    void RegisterForPush(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {}
    void Schedule(const platform::LocalNotification& notification,
                  std::function<void(const std::string&)> done) override {
        // Appended in call order, so `back()` is the reminder scheduled last.
        scheduled.push_back(notification);
        if (done) done("");
    }
    void CancelAllScheduled() override {
        // Empties the list but keeps counting, so a test can tell a list scheduled afresh from one
        // left as it was.
        scheduled.clear();
        ++cancels;
    }
    void FetchDelivered(std::function<void(const std::vector<platform::DeliveredNotification>&)> done,
                        std::function<void(const std::string&)>) override {
        done({});
    }
    void RemoveAllDelivered() override {}

    // Returns the first match or null. The pointer goes into `scheduled`, so the next Schedule or
    // cancel can leave it dangling.
    [[nodiscard]] const platform::LocalNotification* Find(std::string_view identifier) const {
        for (const auto& notification : scheduled)
            if (notification.identifier == identifier) return &notification;
        return nullptr;
    }

    std::vector<platform::LocalNotification> scheduled;
    int cancels = 0;
};

TEST_F(MenuListener, TheWeekendTableCountsDownFromTheSecondsReceived) {
    EXPECT_EQ(proxy->GetSecondsToWeekendTable(), "") << "nothing received";
    EXPECT_FALSE(proxy->IsWeekendTableSecondsReceived());

    WeekendSeconds(0);
    EXPECT_EQ(proxy->GetSecondsToWeekendTable(), "Open");
    EXPECT_TRUE(proxy->IsWeekendTableOpen());

    WeekendSeconds(3600);
    // 3600 seconds less 10 minutes leaves 3600 - 600 = 3000. The new record has also closed the
    // table that the zero had opened.
    clock.Advance(10min);
    EXPECT_EQ(proxy->GetSecondsToWeekendTable(), core::Formatting::secondsToTime(3000));
    EXPECT_FALSE(proxy->IsWeekendTableOpen());
    // 10 + 51 minutes is 3660 seconds, 60 past the 3600 received, so the table opens with no
    // further record.
    clock.Advance(51min);
    EXPECT_EQ(proxy->GetSecondsToWeekendTable(), "Open");
    EXPECT_TRUE(proxy->IsWeekendTableOpen());
}

TEST_F(MenuListener, TheBonusCountdownReschedulesTheRemindersWithTheCollectOneAfterThem) {
    auto reminders = std::make_shared<ScheduledReminders>();
    // The systems are dropped first and asked for again after Install, so that they take up the
    // recording service. The services are copied and one member replaced, which leaves the rest as
    // they were.
    core::AppSystems::ResetForTests();
    core::PlatformServices services = core::PlatformServices::Current();
    services.notifications = reminders;
    core::PlatformServices::Install(services);
    ASSERT_NE(core::AppSystems::instance().notifications(), nullptr);

    CollectSeconds(5400);
    EXPECT_EQ(reminders->cancels, 1);
    ASSERT_FALSE(reminders->scheduled.empty());
    EXPECT_EQ(reminders->scheduled.back().identifier, "noti_collect");
    EXPECT_EQ(reminders->scheduled.back().delaySeconds, 5400);
    EXPECT_EQ(reminders->scheduled.back().title, "Your coins are ready");
    const platform::LocalNotification* missYou = reminders->Find("noti_missyou");
    ASSERT_NE(missYou, nullptr);
    EXPECT_EQ(missYou->delaySeconds, 115'200);
    EXPECT_TRUE(missYou->repeats);

    // A bonus ready now: the reminders again, without the collect one.
    CollectSeconds(0);
    // The count runs on: one cancel per record handed over. That cancel emptied the list, so
    // `missYou` above must not be used any more and the reminder is looked up anew.
    EXPECT_EQ(reminders->cancels, 2);
    EXPECT_NE(reminders->Find("noti_missyou"), nullptr);
    EXPECT_EQ(reminders->Find("noti_collect"), nullptr);
    core::AppSystems::ResetForTests();
}

TEST_F(MenuListener, ARoomThePlayerStillSitsInIsReenteredAndOneOfFriendsIsOfferedFirst) {
    app->httpManager->uid = "me-42";
    using Status = LudoLogicCodes::RoomStatus;
    // `offer` and `remembered` are checked right after the handler, `asked` a second later. The
    // player's own id among those of friends is enough to go back in.
    const struct {
        const char* story;
        std::string ids;
        Status status;
        Offer offer;
        std::uint32_t remembered;
        bool asked;
    } cases[] = {
        {"my own id: back in without a question", "f1,me-42", Status::MOVE_PIECE, Offer::MYSELF_EXISTING, 77, false},
        {"only friends: asked first", "f1,f2", Status::MOVE_PIECE, Offer::FRIENDS_AVAILABLE, 77, true},
        {"a finished game is neither offered nor remembered", "me-42", Status::GAME_OVER, Offer::NONE, 0, false},
        {"no ids: nothing to offer", "", Status::MOVE_PIECE, Offer::NONE, 77, false},
    };
    // The order gives the finished game its weight: the room id is still 77 from the case before,
    // so 0 shows that it was cleared, and the last case has to set 77 again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        net::RequestPellicsBasicRoomInfo request;
        request.setTypeCode(RequestFactory::GET_EXISTING_ROOM);
        request.empty = false;
        request.id = 77;
        request.status = static_cast<std::uint8_t>(c.status);
        request.facebook_ids = c.ids;
        Hand(std::make_shared<net::KelmPellicsBasicRoomInfoDTO>(request));
        EXPECT_EQ(proxy->existing_room_available, c.offer);
        EXPECT_EQ(app->current_room_id, c.remembered);

        Seconds(1);
        EXPECT_EQ(proxy->existing_room_available, Offer::NONE) << "acted on once";
        EXPECT_EQ(queue->IsPopupTypeShown<ui::PopupGenericConfirm>(), c.asked);
        if (c.asked) CloseShown();
    }
}

TEST_F(MenuListener, APublicJoinRefusedForCoinsTellsHowManyAreMissing) {
    // A multiplier of 1 keeps the table's price at 400, so with 150 coins 400 - 150 = 250 are
    // missing.
    core::GameConfiguration::SetBuyinMultiplier(1);
    core::DataLoader::player().coins = 150;
    app->httpManager->startupToken = "token";
    proxy->EnterBuildingClick(6);  // the table of 400; not connected, so only remembered
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    CloseShown();

    net::Request1Byte request;
    request.setTypeCode(RequestFactory::ENTER_ROOM_REJECTED);
    request.byteValue = net::KelmJoinGameRejectedDTO::INSUFFICIENT_FUNDS;
    // An id other than 0, so that the check at the end shows the refusal clearing it.
    app->current_room_id = 9;
    Hand(std::make_shared<net::KelmJoinGameRejectedDTO>(request));
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupNotEnoughCoins>());
    // The refusal carries a reason but no price, so the 250 has to come from the table remembered
    // at the click.
    EXPECT_NE(ui::Popups::Get<ui::PopupNotEnoughCoins>()->content->text().find("250"), std::string::npos)
        << ui::Popups::Get<ui::PopupNotEnoughCoins>()->content->text();
    EXPECT_EQ(app->current_room_id, 0u);
}

using MenuStart = MenuTest;

TEST_F(MenuStart, TheMenuSaysItIsConnectingUntilTheGameServicesLogInHasEnded) {
    core::AppSystems::ResetForTests();
    core::PlatformManager& login = *core::AppSystems::instance().platform();
    // Set before the listener exists, so that it finds the log-in under way from its first frame.
    // `login` refers into the systems and must not be used after the reset at the end.
    login.authenticating = true;
    StartMenu();
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>()) << "the start-up answer is in, the log-in is not";
    EXPECT_EQ(ui::Popups::Get<ui::PopupSimpleStatus>()->contentField->text(),
              core::LocalizationManager::instance().GetLocalizedValue("status_connecting"));
    login.authenticating = false;
    // The listener has to notice the end of the log-in by itself, within a tenth of a second; no
    // record is handed to it here.
    Seconds(0.1);
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    core::AppSystems::ResetForTests();
}

}  // namespace
}  // namespace menu_test
