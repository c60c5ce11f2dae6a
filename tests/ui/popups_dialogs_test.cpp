/*
 * Shows the game's dialogs one after another on a clock the tests move by hand, and checks their
 * texts, sounds and answers. Requests come in by the dialogs' own show functions, by the queue's
 * status calls and by the interfaces through which the network and phone services ask for dialogs.
 * Most tests then wait a second for the slide-in, read labels by path, tap a button where it is on
 * screen, and wait for the slide-out, since a button's callback runs only after it. Callbacks
 * leave their mark in a local variable or in the fixture's journal.
 */
#include "core/services/service_links.h"
#include "popups_fixture.h"
#include "ui/dialogs/popup_ad_rewarded.h"
#include "ui/dialogs/popup_delay.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_simple_status.h"

namespace popups_test {
namespace {

using ui::Popups;

// The dialogs are built once for each test and stay under the root, switched off while not shown.
// Their labels can therefore be read at any time, even after closing.
class GameDialogs : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        BuildGameDialogs();
    }

    // The name must be that of a built dialog, since the result is dereferenced unchecked; it
    // cannot be used once the root is destroyed.
    [[nodiscard]] engine::Node& Dialog(std::string_view name) const { return *root->Find(name); }
    [[nodiscard]] bool Shown(std::string_view name) const { return Dialog(name).activeSelf(); }

    // A finger on the middle of the named button of the named dialog, lifted again; then the press plays.
    void Tap(std::string_view dialog, std::string_view button) {
        engine::Node* target = Dialog(dialog).Find(button);
        ASSERT_NE(target, nullptr) << button;
        // The place is read at the moment of the press, so the dialog must have finished sliding
        // in; callers let a second pass first.
        const glm::vec2 at = engine::RectTransform::Of(*target).WorldBounds().center();
        loop.input().InjectTouchDown(0, at);
        Seconds(1.0 / 60);
        loop.input().InjectTouchUp(0, at);
        Seconds(0.2);
    }

    // The text a label of the dialog shows.
    [[nodiscard]] std::string TextOf(std::string_view dialog, std::string_view path) const {
        engine::Node* node = &Dialog(dialog);
        // Goes down one name at a time: "Card/Body/Text" looks for Card, then Body below it, then
        // Text below that. Many nodes are called Text, so the steps before it choose the right
        // one. At the last name there is no slash, and substr takes all that is left.
        for (std::string_view rest = path; !rest.empty();) {
            const auto slash = rest.find('/');
            node = node->Find(rest.substr(0, slash));
            // A broken path comes back as a text naming it, so the failed comparison shows which
            // node was not found.
            if (node == nullptr) return "<no " + std::string(path) + ">";
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        const auto* label = node->GetComponent<engine::Label>();
        return label ? label->text() : "<no label at " + std::string(path) + ">";
    }
};

TEST_F(GameDialogs, NothingIsShownUntilRequestedAndTheConnectionCodesInformationDialogAnswersItsButton) {
    for (engine::Node* dialog : root->Children()) EXPECT_FALSE(dialog->activeSelf()) << dialog->name();

    int retries = 0;
    net::Dialogs::Current().showGenericInfo("dialog_connection_lost_title", "dialog_connection_lost",
                                            "dialog_try_again_option", true, [&retries] { ++retries; });
    Seconds(1);
    EXPECT_EQ(LastSound(), "status_window") << "the error sound";
    EXPECT_EQ(TextOf("PopupGenericInfo", "Stage/Window/Ribbon/Title/Text"), "Connection lost");
    EXPECT_EQ(TextOf("PopupGenericInfo", "Stage/Window/Ribbon/Title/Shadow"), "Connection lost");
    EXPECT_EQ(TextOf("PopupGenericInfo", "Stage/Window/Card/OkButton/Caption/Text"), "Try again");

    Tap("PopupGenericInfo", "OkButton");
    // The tap takes a little over 0.2 s, less than the slide-out, so the callback must not have
    // run yet; half a second later it has.
    EXPECT_EQ(retries, 0) << "the callback waits for the slide-out";
    Seconds(0.5);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Shown("PopupGenericInfo"));
    EXPECT_EQ(TextOf("PopupGenericInfo", "Stage/Window/Card/Body/Text"), "") << "emptied on closing";

    ui::PopupGenericInfo::show("a title", "a ready text");
    Seconds(1);
    EXPECT_EQ(LastSound(), "pop_window");
    EXPECT_EQ(TextOf("PopupGenericInfo", "Stage/Window/Card/Body/Text"), "a ready text") << "not a key: shown as it is";
}

