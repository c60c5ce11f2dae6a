#pragma once
// One card of the lobby: a public table, shown as its building. It shows the coins the table costs, how many
// players wait there and the play button; the weekend table's card swaps the play button for a padlock and a
// countdown while that table is closed. The stored buy-ins and their multiplier are read once per run, by the
// first card that wakes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class BuildingMenuOption : public engine::Component {
public:
    // The players label while no count has come for the middle card.
    static constexpr std::string_view NO_PLAYERS_TEXT = "- - -";

    // The loaded buy-ins (base units; the coins a table costs are the buy-in times the multiplier).
    [[nodiscard]] static const std::vector<int>& GetBuyIns() { return BuyIns; }
    [[nodiscard]] static int GetBuyInMultiplier() { return BuyInMultiplier; }
    // Drops the run's loaded values (a new run; tests).
    static void ResetForNewRun() { _loaded = false; }

    // This table's buy-in in base units (0 when `index` names no stored table).
    [[nodiscard]] std::uint16_t GetBuyin() const;
    void setPlayersAmountText(const std::string& text);
    // "12" without players available, "12 (+3)" with three.
    void setPlayersAmountText(std::uint16_t available, std::uint16_t total);
    // The padlock shows exactly when locked, the play button exactly when not.
    void SetLocked(bool locked);

    // The table's place in the stored buy-ins.
    std::uint8_t index = 0;
    engine::Handle<engine::Label> title, buyIn, players, secondsLeft;
    engine::Handle<UIOptionButton> playButton, padlock;

protected:
    void Awake() override;

private:
    static inline std::vector<int> BuyIns;
    static inline int BuyInMultiplier = 1;
    static inline bool _loaded = false;
};

}  // namespace ui
