// A room on its own, stepped by hand: the price of a power-up, paid from the account, and the refusals when
// the coins are short; a purchase owed made later, while another seat plays; what the table says (text, emotes, voice)
// reaches the others behind the sender's seat; the bots come to a public table one at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "engine/platform_temp_folder.h"
#include "net/support/net_settings.h"
#include "net/wire/records.h"
#include "net/wire/request_processor.h"
#include "standin/room.h"
#include "standin/standin_rules.h"

namespace {

using net::RequestFactory;
using RoomStatus = LudoLogic::RoomStatus;

constexpr std::uint16_t BUYIN = 20;  // every power-up is on sale at this table
constexpr std::uint8_t ALL_ON_BOARD = 8;

// The power-up results a room sends, read back with the client's own frame reader.
struct Results {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> purchases;  // power-up, result
    net::RequestFactory table;
    net::RequestProcessor reader{table};

    void Read(const net::Bytes& bytes) {
        for (const std::uint8_t b : bytes) {
            if (reader.execute(b) != net::RequestProcessor::READY) continue;
            if (reader.req->getTypeCode() != RequestFactory::BUY_POWERUP_RESULT) continue;
            const auto& r = static_cast<net::Request2Byte&>(*reader.req);
            purchases.emplace_back(r.byteValue, r.byteValue2);
        }
    }
};

// A public table of two seats on a seed of its own: one person, who never plays (its turns are played for it
// when their time runs out), and a bot.
struct SeededTable {
    SeededTable(std::uint64_t seed, double coins)
        : room(
              standin::rules::FIRST_PUBLIC_ROOM_ID, BUYIN, 2, true, accounts,
              [this](const std::string& to, net::Bytes package) {
                  if (to == uid) results.Read(package);
              },
              seed) {
        accounts.Update(uid, [&](standin::Account& a) { a.coins = coins; });
        seat = room.Join(*accounts.Find(uid)).seat;
    }
    [[nodiscard]] const LudoBot::Ludo::GameState& State() const { return room.Logic().GameState(); }

    TempFolder folder;
    standin::AccountStore accounts{folder.path()};
    std::string uid = accounts.ForDevice("device-one", "Ann").uid;
    Results results;
    standin::Room room;
    int seat = -1;
    bool mark = false;  // for a test to note what it has done at this table
};

// Plays seeded tables, one seed after another, until `seen` holds after a step; false when no seed of the first
// twenty came to it.
bool OnSomeSeed(double coins, const std::function<bool(SeededTable&)>& seen) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededTable table(seed, coins);
        EXPECT_EQ(table.seat, 0);
        for (int step = 0; step < 20000 && table.room.CurrentPhase() != standin::Room::Phase::Over; ++step) {
            table.room.Step();
            if (seen(table)) return true;
        }
    }
    return false;
}

bool HasPowerUp(const SeededTable& table, std::uint8_t powerUp) {
    const auto& slots = table.State().PowerUps;
    return std::find(slots.begin(), slots.begin() + 8, powerUp) != slots.begin() + 8;
}

TEST(StandinRoom, APowerUpCostsItsPriceTimesTheBuyinAndNeedsTheCoins) {
    engine::Log::SilenceSink();
    test_support::UseNetTestSettings();
    const double price = core::TableRules::PowerupCost[ALL_ON_BOARD] * BUYIN;
    const double seat = BUYIN * standin::rules::BUYIN_MULTIPLIER;

    // One of the first few seeds lets the person's turn collect a question mark, so that it has a purchase to
    // make.
    const bool bought = OnSomeSeed(seat + price - 1, [&](SeededTable& table) {
        if (table.State().RoomStatus != RoomStatus::BUYING_POWERUP || table.State().ActingPlayer != 0) return false;
        table.room.BuyPowerup(table.uid, ALL_ON_BOARD);  // one coin short
        table.room.BuyPowerup(table.uid, 30);            // no such power-up
        table.accounts.Update(table.uid, [&](standin::Account& a) { a.coins = price + 7; });
        table.room.BuyPowerup(table.uid, ALL_ON_BOARD);
        const std::vector<std::pair<std::uint8_t, std::uint8_t>> expected = {
            {ALL_ON_BOARD, net::KelmBuyPowerupResultDTO::ERROR_INSUFFICIENT_FUNDS},
            {30, net::KelmBuyPowerupResultDTO::ERROR_POWERUP_OUTSIDE_LIST},
            {ALL_ON_BOARD, net::KelmBuyPowerupResultDTO::ERROR_POWERUP_NONE_SUCCESS}};
        EXPECT_EQ(table.results.purchases, expected);
        EXPECT_EQ(table.accounts.Find(table.uid)->coins, 7);
        EXPECT_TRUE(HasPowerUp(table, ALL_ON_BOARD));
        return true;
    });
    EXPECT_TRUE(bought) << "no seed gave the person a purchase";
    engine::Log::RestoreSink();
}

