// The counting label: a count moves a tenth of the way every fourth frame and ends on the amount; amounts it
// is not to count are shown at once; a delay holds the count back; OnComplete marks the end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/formatting.h"
#include "engine/platform/number_format.h"
#include "ui/widgets/counter_text.h"
#include "widgets_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ui::CounterText;
using ui::CountUpSoundType;
using widgets_test::Frames;

// Puts a label and a counter on one node and tallies OnComplete in completed, so a test can check
// both the text shown and how often a count has finished.
class CountingLabel : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // Expected texts such as 2,000,000 need fixed separators, whatever format the machine
        // uses.
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
        engine::Node& node = screen.Box("coins", {0, 0}, {300, 80}).node();
        label = &node.AddComponent<engine::Label>();
        counter = &node.AddComponent<CounterText>();
        completion = counter->OnComplete.Connect([this] { ++completed; });
    }

    // The texts the label passes through while a count runs, and the frames it takes.
    std::vector<std::string> Run(int& frames) {
        std::vector<std::string> shown;
        std::string last = label->text();
        // Reads the label after each frame and keeps its text when it differs from the previous
        // one, so the starting text is left out. The cap of 1000 frames lets a count that does not
        // stop reach the checks instead of hanging the test.
        for (frames = 0; counter->isCountingAnimationInProgress() && frames < 1000; ++frames) {
            screen.Steps(1);
            if (label->text() != last) shown.push_back(last = label->text());
        }
        return shown;
    }
    std::vector<std::string> Run() {
        int frames = 0;
        return Run(frames);
    }

    engine::Label* label = nullptr;
    CounterText* counter = nullptr;
    engine::Connection completion;
    int completed = 0;
};

// Gives plain digits without separators, so it suits values below a thousand.
std::vector<std::string> Numbers(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int value : values) texts.push_back(std::to_string(value));
    return texts;
}

TEST_F(CountingLabel, ACountStepsATenthOfTheWayWithHalvesToTheEvenNeighbourAndEndsOnTheAmount) {
    struct {
        int from, to;
        std::vector<std::string> shown;
    } cases[] = {
        {0, 25, Numbers({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25})},
        {0, 7, Numbers({1, 2, 3, 4, 5, 6, 7})},
        {25, 0, Numbers({23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 0})},
        {0, 35, Numbers({4, 8, 12, 16, 20, 24, 28, 32, 35})},  // 3.5 goes up to 4
        {-5, 4, Numbers({-4, -3, -2, -1, 0, 1, 2, 3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Sets the start without a count; completed is zeroed afterwards so that the checks
        // measure setAmount alone.
        counter->forceAmount(c.from);
        completed = 0;
        counter->setAmount(c.to, CountUpSoundType::NONE);
        int frames = 0;
        EXPECT_THAT(Run(frames), ElementsAreArray(c.shown));
        // Thirteen texts at four frames each make 52 frames, so the count must also stop running
        // on the very frame that shows the amount.
        EXPECT_EQ(frames, static_cast<int>(c.shown.size()) * CounterText::FRAMES_PER_STEP) << "every fourth frame";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(counter->currentAmount(), c.to);
    }
}

TEST_F(CountingLabel, AmountsItIsNotToCountAreShownAtOnce) {
    counter->setAmount(0);
    EXPECT_EQ(label->text(), "0") << "the amount a new counter already holds is shown";
    EXPECT_EQ(completed, 1);
    counter->setAmount(0);
    EXPECT_EQ(completed, 2) << "and a repeat only completes";
    EXPECT_FALSE(counter->isCountingAnimationInProgress());

    counter->AnimateOnlyCountUp = true;
    // 500 to 120 goes down and is shown at once, while 120 to 150 goes up and counts.
    counter->forceAmount(500);
    counter->setAmount(120);
    EXPECT_FALSE(counter->isCountingAnimationInProgress());
    EXPECT_EQ(label->text(), "120");
    counter->setAmount(150);
    EXPECT_TRUE(counter->isCountingAnimationInProgress()) << "up still counts";
    Run();

    // AnimateOnlyCountUp is still on and 900 is a rise, so this shows that AnimateDisabled
    // overrules it.
    counter->AnimateDisabled = true;
    counter->setAmount(900);
    EXPECT_FALSE(counter->isCountingAnimationInProgress());
    EXPECT_EQ(label->text(), "900");
}

TEST_F(CountingLabel, ADelayHoldsTheCountBackAndAbortAndClearEndItWithoutCompleting) {
    counter->forceAmount(100);
    completed = 0;
    counter->setAmount(200, CountUpSoundType::NONE, 0.5f);
    // Frames(0.5) is 30, so after 29 frames the delay still runs and the old amount must stand.
    screen.Steps(Frames(0.5) - 1);
    EXPECT_EQ(label->text(), "100");
    int frames = 0;
    Run(frames);
    EXPECT_EQ(label->text(), "200");
    // A step is 10, so 100 to 200 takes ten steps; the 2 leaves room for the end of the delay.
    EXPECT_LE(frames, 10 * CounterText::FRAMES_PER_STEP + 2);
    EXPECT_EQ(completed, 1);

    counter->setAmount(300, CountUpSoundType::NONE);
    screen.Steps(CounterText::FRAMES_PER_STEP * 3);
    // Three steps would have reached about 230, yet Abort jumps straight to 300 and raises no
    // completion.
    counter->Abort();
    EXPECT_FALSE(counter->isCountingAnimationInProgress());
    EXPECT_EQ(label->text(), "300");
    EXPECT_EQ(completed, 1);

    counter->setAmount(400, CountUpSoundType::NONE);
    counter->clear("- - -");
    EXPECT_EQ(label->text(), "- - -");
    counter->setAmount(0);
    EXPECT_EQ(completed, 1) << "clear dropped every listener";
}

TEST_F(CountingLabel, ACountEndsInTheThousandsFormatAndAForcedAmountInTheCoinsFormat) {
    counter->forceAmount(1'999'990);
    EXPECT_EQ(label->text(), core::Formatting::formatCoinsCurrency(1'999'990));
    counter->setAmount(2'000'000, CountUpSoundType::NONE);
    Run();
    EXPECT_EQ(label->text(), "2,000,000");
    // The amount is unchanged and the text still switches, because the format follows the call
    // that set it.
    counter->forceAmount(2'000'000);
    EXPECT_EQ(label->text(), "2.0000M");
}

}  // namespace
