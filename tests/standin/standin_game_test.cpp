// Rooms of the stand-in, played by the game's own TCP client: a public table that bots fill and play to its
// end, a private room with votes, a lost connection and a re-entry, and coins that survive a restart.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "standin/standin_rules.h"
#include "standin_fixture.h"

namespace {

using namespace std::chrono_literals;
using net::PackageFormatter;
using net::RequestFactory;
using standin_test::Player;
using StandinGame = standin_test::StandinTest;
using F = RequestFactory;

constexpr std::uint16_t BUYIN = 4;
constexpr double SEAT_COST = BUYIN * standin::rules::BUYIN_MULTIPLIER;

TEST_F(StandinGame, APublicTableIsFilledByBotsAndPlayedToItsEnd) {
    Player player;
    Online("device-one", player);
    player.client->CreateRoom(2, BUYIN, 0, "");
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::ENTER_ROOM_GRANTED); }));
    const auto granted = player.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::ENTER_ROOM_GRANTED);
    EXPECT_EQ(granted->ID, standin::rules::FIRST_PUBLIC_ROOM_ID);
    EXPECT_EQ(granted->slot, 0);
    EXPECT_EQ(granted->buyin, BUYIN);

    // Three bots sit down, the countdown runs and the game starts with the seat paid for.
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::NEWGAME_STARTED); }));
    EXPECT_EQ(player.recorder.All<net::KelmPlayerEnterDTO>(F::PLAYER_ENTER_ROOM).size(), 3U);
    EXPECT_TRUE(player.recorder.Has(F::STARTING_NEWGAME_COUNTDOWN));
    const auto started = player.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::NEWGAME_STARTED);
    EXPECT_EQ(started->total_player_buyin, 4);
    EXPECT_EQ(started->pot, 4U * standin::rules::BUYIN_MULTIPLIER);
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(started->slots[static_cast<std::size_t>(seat)].type, 2);
    EXPECT_EQ(server->Accounts().Find(player.uid)->coins, standin::rules::STARTING_COINS - SEAT_COST);

    // A roll out of turn is refused; the person never plays, so the server plays each of its turns once the
    // time is up, and the game reaches its end. The state last heard may be behind the server's, so a roll is
    // tried on each new state of another seat's turn until one is refused.
    const auto refusedOutOfTurn = [&] {
        for (const auto& refusal : player.recorder.All<net::KelmDecisionRejectedDTO>(F::PLAYER_DECISION_REJECTED))
            if (refusal->reason == F::DECISION_REJECTED_REASON_1_INVALID_TURN) return true;
        return false;
    };
    int triedAt = -1;
    bool bought = false;
    ASSERT_TRUE(Until(
        [&] {
            const auto state = player.recorder.Last<net::KelmGameStateDTO>(F::GAME_STATE);
            if (state && state->state.ActingPlayer != 0 && state->state.Counter != triedAt && !refusedOutOfTurn()) {
                player.client->RollTheDie();
                triedAt = state->state.Counter;
                if (!bought && state->state.AllowBuyPowerUp[0] == 0) {
                    player.client->BuyPowerup(8);  // nothing owed: refused
                    bought = true;
                }
            }
            return player.recorder.Has(F::GAMEOVER);
        },
        60s));
    EXPECT_TRUE(refusedOutOfTurn());
    const auto purchase = player.recorder.Last<net::KelmBuyPowerupResultDTO>(F::BUY_POWERUP_RESULT);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->powerup, 8);
    EXPECT_EQ(purchase->result, net::KelmBuyPowerupResultDTO::ERROR_LOGIC_NOT_ALLOWED);
    const std::size_t states = player.recorder.All<net::KelmGameStateDTO>(F::GAME_STATE).size();
    EXPECT_GT(states, 20U);

    const auto over = player.recorder.Last<net::KelmGameOverDTO>(F::GAMEOVER);
    const auto last = player.recorder.Last<net::KelmGameStateDTO>(F::GAME_STATE);
    EXPECT_EQ(last->state.RoomStatus, LudoLogic::RoomStatus::GAME_OVER);
    EXPECT_EQ(over->pack.winnerSlot, last->state.ActingPlayer);
    EXPECT_EQ(over->pack.position[over->pack.winnerSlot], 0);
    EXPECT_EQ(over->pack.slot, 0);
    EXPECT_EQ(over->pack.pot, 4U * standin::rules::BUYIN_MULTIPLIER);
    std::vector<int> positions(over->pack.position.begin(), over->pack.position.end());
    EXPECT_THAT(positions, ::testing::UnorderedElementsAre(0, 1, 2, 3));

    // The winnings, the experience of the place and the counters, kept and told.
    const bool won = over->pack.winnerSlot == 0;
    const double coins = standin::rules::STARTING_COINS - SEAT_COST + (won ? over->pack.pot * BUYIN : 0.0);
    const auto account = server->Accounts().Find(player.uid);
    EXPECT_EQ(account->coins, coins);
    EXPECT_EQ(account->xp, standin::rules::EXPERIENCE_BY_POSITION[over->pack.position[0]] * 4.0 * BUYIN);
    EXPECT_EQ(account->games_played, 1U);
    EXPECT_EQ(account->games_won, won ? 1U : 0U);
    EXPECT_EQ(player.recorder.Last<net::KelmCoinsDTO>(F::PLAYER_PROFILE_DOUBLE)->amount, coins);

    // What the game earned is granted and told once each: the first game and finish, the first win when won, and
    // a table of 100 coins a seat.
    const std::set<int> earned = won ? std::set<int>{0, 1, 2, 28} : std::set<int>{0, 1, 28};
    const auto Grants = [&] {
        std::multiset<int> told;
        for (const auto& grant :
             player.recorder.All<net::KelmAchievementGrantedGroup1TDO>(F::ACHIVEMENT_GROUP1_GRANTED))
            told.insert(grant->index);
        return told;
    };
    // Every step of the finished room has run once it sends its player away.
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::ROOM_KICKED_OUT); }));
    EXPECT_EQ(Grants(), std::multiset<int>(earned.begin(), earned.end()));
}

