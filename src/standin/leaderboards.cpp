/*
 * Ranks a copy of the accounts and sends a window of at most LEADERBOARD_ROWS of them. The kind
 * acts at two points: a friends board narrows the list before it is sorted, and a board around the
 * asker moves the start of the window afterwards. Any other kind shows the top of the full
 * ranking.
 */
#include "standin/leaderboards.h"

#include <algorithm>
#include <vector>

#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_factory.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

using Board = net::KelmLeaderboardDTO;

// std::sort promises no order among equals, so the id decides ties and keeps places the same from
// one request to the next.
bool Ahead(const Account& a, const Account& b) { return a.xp != b.xp ? a.xp > b.xp : a.uid < b.uid; }

void AppendRow(net::Bytes& out, const Account& row) {
    AppendText(out, row.uid);
    AppendDouble(out, row.xp);
    out.insert(out.end(), NO_COUNTRY.begin(), NO_COUNTRY.end());
    net::host_bytes::AppendU32(out, row.likes);
    AppendText(out, row.nickname);
}

}  // namespace

net::Bytes Leaderboard(const AccountStore& accounts, const std::string& uid, std::uint8_t kind) {
    std::vector<Account> ranked = accounts.All();
    const auto asker = std::find_if(ranked.begin(), ranked.end(), [&](const Account& a) { return a.uid == uid; });
    const bool friends = kind == Board::LEADERBOARD_TYPE_MY_FRIENDS_WORLDWIDE ||
                         kind == Board::LEADERBOARD_TYPE_MY_FRIENDS_WEEKEND_TOURNAMENT;
    const bool around = kind == Board::LEADERBOARD_TYPE_MY_POSITION_WORLDWIDE ||
                        kind == Board::LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT;
    // If the asker has no account, the list is not narrowed and the full ranking is answered.
    if (friends && asker != ranked.end()) {
        // A copy is needed: erase_if moves the elements of `ranked`, so what `asker` points to may
        // change while the predicate still reads the set.
        const auto following = asker->following;
        std::erase_if(ranked, [&](const Account& a) { return a.uid != uid && !following.contains(a.uid); });
    }
    std::sort(ranked.begin(), ranked.end(), Ahead);

    std::size_t first = 0;
    if (around) {
        const auto place = std::find_if(ranked.begin(), ranked.end(), [&](const Account& a) { return a.uid == uid; });
        if (place != ranked.end()) {
            const auto rank = static_cast<std::size_t>(place - ranked.begin());
            // The asker in the middle, as far as the board reaches.
            first = rank > LEADERBOARD_ROWS / 2 ? rank - LEADERBOARD_ROWS / 2 : 0;
            // Near the end the window is pushed back to stay full. Of 100 players, place 40
            // (counted from 0) starts at 28; place 95 would start at 83 and is set to 75.
            if (ranked.size() > LEADERBOARD_ROWS) first = std::min(first, ranked.size() - LEADERBOARD_ROWS);
        }
    }
    const std::size_t last = std::min(ranked.size(), first + LEADERBOARD_ROWS);

    net::Bytes payload;
    net::host_bytes::AppendU32(payload, static_cast<std::uint32_t>(first));
    net::host_bytes::AppendU32(payload, static_cast<std::uint32_t>(ranked.size()));
    // One byte is enough for the count, as the window holds at most 25 rows.
    payload.push_back(static_cast<std::uint8_t>(last - first));
    for (std::size_t i = first; i < last; ++i) AppendRow(payload, ranked[i]);
    return net::PackageFormatter::make(net::RequestFactory::LEADERBOARD, payload, true);
}

}  // namespace standin
