#pragma once
// The players' links as the stand-in keeps them: following (with whether the followed player's news is
// wanted), unfollowing and removing a follower, the two follow lists, likes, reports, and public profiles
// with the counts of those links. Every link lives in the follower's account; followers are found by looking
// through the accounts. A request that names no account, or the asker's own, is refused with a log line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/accounts.h"
#include "standin/player_profile.h"
#include "standin/room.h"

namespace standin {

// The followers, followed players and friends of `uid` among `all`.
FollowCounts CountFollows(const std::vector<Account>& all, const Account& account);

// FOLLOW_PLAYER: follows `target` (or changes whether its news is wanted) and says so; a player followed anew
// is told of the new follower when online.
void Follow(AccountStore& accounts, const Room::Send& send, const std::string& uid, bool news,
            const std::string& target);
// UNFOLLOW_PLAYER and REMOVE_FOLLOWER_PLAYER: the link from `uid` to `other`, or from `other` to `uid`, ends;
// either is acknowledged with the other's id.
void Unfollow(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& other);
void RemoveFollower(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& other);
// FOLLOW_LISTS: the followers, then the followed players, of `uid`.
void FollowLists(const AccountStore& accounts, const Room::Send& send, const std::string& uid);
// POKE_PLAYER: one more like for `target`; the asker is told its count.
void Like(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& target);
// REPORT_PLAYER: logged and counted on the reported account; nothing is answered.
void Report(AccountStore& accounts, const std::string& uid, const std::string& target);
// GET_PLAYER_INFO: the public profile of `target` (the asker's own when empty). Others see a private
// profile without its numbers.
void ShowProfile(const AccountStore& accounts, const Room::Send& send, const std::string& uid,
                 const std::string& target);

}  // namespace standin
