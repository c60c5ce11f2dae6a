#pragma once
// Plays the client of an offline host: builds the client's packages, shifts them as the TCP client would,
// steps a manual clock one second of board time at a time, and reads the host's answers back through the
// client's own frame reader, copying each package's values out as it completes.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/localization/localization_manager.h"
#include "core/settings.h"
#include "core/utils/hashing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/host/virtual_host.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"
#include "net/wire/requests.h"
#include "rules/configuration.h"
#include "rules/game_state.h"

namespace host_test {

using LudoBot::Ludo::GameState;
using LudoBot::Ludo::GameType;
using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using net::RequestFactory;
using Status = LudoLogic::RoomStatus;

inline constexpr PlayerType BOT = PlayerType::ARMY_BOT;
inline constexpr PlayerType PERSON = PlayerType::CONNECTED;
inline constexpr PlayerType NOBODY = PlayerType::EMPTY;
inline constexpr std::uint8_t SHIFT = 77;  // not the shipped value: the host must take it from the settings
inline constexpr std::uint16_t BUY_IN = 50;
inline constexpr std::uint32_t ALL_RULES = 127;

// One package from the host, with the values of its parser copied out.
struct Answer {
    std::uint8_t type = 0;
    int second = 0;  // the clock step it was read after
    std::uint8_t byte1 = 0, byte2 = 0;
    std::uint16_t value16 = 0;
    double value = 0;
    std::string text;
    std::optional<GameState> state;
    std::array<std::uint16_t, 6> dice{};
    std::optional<net::RequestPellicsRoomInfo> room;
    std::optional<net::RequestGameOver> gameOver;
};

inline LudoLogicConfiguration Config(std::array<PlayerType, 4> seats, GameType type = GameType::FREE_FOR_ALL_2_TO_WIN) {
    LudoLogicConfiguration conf;
    conf.PlayerSlots = seats;
    conf.GameType = type;
    conf.BuyIn = BUY_IN;
    conf.rules = ALL_RULES;
    conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    return conf;
}

// A room in the middle of a game: seats not in the game out of play, the others in jail, no question marks.
inline GameState MidGame(const LudoLogicConfiguration& conf, int acting, Status status) {
    GameState state;
    for (int seat = 0; seat < 4; ++seat) {
        const bool used = conf.PlayerSlots[static_cast<std::size_t>(seat)] != NOBODY;
        for (int piece = 0; piece < 4; ++piece) state.Position(seat, piece) = used ? 52 : 53;
    }
    state.QuestionMarks.fill(53);
    state.ActingPlayer = acting;
    state.RoomStatus = status;
    state.FreshTurn = status == Status::FRESH_TURN_DECISION;
    state.GameType = conf.GameType;
    state.Counter = 100;
    return state;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        core::Settings::SetCurrent(core::Settings::FromText("stream_shift=77\n", "host test settings"));
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(temp / "share"));
        core::LocalizationManager::Reset();
    }
    void TearDown() override {
        host.reset();
        core::LocalizationManager::Reset();
        engine::Log::RestoreSink();
    }

    void Plug(const LudoLogicConfiguration& conf, std::uint64_t seed = 7) {
        host = std::make_unique<net::VirtualHost>(conf, seed);
    }

    // The client's package as the TCP client writes it.
    void Send(net::Bytes package) {
        for (auto& b : package) b = static_cast<std::uint8_t>(b + SHIFT);
        host->processPackageFromClient(package);
        Drain();
    }
    void CreateRoom() {
        Send(net::PackageFormatter::make(RequestFactory::CREATE_ROOM, std::uint8_t{2}, BUY_IN, std::uint32_t{0}, ""));
    }
    void Decide(std::uint8_t decision, std::uint8_t piece, std::uint8_t extra) {
        Send(net::PackageFormatter::make(RequestFactory::PLAYER_MADE_DECISION, decision, piece, extra));
    }
    void Roll() { Send(net::PackageFormatter::make(RequestFactory::ROLL_THE_DIE)); }

    // Seconds of board time, one clock step each.
    void Step(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(std::chrono::seconds(1));
            ++second;
            Drain();
        }
    }
    // Steps until an answer satisfies `done` (true) or `limit` seconds have passed (false).
    bool StepUntil(const std::function<bool(const Answer&)>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            const std::size_t before = answers.size();
            Step();
            for (std::size_t k = before; k < answers.size(); ++k)
                if (done(answers[k])) return true;
        }
        return false;
    }
    // Through the new game: the room, the countdown and the first state.
    void StartGame() {
        CreateRoom();
        Step(5);
        ASSERT_TRUE(Last(RequestFactory::NEWGAME_STARTED)) << "no game started";
    }

    // Reads whatever the host has queued, in small pieces as the reader thread would.
    void Drain() {
        std::array<std::uint8_t, 64> buffer{};
        for (;;) {
            const int count = host->Read(buffer.data(), 3, 61);
            if (count == 0) break;
            for (int i = 0; i < count; ++i)
                Feed(static_cast<std::uint8_t>(buffer[static_cast<std::size_t>(3 + i)] - SHIFT));
        }
    }

    // The type codes received since the last call, in order.
    std::vector<std::uint8_t> TakeTypes() {
        std::vector<std::uint8_t> types;
        for (std::size_t k = taken; k < answers.size(); ++k) types.push_back(answers[k].type);
        taken = answers.size();
        return types;
    }
    [[nodiscard]] const Answer* Last(std::uint8_t type) const {
        for (auto it = answers.rbegin(); it != answers.rend(); ++it)
            if (it->type == type) return &*it;
        return nullptr;
    }
    [[nodiscard]] std::vector<Answer> All(std::uint8_t type) const {
        std::vector<Answer> found;
        for (const auto& answer : answers)
            if (answer.type == type) found.push_back(answer);
        return found;
    }

    // A record file as the host writes it.
    void PutRecord(const std::string& name, const LudoLogicConfiguration& conf, const GameState& state) {
        std::string text = "version=1.75\n";
        text += "rules=" + std::to_string(conf.rules) + "\nbuyin=" + std::to_string(conf.BuyIn) + "\n";
        text += "gametype=" + std::to_string(static_cast<int>(conf.GameType)) + "\n";
        for (int seat = 0; seat < 4; ++seat)
            text += "slot" + std::to_string(seat) + "=" +
                    std::to_string(static_cast<int>(conf.PlayerSlots[static_cast<std::size_t>(seat)])) + "\n";
        text += "state=" + core::Hashing::Base64Encode(state.ToArray()) + "\n";
        temp.Put(name, text);
    }
    // A host plugged with `conf` whose room is `state`.
    void PlugWith(const LudoLogicConfiguration& conf, const GameState& state) {
        Plug(conf);
        PutRecord("vhost1.dat", conf, state);
        host->LoadGameState(1, false);
        Drain();
    }

    TempFolder temp;
    engine::ManualClock clock;
    engine::ScopedClock scopedClock{clock};
    std::unique_ptr<net::VirtualHost> host;
    std::vector<Answer> answers;
    int second = 0;