TEST_F(GameDialogs, ThePhoneServicesRewardAndStatusComeThroughTheQueue) {
    // A watched video's claim: the status line, then the reward, whose second button asks for the next video.
    core::ServiceDialogs& dialogs = core::ServiceLinks::Dialogs();
    dialogs.ShowStatus("status_verifying");
    Seconds(1);
    EXPECT_TRUE(Shown("PopupSimpleStatus"));
    int more = 0;
    dialogs.ShowReward(35, [&more] { ++more; });
    Seconds(1);
    ASSERT_TRUE(Shown("PopupAdRewarded")) << "the reward takes the place of the status";
    // Only the amount is looked for here; the full wording is checked with the coin notices.
    EXPECT_NE(TextOf("PopupAdRewarded", "Stage/Window/Card/Body/Text").find("35"), std::string::npos);
    Tap("PopupAdRewarded", "WatchAgainButton");
    Seconds(0.5);
    EXPECT_EQ(more, 1);

    dialogs.ShowReward(50, [&more] { ++more; });
    Seconds(1);
    Tap("PopupAdRewarded", "OkButton");
    Seconds(0.5);
    // The count stays at 1 from the first reward, so OkButton must not run the callback meant for
    // the next video.
    EXPECT_EQ(more, 1) << "closing asks for nothing";

    // Gone with the queue: the services fall back to logging.
    root->Destroy();
    Seconds(0.1);
    // Only the addresses are compared; nothing is called through the old reference, whose dialogs
    // went with the root.
    EXPECT_NE(&core::ServiceLinks::Dialogs(), &dialogs);
}

TEST_F(GameDialogs, TheQuestionRunsTheCallbackOfTheButtonPressed) {
    for (const char* button : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(button);
        // Both rounds write to the same journal. Comparing it whole then shows that the right
        // callback ran once and the other not at all.
        journal.clear();
        ui::PopupGenericConfirm::show(
            "dialog_rate_it_title", "dialog_rate_it", "dialog_yes_option", "dialog_later_option",
            [this] { journal.push_back("yes"); }, [this] { journal.push_back("no"); });
        Seconds(1);
        EXPECT_EQ(LastSound(), "confirm_window");
        EXPECT_EQ(TextOf("PopupGenericConfirm", "Stage/Window/Card/NoButton/Caption/Text"), "Later");
        Tap("PopupGenericConfirm", button);
        Seconds(0.5);
        EXPECT_EQ(journal, std::vector<std::string>{std::string_view(button) == "YesButton" ? "yes" : "no"});
    }
}

TEST_F(GameDialogs, TheStatusCountsDownFromItsLastRefreshAndASameTextRefreshIsSilent) {
    queue->showStatusPopup("status_connecting");
    Seconds(1.5);
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Text"), "Connecting...");
    EXPECT_EQ(LastSound(), "status_window");
    // The seconds are rounded up: 28.5 left reads 29, and ten seconds later 18.5 reads 19. The
    // last half second therefore still shows 1, and 0 is not seen.
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Seconds"), "29 seconds left");
    Seconds(10);
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Seconds"), "19 seconds left");

    const std::size_t sounds = SoundsPlayed();
    // No time passes before the checks, so the full 30 seconds must be back on the label within
    // the call itself.
    queue->showStatusPopup("status_connecting");
    EXPECT_EQ(SoundsPlayed(), sounds) << "the same text plays nothing";
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Seconds"), "30 seconds left");
    Seconds(29.5);
    EXPECT_TRUE(Shown("PopupSimpleStatus"));
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Seconds"), "1 seconds left");
    Seconds(1);
    EXPECT_FALSE(Shown("PopupSimpleStatus")) << "30 s after the last refresh";
    EXPECT_FALSE(queue->isThereAnyPopupShown());

    // Another text is news: it sounds. Hidden while sliding in, it goes at once and comes back from off screen.
    queue->showStatusPopup("status_connecting");
    Seconds(0.1);
    queue->showStatusPopup("status_joining");
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Text"), "Joining the table...");
    EXPECT_GT(SoundsPlayed(), sounds);
    // The game scene's way out names its status by the text it stands for; it is looked up all the same.
    queue->showStatusPopup("leaving room...");
    EXPECT_EQ(TextOf("PopupSimpleStatus", "Stage/Window/Card/Body/Text"), "Leaving the table...");
    // No frame runs between hiding and the check: the status is gone at once, without a slide-out.
    queue->hideStatusPopup();
    EXPECT_FALSE(Shown("PopupSimpleStatus"));
    queue->showStatusPopup("status_creating");
    const auto window =
        engine::RectTransform::Of(*Dialog("PopupSimpleStatus").Find("Stage")->Find("Window")).anchoredPosition();
    // Read before any frame, so this is where the slide starts. A window left half way by the
    // interrupted slide would be higher up; a second later it rests at 0.
    EXPECT_LT(window.y, -1500) << "the hidden pose";
    Seconds(1);
    EXPECT_FLOAT_EQ(
        engine::RectTransform::Of(*Dialog("PopupSimpleStatus").Find("Stage")->Find("Window")).anchoredPosition().y, 0);
}

