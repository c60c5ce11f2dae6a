#pragma once
// Coin claims: the purchase token a player's next claim is made with, and the claim itself, paid when its
// check is the one the game makes (the MD5 of the player's id, the amount and the token between the two claim
// separators of the settings) for the token given last. A paid claim's check is kept, so a claim that comes
// again (the game sends its pending claims after every identification) is acknowledged and not paid twice.

#include <cstdint>
#include <string>

#include "standin/accounts.h"
#include "standin/room.h"

namespace standin {

// The claim types the game makes, and the amounts a claim may ask.
inline constexpr std::uint8_t CLAIM_WATCH_VIDEO = 2;
inline constexpr std::uint8_t CLAIM_INVITE_SENT = 4;
inline constexpr std::uint8_t CLAIM_SHARE = 5;
// The claims kept per account to recognise one sent again.
inline constexpr std::size_t KEPT_CLAIMS = 64;

// The results of PROCESS_PURCHASE.
inline constexpr std::uint8_t CLAIM_PAID = 0;
inline constexpr std::uint8_t CLAIM_REFUSED = 1;

// GET_PURCHASES_TOKEN: the account's token, made when it has none.
void PurchaseToken(AccountStore& accounts, const Room::Send& send, const std::string& uid);
// PROCESS_PURCHASE: pays (with the balance told first) or refuses, with a log line; a new token follows a
// payment.
void Claim(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t type,
           std::uint32_t amount, const std::string& check);

}  // namespace standin
