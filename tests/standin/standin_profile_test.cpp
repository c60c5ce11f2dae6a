// The stand-in's profile and die shop: over an account store, a purchase takes the price once and equips the
// design, while too few coins, a design owned already or a design not owned to equip are refused; with the
// game's own client, the profile answer reads as the account holds it, and the designs bought and the public
// switch are told again after the server restarts, and the next game rolls the design equipped.

#include <gtest/gtest.h>

#include <vector>

#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "engine/platform_temp_folder.h"
#include "net/wire/request_factory.h"
#include "standin/dice_shop.h"
#include "standin_fixture.h"

namespace {

using net::PackageFormatter;
using net::RequestFactory;
using standin_test::Player;
using standin_test::StandinTest;

// Drives the shop directly, with no server or client: one store takes a series of requests, then a
// second store opened on the same folder shows what was kept.
TEST(StandinDiceShop, BuysOnceWithEnoughCoinsEquipsOwnedDesignsAndKeepsThemAcrossARestart) {
    engine::Log::SilenceSink();
    TempFolder folder;
    // The step table rests on these two prices: 3000 coins less 2500 leaves 500, which is too
    // little for a design at 10000. A changed price stops the test here instead of failing in the
    // rows.
    ASSERT_EQ(core::TableRules::DicePrices[2], 2500);
    ASSERT_EQ(core::TableRules::DicePrices[40], 10000);
    // Declared outside the block because the account is looked up again after the first store is
    // gone.
    std::string uid;
    {
        standin::AccountStore store(folder.path());
        standin::Account account = store.ForDevice("device-1", "Me");
        uid = account.uid;
        account.coins = 3000;
        // `account` is a local copy, so the coins set on it reach the store only through this
        // save.
        ASSERT_TRUE(store.Save(account));
        int answers = 0;
        const standin::Room::Send send = [&](const std::string& to, const net::Bytes& package) {
            EXPECT_EQ(to, uid);
            EXPECT_FALSE(package.empty());
            ++answers;
        };
        // The rows run in order on one account, each starting from what the one before left. The
        // fields after `design` are the account expected afterwards, so a refused row repeats the
        // values above it. Design n, up to 32, is bit n - 1 of `dice1`: design 2 is 1u << 1 and
        // design 32 is 1u << 31.
        const struct {
            const char* story;
            std::uint8_t type, design;
            double coins;
            std::uint32_t dice1, dice2, die;
        } steps[] = {
            {"bought", RequestFactory::BUY_DIE, 2, 500, 1u << 1, 0, 2},
            {"owned already", RequestFactory::BUY_DIE, 2, 500, 1u << 1, 0, 2},
            {"too few coins", RequestFactory::BUY_DIE, 40, 500, 1u << 1, 0, 2},
            {"free, the last of the first word", RequestFactory::BUY_DIE, 32, 500, 1u << 1 | 1u << 31, 0, 32},
            {"not owned", RequestFactory::EQUIP_DIE, 7, 500, 1u << 1 | 1u << 31, 0, 32},
            {"owned", RequestFactory::EQUIP_DIE, 2, 500, 1u << 1 | 1u << 31, 0, 2},
            {"not a design", RequestFactory::BUY_DIE, 200, 500, 1u << 1 | 1u << 31, 0, 2},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.story);
            standin::DieShop(store, send, uid, step.type, step.design);
            // Looked up afresh after each request, since the copy taken before the loop still
            // holds 3000 coins.
            const auto now = store.Find(uid);
            ASSERT_TRUE(now);
            EXPECT_EQ(now->coins, step.coins);
            EXPECT_EQ(now->dice1, step.dice1);
            EXPECT_EQ(now->dice2, step.dice2);
            EXPECT_EQ(now->die, step.die);
        }
        // One answer for each row, refusals included, so a row added to the table changes this
        // count.
        EXPECT_EQ(answers, 7) << "every request is answered with the designs";
    }
    standin::AccountStore again(folder.path());
    const auto kept = again.Find(uid);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->dice1, 1u << 1 | 1u << 31);
    // The sixth row equipped design 2 again after the purchase of 32, and the refused last row
    // left it so.
    EXPECT_EQ(kept->die, 2u);
    EXPECT_EQ(kept->coins, 500);
    engine::Log::RestoreSink();
}

