#include "standin/player_profile.h"

#include <bit>
#include <cstring>

#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace standin {

namespace {

constexpr std::string_view LOCALE = "en";
constexpr std::string_view OS = "standin";
constexpr std::string_view NO_COUNTRY = "ZZ";

void AppendText(net::Bytes& out, std::string_view text) {
    const std::size_t size = std::min<std::size_t>(text.size(), 255);
    out.push_back(static_cast<std::uint8_t>(size));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(size));
}

// Doubles travel least significant byte first.
void AppendDouble(net::Bytes& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

}  // namespace

net::Bytes PublicProfile(const Account& account, std::uint32_t now) {
    using net::host_bytes::AppendU32;
    net::Bytes payload{static_cast<std::uint8_t>(account.public_profile != 0 ? 1 : 0)};
    AppendText(payload, account.uid);
    AppendDouble(payload, account.xp);
    payload.insert(payload.end(), NO_COUNTRY.begin(), NO_COUNTRY.end());
    // Likes, games played, completed and won, followers, following, friends, then the two dates.
    for (const std::uint32_t counter :
         {0u, account.games_played, account.games_completed, account.games_won, 0u, 0u, 0u, account.created, now})
        AppendU32(payload, counter);
    payload.insert(payload.end(), LOCALE.begin(), LOCALE.end());
    payload.insert(payload.end(), {0, 0});
    AppendText(payload, OS);
    AppendText(payload, account.nickname);
    return net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, payload, true);
}

void SetPublicProfile(AccountStore& accounts, const std::string& uid, std::string_view value) {
    (void)accounts.Update(uid, [&](Account& account) { account.public_profile = value == "1" ? 1 : 0; });
}

}  // namespace standin
