#pragma once
// A player's public profile as the stand-in tells it: the answer to a profile asked for by id (experience,
// likes, games, followers and followed players, the account's date, the last visit and the public switch),
// and the public switch the player sets. A private profile is told to others without its numbers.

#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"

namespace standin {

// What the profile counts of the links between players.
struct FollowCounts {
    std::uint32_t followers = 0;
    std::uint32_t following = 0;
    std::uint32_t friends = 0;  // followed players who follow back
};

// The GET_PLAYER_INFO answer for `account`; `full` false leaves out everything but the id, the nickname and
// the public switch.
net::Bytes PublicProfile(const Account& account, const FollowCounts& counts, bool full);
// The answer for an id that names no account: a private profile of nobody, so that the asker's view closes.
net::Bytes UnknownProfile(std::string_view id);
// The extra profile datum that carries the public switch, and its value ("1" public, anything else private).
inline constexpr std::uint8_t PUBLIC_PROFILE_DATUM = 11;
void SetPublicProfile(AccountStore& accounts, const std::string& uid, std::string_view value);

}  // namespace standin