TEST_F(StandinTest, TheProfileAndTheDiceBoughtAreToldAgainAfterARestart) {
    {
        Player player;
        Online("device-profile", player);
        // The account is changed on the server while the player is online; 3000 coins cover the
        // one purchase below.
        ASSERT_TRUE(server->Accounts().Update(player.uid, [](standin::Account& a) {
            a.coins = 3000;
            a.games_played = 4;
            a.games_completed = 3;
            a.games_won = 1;
            a.xp = 250;
        }));
        player.client->addToWriteBuffer(PackageFormatter::make(RequestFactory::BUY_DIE, std::uint8_t{2}), true);
        // The client's own player data shows that the answer arrived: `tag` holds the design
        // equipped and `data1` the first word of those owned.
        ASSERT_TRUE(Until([&] { return core::DataLoader::player().online.tag == 2; }));
        EXPECT_EQ(core::DataLoader::player().online.data1, 1u << 1);
        EXPECT_TRUE(core::DataLoader::player().bougthDieAlready(2));
        // Sent ahead of the profile request on the same connection, so the answer to that request
        // already shows the profile as private.
        player.client->addToWriteBuffer(
            PackageFormatter::make(RequestFactory::PLAYER_EXTRA_PROFILE_DATA, std::uint8_t{11}, std::string_view("0")),
            true);
        player.client->addToWriteBuffer(
            PackageFormatter::make(RequestFactory::GET_PLAYER_INFO, std::string_view(player.uid)), true);
        ASSERT_TRUE(Until([&] { return player.recorder.Has(RequestFactory::GET_PLAYER_INFO); }));
        const auto profile = player.recorder.Last<net::KelmPublicPlayerProfileDTO>(RequestFactory::GET_PLAYER_INFO);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->id, player.uid);
        EXPECT_FALSE(profile->active) << "made private";
        // The score told is the account's `xp`, set to 250 above.
        EXPECT_DOUBLE_EQ(profile->score, 250);
        EXPECT_EQ(profile->games_played, 4u);
        EXPECT_EQ(profile->games_completed, 3u);
        EXPECT_EQ(profile->games_won, 1u);
        EXPECT_GT(profile->create_date.time_since_epoch().count(), 0);
        players.clear();  // this player ends with the block: nothing may pump it afterwards
    }
    // The client's player data outlives the restart. Without this reset `tag` would still be 2,
    // and the wait below would pass before the new server had told anything.
    core::DataLoader::player().online = {};
    RestartServer();
    Player again;
    // The same device name leads back to the same account, now through a new connection.
    Online("device-profile", again);
    ASSERT_TRUE(Until([&] { return core::DataLoader::player().online.tag == 2; }));
    EXPECT_EQ(core::DataLoader::player().online.data1, 1u << 1);
    const auto account = server->Accounts().Find(again.uid);
    ASSERT_TRUE(account);
    // 3000 less the single price of 2500: neither the restart nor the new login charges again.
    EXPECT_EQ(account->coins, 500);
    EXPECT_EQ(account->public_profile, 0u);

    // The next game rolls the design equipped.
    again.client->CreateRoom(2, 4, 0, "");
    ASSERT_TRUE(Until([&] { return again.recorder.Has(RequestFactory::ENTER_ROOM_GRANTED); }));
    const auto granted = again.recorder.Last<net::KelmPellicsRoomInfoDTO>(RequestFactory::ENTER_ROOM_GRANTED);
    // `slot` is the player's own seat, used here to pick its entry among the seats of the room.
    EXPECT_EQ(granted->slots[granted->slot].dice_costume, 2);
}

}  // namespace