// A purchase left open when the buying closed may be made later, while another seat plays, as the rules allow.
TEST(StandinRoom, APurchaseOwedCanBeMadeWhileAnotherSeatPlays) {
    engine::Log::SilenceSink();
    test_support::UseNetTestSettings();
    const double price = core::TableRules::PowerupCost[ALL_ON_BOARD] * BUYIN;
    const bool bought = OnSomeSeed(10 * price, [&](SeededTable& table) {
        const auto& state = table.State();
        bool& declined = table.mark;
        if (!declined && state.RoomStatus == RoomStatus::BUYING_POWERUP && state.ActingPlayer == 0) {
            table.room.BuyPowerup(table.uid, LudoLogic::DO_NOT_BUY);
            declined = true;
            return false;
        }
        if (!declined || state.ActingPlayer == 0 || state.AllowBuyPowerUp[0] == 0) return false;
        const double before = table.accounts.Find(table.uid)->coins;
        table.results.purchases.clear();
        table.room.BuyPowerup(table.uid, ALL_ON_BOARD);
        const std::vector<std::pair<std::uint8_t, std::uint8_t>> expected = {
            {ALL_ON_BOARD, net::KelmBuyPowerupResultDTO::ERROR_POWERUP_NONE_SUCCESS}};
        EXPECT_EQ(table.results.purchases, expected);
        EXPECT_EQ(table.accounts.Find(table.uid)->coins, before - price);
        EXPECT_TRUE(HasPowerUp(table, ALL_ON_BOARD));
        return true;
    });
    EXPECT_TRUE(bought) << "no seed left the person a purchase owed while the other seat played";
    engine::Log::RestoreSink();
}

