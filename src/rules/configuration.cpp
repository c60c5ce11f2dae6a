/*
 * Maps a power-up id to the bit that allows it in a room's rules; the two numberings differ, as
 * Kamikaze is id 12 but bit 8.
 */
#include "rules/configuration.h"

namespace LudoBot::Ludo {

std::uint32_t LudoLogicConfiguration::FromPowerUpToRule(Domain::PowerUp powerUp) {
    using Domain::PowerUp;
    switch (powerUp) {
        case PowerUp::VipOption:
            return RULE_POWERUP_VIP;
        case PowerUp::SkipMove:
            return RULE_POWERUP_SKIP;
        case PowerUp::AllOnBoard:
            return RULE_POWERUP_ALL_ON_BOARD;
        case PowerUp::Fireball:
            return RULE_POWERUP_FIREBALL;
        case PowerUp::DieNumber:
            return RULE_POWERUP_DIE_NUMBER;
        case PowerUp::Teleport:
            return RULE_POWERUP_TELEPORT;
        case PowerUp::Kamikaze:
            return RULE_POWERUP_KAMIKAZE;
        default:
            // hasRule(0) is false, so a power-up without a bit reads as not allowed.
            return 0;
    }
}

}  // namespace LudoBot::Ludo
