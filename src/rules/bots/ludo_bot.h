#pragma once
// The bot's front door: the move for a die value, the power-up to play, the power-up to buy, and a text log
// of the bot's reasoning for developer tools.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "rules/actions.h"
#include "rules/event.h"
#include "rules/game_state.h"

namespace LudoBot {

inline constexpr int PROGRESS_MULTIPLIER = 2;  // declared only
inline constexpr int OUT_OF_JAIL_MIN_THRESHOLD = 50;
inline constexpr int CLOSE_TO_WIN_SCORE = 100;
inline constexpr int GO_TO_HEAVEN_BONUS_SCORE = 1250;
inline constexpr int GO_TO_HEAVEN_PATH_BONUS_SCORE = 1000;
inline constexpr int GET_POWERUP_BONUS_SCORE = 120;
inline constexpr int QUESTION_MARK_WAS_TAKEN = 53;
inline constexpr int USE_POWER_UP_THRESHOLD = 440;
inline constexpr int USE_VIP_URGENCY_UNIT_SCORE = 100;
inline constexpr int SKIP_MOVE_THRESHOLD_UNIT = 5;  // declared only
inline constexpr int USE_ALL_ON_BOARD_UNIT_SCORE = 75;
inline constexpr int FIREBALL_UNIT_SCORE = 10;
inline constexpr int FIREBALL_RANGE = 11;
inline constexpr int TELEPORT_RANGE = 11;
inline constexpr std::string_view Version = "1.0";  // nothing reads it

// Listeners of the bot log, called on the caller's thread.
Ludo::Event<const std::string&>& OnLogText();
std::string& DebugBuffer();  // kept for developer tools; unused
// True when a line written now would reach someone; callers skip formatting otherwise.
bool IsLogging();
void WriteLog(const std::string& msg, const std::string& colour);
void BufferLog(const std::string& msg, const std::string& colour);  // does nothing
std::string GetVersion();

// Each empties both bot caches of `gameState` first.
Ludo::ActionPtr GetNextAction(Ludo::GameState& gameState, int dieValue, int randomPlay, int notUsed1, int notUsed2);
std::unique_ptr<Ludo::PowerUpAction> GetPowerUpAction(Ludo::GameState& gameState, bool isBotArmy, int notUsed1,
                                                      int notUsed2);
int ChoosePowerUp(Ludo::GameState& gameState, std::span<const int> availablePowerUps);

}  // namespace LudoBot
