#pragma once
// What the connection code asks of the game table while the game scene is open: the developer replay puts a
// saved state on the board and offers the power-up purchase. The game scene installs its table; outside it
// there is none.

#include "rules/game_state.h"

namespace net {

class Table {
public:
    virtual ~Table() = default;

    // Puts every piece where `state` says, at once, and refreshes the question marks.
    virtual void SetState(const LudoBot::Ludo::GameState& state) = 0;
    virtual void ForceRefreshQuestionMarks() = 0;
    // Whether the turn controls show the power-up purchase panel, and asking them to after a delay.
    [[nodiscard]] virtual bool IsPowerUpPanelShown() const = 0;
    virtual void ShowPowerUpPanelAfter(float seconds) = 0;

    // The open game scene's table, or null.
    static Table* Current();
    static void Install(Table* table);
};

}  // namespace net
