#pragma once
// The die shop of the stand-in: a design is bought with coins once and equipped when owned. Every answer
// tells the player's designs again (the two ownership words and the equipped design) and, after a purchase,
// the balance. Design 0, the classic die, is everyone's.

#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"
#include "standin/room.h"

namespace standin {

// The packages that tell an account's die designs.
net::Bytes DiceProfile(const Account& account);
// BUY_DIE or EQUIP_DIE (`type`) of `uid` for `design`. A design that is not for sale, already owned (to buy),
// not owned (to equip) or dearer than the balance is refused with a log line and the designs told again.
void DieShop(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t type,
             std::uint8_t design);

}  // namespace standin
