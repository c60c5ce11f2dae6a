// The facade's power-up entry points: each starts from empty bot caches, so nothing left from an earlier
// decision on the same state leaks into this one.

#include "rules/bots/ludo_bot.h"
#include "rules/bots/powerup_ai.h"

namespace LudoBot {

std::unique_ptr<Ludo::PowerUpAction> GetPowerUpAction(Ludo::GameState& gameState, bool isBotArmy, int, int) {
    gameState.ClearBotCaches();
    return Ludo::PowerUpAI::GetNextPowerUpAction(gameState, isBotArmy);
}

int ChoosePowerUp(Ludo::GameState& gameState, std::span<const int> availablePowerUps) {
    gameState.ClearBotCaches();
    return Ludo::PowerUpAI::ChoosePowerUp(gameState, availablePowerUps);
}

}  // namespace LudoBot
