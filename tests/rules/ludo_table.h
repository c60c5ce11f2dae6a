#pragma once
// A room for the rules tests: four seats played by persons unless told otherwise, a board set by hand, forced
// dice, and the engine's log kept for reading. Persons' seats keep the bots out of the story.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ludo_logic.h"

namespace ludo_test {

using namespace LudoBot::Ludo;
using Status = LudoLogic::RoomStatus;
using Decision = LudoLogic::PlayerDecision;
using PieceChoice = LudoLogic::PieceDecision;
using Kind = PlayerType;

inline constexpr int JAIL = Domain::JAIL_POSITION;
inline constexpr int HOME = Domain::HEAVEN_POSITION;
inline constexpr int OUT = Domain::NOT_IN_PLAY;
inline constexpr int NO_MARK = Domain::NOT_IN_PLAY;
// Where the fixture parks one question mark by default, so that a fresh-turn roll does not place new ones. It
// is seat 3's local 11; tests keep their pieces away from it.
inline constexpr int PARKED_MARK = 47;

inline constexpr std::array<Kind, 4> FOUR_PERSONS{Kind::CONNECTED, Kind::CONNECTED, Kind::CONNECTED, Kind::CONNECTED};

inline LudoLogicConfiguration Config(std::array<Kind, 4> seats, GameType type, std::uint32_t rules) {
    LudoLogicConfiguration config;
    config.PlayerSlots = seats;
    config.GameType = type;
    config.rules = rules;
    return config;
}

inline PieceChoice PieceLetter(int id) { return static_cast<PieceChoice>(id + 1); }

class Table {
public:
    explicit Table(std::array<Kind, 4> seats = FOUR_PERSONS, GameType type = GameType::FREE_FOR_ALL_4_TO_WIN,
                   std::uint32_t rules = 0)
        : logic(Config(seats, type, rules), 7) {
        logic.LogEvent.Subscribe([this](const std::string& line) { log.push_back(line); });
        GameState state = logic.GameState();
        state.GameType = type;
        for (int s = 0; s < 4; ++s) {
            const bool playing = seats[static_cast<std::size_t>(s)] != Kind::EMPTY &&
                                 seats[static_cast<std::size_t>(s)] != Kind::ABANDONED;
            for (int id = 0; id < 4; ++id) state.Position(s, id) = static_cast<std::uint8_t>(playing ? JAIL : OUT);
        }
        state.QuestionMarks = {NO_MARK, NO_MARK, NO_MARK, PARKED_MARK};
        state.RoomStatus = Status::FRESH_TURN_DECISION;
        state.FreshTurn = true;
        logic.SetGameState(state);
    }

    LudoLogic logic;
    std::vector<std::string> log;

    GameState& State() { return logic.GameState(); }
    [[nodiscard]] Status Now() const { return logic.CurrentRoomStatus(); }
    [[nodiscard]] int Acting() const { return logic.GameState().ActingPlayer; }

    void Place(int seat, std::array<int, 4> positions) {
        for (int id = 0; id < 4; ++id)
            State().Position(seat, id) = static_cast<std::uint8_t>(positions[static_cast<std::size_t>(id)]);
    }
    [[nodiscard]] std::array<int, 4> Pieces(int seat) const {
        std::array<int, 4> out{};
        for (int id = 0; id < 4; ++id) out[static_cast<std::size_t>(id)] = logic.GameState().Position(seat, id);
        return out;
    }
    void Give(int seat, std::initializer_list<Domain::PowerUp> powerUps) {
        int slot = 0;
        for (const auto powerUp : powerUps) State().Slot(seat, slot++) = static_cast<int>(powerUp);
    }
    [[nodiscard]] int CountHeld(int seat, Domain::PowerUp powerUp) const {
        int count = 0;
        for (int j = 0; j < 8; ++j)
            if (logic.GameState().Slot(seat, j) == static_cast<int>(powerUp)) ++count;
        return count;
    }
    // The fresh turn of `seat`, as the previous turn would leave it.
    void TurnOf(int seat) {
        State().ActingPlayer = seat;
        State().FreshTurn = true;
        State().RoomStatus = Status::FRESH_TURN_DECISION;
    }

    // The acting seat's decision followed by the host's tick; returns whether it was accepted.
    bool Decide(Decision decision, PieceChoice piece = PieceChoice::NONE, int tag = 0) {
        const bool accepted = logic.ProcessPlayerDecision(Acting(), decision, piece, tag);
        logic.processNewSecond();
        return accepted;
    }
    void Roll(int face) {
        logic.AddDiceToDebugList(static_cast<std::uint8_t>(face - 1));
        Decide(Decision::ROLL_DIE);
    }
    // A pass is made by the tick after the roll when no piece can move.
    void Move(int id) { Decide(Decision::MOVE, PieceLetter(id)); }
    void RollAndMove(int face, int id) {
        Roll(face);
        Move(id);
    }
    void Tick() { logic.processNewSecond(); }

    [[nodiscard]] bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

}  // namespace ludo_test
