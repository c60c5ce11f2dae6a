#pragma once
// A player who sees only what is on screen (Game::OnScreen) and each time does one thing a person could do
// there, chosen at random with a leaning that brings games to their end: the Offline button, a few changes
// to the set-up and Play; the die whenever it can be rolled and a piece whenever pieces are offered, by a tap
// (on its button or its bubble over the board) or by its key; now and then the power-up panel, a power-up
// chosen and played or aborted, the shop's offers bought or turned down; the dialogs' buttons; rarely the
// other buttons of the screen, a key that does nothing there, or the back key. The same seed and the same
// screens give the same choices.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "e2e/support/game.h"
#include "engine/core/random.h"

namespace e2e {

class ScriptedPlayer {
public:
    struct Counts {
        int taps = 0, keys = 0, waits = 0;
        int rolls = 0, moves = 0;
        int powerUpPanels = 0, powerUpChoices = 0, powerUpAborts = 0;
        int shopOffers = 0, purchases = 0;
        int backKeys = 0;  // the back key or the table's leave button
    };

    // Mixed: taps, with keys now and then where a key does the same. Taps: the mouse alone. Keys: the keys
    // wherever one does what a tap would (the die, the pieces), taps for the rest.
    enum class Style { Mixed, Taps, Keys };

    explicit ScriptedPlayer(std::uint64_t seed, Style style = Style::Mixed) : _random(seed), _style(style) {}

    // Looks at the screen once and acts: one tap, one key, or a short wait. Returns what it did, for logs.
    std::string Act(Game& game);

    [[nodiscard]] const Counts& counts() const { return _counts; }

private:
    struct Choice {
        double weight = 0;
        std::function<std::string()> act;
    };
    std::string Pick(const std::vector<Choice>& choices);

    engine::Random _random;
    Style _style;
    Counts _counts;
};

}  // namespace e2e