TEST_F(StandinGame, AnAutomaticSeatPlaysAndAPlayAgainVoteStartsTheNextGame) {
    Player player;
    Online("device-one", player);
    player.client->CreateRoom(2, BUYIN, 0, "");
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::NEWGAME_STARTED); }));
    player.client->addToWriteBuffer(PackageFormatter::make(F::AUTOPLAY, std::uint8_t{1}), true);
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::AUTOPLAY); }));
    const auto autoplay = player.recorder.Last<net::KelmAutoPlayDTO>(F::AUTOPLAY);
    EXPECT_EQ(autoplay->slot, 0);
    EXPECT_EQ(autoplay->active, 1);
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::GAMEOVER); }, 60s));

    player.client->addToWriteBuffer(PackageFormatter::make(F::PLAYER_CONFIRM_PLAY_AGAIN), true);
    ASSERT_TRUE(
        Until([&] { return player.recorder.All<net::KelmPellicsRoomInfoDTO>(F::NEWGAME_STARTED).size() == 2; }));
    EXPECT_EQ(player.recorder.Last<net::KelmConfirmPlayAgainDTO>(F::PLAYER_CONFIRM_PLAY_AGAIN)->total, 1);
    const auto second = player.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::NEWGAME_STARTED);
    EXPECT_EQ(second->ID, standin::rules::FIRST_PUBLIC_ROOM_ID);
    EXPECT_EQ(second->slots[0].type, static_cast<std::uint8_t>(LudoBot::Ludo::PlayerType::AUTOPLAY));
    // Two seats paid for, and what the first game won.
    const auto over = player.recorder.Last<net::KelmGameOverDTO>(F::GAMEOVER);
    const double won = over->pack.winnerSlot == 0 ? over->pack.pot * BUYIN : 0.0;
    EXPECT_EQ(server->Accounts().Find(player.uid)->coins, standin::rules::STARTING_COINS - 2 * SEAT_COST + won);
}

