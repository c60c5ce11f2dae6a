/*
 * Drives the dialog queue with small journal-writing dialogs and checks the order in which dialogs
 * are shown, closed and called back. A test makes requests, steps the loop so that slides can
 * finish, closes what is on screen, and then compares the whole journal, so a missing, repeated or
 * early event fails it. The queue's count takes in the dialog on screen as well as those waiting.
 * The last test needs no queue and reads request parameters directly.
 */
#include <algorithm>

#include "popups_fixture.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/dialogs/queued_dialogs.h"

namespace popups_test {
namespace {

using ui::PopupPriority;

using Lines = std::vector<std::string>;

class PopupQueue : public PopupsTest {
protected:
    // The base must run first: it creates the root object that the queue and its dialogs are added
    // to.
    void SetUp() override {
        PopupsTest::SetUp();
        BuildTestDialogs();
    }

    // True from the moment a dialog is shown until it has finished sliding out, so a test steps
    // the loop before expecting false. The name must exist under the root, since the result of the
    // search is dereferenced unchecked.
    [[nodiscard]] bool Active(std::string_view name) const { return root->Find(name)->activeSelf(); }
};

// "n3" is requested after "low" and still comes before it: priority decides first, and request
// order only settles ties.
TEST_F(PopupQueue, EqualPrioritiesComeInRequestOrderAndALowOneWaitsForLaterNormalOnes) {
    Request<DialogA>(PopupPriority::NORMAL, "n1");
    Request<DialogA>(PopupPriority::NORMAL, "n2");
    Request<DialogB>(PopupPriority::LOW, "low");
    Request<DialogA>(PopupPriority::NORMAL, "n3");
    Seconds(1);
    EXPECT_EQ(journal, Lines{"show n1"}) << "only the head is shown";
    EXPECT_EQ(queue->Count(), 4u);

    CloseEverything();
    // Each callback runs after its dialog has slid out and before the next one is shown.
    EXPECT_EQ(journal,
              (Lines{"show n1", "done n1", "show n2", "done n2", "show n3", "done n3", "show low", "done low"}));
    EXPECT_FALSE(Active("A"));
    EXPECT_FALSE(Active("B"));
}

// A request's autoDismiss flag decides what happens when a higher one interrupts it: true drops it
// for good, false keeps it in the queue. Both cases run on one queue, so each has to leave it
// empty for the next.
TEST_F(PopupQueue, AHigherRequestTakesTheScreenAndAKeptOneComesBackWithItsParameters) {
    struct Case {
        const char* story;
        bool lowerKept;
        Lines expected;
    } cases[] = {
        {"a dropped dialog slides out without its callback and never returns",
         false,
         {"show normal", "show high", "done high"}},
        {"a kept dialog slides out silently and is shown again from its own request",
         true,
         {"show normal", "show high", "done high", "show normal", "done normal"}},
    };
    for (const auto& [story, lowerKept, expected] : cases) {
        SCOPED_TRACE(story);
        journal.clear();
        // The flag is the inverse of the case's field: lowerKept = true passes autoDismiss =
        // false.
        Request<DialogA>(PopupPriority::NORMAL, "normal", !lowerKept);
        Seconds(1);
        Request<DialogB>(PopupPriority::HIGH, "high");
        // Checked before any frame is stepped, so the switch must happen inside the request
        // itself, while A is still sliding out.
        EXPECT_TRUE(queue->IsPopupTypeShown<DialogB>()) << "at once";
        Seconds(1);
        EXPECT_FALSE(Active("A")) << "slid out";
        // A kept request still counts while it is off screen: "high" plus "normal" makes 2,
        // against 1 when "normal" was dropped.
        EXPECT_EQ(queue->Count(), lowerKept ? 2u : 1u);

        CloseEverything();
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(root->Find("A")->GetComponent<DialogA>()->shown, "normal");
    }
}

// Once "delay" closes, the kept "shop" and the never shown "later" both wait. "shop" wins by its
// HIGH priority, and its callback runs only at its own close, not at the interruption.
TEST_F(PopupQueue, AnExtraHighDialogOverAKeptHighOneLetsItComeBack) {
    Request<DialogA>(PopupPriority::HIGH, "shop", false);
    Request<DialogC>(PopupPriority::NORMAL, "later");
    Seconds(1);
    Request<DialogB>(PopupPriority::EXTRA_HIGH, "delay");
    EXPECT_EQ(queue->Count(), 3u);
    CloseShown();
    ASSERT_TRUE(queue->IsPopupTypeShown<DialogA>()) << testing::PrintToString(journal);
    CloseEverything();
    EXPECT_EQ(journal,
              (Lines{"show shop", "show delay", "done delay", "show shop", "done shop", "show later", "done later"}));
}

// The callback runs while the queue is between two dialogs. Its request must win over "waiting",
// and it must not be taken for an interruption of "coins": a kept "coins" would then come back and
// add a second "show coins" to the journal.
TEST_F(PopupQueue, ACallbackThatRequestsAHigherDialogPutsItOnScreenBeforeAnythingWaiting) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "the first dialog was kept" : "the first dialog was dropped");
        journal.clear();
        Request<DialogA>(PopupPriority::HIGH, "coins", !kept,
                         [this] { Request<DialogB>(PopupPriority::EXTRA_HIGH, "shop", false); });
        Request<DialogC>(PopupPriority::NORMAL, "waiting");
        Seconds(1);
        CloseShown();
        EXPECT_TRUE(queue->IsPopupTypeShown<DialogB>());
        // What remains is "shop" on screen and "waiting" behind it.
        EXPECT_EQ(queue->Count(), 2u) << "the first request is gone either way";

