#pragma once
// The achievements the stand-in grants: those that its counters decide (games played, finished and won,
// followers, likes given, table messages, dice designs owned, bonuses collected) and those of the table a game
// was played at. Each is granted once and told to the player; its prize is paid once, when collected.

#include <array>
#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"
#include "standin/room.h"

namespace standin {

inline constexpr std::size_t ACHIEVEMENTS = 32;
// Coins of each achievement's prize.
inline constexpr std::array<std::uint32_t, ACHIEVEMENTS> ACHIEVEMENT_PRIZES = {
    25,  50,  250, 1200, 2500, 50, 25, 300, 100,  2500,  1000, 30,  30,  50,  100,  150,
    200, 250, 300, 100,  100,  50, 25, 100, 1000, 10000, 200,  100, 100, 500, 5000, 100};

// The achievements that `account`'s counters have earned (`followers`: how many follow it).
std::uint32_t EarnedAchievements(const Account& account, std::uint32_t followers);
// The achievements of having played a game at the table of `buyin`.
std::uint32_t TableAchievements(std::uint16_t buyin);

// Grants what `uid` has earned and not yet been granted (with `extra`, earned otherwise), and tells each one.
void GrantAchievements(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint32_t extra = 0);
// COLLECT_ACHIEVEMENT_PRIZE: pays the prize of a granted achievement not collected yet, then tells the balance
// and both masks; any other index is refused with a log line and the masks told again.
void CollectPrize(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t index);
// The packages that tell the granted and the collected achievements.
net::Bytes AchievementProfile(const Account& account);

}  // namespace standin
