#pragma once
// The stand-in's leaderboards, ranked from its accounts by experience (the highest first, ties by id): the top
// of every player, the stretch of the board around the asking player, and the asker among the players it
// follows. The worldwide and the weekend boards rank alike, as the stand-in keeps no tournament apart.

#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "standin/accounts.h"

namespace standin {

// The rows of one answer.
inline constexpr std::size_t LEADERBOARD_ROWS = 25;

// The LEADERBOARD answer of board `kind` for `uid`: the place before the first row, the number of players
// ranked, then the rows. An unknown kind answers the top board.
net::Bytes Leaderboard(const AccountStore& accounts, const std::string& uid, std::uint8_t kind);

}  // namespace standin
