/*
 * Derives the countdown to the next bonus from the time of the last collection and pays when it
 * has reached zero. BonusSecondsLeft is the single rule behind both the payment and the countdown
 * sent, so the two agree as long as they get the same `now`.
 */
#include "standin/bonus.h"

#include "engine/core/log.h"
#include "net/host/room_packages.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/request_factory.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";

}  // namespace

std::uint32_t BonusSecondsLeft(const Account& account, std::uint32_t now) {
    // An account that never collected may do so at once, whatever collected_at holds.
    if (account.collects == 0) return 0;
    // The sum is made in 64 bits, as it could pass the 32-bit range. Collected at 1000, the bonus
    // is due at 44200: at 44000 there are 200 seconds left, from 44200 on 0.
    const std::uint64_t due = std::uint64_t{account.collected_at} + BONUS_PERIOD;
    return due > now ? static_cast<std::uint32_t>(due - now) : 0;
}

net::Bytes BonusProfile(const Account& account, std::uint32_t now) {
    using net::room_packages::ByteAndUint;
    net::Bytes block =
        ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, RequestFactory::PLAYER_PROFILE_SECONDS_LEFT_TO_COLLECT_REWARD,
                    BonusSecondsLeft(account, now));
    net::host_bytes::Append(block, ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT,
                                               RequestFactory::PLAYER_PROFILE_COLLECT_COUNTER, account.collects));
    return block;
}

void CollectBonus(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint32_t now) {
    bool paid = false;
    const auto account = accounts.Update(uid, [&](Account& a) {
        // Tested inside Update, so a second request at the same `now` finds the full 43200 seconds
        // left and is not paid.
        if (BonusSecondsLeft(a, now) != 0) return;
        a.coins += BONUS_COINS;
        a.collected_at = now;
        ++a.collects;
        paid = true;
    });
    if (!account) return;
    net::Bytes block;
    if (paid) {
        engine::Log::Info(LOG_SOURCE, "{0} collects the bonus of {1} coins", uid, BONUS_COINS);
        block = CoinsPackage(account->coins);
    } else {
        engine::Log::Info(LOG_SOURCE, "{0}: the bonus is not due for {1} s", uid, BonusSecondsLeft(*account, now));
    }
    net::host_bytes::Append(block, BonusProfile(*account, now));
    send(uid, std::move(block));
}

}  // namespace standin