private:
    void Feed(std::uint8_t b) {
        if (reader.execute(b) != net::RequestProcessor::READY) return;
        net::IRequest& req = *reader.req;
        Answer answer;
        answer.type = req.getTypeCode();
        answer.second = second;
        if (auto* r = dynamic_cast<net::RequestGameStateArray*>(&req)) {
            answer.state = GameState::TryRead(r->bytes);
            EXPECT_TRUE(answer.state) << "a game state no game can hold";
        } else if (auto* r2 = dynamic_cast<net::Request2Byte*>(&req)) {
            answer.byte1 = r2->byteValue;
            answer.byte2 = r2->byteValue2;
        } else if (auto* r1 = dynamic_cast<net::Request1Byte*>(&req)) {
            answer.byte1 = r1->byteValue;
        } else if (auto* s = dynamic_cast<net::RequestByteShort*>(&req)) {
            answer.byte1 = s->byteValue;
            answer.value16 = s->ushortValue;
        } else if (auto* d = dynamic_cast<net::RequestByteAndDouble*>(&req)) {
            answer.byte1 = d->byteValue;
            answer.value = d->doubleValue;
        } else if (auto* h = dynamic_cast<net::RequestDiceHistory*>(&req)) {
            for (std::size_t i = 0; i < 6; ++i)
                answer.dice[i] = static_cast<std::uint16_t>((h->bytes[2 * i] << 8) | h->bytes[2 * i + 1]);
        } else if (auto* t = dynamic_cast<net::RequestString*>(&req)) {
            answer.text = t->utfString;
        } else if (auto* room = dynamic_cast<net::RequestPellicsRoomInfo*>(&req)) {
            answer.room = *room;
        } else if (auto* over = dynamic_cast<net::RequestGameOver*>(&req)) {
            answer.gameOver = *over;
        }
        answers.push_back(std::move(answer));
    }

    net::RequestFactory factory;
    net::RequestProcessor reader{factory};
    std::size_t taken = 0;
};

}  // namespace host_test
