#pragma once
// The set-up of a room: which power-ups its rules allow, its buy-in and game type, and the kind of each seat.

#include <array>
#include <cstdint>

#include "rules/domain.h"

namespace LudoBot::Ludo {

class LudoLogicConfiguration {
public:
    // Rule bits, each allowing one power-up.
    static constexpr std::uint32_t RULE_POWERUP_VIP = 1;
    static constexpr std::uint32_t RULE_POWERUP_SKIP = 2;
    static constexpr std::uint32_t RULE_POWERUP_ALL_ON_BOARD = 4;
    static constexpr std::uint32_t RULE_POWERUP_KAMIKAZE = 8;
    static constexpr std::uint32_t RULE_POWERUP_DIE_NUMBER = 16;
    static constexpr std::uint32_t RULE_POWERUP_TELEPORT = 32;
    static constexpr std::uint32_t RULE_POWERUP_FIREBALL = 64;
    static constexpr std::uint32_t OFFLINE_ROOM_ID = 0xFFFFFFFF;

    bool DebugVipToHeavenPath = false;         // a VIP use puts the piece on 48 instead of 0
    bool DebugQuestionMarksReplenish = false;  // no question marks; CONNECTED seats get a DieNumber in slot 4
    bool DebugPlayFromRecordedState = false;   // replay a recorded game through the engine's debug hooks
    bool DebugRollDiceFromDebugList = false;   // carried and copied; the engine does not read it
    std::uint32_t GlobalID = 0;
    bool IsPublic = false;
    std::uint16_t BuyIn = 0;
    LudoBot::Ludo::GameType GameType = LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN;
    std::array<PlayerType, 4> PlayerSlots{PlayerType::EMPTY, PlayerType::EMPTY, PlayerType::EMPTY, PlayerType::EMPTY};
    std::uint32_t rules = 0;

    LudoLogicConfiguration() = default;
    LudoLogicConfiguration(const LudoLogicConfiguration&) = default;
    LudoLogicConfiguration& operator=(const LudoLogicConfiguration&) = default;

    void CopyFrom(const LudoLogicConfiguration& conf) { *this = conf; }
    [[nodiscard]] bool hasRule(std::uint32_t rule) const { return (rules & rule) != 0; }
    void setRule(std::uint32_t rule) { rules |= rule; }
    void resetRules() { rules = 0; }

    // The rule bit that allows a power-up; 0 for ids no rule governs.
    static std::uint32_t FromPowerUpToRule(Domain::PowerUp powerUp);
};

}  // namespace LudoBot::Ludo