// Chat, emotes and voice frames go to the other person behind the sender's seat, read with the client's own
// frame reader; a voice frame goes to the others only, and one too long to be a voice frame is not relayed.
TEST(StandinRoom, TheTableTalkReachesTheOthersBehindTheSendersSeat) {
    engine::Log::SilenceSink();
    test_support::UseNetTestSettings();
    TempFolder folder;
    standin::AccountStore accounts(folder.path());
    const std::string ann = accounts.ForDevice("device-one", "Ann").uid;
    const std::string bob = accounts.ForDevice("device-two", "Bob").uid;
    for (const std::string& uid : {ann, bob}) accounts.Update(uid, [](standin::Account& a) { a.coins = 100000; });

    struct Heard {
        net::RequestFactory table;
        net::RequestProcessor reader{table};
        std::vector<std::string> lines;
    };
    std::map<std::string, Heard> heard;
    standin::Room room(
        standin::rules::FIRST_PUBLIC_ROOM_ID, BUYIN, 2, false, accounts,
        [&](const std::string& to, net::Bytes package) {
            Heard& h = heard[to];
            for (const std::uint8_t b : package) {
                if (h.reader.execute(b) != net::RequestProcessor::READY) continue;
                const net::IRequest& r = *h.reader.req;
                switch (r.getTypeCode()) {
                    case RequestFactory::SEND_TEXT: {
                        const auto& text = static_cast<const net::RequestByteAndString&>(r);
                        h.lines.push_back("text " + std::to_string(text.byteValue) + " " + text.utfString);
                        break;
                    }
                    case RequestFactory::EMOTION_ICON: {
                        const auto& emote = static_cast<const net::Request3Byte&>(r);
                        h.lines.push_back("emote " + std::to_string(emote.byteValue) + " " +
                                          std::to_string(emote.byteValue2) + " " + std::to_string(emote.byteValue3));
                        break;
                    }
                    case RequestFactory::PLAYER_MICROPHONE_OPUS: {
                        const auto& voice = static_cast<const net::RequestByteArray&>(r);
                        h.lines.push_back("voice " + std::to_string(voice.byteValue) + " " +
                                          std::to_string(voice.bytes.size()));
                        break;
                    }
                    default:
                        break;
                }
            }
        },
        1);
    ASSERT_EQ(room.Join(*accounts.Find(ann)).seat, 0);
    ASSERT_EQ(room.Join(*accounts.Find(bob)).seat, 1);
    heard.clear();

    room.Chat(bob, "hola, qué tal");
    room.Emote(bob, 7, 2);
    room.Voice(bob, net::Bytes(60, 0x5a));
    room.Voice(bob, net::Bytes(standin::rules::MAX_VOICE_FRAME + 1, 0x5a));
    room.Voice("nobody at this table", net::Bytes(60, 0x5a));
    const std::vector<std::string> toAnn = {"text 1 hola, qué tal", "emote 1 7 2", "voice 1 60"};
    EXPECT_EQ(heard[ann].lines, toAnn);
    const std::vector<std::string> toBob = {"text 1 hola, qué tal", "emote 1 7 2"};
    EXPECT_EQ(heard[bob].lines, toBob) << "the speaker does not hear its own voice back";
    engine::Log::RestoreSink();
}

// At a public table the bots sit down one at a time, so a person may vote to start with fewer seats; left to
// wait, the table fills and starts by itself.
TEST(StandinRoom, BotsSitDownOneByOneAndAVoteStartsWithTheSeatsTaken) {
    engine::Log::SilenceSink();
    test_support::UseNetTestSettings();
    using Phase = standin::Room::Phase;
    namespace rules = standin::rules;
    for (const bool vote : {false, true}) {
        SCOPED_TRACE(vote ? "voted" : "waited");
        TempFolder folder;
        standin::AccountStore accounts(folder.path());
        const std::string uid = accounts.ForDevice("device-one", "Ann").uid;
        standin::Room room(
            rules::FIRST_PUBLIC_ROOM_ID, BUYIN, 2, true, accounts, [](const std::string&, net::Bytes) {}, 1);
        ASSERT_EQ(room.Join(*accounts.Find(uid)).seat, 0);
        std::vector<int> seats;  // taken after each step
        for (int step = 0; step < rules::BOT_FILL_DELAY + rules::BOT_ARRIVAL_GAP; ++step) {
            room.Step();
            seats.push_back(room.TakenSeats());
        }
        std::vector<int> expected(rules::BOT_FILL_DELAY - 1, 1);
        expected.insert(expected.end(), rules::BOT_ARRIVAL_GAP, 2);
        expected.push_back(3);
        EXPECT_EQ(seats, expected);
        EXPECT_EQ(room.CurrentPhase(), Phase::Waiting);

        if (vote) {
            room.ForceStart(uid);
            EXPECT_EQ(room.CurrentPhase(), Phase::Countdown);
        } else {
            for (int step = 0; step < rules::BOT_ARRIVAL_GAP; ++step) room.Step();
            EXPECT_EQ(room.TakenSeats(), rules::SEATS);
            EXPECT_EQ(room.CurrentPhase(), Phase::Countdown);
        }
        for (int step = 0; step < rules::STARTING_COUNTDOWN; ++step) room.Step();
        EXPECT_EQ(room.CurrentPhase(), Phase::Playing);
        EXPECT_EQ(room.TakenSeats(), vote ? 3 : rules::SEATS) << "no bot sits down once the countdown runs";
    }
    engine::Log::RestoreSink();
}

}  // namespace
