#pragma once
// What a table's buy-in decides (the power-ups its rooms allow, whether all four pieces play), the prices in
// coins of power-ups and die designs, and the ownership bits of die designs.

#include <array>
#include <cstdint>

#include "rules/configuration.h"
#include "rules/game_state.h"

namespace core {

struct TableRules {
    // Multipliers of the table's buy-in, by power-up id.
    static constexpr std::array<std::uint16_t, 16> PowerupCost = {0, 3, 0, 3, 3, 3, 3, 0, 5, 9, 6, 12, 3, 6, 3, 0};
    // Coins, by die design id; 0 for the designs that are not sold.
    static constexpr std::array<std::uint16_t, 58> DicePrices = {
        0,     2500,  2500,  0,     2500,  2500,  2500,  3000,  3000,  3000,  3000,  3000,  3000,  3000,  3000,
        3000,  3000,  4000,  0,     4000,  0,     0,     0,     0,     0,     5000,  5000,  5000,  5000,  5000,
        5000,  5000,  0,     6500,  6500,  6500,  6500,  6500,  6500,  6500,  10000, 10000, 10000, 10000, 10000,
        12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000};

    // Replaces the room's rule bits by those the buy-in allows: VIP, skip and all-on-board always; kamikaze
    // from 4; die number from 10; teleport and fireball from 20.
    static void setRules(int buyin, LudoBot::Ludo::LudoLogicConfiguration& configuration);
    // The tables played with all four pieces.
    static constexpr bool IsFull4PiecesMode(int buyin) { return buyin == 18 || buyin == 400 || buyin == 4000; }
    // The bit of die design `id` in the first ownership word (ids 1-32) or the second (ids 33-64); 0 otherwise.
    static constexpr std::uint32_t getCurrentBitMap(std::uint8_t id, bool firstWord) {
        if (firstWord && id >= 1 && id <= 32) return std::uint32_t{1} << (id - 1);
        if (!firstWord && id >= 33 && id <= 64) return std::uint32_t{1} << (id - 33);
        return 0;
    }

    // A room still gathering its players.
    static bool isAvailableToJoin(const LudoBot::Ludo::GameState& state);
    static constexpr bool IsGameRunning(LudoLogicCodes::RoomStatus status) {
        using Status = LudoLogicCodes::RoomStatus;
        return (status >= Status::GAME_START && status <= Status::BREAK_TIME) || status == Status::INSUFICIENT_PLAYERS;
    }
};

}  // namespace core
