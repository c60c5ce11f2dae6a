#pragma once
// The player's own side of the online game: another person's public profile at the table, followed from
// there (the achievement it earns pops up), the coins shop opened from the player's own coins, and then, back
// in the menu, the profile tab with its statistics, the followers list and the die shop, the leaderboard with
// the player's own row, the achievements, the shop tab, a rewarded video and its reward.
//
// The first screens need another person at the table: the table talk's screens seat two guests with the
// player, and when the walk comes here without them the first of those screens is walked to seat them.

#include <string_view>

#include "e2e/tour/tour.h"

namespace tour {

bool PublicProfileScreen(Tour& tour, std::string_view name);
bool AchievementToastScreen(Tour& tour, std::string_view name);
bool ShopDialogScreen(Tour& tour, std::string_view name);
bool ProfileScreen(Tour& tour, std::string_view name);
bool FollowersScreen(Tour& tour, std::string_view name);
bool DiceShopScreen(Tour& tour, std::string_view name);
bool LeaderboardScreen(Tour& tour, std::string_view name);
bool AchievementsScreen(Tour& tour, std::string_view name);
bool ShopTabScreen(Tour& tour, std::string_view name);
bool VideoScreen(Tour& tour, std::string_view name);
bool VideoRewardScreen(Tour& tour, std::string_view name);

}  // namespace tour
