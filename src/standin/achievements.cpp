/*
 * Turns an account's counters into a 32-bit mask with one bit per achievement number, and works
 * with two such masks kept on the account: granted and collected. GrantAchievements compares what
 * is earned with what is granted, stores the difference and sends it to the player. CollectPrize
 * takes the second step: it wants the bit granted and not yet collected, then pays and sets it.
 * Both make their final decision inside AccountStore::Update, so the test and the change apply to
 * the same account data.
 */
#include "standin/achievements.h"

#include <bit>

#include "engine/core/log.h"
#include "net/host/room_packages.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "standin/standin_rules.h"
#include "standin/wire_bytes.h"

namespace standin {

namespace {

using net::RequestFactory;

constexpr std::string_view LOG_SOURCE = "standin";

// The achievements, by number, that the counters decide.
enum Achievement : std::uint8_t {
    // The numbers are bit positions in both stored masks and indexes into ACHIEVEMENT_PRIZES, so
    // changing one would give the masks already stored another meaning. FIRST_FINISH is 1: mask
    // value 2, prize 50 coins.
    FIRST_GAME = 0,
    FIRST_FINISH = 1,
    FIRST_WIN = 2,
    WINS_50 = 3,
    WINS_250 = 4,
    FOLLOWS_SOMEONE = 19,
    FIRST_FOLLOWER = 20,
    FIRST_LIKE = 21,
    FIRST_MESSAGE = 22,
    GAMES_25 = 23,
    GAMES_250 = 24,
    GAMES_1000 = 25,
    FIVE_DESIGNS = 26,
    WEEKEND_TABLE = 27,
    HIGH_TABLE = 28,
    FIRST_BONUS = 31,
};

constexpr std::uint32_t Bit(Achievement a) { return std::uint32_t{1} << a; }
constexpr int HIGH_TABLE_COINS = 100;

net::Bytes Mask(std::uint8_t key, std::uint32_t mask) {
    return net::room_packages::ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, key, mask);
}

}  // namespace

std::uint32_t EarnedAchievements(const Account& a, std::uint32_t followers) {
    const struct {
        Achievement achievement;
        bool earned;
    } rules[] = {
        {FIRST_GAME, a.games_played >= 1},
        {FIRST_FINISH, a.games_completed >= 1},
        {FIRST_WIN, a.games_won >= 1},
        {WINS_50, a.games_won >= 50},
        {WINS_250, a.games_won >= 250},
        {FOLLOWS_SOMEONE, !a.following.empty()},
        {FIRST_FOLLOWER, followers >= 1},
        {FIRST_LIKE, a.pokes >= 1},
        {FIRST_MESSAGE, a.chats >= 1},
        {GAMES_25, a.games_played >= 25},
        {GAMES_250, a.games_played >= 250},
        {GAMES_1000, a.games_played >= 1000},
        {FIVE_DESIGNS, std::popcount(a.dice1) + std::popcount(a.dice2) >= 5},
        {FIRST_BONUS, a.collects >= 1},
    };
    std::uint32_t mask = 0;
    // Thresholds do not exclude one another, so a high counter sets the lower bits too. With 30
    // games played, 10 completed, 1 won and nothing else, bits 0, 1, 2 and 23 are set: 0x800007.
    for (const auto& rule : rules)
        if (rule.earned) mask |= Bit(rule.achievement);
    return mask;
}

std::uint32_t TableAchievements(std::uint16_t buyin) {
    std::uint32_t mask = 0;
    // The two tests are independent: a table may earn both bits, one or none. A product of exactly
    // 100 coins already counts as high.
    if (buyin == rules::WEEKEND_BUYIN) mask |= Bit(WEEKEND_TABLE);
    if (buyin * rules::BUYIN_MULTIPLIER >= HIGH_TABLE_COINS) mask |= Bit(HIGH_TABLE);
    return mask;
}

net::Bytes AchievementProfile(const Account& account) {
    net::Bytes block = Mask(RequestFactory::PLAYER_PROFILE_ACHIEVEMENTS_GRANTED, account.achievements_granted);
    net::host_bytes::Append(
        block, Mask(RequestFactory::PLAYER_PROFILE_ACHIEVEMENTS_COLLECTED, account.achievements_collected));
    return block;
}

void GrantAchievements(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint32_t extra) {
    const auto before = accounts.Find(uid);
    if (!before) return;
    // Followers are counted over every account: only while the achievement they decide is still to be had.
    std::uint32_t followers = 0;
    if ((before->achievements_granted & Bit(FIRST_FOLLOWER)) == 0)
        followers = static_cast<std::uint32_t>(
            accounts.Count([&](const Account& other) { return other.following.contains(uid); }));
    // Most calls find nothing new: then the account's file is not written.
    if (((EarnedAchievements(*before, followers) | extra) & ~before->achievements_granted) == 0) return;
    // Worked out again inside Update, because the copy read by Find may be out of date by then.
    // Earned 0b0111 against granted 0b0011 leaves 0b0100 as new. Bits are only added, so a counter
    // that falls later takes no achievement back.
    std::uint32_t granted = 0;
    const auto after = accounts.Update(uid, [&](Account& a) {
        granted = (EarnedAchievements(a, followers) | extra) & ~a.achievements_granted;
        a.achievements_granted |= granted;
    });
    if (!after || granted == 0) return;
    // The mask first, so that the player's data hold it when each grant is shown.
    net::Bytes block = Mask(RequestFactory::PLAYER_PROFILE_ACHIEVEMENTS_GRANTED, after->achievements_granted);
    // Goes through the set bits from the lowest: `one` isolates it and rest & (rest - 1) clears
    // it. For 12 the first round sends 4 and logs number 2, the second sends 8 and logs number 3.
    for (std::uint32_t rest = granted; rest != 0; rest &= rest - 1) {
        const std::uint32_t one = rest & (~rest + 1);
        engine::Log::Info(LOG_SOURCE, "{0} earns achievement {1}", uid, std::countr_zero(one));
        net::host_bytes::Append(block, net::PackageFormatter::make(RequestFactory::ACHIVEMENT_GROUP1_GRANTED, one));
    }
    send(uid, std::move(block));
}

void CollectPrize(AccountStore& accounts, const Room::Send& send, const std::string& uid, std::uint8_t index) {
    bool paid = false;
    const auto account = accounts.Update(uid, [&](Account& a) {
        // The index comes from the request and must be tested before the shift and the array
        // access, as neither is defined for 32 or more.
        if (index >= ACHIEVEMENTS) return;
        const std::uint32_t bit = std::uint32_t{1} << index;
        if ((a.achievements_granted & bit) == 0 || (a.achievements_collected & bit) != 0) return;
        // Coins and collected bit change in the same Update, so a repeated request finds the bit
        // set and pays nothing. Index 3 tests bit 8 and pays 1200 coins.
        a.coins += ACHIEVEMENT_PRIZES[index];
        a.achievements_collected |= bit;
        paid = true;
    });
    if (!account) return;
    net::Bytes block;
    if (paid) {
        // The prize table is read here only after a payment, when the index is known to be in
        // range; the refusal below logs the bare index.
        engine::Log::Info(LOG_SOURCE, "{0} collects the prize of achievement {1}: {2} coins", uid, index,
                          ACHIEVEMENT_PRIZES[index]);
        block = CoinsPackage(account->coins);
    } else {
        engine::Log::Warning(LOG_SOURCE, "{0}: the prize of achievement {1} is refused: not granted, or paid already",
                             uid, index);
    }
    net::host_bytes::Append(block, AchievementProfile(*account));
    send(uid, std::move(block));
}

}  // namespace standin
