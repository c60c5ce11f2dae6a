/*
 * Builds the GET_PLAYER_INFO answers, for a known account or for an unknown id, and stores the
 * switch that makes an account public. Both builders begin the payload with the switch byte and
 * the id. The fields carry no names, so the order in which they are appended is the format.
 */
#include "standin/player_profile.h"

#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

constexpr std::string_view LOCALE = "en";
constexpr std::string_view OS = "standin";

}  // namespace

net::Bytes PublicProfile(const Account& account, const FollowCounts& counts, bool full) {
    using net::host_bytes::AppendU32;
    // The byte tells the account's own setting whatever `full` says; whether the numbers are held
    // back is the caller's decision.
    const bool shown = account.public_profile != 0;
    net::Bytes payload{static_cast<std::uint8_t>(shown ? 1 : 0)};
    AppendText(payload, account.uid);
    AppendDouble(payload, full ? account.xp : 0);
    payload.insert(payload.end(), NO_COUNTRY.begin(), NO_COUNTRY.end());
    // Likes, games played, completed and won, followers, following, friends, then the two dates.
    const Account none;
    // A default account replaces the real one when the numbers are withheld, so every field stays
    // in its place.
    const Account& told = full ? account : none;
    const FollowCounts links = full ? counts : FollowCounts{};
    for (const std::uint32_t counter : {told.likes, told.games_played, told.games_completed, told.games_won,
                                        links.followers, links.following, links.friends, told.created, told.seen})
        AppendU32(payload, counter);
    payload.insert(payload.end(), LOCALE.begin(), LOCALE.end());
    payload.insert(payload.end(), {0, 0});
    AppendText(payload, OS);
    AppendText(payload, account.nickname);
    return net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, payload, true);
}

net::Bytes UnknownProfile(std::string_view id) {
    net::Bytes payload{0};
    AppendText(payload, id);
    return net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, payload, true);
}

void SetPublicProfile(AccountStore& accounts, const std::string& uid, std::string_view value) {
    (void)accounts.Update(uid, [&](Account& account) { account.public_profile = value == "1" ? 1 : 0; });
}

}  // namespace standin
