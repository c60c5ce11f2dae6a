/*
 * Makes an existing account answer to another device id. The checks run in a fixed order and
 * return before anything is changed; then the device is moved and the nickname set. The HTTP
 * status is 200 throughout, and the outcome is in the "r" field.
 */
#include "standin/device_merge.h"

#include "engine/core/log.h"
#include "net/http/http_text.h"

namespace standin {

namespace {

constexpr std::string_view LOG_SOURCE = "standin";

}  // namespace

WebAnswer MergeDevice(AccountStore& accounts, const std::vector<std::pair<std::string, std::string>>& fields) {
    const std::string from = FormField(fields, "did");
    const std::string to = FormField(fields, "new_did");
    const std::string nickname = FormField(fields, "nickname");
    if (from.empty() || to.empty() || from == to) {
        engine::Log::Warning(LOG_SOURCE, "a merge post without two different device ids is refused");
        return {200, "e=two device ids are needed&r=0"};
    }
    // Tested before the old device is looked up, so a merge post repeated after it succeeded is
    // answered with 2 and not with 0.
    if (const auto existing = accounts.FindByDevice(to)) {
        engine::Log::Info(LOG_SOURCE, "merge: {0} has the account {1} already", net::MaskSecret(to), existing->uid);
        return {200, "e=&r=2"};
    }
    const auto account = accounts.FindByDevice(from);
    if (!account || !accounts.MoveDevice(from, to)) {
        engine::Log::Warning(LOG_SOURCE, "merge: the device {0} has no account to move", net::MaskSecret(from));
        return {200, "e=unknown device&r=0"};
    }
    // The name is set only after the move succeeded, by the account id read before it; an empty
    // one leaves the present nickname alone.
    if (!nickname.empty()) accounts.Update(account->uid, [&](Account& a) { a.nickname = nickname; });
    engine::Log::Info(LOG_SOURCE, "merge: the account {0} moves to {1}", account->uid, net::MaskSecret(to));
    return {200, "e=&r=1"};
}

}  // namespace standin
