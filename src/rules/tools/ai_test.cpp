/*
 * Plays a whole game of the weighted chooser against itself and gathers a text report with totals.
 * Each turn either frees a jailed piece by VIP or steps the seat's die, asks the chooser for a
 * piece, moves it and tests for a win. The board, the seat to move and the roll-again flag live in
 * the object, so a turn continues from where the last one ended. The rule helpers are static and
 * work on the positions passed in, which lets another harness use them too.
 */
#include "rules/tools/ai_test.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include <fmt/format.h>

#include "rules/bots/shared_smart_bot.h"
#include "rules/domain.h"

namespace LudoBot::Ludo {

namespace {

constexpr int GAME_TYPE_CODE = 2;  // the chooser's code for a two-pieces game
constexpr int DIFFICULTY_HARD = 2;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The steady clock does not jump when the system time is changed, so differences between two
// readings are real durations.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AITest::AITest(int startingSeat) : Seconds(SteadySeconds), starting_turn(startingSeat) {
    gameState.Pieces.fill(Domain::JAIL_POSITION);
    gameState.DieValue.fill(0);
    turn = starting_turn;
    gameState.ActingPlayer = turn;
    // From here on starting_turn names the seat after the one that begins: a startingSeat of 3
    // leaves turn at 3 and starting_turn at 0.
    starting_turn = (starting_turn + 1) % Domain::PLAYERS_COUNT;
}

std::string AITest::Run() {
    const double start = Seconds();
    if (!TURBO) {
        PlayTurn(0, start);
        return {};
    }
    // The turn count restarts at 0 with each run, so longest_game_loops measures turns within a
    // run.
    for (int turns = 0; turns < TURBO_TURNS; ++turns) {
        if (PlayTurn(turns, start)) break;
    }
    result += fmt::format("GAMES_COUNTER = {0}, longest_game_iterations = {1}, vip_counter:{2}\n", counter,
                          longest_game_loops, vip_counter);
    for (int s = 0; s < 4; ++s) result += fmt::format("won{0} = {1}, rolls:{2}\n", s, won[At(s)], rolls[At(s)]);
    for (int d = 0; d < 6; ++d) result += fmt::format("die{0} = {1}\n", d + 1, dice_counter[At(d)]);
    if (LogEvent.HasListeners()) LogEvent.Raise(result);
    return result;
}

bool AITest::PlayTurn(int turnCount, double startSeconds) {
    auto& pieces = gameState.Pieces;
    // A seat that has earned another roll must take it, so the VIP is considered only without one.
    // The flag is therefore false in this branch and the seat changes at the end of the turn.
    if (!rollagain && ::SmartBot::SmartBotDecision::ShouldUseVIP(turn, pieces, GAME_TYPE_CODE)) {
        for (int i = 0; i < 4; ++i) {
            if (pieces[At(4 * turn + i)] == Domain::JAIL_POSITION) {
                pieces[At(4 * turn + i)] = 0;
                piece = i;
                break;
            }
        }
        ++vip_counter;
        if (TURBO) result += fmt::format("{0}|{1}|VIP:{2}\n", turnCount, turn, piece);
    } else {
        // A fixed cycle per seat: 2, 3, 4, 5, 6, 1, 2, ...
        auto& dieIndex = gameState.DieValue[At(turn)];
        dieIndex = static_cast<std::uint8_t>((dieIndex + 1) % 6);
        die = dieIndex + 1;
        ++dice_counter[dieIndex];
        // Assigned, not merely set, so a bonus from the previous roll ends here unless this roll
        // is a six or captures.
        rollagain = die == 6;
        ++rolls[At(turn)];
        if (CanMoveAnyPiece(pieces, turn, die)) {
            aiResult = ::SmartBot::SmartBotDecision::Act(turn, die, pieces, GAME_TYPE_CODE, DIFFICULTY_HARD, true);
            piece = aiResult;
            // Read before the move, so pos holds the cell the piece leaves.
            pos = pieces[At(4 * turn + piece)];
            kill = MoveChosenPiece(pieces, turn, piece, die);
            if (kill) rollagain = true;
            if (TURBO) result += fmt::format("{0}|{1}|{2}|{3}\n", turnCount, turn, die, JoinPositions(pieces));
            // Only the seat that moved can have brought a piece home, so testing that seat is
            // enough. The return below skips the seat change, and turn still names the winner
            // afterwards.
            if (PiecesHome(pieces, turn) >= 2) {
                ++won[At(turn)];
                ++counter;
                longest_game_loops = std::max(longest_game_loops, turnCount);
                if (TURBO) {
                    result += fmt::format(
                        "Game: {0}, next_starting_turn:{1}, FINISHED, player {2} WON! time-lapsed: {3} secs. "
                        "Iterations: {4}\n",
                        1, starting_turn, turn, Seconds() - startSeconds, turnCount);
                }
                return true;
            }
        }
    }
    if (!rollagain) {
        turn = (turn + 1) % Domain::PLAYERS_COUNT;
        gameState.ActingPlayer = turn;
    }
    return false;
}

bool AITest::CanMoveAnyPiece(std::span<const std::uint8_t, 16> pieces, int seat, int dieFace) {
    for (int i = 0; i < 4; ++i) {
        const int p = pieces[At(4 * seat + i)];
        // The sum may equal home but not exceed it: a piece three cells short can use a 1, 2 or 3,
        // but not a 4.
        if ((p == Domain::JAIL_POSITION && dieFace == 6) || p + dieFace <= Domain::HEAVEN_POSITION) return true;
    }
    return false;
}

bool AITest::sendOtherPlayersToJail(Positions& pieces, int seat, int globalPos) {
    // Off-ring pieces all share the cell -1, so without the first test a piece moving off the ring
    // would jail rivals that are off it too. The second spares start cells: on cell 24 nothing is
    // captured, on cell 25 a rival is.
    if (globalPos < 0 || globalPos % 12 == 0) return false;
    bool captured = false;
    for (int s = 0; s < 4; ++s) {
        if (s == seat) continue;
        for (int i = 0; i < 4; ++i) {
            auto& p = pieces[At(4 * s + i)];
            // Positions are local to each seat, so they are converted to ring cells before being
            // compared. The loop goes on after a hit, and several pieces on the cell are all
            // jailed.
            if (Domain::RingCell(s, p) == globalPos) {
                p = Domain::JAIL_POSITION;
                captured = true;
            }
        }
    }
    return captured;
}

bool AITest::MoveChosenPiece(Positions& pieces, int seat, int id, int dieFace) {
    auto& p = pieces[At(4 * seat + id)];
    if (p == Domain::JAIL_POSITION) {
        // Only a six frees a piece; the chooser answers piece 0 when it finds nothing it may move.
        if (dieFace == 6) p = 0;
        return false;  // the start cell is safe
    }
    if (p + dieFace > Domain::HEAVEN_POSITION) return false;
    p = static_cast<std::uint8_t>(p + dieFace);
    // The cell is computed from the new position, so only the landing cell matters and pieces
    // passed on the way stay.
    return sendOtherPlayersToJail(pieces, seat, Domain::RingCell(seat, p));
}

// Each seat owns four consecutive entries; seat 2 has entries 8 to 11.
int AITest::PiecesHome(std::span<const std::uint8_t, 16> pieces, int seat) {
    const auto first = pieces.begin() + static_cast<std::ptrdiff_t>(seat) * 4;
    return static_cast<int>(std::count(first, first + 4, static_cast<std::uint8_t>(Domain::HEAVEN_POSITION)));
}

std::string AITest::JoinPositions(std::span<const std::uint8_t, 16> pieces) {
    return fmt::format("{}", fmt::join(pieces, ","));
}

AITest::Positions AITest::shiftPieces(const Positions& pieces, int actingSeat) {
    Positions shifted{};
    // With actingSeat 1, entry 0 comes from 4 and entry 12 wraps round to 0, so seat order is kept
    // after the acting seat.
    for (int k = 0; k < 16; ++k) shifted[At(k)] = pieces[At((k + 4 * actingSeat) % 16)];
    return shifted;
}

AITest::Positions AITest::unshiftPieces(const Positions& pieces, int /*actingSeat*/) { return pieces; }

}  // namespace LudoBot::Ludo
