#pragma once
// The player's values as the server last told them: filled by the profile packages, read by the menus, never
// saved.

#include <cstdint>
#include <string>

namespace core {

struct OnlinePlayerData {
    std::uint64_t diamonds = 0;
    std::uint64_t coins = 0;
    std::uint64_t coins_earned = 0;
    std::string nickname;
    std::string email;
    std::string country_code;
    std::uint32_t games_played = 0;
    std::uint32_t games_completed = 0;
    std::uint32_t games_won = 0;
    std::uint32_t dice_collected = 0;
    std::uint32_t follower = 0;
    std::uint32_t knockout = 0;
    std::uint32_t current_group_id = 0;
    std::uint32_t pokes = 0;
    std::uint32_t data1 = 0;  // owned die designs 1-32, one bit each
    std::uint32_t data2 = 0;  // owned die designs 33-64
    std::uint32_t tag = 0;
    std::uint32_t collect_counter = 0;
    std::uint32_t tournament_counter = 0;
    std::uint32_t achievements_granted = 0;
    std::uint32_t achievements_collected = 0;
    std::uint8_t wallet = 0;
};

}  // namespace core