TEST_F(StandinGame, APrivateRoomStartsByVotesAndTakesBackALostPlayer) {
    Player host;
    Online("device-one", host);
    Player guest;
    Online("device-two", guest);
    constexpr std::uint32_t CODE = 4321;

    host.client->CreateRoom(2, BUYIN, CODE, "");
    ASSERT_TRUE(Until([&] { return host.recorder.Has(F::ENTER_ROOM_GRANTED); }));
    guest.client->addToWriteBuffer(PackageFormatter::make(F::GET_ROOM_INFO, std::uint32_t{CODE}), true);
    ASSERT_TRUE(Until([&] { return guest.recorder.Has(F::GET_ROOM_INFO); }));
    const auto info = guest.recorder.Last<net::KelmPellicsBasicRoomInfoDTO>(F::GET_ROOM_INFO);
    EXPECT_FALSE(info->empty);
    EXPECT_EQ(info->id, CODE);
    EXPECT_EQ(info->total_players, 1);
    EXPECT_EQ(info->friends_ids, std::vector<std::string>{host.uid});

    guest.client->EnterRoom(CODE, 0);
    ASSERT_TRUE(
        Until([&] { return guest.recorder.Has(F::ENTER_ROOM_GRANTED) && host.recorder.Has(F::PLAYER_ENTER_ROOM); }));
    EXPECT_EQ(guest.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::ENTER_ROOM_GRANTED)->slot, 1);

    // No bots in a private room: it starts when both have voted.
    const auto vote = PackageFormatter::make(F::FORCE_TO_START);
    host.client->addToWriteBuffer(vote, true);
    ASSERT_TRUE(Until([&] { return guest.recorder.Has(F::FORCE_TO_START); }));
    EXPECT_EQ(guest.recorder.Last<net::KelmForceStartDTO>(F::FORCE_TO_START)->total, 1);
    EXPECT_FALSE(host.recorder.Has(F::STARTING_NEWGAME_COUNTDOWN));
    guest.client->addToWriteBuffer(vote, true);
    ASSERT_TRUE(Until([&] { return host.recorder.Has(F::NEWGAME_STARTED) && guest.recorder.Has(F::NEWGAME_STARTED); }));
    EXPECT_EQ(host.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::NEWGAME_STARTED)->total_player_buyin, 2);

    // The guest's connection is lost: the host is told, and the guest's seat is kept for it.
    const std::string guestToken = guest.token;
    guest.Drop();
    ASSERT_TRUE(Until([&] { return host.recorder.Has(F::PLAYER_DISCONNECTED); }));
    EXPECT_EQ(host.recorder.Last<net::KelmPlayerDisconnectedDTO>(F::PLAYER_DISCONNECTED)->slot, 1);

    Player back;
    back.token = guestToken;
    back.Connect(server->TcpPort());
    players.push_back(&back);
    ASSERT_TRUE(Until([&] { return back.recorder.Has(F::GET_EXISTING_ROOM); }));
    const auto existing = back.recorder.Last<net::KelmPellicsBasicRoomInfoDTO>(F::GET_EXISTING_ROOM);
    EXPECT_EQ(existing->id, CODE);
    EXPECT_THAT(existing->friends_ids, ::testing::Contains(guest.uid));
    back.client->EnterRoom(CODE, 0);
    ASSERT_TRUE(Until([&] { return back.recorder.Has(F::ENTER_ROOM_GRANTED); }));
    const auto again = back.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::ENTER_ROOM_GRANTED);
    EXPECT_EQ(again->slot, 1);
    EXPECT_NE(again->state.RoomStatus, LudoLogic::RoomStatus::WAITING_FOR_PLAYERS);

    // The host leaves: the one left wins.
    host.client->addToWriteBuffer(PackageFormatter::make(F::LEAVE_ROOM), true);
    ASSERT_TRUE(Until([&] { return host.recorder.Has(F::LEAVE_ROOM_SUCCESS) && back.recorder.Has(F::GAMEOVER); }));
    EXPECT_EQ(back.recorder.Last<net::KelmPlayerLeaveDTO>(F::PLAYER_LEAVE_ROOM)->slot, 0);
    EXPECT_EQ(back.recorder.Last<net::KelmGameOverDTO>(F::GAMEOVER)->pack.winnerSlot, 1);
    EXPECT_EQ(server->Accounts().Find(guest.uid)->coins, standin::rules::STARTING_COINS - SEAT_COST + 2 * SEAT_COST);
}

