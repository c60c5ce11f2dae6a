/*
 * Feeds made-up roll records to the dice history panel and reads its rows back as text while a
 * headless loop steps at 60 frames a second. Record packs six counts into a request, populate
 * hands them to the panel, and the rows change about a second later, so the tests step past that
 * delay before reading new rows. The streak does not travel in the record: a test sets it on the
 * registry, then populates. What flashes depends on the record before, so the records within a
 * test build on each other.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/text/font_face.h"
#include "gameplay/hud/layout/dice_history_layout.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/wire/requests_fixed.h"

namespace {

using gameplay::DiceHistory;

// Writes each count as two bytes, high byte first: 300 becomes 1 and 44, and 53 becomes 0 and 53.
// Index 0 is the face one.
std::shared_ptr<const net::KelmDiceHistoryDTO> Record(const std::array<std::uint16_t, 6>& counts) {
    net::RequestDiceHistory request;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        request.bytes[2 * i] = static_cast<std::uint8_t>(counts[i] >> 8);
        request.bytes[2 * i + 1] = static_cast<std::uint8_t>(counts[i] & 0xFF);
    }
    return std::make_shared<net::KelmDiceHistoryDTO>(request);
}

// The panel as the layout builds it, in a headless game scene with its registry (which holds the streak).
class DiceHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        const engine::Resources resources(LUDO_SHARE_DIR);
        theme = ui::Theme::Load(resources, fonts);
        // A fatal failure in SetUp keeps the test body from running, so no test meets the null
        // `history` or `registry`.
        ASSERT_TRUE(theme);
        engine::Scene& scene = loop.scenes().ActiveScene();
        registry = &scene.CreateRoot("--GAMEPLAY--").AddComponent<gameplay::GamePlayAssetsManager>();
        engine::Node& canvas = gameplay::layout::ScreenCanvas(scene, "Canvas");
        history = &gameplay::layout::BuildDiceHistory(canvas, *theme, resources, 180);
        loop.Step();
    }
    void TearDown() override { engine::Log::RestoreSink(); }

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame instead of cutting down: 1.05 seconds gives 63
        // steps and 0.9 gives 54.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) loop.Step();
    }
    // Row `row` as shown: "face count share", or "-" when cleared.
    [[nodiscard]] std::string Row(std::size_t row) const {
        const gameplay::DieHistory& entry = *history->dice[row];
        if (!entry.total->node().activeSelf()) return "-";
        // The conditional yields a temporary string, which the const reference keeps alive to the
        // end of the function. The last character of the sprite's name is the face's digit, so the
        // name must not be empty.
        const std::string& icon = entry.dieIcon->sprite() ? entry.dieIcon->sprite()->name : std::string("?");
        return icon.substr(icon.size() - 1) + " " + entry.total->text() + " " + entry.percentage->text();
    }
    [[nodiscard]] bool Flashing(std::size_t row) const { return history->dice[row]->_flashingTimer > 0; }

    // Members are destroyed in reverse order, so the loop and its nodes go before the theme and
    // fonts they were built with.
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    engine::Loop loop;
    gameplay::GamePlayAssetsManager* registry = nullptr;
    DiceHistory* history = nullptr;
};

TEST_F(DiceHistoryTest, ASecondAfterARecordTheRowsShowTheFacesFromRarestToMostFrequent) {
    history->Show();
    // The counts add up to 100, so each share equals its count. Sorted upwards they put face 3 (0
    // rolls) in row 0 and face 4 (53 rolls) in row 5.
    history->populate(Record({3, 10, 0, 53, 7, 27}));
    Seconds(0.9f);
    EXPECT_EQ(Row(0), "1 0 0%") << "nothing yet: the roll lands first";
    Seconds(0.2f);
    const char* rows[] = {"3 0 0%", "1 3 3%", "5 7 7%", "2 10 10%", "6 27 27%", "4 53 53%"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Row(i), rows[i]) << "row " << i;
        EXPECT_FALSE(Flashing(i)) << "the first record flashes nothing";
    }
    // Shares are rounded down: two thirds is 66%.
    history->populate(Record({1, 2, 0, 0, 0, 0}));
    Seconds(1.1f);
    // The four faces without a roll fill rows 0 to 3, which leaves one roll of three here and two
    // of three below.
    EXPECT_EQ(Row(4), "1 1 33%");
    EXPECT_EQ(Row(5), "2 2 66%");
}

TEST_F(DiceHistoryTest, AFaceThatCameUpAgainFlashesAndTheStreakShowsBesideIt) {
    history->Show();
    history->populate(Record({3, 10, 0, 53, 7, 27}));
    Seconds(1.1f);

    registry->dieStreakCounter = 2;
    // Only the fours rise, from 53 to 54, so a single row may flash.
    history->populate(Record({3, 10, 0, 54, 7, 27}));
    Seconds(1.05f);
    EXPECT_TRUE(Flashing(5)) << "the fours, on the bottom row";
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(Flashing(i)) << i;
    ASSERT_TRUE(history->diceStreak->node().activeSelf());
    EXPECT_EQ(history->diceStreak->text(), "x2");
    const glm::vec2 row5 = engine::RectTransform::Of(history->dice[5]->node()).anchoredPosition();
    EXPECT_EQ(history->diceStreakRT->anchoredPosition(), row5 - glm::vec2(0, DiceHistory::STREAK_DROP));
    EXPECT_FALSE(registry->hueSweepRunning()) << "a streak of two does not flash the hue";
    // The icon blinks green and ends white.
    const engine::Image& icon = *history->dice[5]->dieIcon;
    int greenFrames = 0;
    // By the end of these 80 frames the flash has to be over, or the white check below fails.
    for (int i = 0; i < 80; ++i) {
        loop.Step();
        if (icon.color() == history->dice[5]->green) ++greenFrames;
    }
    EXPECT_GT(greenFrames, 20);
    EXPECT_EQ(icon.color(), engine::Color::White());

    registry->dieStreakCounter = 3;
    history->populate(Record({3, 10, 0, 55, 7, 27}));
    Seconds(1.05f);
    EXPECT_EQ(history->diceStreak->text(), "x3");
    EXPECT_TRUE(registry->hueSweepRunning()) << "three in a row flashes the hue";

    registry->dieStreakCounter = 1;
    // The twos go from 10 to 11 and stay fourth from the rarest (0, 3, 7, 11), hence row 3.
    history->populate(Record({3, 11, 0, 55, 7, 27}));
    Seconds(1.05f);
    EXPECT_TRUE(Flashing(3));
    EXPECT_FALSE(history->diceStreak->node().activeSelf()) << "no streak below two";
}

TEST_F(DiceHistoryTest, TheButtonSlidesThePanelInAndOutAndAHiddenPanelClearsItsRows) {
    auto& panel = engine::RectTransform::Of(history->node());
    // Read before the first toggle, as the resting place that the panel must return to exactly.
    const glm::vec2 hidden = panel.anchoredPosition();
    EXPECT_FALSE(history->visible);
    EXPECT_EQ(Row(0), "-") << "hidden at creation";

    history->ToggleOnOff();
    Seconds(0.5f);
    EXPECT_TRUE(history->visible);
    EXPECT_LT(panel.anchoredPosition().y, hidden.y - 200) << "slid down from above";
    // With no record yet the total is zero, and the share still has to read 0%.
    EXPECT_EQ(Row(0), "1 0 0%");

    history->ToggleOnOff();
    Seconds(0.1f);
    EXPECT_EQ(Row(0), "1 0 0%") << "the rows stay while the panel slides";
    // Half a second after the toggle the slide is over, and only then are the rows cleared.
    Seconds(0.4f);
    EXPECT_EQ(panel.anchoredPosition(), hidden);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Row(i), "-") << i;

    // Records still arrive while hidden; the streak waits by the last row.
    history->populate(Record({1, 0, 0, 0, 0, 0}));
    Seconds(1.1f);
    registry->dieStreakCounter = 2;
    // The ones go from 1 to 2 and are the only face rolled, so they sit in row 5 and the streak is
    // placed there though the panel is out of sight.
    history->populate(Record({2, 0, 0, 0, 0, 0}));
    Seconds(1.1f);
    const glm::vec2 row5 = engine::RectTransform::Of(history->dice[5]->node()).anchoredPosition();
    EXPECT_EQ(history->diceStreakRT->anchoredPosition(), row5 - glm::vec2(0, DiceHistory::STREAK_DROP));
    history->ToggleOnOff();
    Seconds(0.5f);
    EXPECT_EQ(Row(5), "1 2 100%");
}

}  // namespace
