/*
 * Fills a lobby card's labels and switches between its two buttons. Awake() loads the shared
 * buy-ins if no card has done so yet, then writes this card's price.
 */
#include "ui/menu/building_menu_option.h"

#include <fmt/format.h>

#include "core/prefs/game_configuration.h"
#include "core/utils/formatting.h"

namespace ui {

void BuildingMenuOption::Awake() {
    // After ResetForNewRun() the next card to wake reads the values again; cards already awake
    // keep the price they show.
    if (!_loaded) {
        BuyIns = core::GameConfiguration::ReadTableBuyins();
        BuyInMultiplier = core::GameConfiguration::ReadBuyinMultiplier();
        _loaded = true;
    }
    // Widened to 64 bits before multiplying, so a large product does not overflow int; an index
    // past the stored tables shows 0.
    if (engine::Label* label = buyIn.get()) {
        // The stored entry as it stands (GetBuyin's 16 bits are the wire's).
        const std::int64_t coins =
            index < BuyIns.size() ? static_cast<std::int64_t>(BuyIns[index]) * BuyInMultiplier : 0;
        label->SetText(core::Formatting::formatThousands(coins, false));
    }
}

std::uint16_t BuildingMenuOption::GetBuyin() const {
    if (index >= BuyIns.size()) return 0;
    return static_cast<std::uint16_t>(BuyIns[index]);
}

void BuildingMenuOption::setPlayersAmountText(const std::string& text) {
    if (engine::Label* label = players.get()) label->SetText(text);
}

void BuildingMenuOption::setPlayersAmountText(std::uint16_t available, std::uint16_t total) {
    if (!players) return;
    const std::string extra = available != 0 ? fmt::format(" (+{0})", available) : std::string();
    setPlayersAmountText(fmt::format("{1}{0}", extra, total));
}

void BuildingMenuOption::SetLocked(bool locked) {
    // Each button is tested by itself, so a card without a padlock still hides its play button
    // when locked.
    if (UIOptionButton* lock = padlock.get()) lock->node().SetActive(locked);
    if (UIOptionButton* play = playButton.get()) play->node().SetActive(!locked);
}

}  // namespace ui
