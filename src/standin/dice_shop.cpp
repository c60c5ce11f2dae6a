/*
 * Sells and equips die designs, with ownership kept as bits in two 32-bit words of the account.
 * Design n from 1 on has bit n - 1, counted through dice1 and then dice2; design 0 has no bit and
 * counts as owned. DieShop checks and changes the account in one Update and then sends the stored
 * state, whether the request was granted or refused.
 */
#include "standin/dice_shop.h"

#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "net/host/room_packages.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/request_factory.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";
constexpr std::uint8_t WORD_BITS = 32;

net::Bytes ProfileUint(std::uint8_t key, std::uint32_t value) {
    return net::room_packages::ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, key, value);
}

std::uint32_t& Word(Account& account, std::uint8_t design) {
    return design <= WORD_BITS ? account.dice1 : account.dice2;
}
// Design 32 is bit 31 of dice1, design 33 bit 0 of dice2. Design 0 must not come here: it would
// shift by -1, which is undefined, so Owns answers for it beforehand.
std::uint32_t Bit(std::uint8_t design) { return 1u << ((design - 1) % WORD_BITS); }

bool Owns(const Account& account, std::uint8_t design) {
    if (design == 0) return true;
    const std::uint32_t word = design <= WORD_BITS ? account.dice1 : account.dice2;
    return (word & Bit(design)) != 0;
}

}  // namespace

net::Bytes DiceProfile(const Account& account) {
    net::Bytes block = ProfileUint(RequestFactory::PLAYER_PROFILE_DATA_1, account.dice1);
    net::host_bytes::Append(block, ProfileUint(RequestFactory::PLAYER_PROFILE_DATA_2, account.dice2));
    net::host_bytes::Append(block, ProfileUint(RequestFactory::PLAYER_PROFILE_TAG, account.die));
    return block;
}

void DieShop(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t type,
             std::uint8_t design) {
    const auto& prices = core::TableRules::DicePrices;
    // Any type other than BUY_DIE is handled as equipping.
    const bool buying = type == RequestFactory::BUY_DIE;
    bool done = false;
    const auto changed = accounts.Update(uid, [&](Account& account) {
        // The price table's size bounds the designs for equipping as well as buying, and keeps the
        // index below in range.
        if (design >= prices.size()) return;
        if (buying) {
            const double price = prices[design];
            // Ownership refuses a second payment and also any purchase of design 0. A balance
            // equal to the price is enough.
            if (Owns(account, design) || account.coins < price) return;
            account.coins -= price;
            Word(account, design) |= Bit(design);
        } else if (!Owns(account, design)) {
            return;
        }
        // Both ways lead here, so a bought design is equipped at once.
        account.die = design;
        done = true;
    });
    if (!changed) return;
    if (!done) {
        engine::Log::Info(LOG_SOURCE, "{0}: {1} of design {2} refused", uid, buying ? "purchase" : "equipping", design);
    } else {
        engine::Log::Info(LOG_SOURCE, "{0}: design {1} {2}", uid, design, buying ? "bought" : "equipped");
    }
    net::Bytes block = DiceProfile(*changed);
    if (buying) {
        // The balance goes with every purchase request that reaches this point, refused ones
        // included.
        net::host_bytes::Append(block, CoinsPackage(changed->coins));
    }
    send(uid, std::move(block));
}

}  // namespace standin
