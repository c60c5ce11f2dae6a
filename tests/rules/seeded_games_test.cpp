// Whole games over every game type, seat count and rule set, by bots and by a scripted person, checked after
// every tick; and a recorded game replayed through the engine's debug hooks.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;
using Status = LudoLogic::RoomStatus;
using Decision = LudoLogic::PlayerDecision;
using PieceChoice = LudoLogic::PieceDecision;

namespace {

// Bounds the tick loops, so a game that never finishes fails the GAME_OVER assertion after the
// loop instead of hanging the run.
constexpr int TICK_LIMIT = 30000;

LudoLogicConfiguration Room(GameType type, int seats, std::uint32_t rules, PlayerType firstSeat) {
    LudoLogicConfiguration config;
    config.GameType = type;
    config.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    config.rules = rules;
    for (int s = 0; s < 4; ++s) {
        config.PlayerSlots[static_cast<std::size_t>(s)] = s < seats ? PlayerType::ARMY_BOT : PlayerType::EMPTY;
    }
    // Seat 0 is overwritten last, so the loop above decides only the bots and empty seats behind
    // it.
    config.PlayerSlots[0] = firstSeat;
    return config;
}

// A person who taps what the rules allow, at random: power-ups now and then, any legal piece, any purchase.
struct ScriptedPerson {
    // Its own generator keeps the person's choices apart from the engine's draws and repeatable
    // from the seed.
    Randomness rng;
    explicit ScriptedPerson(std::uint64_t seed) : rng(seed) {}

