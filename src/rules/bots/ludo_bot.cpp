/*
 * Joins the bot's move choice and its text log to the rest of the program. A move request first
 * empties the state's bot caches, so that values left by an earlier decision cannot shape this
 * one, and log lines are dropped while nobody listens.
 */
#include "rules/bots/ludo_bot.h"

#include "rules/bots/move_ai.h"
#include "rules/ludo_logic.h"

namespace LudoBot {

Ludo::Event<const std::string&>& OnLogText() {
    // Made on the first call, so other static objects may use it while starting up.
    static Ludo::Event<const std::string&> event;
    return event;
}

std::string& DebugBuffer() {
    static std::string buffer;
    return buffer;
}

bool IsLogging() { return OnLogText().HasListeners(); }

void WriteLog(const std::string& msg, const std::string& colour) {
    if (!IsLogging()) return;
    if (colour.empty()) {
        OnLogText().Raise(msg);
        return;
    }
    OnLogText().Raise("<font color=\"" + colour + "\">" + msg + "</font>");
}

void BufferLog(const std::string& /*msg*/, const std::string& /*colour*/) {}

std::string GetVersion() { return LudoLogic::version; }

Ludo::ActionPtr GetNextAction(Ludo::GameState& gameState, int dieValue, int randomPlay, int /*notUsed1*/,
                              int /*notUsed2*/) {
    gameState.ClearBotCaches();
    return Ludo::MoveAI::GetNextMoveAction(gameState, dieValue, randomPlay);
}

}  // namespace LudoBot