TEST_F(GameDialogs, APauseTakesTheScreenAtMostThreeSecondsAndHoldsBackWhatIsRequestedMeanwhile) {
    // The pause asked for and the pause given: 5 seconds are cut to 3, while half a second is
    // within the limit and kept.
    struct {
        float asked, waits;
    } cases[] = {{5, 3}, {0.5f, 0.5f}};
    for (auto [asked, waits] : cases) {
        SCOPED_TRACE(asked);
        journal.clear();
        ui::PopupGenericInfo::show("t", "info", "dialog_ok_option", [this] { journal.push_back("info"); });
        Seconds(1);
        ui::PopupDelay::show(asked, [this] { journal.push_back("delay"); });
        EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupDelay>());
        ui::PopupGenericConfirm::show("t", "asked meanwhile", "dialog_yes_option", "dialog_later_option", {});
        // Looks just before and just after the end: at 2.9 and 3.05 seconds for the long pause,
        // 0.4 and 0.55 for the short one.
        Seconds(waits - 0.1);
        EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupDelay>());
        Seconds(0.15);
        EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericConfirm>());
        EXPECT_EQ(journal, std::vector<std::string>{"delay"}) << "the information dialog was dropped silently";
        // The question is still open here, and would hold up the dialogs of the next case.
        CloseEverything();
    }
}

TEST_F(GameDialogs, TheCoinNoticesShowTheirAmountsInTheCoinFormat) {
    bool openShop = false;
    // From a million up, amounts are written in millions with four decimals, so 1,500,000 reads
    // 1.5000M.
    ui::PopupNotEnoughCoins::show(1'500'000, [&openShop](bool shop) { openShop = shop; });
    Seconds(1);
    EXPECT_EQ(TextOf("PopupNotEnoughCoins", "Stage/Window/Card/Body/Text"),
              "You need 1.5000M more coins for that. Visit the shop to get more!");
    EXPECT_EQ(TextOf("PopupNotEnoughCoins", "Stage/Window/Ribbon/Title/Text"), "Not enough coins");
    EXPECT_EQ(LastSound(), "status_window");
    Tap("PopupNotEnoughCoins", "ShopButton");
    Seconds(0.5);
    EXPECT_TRUE(openShop);

    struct {
        std::int64_t coins;
        const char* amount;
    } rewards[] = {{1, "1 coin"}, {50, "50 coins"}, {2'000'000, "2.0000M coins"}};
    for (auto [coins, amount] : rewards) {
        SCOPED_TRACE(amount);
        // Starts as true, so the check at the end fails both when the button gives the wrong
        // answer and when the callback does not run at all.
        bool again = true;
        ui::PopupAdRewarded::show(coins, [&again](bool watch) { again = watch; });
        Seconds(1);
        EXPECT_EQ(TextOf("PopupAdRewarded", "Stage/Window/Card/Body/Text"), "Thanks for watching! We added " +
                                                                                std::string(amount) +
                                                                                " to your balance. Watch another video "
                                                                                "to earn more?");
        const std::string title = TextOf("PopupAdRewarded", "Stage/Window/Ribbon/Title/Text");
        EXPECT_NE(title.find(amount), std::string::npos) << title;
        // Guards the singular in the title. An amount such as 21 would trip it too, because "21
        // coins" contains "1 coins", so choose added amounts with care.
        EXPECT_EQ(title.find("1 coins"), std::string::npos) << title;
        Tap("PopupAdRewarded", "OkButton");
        Seconds(0.5);
        EXPECT_FALSE(again);
    }
}

TEST_F(GameDialogs, FixedTextsFollowALanguageChangeAtTheNextShowing) {
    const auto& texts = core::LocalizationManager::instance();
    // Shows the dialog, reads a title and a button caption, and closes it again, so that each call
    // is a new showing.
    const auto showTexts = [this] {
        ui::PopupNotEnoughCoins::show(10);
        Seconds(1);
        std::vector<std::string> shown{TextOf("PopupNotEnoughCoins", "Stage/Window/Ribbon/Title/Text"),
                                       TextOf("PopupNotEnoughCoins", "Stage/Window/Card/ShopButton/Caption/Text")};
        Tap("PopupNotEnoughCoins", "LaterButton");
        Seconds(0.5);
        return shown;
    };
    EXPECT_EQ(showTexts(),
              (std::vector<std::string>{"Not enough coins", texts.GetLocalizedValue("dialog_shop_option")}));
    // The dialogs outlive the change: they are not built again.
    core::LocalizationManager::instance().load("es");
    // texts refers to the one shared manager, so the same lookups now give Spanish.
    const std::vector<std::string> spanish{texts.GetLocalizedValue("dialog_not_enough_coins_title"),
                                           texts.GetLocalizedValue("dialog_shop_option")};
    // Without this, a language that failed to load would leave both sides English and the
    // comparison below would still pass.
    EXPECT_NE(spanish[0], "Not enough coins");
    EXPECT_EQ(showTexts(), spanish);
}

}  // namespace
}  // namespace popups_test