    // Makes the choice for the current status; the caller still has to run the tick that follows.
    // A failed ASSERT here leaves only this function, so callers that want to stop must look at
    // HasFailure.
    void Decide(LudoLogic& logic) {
        const auto& state = logic.GameState();
        const int seat = state.ActingPlayer;
        switch (logic.CurrentRoomStatus()) {
            case Status::FRESH_TURN_DECISION: {
                const auto uses = LudoLogic::GetValidPowerUpActions(state);
                // Index 0 is left out of the draw: with three uses, randomRange(1, 3) gives 1 or
                // 2. The size check keeps that range from being empty, and the second condition
                // holds for about one turn in three.
                if (uses.size() > 1 && rng.randomInt(3) == 0) {
                    const auto& use = uses[static_cast<std::size_t>(rng.randomRange(1, static_cast<int>(uses.size())))];
                    // Piece choices are numbered one above piece ids, so piece 3 is sent as 4.
                    const auto piece =
                        use.ActingPiece() ? static_cast<PieceChoice>(use.ActingPiece()->Id + 1) : PieceChoice::NONE;
                    // The tag carries the wanted die number; the top of the range is excluded, so
                    // it is 1 to 6.
                    const int tag = use.PowerUp() == Domain::PowerUp::DieNumber ? rng.randomRange(1, 7) : 0;
                    ASSERT_TRUE(logic.ProcessPlayerDecision(seat, DecisionForPowerUp(use.PowerUp()), piece, tag));
                } else {
                    ASSERT_TRUE(logic.ProcessPlayerDecision(seat, Decision::ROLL_DIE, PieceChoice::NONE, 0));
                }
                break;
            }
            case Status::ROLL_AGAIN:
                ASSERT_TRUE(logic.ProcessPlayerDecision(seat, Decision::ROLL_DIE, PieceChoice::NONE, 0));
                break;
            case Status::MOVE_PIECE: {
                const auto moves = LudoLogic::GetValidMoves(state, logic.GetActingPlayerDieNumber());
                // Without a legal move there is nothing to draw from, and the coming tick is left
                // to deal with the status.
                if (moves.empty()) break;
                const int piece = moves[static_cast<std::size_t>(rng.randomInt(static_cast<int>(moves.size())))];
                ASSERT_TRUE(logic.ProcessPlayerDecision(seat, Decision::MOVE, static_cast<PieceChoice>(piece + 1), 0));
                break;
            }
            case Status::BUYING_POWERUP: {
                auto offers = logic.GetAvailablePowerups();
                // Experience is added by hand, so the person also asks for it when it is not among
                // the offers.
                offers.push_back(static_cast<int>(Domain::PowerUp::Experience));
                // One extra value stands for declining: three offers plus Experience make four
                // entries, the draw gives 0 to 4, and 4 means DO_NOT_BUY.
                const int choice = rng.randomInt(static_cast<int>(offers.size()) + 1);
                const int id = choice == static_cast<int>(offers.size()) ? LudoLogic::DO_NOT_BUY
                                                                         : offers[static_cast<std::size_t>(choice)];
                // The engine may refuse a purchase; declining instead still gives it an answer for
                // this tick.
                if (!logic.BuyPowerUp(seat, id)) logic.BuyPowerUp(seat, LudoLogic::DO_NOT_BUY);
                break;
            }
            default:
                break;
        }
    }
};

void ExpectLegalPositions(const LudoLogic& logic, const std::string& where) {
    const auto& state = logic.GameState();
    for (int seat = 0; seat < 4; ++seat) {
        const auto kind = logic.GetPlayerType(seat);
        for (int piece = 0; piece < 4; ++piece) {
            const int at = state.Position(seat, piece);
            if (kind == PlayerType::EMPTY) {
                EXPECT_EQ(at, Domain::NOT_IN_PLAY) << where;
            } else {
                EXPECT_LE(at, Domain::JAIL_POSITION) << where << " seat " << seat << " piece " << piece;
            }
        }
    }
    // Each mark belongs to one quarter of the ring and may not lie on the cell that opens it: mark
    // 2 must be on 25 to 35, not on 24.
    for (std::size_t k = 0; k < 4; ++k) {
        const int cell = state.QuestionMarks[k];
        const bool inQuarter = cell >= static_cast<int>(12 * k + 1) && cell <= static_cast<int>(12 * k + 11);
        EXPECT_TRUE(cell == Domain::NOT_IN_PLAY || inQuarter) << where << " question mark " << k << " at " << cell;
        EXPECT_LE(state.AllowBuyPowerUp[k], 4) << where;
    }
}

void ExpectSurvivesPacking(const GameState& state, const std::string& where) {
    const auto bytes = state.ToArray();
    const auto back = GameState::TryRead(bytes);
    // The assertion has to come before the dereference below, since TryRead returns an empty
    // optional for bytes it rejects.
    ASSERT_TRUE(back.has_value()) << where;
    EXPECT_TRUE(back->IsEqualTo(state)) << where;
}

// How far one bot tick may move the counter, by the status it started from and the one it left.
bool CounterStepIsExpected(Status before, Status after, int delta) {
    switch (before) {
        case Status::GAME_START:
            return delta == 1;
        case Status::FRESH_TURN_DECISION:
            // A roll advances it twice; a power-up once; an empty seat's turn not at all.
            return after == Status::MOVE_PIECE ? delta == 2 : delta <= 1;
        case Status::ROLL_AGAIN:
            // Rolling again can only lead to choosing a piece, so unlike a fresh turn it has a
            // single accepted outcome.
            return delta == 2 && after == Status::MOVE_PIECE;
        case Status::MOVE_PIECE:
            return delta == 1;
        case Status::BUYING_POWERUP:
            return delta == 1;  // an army bot buys at once and ends its buying
        default:
            return delta == 0;
    }
}

int PiecesToWin(GameType type) {
    return type == GameType::FREE_FOR_ALL_4_TO_WIN || type == GameType::TWO_TEAMS_4_TO_WIN ? 4 : 2;
}

// Call this only at GAME_OVER, as it takes the acting seat to be the winner. A seat can win with
// too few pieces home when nobody else is left playing.
void ExpectRightfulWinner(const LudoLogic& logic, const std::string& where) {
    const auto& state = logic.GameState();
    const int winner = state.ActingPlayer;
    const bool lastStanding = logic.HowManyPlayersStillPlaying(winner) == 0;
    EXPECT_TRUE(logic.HowManyPiecesInHeaven(winner) >= PiecesToWin(state.GameType) || lastStanding) << where;
}

struct RoomCase {
    GameType type;
    int seats;
    std::uint32_t rules;
};

// Four types, three seat counts and four rule sets give 48 rooms, and each caller gives every room
// a seed of its own.
std::vector<RoomCase> EveryRoom() {
    std::vector<RoomCase> rooms;
    for (int type = 0; type < 4; ++type) {
        for (int seats = 2; seats <= 4; ++seats) {
            // The rules are a bit mask: none, the low three bits, all seven, and the upper four
            // alone (120, which is 127 - 7).
            for (std::uint32_t rules : {0u, 7u, 127u, 8u | 16u | 32u | 64u}) {
                rooms.push_back({static_cast<GameType>(type), seats, rules});
            }
        }
    }
    return rooms;
}

std::string Describe(const RoomCase& room, std::uint64_t seed) {
    return "type " + std::to_string(static_cast<int>(room.type)) + " seats " + std::to_string(room.seats) + " rules " +
           std::to_string(room.rules) + " seed " + std::to_string(seed);
}

}  // namespace

