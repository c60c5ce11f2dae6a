/*
 * Keeps the follow links, likes and reports between accounts and answers the requests about them.
 * A link is one entry in the follower's `following` map, the followed uid as key and the wish for
 * news as value, so the reverse direction is found by scanning the accounts. The changing
 * functions pass IsOther first, then edit through AccountStore::Update, and send what they have to
 * send last. The reading functions work on one list from All(), so their rows and counts agree.
 */
#include "standin/social.h"

#include <algorithm>

#include "engine/core/log.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

using net::PackageFormatter;
using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";
constexpr std::size_t MAX_ROWS = 255;  // a list's row count is one byte
constexpr std::uint8_t FOLLOWERS_LIST = 0;
constexpr std::uint8_t FOLLOWING_LIST = 1;

// The key alone makes the link: a player followed with news off (value false) still counts as
// followed.
bool Follows(const Account& follower, std::string_view uid) { return follower.following.contains(uid); }

// The other player of a request: an existing account that is not the asker's own.
bool IsOther(const AccountStore& accounts, const std::string& uid, const std::string& other, std::string_view what) {
    // The checks run left to right, so text that lacks the form of an id is never looked up in the
    // store.
    if (other == uid || !IsAccountId(other) || !accounts.Find(other)) {
        engine::Log::Warning(LOG_SOURCE, "{0}: {1} of \"{2}\" refused: no other player has that id", uid, what, other);
        return false;
    }
    return true;
}

// One row: id, experience, whether the asker wants the player's news, country, likes and nickname.
void AppendRow(net::Bytes& out, const Account& row, bool news) {
    AppendText(out, row.uid);
    AppendDouble(out, row.xp);
    out.push_back(news ? 1 : 0);
    out.insert(out.end(), NO_COUNTRY.begin(), NO_COUNTRY.end());
    net::host_bytes::AppendU32(out, row.likes);
    AppendText(out, row.nickname);
}

void AppendList(net::Bytes& out, std::uint8_t type, const std::vector<const Account*>& rows, const Account& asker) {
    // The cap keeps the count byte equal to the rows that follow: 300 rows are written as 255,
    // while an uncapped 300 would be cast to 44.
    const std::size_t count = std::min(rows.size(), MAX_ROWS);
    out.push_back(type);
    out.push_back(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        // The news flag comes from the asker's own link in both lists, so a follower whom the
        // asker does not follow back gets 0.
        const auto link = asker.following.find(rows[i]->uid);
        AppendRow(out, *rows[i], link != asker.following.end() && link->second);
    }
}

}  // namespace

// A friend is a follower who is followed back. If A follows B and C while B and D follow A, the
// result for A is 2 following, 2 followers and 1 friend.
FollowCounts CountFollows(const std::vector<Account>& all, const Account& account) {
    FollowCounts counts;
    counts.following = static_cast<std::uint32_t>(account.following.size());
    for (const Account& other : all) {
        if (other.uid == account.uid || !Follows(other, account.uid)) continue;
        ++counts.followers;
        if (Follows(account, other.uid)) ++counts.friends;
    }
    return counts;
}

void Follow(AccountStore& accounts, const Room::Send& send, const std::string& uid, bool news,
            const std::string& target) {
    if (!IsOther(accounts, uid, target, "following")) return;
    bool anew = false;
    if (!accounts.Update(uid, [&](Account& account) {
            // Must be read before the insert, after which Follows is true in any case.
            anew = !Follows(account, target);
            // Following again overwrites the news flag; a plain insert would keep the old one.
            account.following.insert_or_assign(target, news);
        }))
        return;
    engine::Log::Info(LOG_SOURCE, "{0} {1} {2} (news {3})", uid, anew ? "follows" : "still follows", target,
                      news ? "on" : "off");
    send(uid, PackageFormatter::make(RequestFactory::FOLLOW_PLAYER, static_cast<std::uint8_t>(news ? 1 : 0),
                                     std::string_view(target)));
    // A repeated request that only changes the news flag does not notify the target.
    if (anew) send(target, PackageFormatter::make(RequestFactory::NEW_FOLLOWER_NOTIFICATION));
}

void Unfollow(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& other) {
    if (!IsOther(accounts, uid, other, "unfollowing")) return;
    accounts.Update(uid, [&](Account& account) { account.following.erase(other); });
    send(uid, PackageFormatter::make(RequestFactory::UNFOLLOW_PLAYER, std::string_view(other)));
}

void RemoveFollower(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& other) {
    if (!IsOther(accounts, uid, other, "removing the follower")) return;
    // The link to cut belongs to the follower, so the account edited is `other`, not the asker's.
    accounts.Update(other, [&](Account& follower) {
        if (auto link = follower.following.find(uid); link != follower.following.end()) follower.following.erase(link);
    });
    send(uid, PackageFormatter::make(RequestFactory::REMOVE_FOLLOWER_PLAYER, std::string_view(other)));
}

void FollowLists(const AccountStore& accounts, const Room::Send& send, const std::string& uid) {
    // The row pointers and `self` point into this vector, so it must stay alive and unchanged
    // until both lists are written.
    const std::vector<Account> all = accounts.All();
    const auto self = std::find_if(all.begin(), all.end(), [&](const Account& a) { return a.uid == uid; });
    if (self == all.end()) return;
    std::vector<const Account*> followers;
    std::vector<const Account*> following;
    for (const Account& other : all) {
        if (other.uid == uid) continue;
        if (Follows(other, uid)) followers.push_back(&other);
        if (Follows(*self, other.uid)) following.push_back(&other);
    }
    net::Bytes payload;
    AppendList(payload, FOLLOWERS_LIST, followers, *self);
    AppendList(payload, FOLLOWING_LIST, following, *self);
    send(uid, PackageFormatter::make(RequestFactory::FOLLOW_LISTS, payload, true));
}

void Like(AccountStore& accounts, const Room::Send& send, const std::string& uid, const std::string& target) {
    if (!IsOther(accounts, uid, target, "a like")) return;
    // The target is changed first: if that update fails, the asker's `pokes` does not grow and no
    // answer goes out.
    const auto liked = accounts.Update(target, [](Account& account) { ++account.likes; });
    if (!liked) return;
    accounts.Update(uid, [](Account& account) { ++account.pokes; });
    send(uid, PackageFormatter::make(RequestFactory::POKE_PLAYER, liked->likes));
}

void Report(AccountStore& accounts, const std::string& uid, const std::string& target) {
    if (!IsOther(accounts, uid, target, "a report")) return;
    const auto reported = accounts.Update(target, [](Account& account) { ++account.reports; });
    if (reported) engine::Log::Warning(LOG_SOURCE, "{0} reports {1} ({2} reports)", uid, target, reported->reports);
}

void ShowProfile(const AccountStore& accounts, const Room::Send& send, const std::string& uid,
                 const std::string& target) {
    const std::string& id = target.empty() ? uid : target;
    const std::vector<Account> all = accounts.All();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Account& a) { return a.uid == id; });
    if (found == all.end()) {
        engine::Log::Info(LOG_SOURCE, "{0}: the profile of \"{1}\" is not known", uid, id);
        // Unlike the requests that IsOther refuses, an unknown id here still gets an answer.
        send(uid, UnknownProfile(id));
        return;
    }
    // The last argument is true for the asker's own id, whether given or left empty, and for an
    // account whose public_profile is not 0.
    send(uid, PublicProfile(*found, CountFollows(all, *found), id == uid || found->public_profile != 0));
}

}  // namespace standin
