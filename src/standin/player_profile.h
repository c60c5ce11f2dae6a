#pragma once
// The player's own profile as the stand-in tells it: the public profile asked for by id (experience, games,
// the account's date and the public switch; the stand-in keeps no followers, likes or friends, so those
// count 0), and the public switch the player sets.

#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"

namespace standin {

// The GET_PLAYER_INFO answer for `account`, last seen at `now` (Unix seconds).
net::Bytes PublicProfile(const Account& account, std::uint32_t now);
// The extra profile datum that carries the public switch, and its value ("1" public, anything else private).
inline constexpr std::uint8_t PUBLIC_PROFILE_DATUM = 11;
void SetPublicProfile(AccountStore& accounts, const std::string& uid, std::string_view value);

}  // namespace standin
