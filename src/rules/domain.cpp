/*
 * Turns the numeric codes of the rules into display names and converts between power-ups and the
 * decisions that play them. The name functions index a table by the enumerator's value through
 * NameAt, so the order of a table is part of its meaning. The two conversions search one shared
 * pair list in opposite directions, which keeps them consistent with each other.
 */
#include "rules/domain.h"

#include <array>
#include <utility>

namespace LudoBot::Ludo {

namespace {

// The size comes from the table's type, so the bound follows each table by itself. Values outside
// it, such as -1 or a code cast from unknown data, give "?" instead of reading past the end.
template <std::size_t N>
const char* NameAt(const std::array<const char*, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "?";
}

}  // namespace

const char* Domain::PlayerName(Player player) {
    static constexpr std::array<const char*, 4> names{"Yellow", "Green", "Red", "Blue"};
    return NameAt(names, static_cast<int>(player));
}

const char* Domain::PowerUpName(PowerUp powerUp) {
    // Entries are positional: AllOnBoard must stay at index 8 to match its id. A declared size
    // larger than the list would leave null pointers at the end, which NameAt would return.
    static constexpr std::array<const char*, 16> names{
        "None",       "VipOption", "SkipMove",  "Odd",      "Even",     "High",  "Low",    "Experience",
        "AllOnBoard", "Fireball",  "DieNumber", "Teleport", "Kamikaze", "Giant", "Shield", "MaxValue"};
    return NameAt(names, static_cast<int>(powerUp));
}

}  // namespace LudoBot::Ludo

const char* RoomStatusName(LudoLogicCodes::RoomStatus status) {
    static constexpr std::array<const char*, 12> names{"IDLE",       "WAITING_FOR_PLAYERS", "GAME_STARTING",
                                                       "GAME_START", "FRESH_TURN_DECISION", "ROLL_AGAIN",
                                                       "MOVE_PIECE", "BUYING_POWERUP",      "GAME_OVER",
                                                       "BREAK_TIME", "DESTROYED",           "INSUFICIENT_PLAYERS"};
    return LudoBot::Ludo::NameAt(names, static_cast<int>(status));
}

const char* PlayerDecisionName(LudoLogicCodes::PlayerDecision decision) {
    static constexpr std::array<const char*, 11> names{"NONE",
                                                       "ROLL_DIE",
                                                       "MOVE",
                                                       "POWERUP_VIP",
                                                       "POWERUP_SKIP",
                                                       "POWERUP_ALLONBOARD",
                                                       "POWERUP_FIREBALL",
                                                       "POWERUP_DIENUMBER",
                                                       "POWERUP_TELEPORT",
                                                       "POWERUP_KAMIKAZE",
                                                       "DO_NOT_BUY_NOW"};
    return LudoBot::Ludo::NameAt(names, static_cast<int>(decision));
}

const char* PlayerTypeName(LudoBot::Ludo::PlayerType type) {
    static constexpr std::array<const char*, 7> names{"EMPTY",       "HOT_SWAPPED", "ARMY_BOT", "CONNECTED",
                                                      "TIMEOUT_BOT", "ABANDONED",   "AUTOPLAY"};
    return LudoBot::Ludo::NameAt(names, static_cast<int>(type));
}

namespace {

using Decision = LudoLogicCodes::PlayerDecision;
using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

// Each decision and each power-up appears once, so the first match in either direction is the only
// one. A new playable power-up needs one row here to work both ways.
constexpr std::array<std::pair<Decision, PowerUpId>, 7> POWERUP_DECISIONS{{
    {Decision::POWERUP_VIP, PowerUpId::VipOption},
    {Decision::POWERUP_SKIP, PowerUpId::SkipMove},
    {Decision::POWERUP_ALLONBOARD, PowerUpId::AllOnBoard},
    {Decision::POWERUP_FIREBALL, PowerUpId::Fireball},
    {Decision::POWERUP_DIENUMBER, PowerUpId::DieNumber},
    {Decision::POWERUP_TELEPORT, PowerUpId::Teleport},
    {Decision::POWERUP_KAMIKAZE, PowerUpId::Kamikaze},
}};

}  // namespace

LudoLogicCodes::PlayerDecision DecisionForPowerUp(LudoBot::Ludo::Domain::PowerUp powerUp) {
    for (const auto& [decision, id] : POWERUP_DECISIONS) {
        if (id == powerUp) return decision;
    }
    // The fallbacks do not mirror each other: Giant gives ROLL_DIE, and ROLL_DIE converts back to
    // None, not to Giant.
    return Decision::ROLL_DIE;
}

LudoBot::Ludo::Domain::PowerUp PowerUpForDecision(LudoLogicCodes::PlayerDecision decision) {
    for (const auto& [code, id] : POWERUP_DECISIONS) {
        if (code == decision) return id;
    }
    return PowerUpId::None;
}
