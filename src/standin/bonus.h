#pragma once
// The collect bonus of the stand-in: a few coins once every BONUS_PERIOD, with the seconds left until the next
// one told to the player at identification and after each collection.

#include <chrono>
#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"
#include "standin/room.h"

namespace standin {

inline constexpr std::uint32_t BONUS_COINS = 500;
inline constexpr std::uint32_t BONUS_PERIOD = 12 * 3600;  // seconds

// Seconds until `account` may collect again at `now` (Unix seconds); 0 when it may now.
std::uint32_t BonusSecondsLeft(const Account& account, std::uint32_t now);
// The packages that tell the countdown and the number of bonuses collected.
net::Bytes BonusProfile(const Account& account, std::uint32_t now);
// COLLECT_REWARD: pays the bonus when it is due, then tells the balance and the countdown; too early, only the
// countdown is told again.
void CollectBonus(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint32_t now);

}  // namespace standin