// Game after game at the same public table: each finished room is left in one of the ways a client leaves it
// (asking to, asking for the next table straight away, or waiting to be sent away), and every next request
// gets a seat at a new table.
TEST_F(StandinGame, EveryGameInARowGetsASeatAtANewTable) {
    enum class Way { Leave, NextTable, SentAway };
    Player player;
    Online("device-one", player);
    const auto Count = [&](std::uint8_t type) {
        return std::count_if(player.recorder.records.begin(), player.recorder.records.end(),
                             [&](const net::PackagePtr& record) { return record->getTypeCode() == type; });
    };
    std::set<std::uint32_t> tables;
    for (const Way way : {Way::Leave, Way::NextTable, Way::SentAway, Way::Leave, Way::NextTable, Way::SentAway}) {
        SCOPED_TRACE(tables.size());
        const auto granted = Count(F::ENTER_ROOM_GRANTED);
        const auto overs = Count(F::GAMEOVER);
        const auto kicks = Count(F::ROOM_KICKED_OUT);
        player.client->CreateRoom(2, BUYIN, 0, "");
        ASSERT_TRUE(Until(
            [&] { return Count(F::ENTER_ROOM_GRANTED) > granted || player.recorder.Has(F::ENTER_ROOM_REJECTED); }));
        ASSERT_FALSE(player.recorder.Has(F::ENTER_ROOM_REJECTED));
        tables.insert(player.recorder.Last<net::KelmPellicsRoomInfoDTO>(F::ENTER_ROOM_GRANTED)->ID);
        ASSERT_TRUE(Until([&] { return player.recorder.Has(F::NEWGAME_STARTED); }));
        player.client->addToWriteBuffer(PackageFormatter::make(F::AUTOPLAY, std::uint8_t{1}), true);
        ASSERT_TRUE(Until([&] { return Count(F::GAMEOVER) > overs; }, 60s));
        if (way == Way::Leave) {
            const auto left = Count(F::LEAVE_ROOM_SUCCESS);
            player.client->addToWriteBuffer(PackageFormatter::make(F::LEAVE_ROOM), true);
            ASSERT_TRUE(Until([&] { return Count(F::LEAVE_ROOM_SUCCESS) > left; }));
        } else if (way == Way::SentAway) {
            ASSERT_TRUE(Until([&] { return Count(F::ROOM_KICKED_OUT) > kicks; }));
        }
    }
    EXPECT_EQ(tables.size(), 6U);
}

TEST_F(StandinGame, CoinsSurviveARestart) {
    Player player;
    Online("device-one", player);
    player.client->CreateRoom(2, BUYIN, 0, "");
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::NEWGAME_STARTED); }));
    player.Drop();
    players.clear();

    RestartServer();
    const auto kept = server->Accounts().Find(player.uid);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->coins, standin::rules::STARTING_COINS - SEAT_COST);
    Player again;
    Startup("device-one", again);
    EXPECT_EQ(again.uid, player.uid);
    EXPECT_EQ(core::DataLoader::player().coins, standin::rules::STARTING_COINS - SEAT_COST);
}

TEST_F(StandinGame, TheWeekendTableCountsDownAndOpensOnlyOnTheWeekend) {
    using Calendar = std::chrono::system_clock::time_point;
    constexpr std::int64_t MONDAY = 1704067200;  // 2024-01-01 00:00 UTC
    constexpr std::int64_t DAY = 24 * 3600;
    struct Case {
        std::int64_t at;
        std::uint32_t seconds;
    };
    const Case cases[] = {
        {MONDAY, 5 * DAY},           {MONDAY + 4 * DAY + 23 * 3600, 3600},  // Friday 23:00
        {MONDAY + 5 * DAY, 0},                                              // Saturday
        {MONDAY + 7 * DAY - 1, 0},                                          // Sunday 23:59:59
        {MONDAY + 7 * DAY, 5 * DAY},                                        // Monday again
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standin::Lobby::SecondsToWeekend(Calendar(std::chrono::seconds(c.at))), c.seconds) << c.at;
    }

    engine::ManualClock clock(Calendar(std::chrono::seconds(MONDAY + 4 * DAY)));  // a Friday
    engine::ScopedClock scoped(clock);
    tick = [&] { clock.Advance(5ms); };  // the client's connection attempts wait by the clock
    Player player;
    Online("device-one", player);
    player.client->addToWriteBuffer(PackageFormatter::make(F::SECONDS_LEFT_TO_WEEKEND_TABLE), true);
    player.client->CreateRoom(4, standin::rules::WEEKEND_BUYIN, 0, "");
    ASSERT_TRUE(Until([&] { return player.recorder.Has(F::ENTER_ROOM_REJECTED); }));
    EXPECT_EQ(player.recorder.Last<net::KelmJoinGameRejectedDTO>(F::ENTER_ROOM_REJECTED)->code, 6);
    const auto weekend = player.recorder.Last<net::KelmSecondsLeftTillWeekendTableDTO>(F::PLAYER_PROFILE_UINT);
    ASSERT_NE(weekend, nullptr);
    EXPECT_EQ(weekend->amount, DAY);

    // On Saturday the table is open, and now only the seat's price keeps a new account out.
    clock.SetCalendar(Calendar(std::chrono::seconds(MONDAY + 5 * DAY)));
    player.client->CreateRoom(4, standin::rules::WEEKEND_BUYIN, 0, "");
    ASSERT_TRUE(
        Until([&] { return player.recorder.All<net::KelmJoinGameRejectedDTO>(F::ENTER_ROOM_REJECTED).size() == 2; }));
    EXPECT_EQ(player.recorder.Last<net::KelmJoinGameRejectedDTO>(F::ENTER_ROOM_REJECTED)->code, 5);
}

}  // namespace