        Request<DialogC>(PopupPriority::NORMAL, "meanwhile");
        Seconds(1);
        EXPECT_TRUE(queue->IsPopupTypeShown<DialogB>()) << "a lower request waits for the shop";
        CloseEverything();
        EXPECT_EQ(journal, (Lines{"show coins", "done coins", "show shop", "done shop", "show waiting", "done waiting",
                                  "show meanwhile", "done meanwhile"}));
    }
}

// After clearing, the queue no longer counts the old dialog as shown, although its object stays
// active and still owes its callback. "forgotten" never reaches the journal.
TEST_F(PopupQueue, ClearingLeavesTheDialogOnScreenUntilItClosesWithItsCallback) {
    Request<DialogA>(PopupPriority::NORMAL, "old");
    Request<DialogA>(PopupPriority::NORMAL, "forgotten");
    Seconds(1);
    queue->ClearAll();
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    EXPECT_TRUE(Active("A"));

    Request<DialogB>(PopupPriority::NORMAL, "new");
    EXPECT_TRUE(queue->IsPopupTypeShown<DialogB>()) << "shown at once over the old one";
    // Hidden through its own component, because the queue's shown dialog is now B and CloseShown
    // would close that one instead.
    root->Find("A")->GetComponent<DialogA>()->hide();
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<DialogB>()) << "the old dialog's close does not advance the queue";
    EXPECT_TRUE(Active("B"));
    EXPECT_EQ(journal, (Lines{"show old", "show new", "done old"}));
}

TEST_F(PopupQueue, HidingTheStatusForgetsWaitingStatusesAndLeavesOtherDialogsAlone) {
    auto& status = root->AddChild("Status");
    status.SetActive(false);
    auto& statusPopup = status.AddComponent<ui::PopupSimpleStatus>();
    // The status object joins after the queue has started, so the cache is emptied to have dialogs
    // looked up afresh.
    queue->ClearAllIncludingCache();

    Request<DialogA>(PopupPriority::NORMAL, "info");
    queue->showStatusPopup("status_connecting");
    queue->showStatusPopup("status_joining");
    EXPECT_EQ(queue->Count(), 3u) << "a status that is not on screen is requested again";
    Seconds(1);
    // Removes both waiting statuses in one call, taking the count from 3 to 1, while "info" keeps
    // the screen.
    queue->hideStatusPopup();
    EXPECT_EQ(queue->Count(), 1u);
    EXPECT_TRUE(queue->IsPopupTypeShown<DialogA>());
    EXPECT_TRUE(Active("A"));
    EXPECT_EQ(journal, Lines{"show info"});

    // On screen, the status is closed at once.
    CloseShown();
    queue->showStatusPopup("status_connecting");
    EXPECT_TRUE(status.activeSelf());
    // The status is not one of the journal-writing dialogs, so a callback added to it records that
    // it closed.
    statusPopup.onComplete.push_back([this] { journal.push_back("status closed"); });
    queue->hideStatusPopup();
    EXPECT_FALSE(status.activeSelf());
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    EXPECT_EQ(journal.back(), "status closed");
    // One line over the two calls of hideStatusPopup in this test.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "PopupSimpleStatus(HIDE)!"), 1);
}

