// A whole offline game through the real packages: a scripted person in seat 0 against three bots, the TCP
// client with the offline host plugged in, and a listener that sees what a game scene would see. Once with
// the client's loops stepped by hand, once on the client's own threads; the clock is a manual one in both.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/support/net_settings.h"
#include "net/wire/records.h"
#include "rules/ludo_logic.h"

namespace {

using namespace std::chrono_literals;
using LudoBot::Ludo::GameState;
using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using net::KelmTCPClient;
using net::RequestFactory;
using Status = LudoLogicCodes::RoomStatus;
using Decision = LudoLogicCodes::PlayerDecision;

// Plays seat 0 from the records alone, as the turn controls would: rolls when it may, moves a piece of
// its choosing when more than one can move, buys nothing when offered.
class ScriptedPerson final : public net::SocketListenerTable {
public:
    explicit ScriptedPerson(std::uint32_t seed) : _random(seed) {
        for (int code = 0; code < 255; ++code) {
            setFunc(static_cast<std::uint8_t>(code), [this](const net::PackagePtr& p) { OnRecord(p); });
        }
    }
    [[nodiscard]] std::string getDesc() const override { return "ScriptedPerson"; }

    // Acts on the newest state, once per state.
    void Act(KelmTCPClient& client) {
        if (!_latest || _latest->Counter == _actedOn || _latest->ActingPlayer != 0) return;
        const GameState& state = *_latest;
        switch (state.RoomStatus) {
            case Status::FRESH_TURN_DECISION:
            case Status::ROLL_AGAIN:
                client.RollTheDie();
                break;
            case Status::MOVE_PIECE: {
                const auto moves = LudoLogic::GetValidMoves(state, state.DieValue[0] % 6 + 1);
                // With one movable piece or none the host plays for the person.
                if (moves.size() < 2) return;
                const int piece = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_random)];
                client.SendDecision(static_cast<std::uint8_t>(Decision::MOVE), static_cast<std::uint8_t>(piece + 1), 0);
                break;
            }
            case Status::BUYING_POWERUP:
                client.BuyPowerup(255);
                break;
            default:
                return;
        }
        _actedOn = state.Counter;
    }

    std::map<std::uint8_t, int> counts;
    std::shared_ptr<net::KelmGameOverDTO> gameOver;
    std::optional<GameState> _latest;
    double coins = 0;
    int rejections = 0;

private:
    void OnRecord(const net::PackagePtr& record) {
        ++counts[record->getTypeCode()];
        if (auto state = std::dynamic_pointer_cast<net::KelmGameStateDTO>(record)) _latest = state->state;
        if (auto over = std::dynamic_pointer_cast<net::KelmGameOverDTO>(record)) gameOver = over;
        if (auto money = std::dynamic_pointer_cast<net::KelmCoinsDTO>(record)) coins = money->amount;
        if (record->getTypeCode() == RequestFactory::PLAYER_DECISION_REJECTED) ++rejections;
    }

    std::mt19937 _random;
    std::uint16_t _actedOn = 0xFFFF;
};

LudoLogicConfiguration PersonAgainstThreeBots() {
    LudoLogicConfiguration conf;
    conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    conf.BuyIn = 100;
    conf.PlayerSlots = {PlayerType::CONNECTED, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT};
    conf.rules = 127;
    return conf;
}

void ExpectAWholeGame(const ScriptedPerson& person) {
    ASSERT_TRUE(person.gameOver) << "no game-over package";
    EXPECT_EQ(person.counts.at(RequestFactory::ENTER_ROOM_GRANTED), 1);
    EXPECT_EQ(person.counts.at(RequestFactory::STARTING_NEWGAME_COUNTDOWN), 1);
    EXPECT_EQ(person.counts.at(RequestFactory::NEWGAME_STARTED), 1);
    EXPECT_GT(person.counts.at(RequestFactory::GAME_STATE), 50);
    EXPECT_GT(person.counts.at(RequestFactory::DIE_STREAK), 10);
    EXPECT_EQ(person.rejections, 0);
    EXPECT_DOUBLE_EQ(person.coins, 1000.0);
    ASSERT_TRUE(person._latest);
    EXPECT_EQ(person._latest->RoomStatus, Status::GAME_OVER);
    // The winner leads the ranks.
    const auto& pack = person.gameOver->pack;
    EXPECT_EQ(pack.totalPlayersBuyIn, 4);
    EXPECT_EQ(pack.position[pack.winnerSlot], 0);
}

class OfflineGame : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::UseNetTestSettings();
        engine::Log::SilenceSink();
    }
    engine::ManualClock clock;
    engine::ScopedClock scoped{clock};
};

TEST_F(OfflineGame, APersonAgainstThreeBotsPlaysToTheEndOnTheSteppedClock) {
    KelmTCPClient client(KelmTCPClient::Threads::Stepped);
    ScriptedPerson person(7);
    client.addListener(&person);
    client.PlugVirtualHost(PersonAgainstThreeBots(), 11);
    client.CreateRoom(2, 100, 0, "");
    for (int step = 0; step < 200000 && !person.gameOver; ++step) {
        client.TimerTurn();
        client.ReaderTurn();
        client.processCallback();
        person.Act(client);
        clock.Advance(100ms);
    }
    ExpectAWholeGame(person);
    client.removeListener(&person);
}

TEST_F(OfflineGame, APersonAgainstThreeBotsPlaysToTheEndOnTheClientsThreads) {
    KelmTCPClient client(KelmTCPClient::Threads::Always);
    ScriptedPerson person(3);
    client.addListener(&person);
    client.PlugVirtualHost(PersonAgainstThreeBots(), 5);
    client.CreateRoom(2, 100, 0, "");
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (!person.gameOver && std::chrono::steady_clock::now() < deadline) {
        client.processCallback();
        person.Act(client);
        // Enough real time for a flush and a read before board time moves on.
        std::this_thread::sleep_for(2ms);
        clock.Advance(100ms);
    }
    ExpectAWholeGame(person);
    client.removeListener(&person);
}

}  // namespace
