/*
 * Derives a room's power-up rules from the buy-in and tells from the room status whether players
 * can still join.
 */
#include "core/utils/table_rules.h"

namespace core {

namespace {

constexpr int KAMIKAZE_BUYIN = 4;
constexpr int DIE_NUMBER_BUYIN = 10;
constexpr int TELEPORT_AND_FIREBALL_BUYIN = 20;

}  // namespace

void TableRules::setRules(int buyin, LudoBot::Ludo::LudoLogicConfiguration& configuration) {
    using Configuration = LudoBot::Ludo::LudoLogicConfiguration;
    // Clearing first keeps rules of an earlier, higher buy-in from staying set. The limits below
    // add up: a buy-in of 10 gets the three basic rules, kamikaze and die number.
    configuration.resetRules();
    configuration.setRule(Configuration::RULE_POWERUP_VIP);
    configuration.setRule(Configuration::RULE_POWERUP_SKIP);
    configuration.setRule(Configuration::RULE_POWERUP_ALL_ON_BOARD);
    if (buyin >= KAMIKAZE_BUYIN) configuration.setRule(Configuration::RULE_POWERUP_KAMIKAZE);
    if (buyin >= DIE_NUMBER_BUYIN) configuration.setRule(Configuration::RULE_POWERUP_DIE_NUMBER);
    if (buyin >= TELEPORT_AND_FIREBALL_BUYIN) {
        configuration.setRule(Configuration::RULE_POWERUP_TELEPORT);
        configuration.setRule(Configuration::RULE_POWERUP_FIREBALL);
    }
}

bool TableRules::isAvailableToJoin(const LudoBot::Ludo::GameState& state) {
    // This relies on the order of the enum: the statuses before GAME_STARTING are the joinable
    // ones.
    return state.RoomStatus < LudoLogicCodes::RoomStatus::GAME_STARTING;
}

}  // namespace core