// With no slide to wait for, one call of hide closes the dialog, runs its callback and shows the
// next request before it returns. No frame is stepped here. Both requests share the same
// component, so the second hide acts on "second".
TEST_F(PopupQueue, ADialogWithoutAnimatorClosesInsideHideAndTheNextOneShowsThere) {
    Request<Instant>(PopupPriority::NORMAL, "first");
    Request<Instant>(PopupPriority::NORMAL, "second");
    EXPECT_TRUE(Active("Instant")) << "shown before any frame";
    ui::Popups::Get<Instant>()->hide();
    EXPECT_EQ(journal, (Lines{"show first", "done first", "show second"}));
    ui::Popups::Get<Instant>()->hide();
    EXPECT_FALSE(Active("Instant"));
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    ui::Popups::Get<Instant>()->hide();
    // The four entries are a show and a done for each request; the third hide adds nothing.
    EXPECT_EQ(journal.size(), 4u) << "an inactive dialog ignores hide";
}

// A failed search is remembered as well, so the second Get returns null without another log line.
// Emptying the cache makes the queue search, and log, once more.
TEST_F(PopupQueue, AMissingDialogIsLoggedOnceUntilTheCacheIsEmptied) {
    const auto misses = [this] {
        return std::count(log.lines.begin(), log.lines.end(), "Unable to find popup popups_test::TestDialog<4>");
    };
    EXPECT_EQ(ui::Popups::Get<Unlisted>(), nullptr);
    EXPECT_EQ(ui::Popups::Get<Unlisted>(), nullptr);
    EXPECT_EQ(misses(), 1);
    queue->ClearAllIncludingCache();
    EXPECT_EQ(ui::Popups::Get<Unlisted>(), nullptr);
    EXPECT_EQ(misses(), 2);
    EXPECT_EQ(ui::Popups::Get<DialogB>(), root->Find("B")->GetComponent<DialogB>());
}

TEST_F(PopupQueue, TheQueueAnswersTheConnectionCodesDialogsWhileItLives) {
    EXPECT_NE(dynamic_cast<ui::QueuedDialogs*>(&net::Dialogs::Current()), nullptr) << "installed at start";
    net::Dialogs::Current().closeAll();  // nothing to close
    Request<DialogA>(PopupPriority::NORMAL, "shown");
    Request<DialogA>(PopupPriority::NORMAL, "waiting");
    Seconds(1);
    // Must remove the waiting request together with the shown one; otherwise "waiting" would come
    // up during the next second and appear in the journal.
    net::Dialogs::Current().closeAll();
    Seconds(1);
    EXPECT_FALSE(queue->isThereAnyPopupShown());
    EXPECT_FALSE(Active("A"));
    EXPECT_EQ(journal, Lines{"show shown"}) << "closed without its callback";

    // The queue sits on the root object, so neither pointer may be used after this. The short wait
    // gives the loop frames in which to carry out the destruction.
    queue->node().Destroy();
    Seconds(0.1);
    EXPECT_EQ(dynamic_cast<ui::QueuedDialogs*>(&net::Dialogs::Current()), nullptr) << "uninstalled with the queue";
}

// Runs without the fixture, so it silences and restores the log sink itself.
TEST(PopupTask, ParametersReadBackAsTheTypeAskedOrTheDefault) {
    engine::Log::SilenceSink();
    LogRecorder log;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)["count"] = 3;
    (*params)["coins"] = std::int64_t{1'500'000};
    (*params)["delay"] = 0.5;
    (*params)["title"] = "a key";
    (*params)["flag"] = true;
    (*params)["action"] = nullptr;
    const ui::PopupTask task(typeid(int), PopupPriority::LOW, true, params);

    // Stored as an int and read as a long: a number converts between numeric types without a log
    // line, as the double read as a float does below.
    EXPECT_EQ(task.GetParam<long>("count", 0), 3);
    EXPECT_EQ(task.GetParam<std::int64_t>("coins", 0), 1'500'000);
    EXPECT_FLOAT_EQ(task.GetParam<float>("delay", 0), 0.5f);
    EXPECT_EQ(task.GetParam<std::string>("title", ""), "a key");
    EXPECT_TRUE(task.GetParam("flag", false));
    // A parameter that is present but null beats the default: the result is an empty action, not
    // the callable passed here.
    EXPECT_FALSE(task.GetParam<ui::PopupAction>("action", [] {}));
    EXPECT_EQ(task.GetParam<std::string>("absent", "default"), "default");
    // Covers the absent key too: falling back to the default for a missing parameter is silent.
    EXPECT_TRUE(log.lines.empty());

    // A number does not turn into text. The default comes back, and this time one line naming the
    // key is logged.
    EXPECT_EQ(task.GetParam<std::string>("count", "default"), "default");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("count"), std::string::npos) << log.lines[0];
    engine::Log::RestoreSink();
}

}  // namespace
}  // namespace popups_test