TEST(SeededGames, BotsPlayEveryRoomToItsEnd) {
    std::uint64_t seed = 1;
    for (const auto& room : EveryRoom()) {
        const std::string where = Describe(room, seed);
        // The seed moves on only after the description was built, so a failure message names the
        // seed that replays its game.
        LudoLogic logic(Room(room.type, room.seats, room.rules, PlayerType::ARMY_BOT), seed++);
        logic.PrepareForStartingNewGame();
        logic.StartGame();
        int ticks = 0;
        while (logic.CurrentRoomStatus() != Status::GAME_OVER && ticks++ < TICK_LIMIT) {
            const Status before = logic.CurrentRoomStatus();
            const int counter = logic.GameState().Counter;
            logic.processNewSecond();
            // The counter wraps at 65536: a step from 65535 to 0 gives 0 - 65535 + 65536 = 1
            // rather than a negative number.
            const int delta = (logic.GameState().Counter - counter + 65536) % 65536;
            ASSERT_TRUE(CounterStepIsExpected(before, logic.CurrentRoomStatus(), delta))
                << where << ": " << RoomStatusName(before) << " -> " << RoomStatusName(logic.CurrentRoomStatus())
                << " moved the counter by " << delta;
            ExpectLegalPositions(logic, where);
            ExpectSurvivesPacking(logic.GameState(), where);
            // The helpers report failures without ending the test, so it stops here before a
            // broken game repeats the same message on every later tick.
            if (HasFailure()) return;
        }
        ASSERT_EQ(logic.CurrentRoomStatus(), Status::GAME_OVER) << where << " did not end";
        ExpectRightfulWinner(logic, where);
    }
}

TEST(SeededGames, PersonsPlayEveryRoomToItsEnd) {
    std::uint64_t seed = 500;
    for (const auto& room : EveryRoom()) {
        const std::string where = Describe(room, seed);
        LudoLogic logic(Room(room.type, room.seats, room.rules, PlayerType::CONNECTED), seed);
        // The engine and the person share a seed value but draw from separate generators; the
        // increment waits until both have used it.
        ScriptedPerson person(seed++);
        logic.PrepareForStartingNewGame();
        logic.StartGame();
        int ticks = 0;
        while (logic.CurrentRoomStatus() != Status::GAME_OVER && ticks++ < TICK_LIMIT) {
            // Copied before the decision as well as the tick, so the comparison below covers what
            // either of them changed.
            const GameState before = logic.GameState();
            if (logic.GetPlayerType(before.ActingPlayer) == PlayerType::CONNECTED) person.Decide(logic);
            logic.processNewSecond();
            const auto& after = logic.GameState();
            // An unchanged counter must mean an unchanged board. Other fields are not compared,
            // and a counter that moved says nothing here.
            if (after.Counter == before.Counter) {
                EXPECT_EQ(after.Pieces, before.Pieces) << where << ": pieces moved without the counter";
                EXPECT_EQ(after.QuestionMarks, before.QuestionMarks) << where;
            }
            ExpectLegalPositions(logic, where);
            ExpectSurvivesPacking(after, where);
            if (HasFailure()) return;
        }
        ASSERT_EQ(logic.CurrentRoomStatus(), Status::GAME_OVER) << where << " did not end";
        ExpectRightfulWinner(logic, where);
    }
}

