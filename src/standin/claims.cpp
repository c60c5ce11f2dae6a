/*
 * Hands out purchase tokens and pays coin claims made with them. A claim's check is computed from
 * the player's id, the amount and the current token, and a payment replaces the token, so each
 * payment needs a new check. Claim settles the outcome inside Update, together with the changes to
 * the account, and answers and logs afterwards.
 */
#include "standin/claims.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ads/billing_management.h"
#include "core/utils/hashing.h"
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
// Eight hexadecimal digits are 32 bits, so the parsed value fits the token's type.
constexpr std::size_t TOKEN_DIGITS = 8;

// A token that follows `previous`, never 0.
std::uint32_t NextToken(const std::string& uid, std::uint32_t previous) {
    const std::string hash = core::Hashing::GetMD5Hash(fmt::format("{0}|{1}|{2}", uid, previous, UnixNow()));
    const auto token = static_cast<std::uint32_t>(std::stoul(hash.substr(0, TOKEN_DIGITS), nullptr, 16));
    // 0 marks an account without a token, and a repeated value would keep the old check valid;
    // both are replaced. With previous 7, a hash starting 00000007 gives 8.
    return token == 0 || token == previous ? previous + 1 : token;
}

bool AmountAllowed(std::uint8_t type, std::uint32_t amount) {
    const auto& rewards = core::BillingManagement::VIDEO_REWARDS;
    switch (type) {
        case CLAIM_WATCH_VIDEO:
            // A video claim must name one of the listed rewards exactly; the other two types may
            // ask anything from 1 up to the largest. The list must not be empty, as the maximum is
            // dereferenced.
            return std::find(rewards.begin(), rewards.end(), amount) != rewards.end();
        case CLAIM_INVITE_SENT:
        case CLAIM_SHARE:
            return amount > 0 && amount <= *std::max_element(rewards.begin(), rewards.end());
        default:
            return false;
    }
}

net::Bytes Result(std::uint8_t result) { return PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, result); }

}  // namespace

void PurchaseToken(AccountStore& accounts, const Room::Send& send, const std::string& uid) {
    const auto account = accounts.Update(uid, [&](Account& a) {
        // An existing token is kept, so asking again does not spoil a claim already made with it.
        if (a.purchase_token == 0) a.purchase_token = NextToken(uid, 0);
    });
    if (account) send(uid, PackageFormatter::make(RequestFactory::GET_PURCHASES_TOKEN, account->purchase_token));
}

void Claim(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t type,
           std::uint32_t amount, const std::string& check) {
    enum class Outcome { Paid, Again, WrongCheck, WrongAmount } outcome = Outcome::WrongCheck;
    const auto account = accounts.Update(uid, [&](Account& a) {
        // This test must come first: the payment has changed the token, so a claim sent again
        // would fail the next test and be told as refused.
        if (std::find(a.claims.begin(), a.claims.end(), check) != a.claims.end()) {
            outcome = Outcome::Again;
        } else if (a.purchase_token == 0 ||
                   check != core::BillingManagement::ClaimCheck(uid, amount, a.purchase_token)) {
            // Also the outcome while the token is 0, since no claim can have been made with a
            // token not yet handed out.
            outcome = Outcome::WrongCheck;
        } else if (!AmountAllowed(type, amount)) {
            outcome = Outcome::WrongAmount;
        } else {
            outcome = Outcome::Paid;
            a.coins += amount;
            a.claims.push_back(check);
            // New checks go to the end, so the front is the oldest: the 65th claim pushes out the
            // first.
            if (a.claims.size() > KEPT_CLAIMS) a.claims.erase(a.claims.begin());
            a.purchase_token = NextToken(uid, a.purchase_token);
        }
    });
    if (!account) return;
    switch (outcome) {
        case Outcome::Paid: {
            engine::Log::Info(LOG_SOURCE, "{0}: claim of type {1} pays {2} coins", uid, type, amount);
            net::Bytes block = CoinsPackage(account->coins);
            net::host_bytes::Append(block, Result(CLAIM_PAID));
            send(uid, std::move(block));
            return;
        }
        case Outcome::Again:
            engine::Log::Info(LOG_SOURCE, "{0}: a claim paid already came again; it is not paid twice", uid);
            send(uid, Result(CLAIM_PAID));
            return;
        case Outcome::WrongCheck:
            engine::Log::Warning(LOG_SOURCE, "{0}: a claim of {1} coins is refused: its check does not match", uid,
                                 amount);
            break;
        case Outcome::WrongAmount:
            engine::Log::Warning(LOG_SOURCE, "{0}: a claim of type {1} for {2} coins is refused", uid, type, amount);
            break;
    }
    // Both refusals leave the account as it was and get the same answer; the log alone tells them
    // apart.
    send(uid, Result(CLAIM_REFUSED));
}

}  // namespace standin
