/*
 * Takes a record of face counts through three steps: DiceHistory::populate keeps it, Update counts
 * down its delay, and ShowRecord writes each face into the row its rank names. ShowRecord also
 * compares the counts with previousAmount to find the faces that came up again, which flash and
 * may carry the streak label. Show and Hide only set the state and start the slide; the rows are
 * emptied later, when the slide's end event reaches AnimationComplete. Each DieHistory runs its
 * own blinking in its own Update.
 */
#include "gameplay/hud/dice_history.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {
// A share of n/sum times 100 lands a hair below the whole number in floats (53/100 gives 52.99998); this much
// lifts it back without moving any share that is really below.
constexpr float PERCENT_ROUNDING = 1e-4f;
}  // namespace

// ---- DieHistory ----

std::string DieHistory::PercentText(float percent) {
    // Rounding down means the shares need not add up to 100: six equal shares of 1/6 each show
    // 16%, 96% in all.
    return fmt::format("{0}%", static_cast<int>(std::floor(percent * 100.0f + PERCENT_ROUNDING)));
}

void DieHistory::populate(int dieIndex, std::uint16_t number, float percent) {
    if (total) total->SetText(fmt::format("{0}", number));
    if (percentage) percentage->SetText(PercentText(percent));
    if (dieIcon && dieIndex >= 0 && dieIndex < static_cast<int>(diceSprites.size()))
        dieIcon->SetSprite(diceSprites[static_cast<std::size_t>(dieIndex)]);
}

void DieHistory::show() { SetShown(true); }

void DieHistory::clear() { SetShown(false); }

// Only the three parts are switched, not the row's own node, whose place updateStreak still reads.
void DieHistory::SetShown(bool shown) {
    if (dieIcon) dieIcon->node().SetActive(shown);
    if (percentage) percentage->node().SetActive(shown);
    if (total) total->node().SetActive(shown);
}

void DieHistory::flash() {
    _flashingTimer = FLASH_SECONDS;
    _timer = 0;
}

void DieHistory::Update(float dt) {
    if (_flashingTimer <= 0) return;
    _flashingTimer -= dt;
    // The end is tested before the switching, so the icon finishes white whichever colour it had.
    if (_flashingTimer <= 0) {
        if (dieIcon) dieIcon->SetColor(engine::Color::White());
        return;
    }
    _timer += dt;
    if (_timer < FLASH_SWITCH_SECONDS) return;
    // The remainder is kept so the blink holds its pace: at 0.03 s a frame the timer reaches 0.12,
    // switches, and goes on from 0.02.
    _timer -= FLASH_SWITCH_SECONDS;
    if (dieIcon) dieIcon->SetColor(dieIcon->color() == green ? engine::Color::White() : green);
}

// ---- DiceHistory ----

void DiceHistory::Start() {
    Hide();
    // No slide runs at creation, so nothing else would clear the rows.
    for (const auto& row : dice)
        if (row) row->clear();
}

// A second record within the delay replaces the first and starts the wait again. previousAmount
// still holds the last counts shown, so a rise in either record is noticed.
void DiceHistory::populate(std::shared_ptr<const net::KelmDiceHistoryDTO> record) {
    _dto = std::move(record);
    _delay = SHOW_DELAY;
}

void DiceHistory::Show() {
    visible = true;
    for (const auto& row : dice)
        if (row) row->show();
    if (anim) anim->SetBool(STATE, true);
    SetStreakShown(false);
}

void DiceHistory::Hide() {
    visible = false;
    if (anim) anim->SetBool(STATE, false);
    SetStreakShown(false);
}

void DiceHistory::ToggleOnOff() {
    if (visible) {
        Hide();
    } else {
        Show();
    }
}

void DiceHistory::AnimationComplete() {
    // Both slides end with the same event, so `visible` tells whether this one closed the panel.
    if (visible) return;
    for (const auto& row : dice)
        if (row) row->clear();
}

void DiceHistory::OnAnimationEvent(std::string_view name, int) {
    if (name == ANIMATION_COMPLETE) AnimationComplete();
}

void DiceHistory::updateStreak(int, const engine::RectTransform& dieTab) {
    const GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const int counter = registry ? registry->dieStreakCounter : 0;
    if (counter < 2) {
        SetStreakShown(false);
        return;
    }
    if (diceStreak) diceStreak->SetText(fmt::format("x{0}", counter));
    if (diceStreakRT) diceStreakRT->SetAnchoredPosition(dieTab.anchoredPosition() - glm::vec2(0, STREAK_DROP));
    SetStreakShown(true);
    // A counter above two can only have come from a registry, so instance() is not tested again.
    if (counter > 2) GamePlayAssetsManager::instance()->FlashHUE();
}

void DiceHistory::SetStreakShown(bool shown) {
    if (diceStreak) diceStreak->node().SetActive(shown);
}

void DiceHistory::Update(float dt) {
    if (!_dto) return;
    _delay -= dt;
    if (_delay > 0) return;
    const auto record = std::move(_dto);
    _dto.reset();
    ShowRecord(*record);
}

void DiceHistory::ShowRecord(const net::KelmDiceHistoryDTO& record) {
    for (std::size_t face = 0; face < FACES; ++face) {
        const std::size_t place = record.rank[face];
        if (place >= dice.size() || !dice[place]) continue;
        DieHistory& row = *dice[place];
        row.populate(static_cast<int>(face), record.dice[face], record.percentages[face]);
        // A face's first appearance does not flash: 3 to 4 does, 0 to 1 does not.
        if (previousAmount[face] > 0 && record.dice[face] > previousAmount[face]) {
            row.flash();
            if (visible) updateStreak(static_cast<int>(face), engine::RectTransform::Of(row.node()));
        }
    }
    // With the panel closed the streak is handled once per record, against the last row, so the
    // hue can flash without the panel being open.
    if (!visible && dice[FACES - 1]) updateStreak(FACES - 1, engine::RectTransform::Of(dice[FACES - 1]->node()));
    previousAmount = record.dice;
}

}  // namespace gameplay