// Records what a person's game drew and decided, then plays it again from the record alone.
TEST(SeededGames, ARecordedGameReplaysToTheSameStates) {
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        const auto config = Room(GameType::FREE_FOR_ALL_2_TO_WIN, 4, 127, PlayerType::CONNECTED);

        // Die values are kept just as the state stores them, because the replay hook hands them
        // back to the engine unchanged.
        std::deque<std::uint8_t> dice;
        std::deque<std::array<std::uint8_t, 4>> questionMarks;
        // Holds 0 for a roll on a fresh turn, otherwise the ActionReason left by the power-up or
        // move, all in the order of play.
        std::deque<std::uint32_t> decisions;
        std::vector<std::pair<int, int>> purchases;  // (tick, id)
        // Entry n is the state after tick n, which is also the numbering the purchases use.
        std::vector<GameState> recorded;
        int startingSeat = 0;

        {
            LudoLogic logic(config, seed);
            ScriptedPerson person(seed);
            logic.PrepareForStartingNewGame();
            logic.StartGame();
            for (int tick = 0; logic.CurrentRoomStatus() != Status::GAME_OVER && tick < TICK_LIMIT; ++tick) {
                const bool person_acts = logic.GetPlayerType(logic.GameState().ActingPlayer) == PlayerType::CONNECTED;
                // Read before the person acts, because a purchase can change the status and the
                // closing call below must name the same seat.
                const int seat = logic.GameState().ActingPlayer;
                if (person_acts && logic.CurrentRoomStatus() == Status::BUYING_POWERUP) {
                    // Decide does not report what was bought, so a longer history is the sign of a
                    // purchase and its last entry gives the id.
                    const auto history = logic.GetPowerupsBoughtHistory().size();
                    person.Decide(logic);
                    const auto& bought = logic.GetPowerupsBoughtHistory();
                    const int id =
                        bought.size() > history ? static_cast<int>(bought.back().second) : LudoLogic::DO_NOT_BUY;
                    purchases.emplace_back(tick, id);
                    // A purchase can leave the buying open. It is closed in the same tick, giving
                    // two entries with equal tick numbers whose order the replay must keep.
                    if (id != LudoLogic::DO_NOT_BUY && logic.CurrentRoomStatus() == Status::BUYING_POWERUP) {
                        logic.BuyPowerUp(seat, LudoLogic::DO_NOT_BUY);
                        purchases.emplace_back(tick, LudoLogic::DO_NOT_BUY);
                    }
                } else if (person_acts) {
                    person.Decide(logic);
                }
                // A purchase may already have ended the buying and sent the seat to roll again.
                const GameState before = logic.GameState();
                const Status status = logic.CurrentRoomStatus();
                // Asked again for the seat that is acting now, since the decision above may have
                // changed whose tick this is.
                const bool person_ticks = logic.GetPlayerType(before.ActingPlayer) == PlayerType::CONNECTED;
                logic.processNewSecond();
                const auto& after = logic.GameState();
                // The starting tick picks the first seat and lays the first question marks, which
                // the replay has to be given rather than draw.
                if (status == Status::GAME_START) {
                    startingSeat = after.ActingPlayer;
                    questionMarks.push_back(after.QuestionMarks);
                }
                // A seat that rolls the same number again leaves DieValue as it was, so the
                // counter is the second sign: a roll moves it by two, say 100 to 102, and a
                // power-up by one.
                const bool rolled =
                    after.DieValue != before.DieValue || (after.Counter - before.Counter + 65536) % 65536 >= 2;
                if ((status == Status::FRESH_TURN_DECISION || status == Status::ROLL_AGAIN) && rolled &&
                    after.RoomStatus == Status::MOVE_PIECE) {
                    dice.push_back(after.DieValue[static_cast<std::size_t>(after.ActingPlayer)]);
                    // New question marks can appear along with a fresh turn's roll, and an entry
                    // is added only when they differ from the old ones.
                    if (status == Status::FRESH_TURN_DECISION && before.QuestionMarks != after.QuestionMarks) {
                        questionMarks.push_back(after.QuestionMarks);
                    }
                }
                // A tick that left the counter alone carried out no decision, so nothing is
                // recorded. Rolling again is not recorded as a decision either; only its die is.
                if (person_ticks && status == Status::FRESH_TURN_DECISION && after.Counter != before.Counter) {
                    decisions.push_back(after.RoomStatus == Status::MOVE_PIECE ? 0 : after.ActionReason);
                }
                if (person_ticks && status == Status::MOVE_PIECE && after.Counter != before.Counter) {
                    decisions.push_back(after.ActionReason);
                }
                // Pushed on every tick, even one that changed nothing, or the index would no
                // longer match the tick number.
                recorded.push_back(after);
            }
            ASSERT_EQ(logic.CurrentRoomStatus(), Status::GAME_OVER);
        }

        auto replayConfig = config;
        replayConfig.DebugPlayFromRecordedState = true;
        // A different seed makes the check stronger: a draw taken from the generator instead of a
        // hook would be likely to show up as a different state.
        LudoLogic replay(replayConfig, seed + 1000);
        // The hooks capture the record by reference; it is declared before the replay and so
        // outlives it.
        replay.DebugGetStartingPlayer = [&] { return static_cast<std::uint8_t>(startingSeat); };
        // This is the state after the starting tick, not the one before it.
        replay.DebugGetInitialState = [&] { return std::optional<GameState>(recorded.front()); };
        replay.DebugGetNextDie = [&] {
            const auto die = dice.front();
            dice.pop_front();
            return die;
        };
        replay.DebugGetQuestionMarks = [&] {
            const auto marks = questionMarks.front();
            questionMarks.pop_front();
            return marks;
        };
        // Turn and move decisions share one queue, so the replay must ask for them in the order
        // they were made.
        replay.DebugGetNextDecision = [&] {
            const auto code = decisions.front();
            decisions.pop_front();
            return code;
        };
        replay.PrepareForStartingNewGame();
        replay.StartGame();
        std::size_t purchase = 0;
        for (std::size_t tick = 0; tick < recorded.size(); ++tick) {
            // Purchases came before their tick in the recorded game and must do so here. The loop
            // takes all entries of a tick, such as a purchase and the decline that closed it.
            while (purchase < purchases.size() && purchases[purchase].first == static_cast<int>(tick)) {
                replay.BuyPowerUp(replay.GameState().ActingPlayer, purchases[purchase++].second);
            }
            replay.processNewSecond();
            // Stops at the first difference, because the states after it would differ as a
            // consequence and hide the cause.
            ASSERT_TRUE(replay.GameState().IsEqualTo(recorded[tick]))
                << "seed " << seed << " tick " << tick << " differs in " << replay.GameState().CompareTo(recorded[tick])
                << " replay " << RoomStatusName(replay.CurrentRoomStatus()) << " seat "
                << replay.GameState().ActingPlayer << " reason " << replay.GameState().ActionReason << " recorded "
                << RoomStatusName(recorded[tick].RoomStatus) << " seat " << recorded[tick].ActingPlayer << " reason "
                << recorded[tick].ActionReason << " before " << RoomStatusName(recorded[tick - 1].RoomStatus)
                << " seat " << recorded[tick - 1].ActingPlayer;
        }
        // Leftover entries would mean the replay asked for fewer dice, decisions or marks than the
        // recorded game used, even though the states agreed.
        EXPECT_TRUE(dice.empty() && decisions.empty() && questionMarks.empty());
    }
}
