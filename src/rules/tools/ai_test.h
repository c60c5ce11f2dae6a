#pragma once
// A bot-versus-itself harness: the weighted piece chooser plays all four seats at full speed, with a fixed
// die cycle per seat, and reports every turn and the totals. One `Run` is what one key press of the test
// scene plays; the game carries over between runs and none starts after a win.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "rules/event.h"
#include "rules/game_state.h"

namespace LudoBot::Ludo {

class AITest {
public:
    using Positions = std::array<std::uint8_t, 16>;

    static constexpr int PIECES_REQUIRED_TO_WIN = 2;  // not read: the win test counts two pieces home itself
    static constexpr int TURBO_TURNS = 100000;

    // Raised with the whole report at the end of a TURBO run.
    Event<const std::string&> LogEvent;
    // Monotonic seconds, for the time a run took; tests replace it.
    std::function<double()> Seconds;

    bool TURBO = true;
    int turn = 0;
    int die = 0;
    int aiResult = 0;
    int pos = 0;
    int piece = 0;
    bool rollagain = false;
    bool kill = false;
    std::array<int, 4> won{};
    std::array<int, 4> rolls{};
    std::array<int, 6> dice_counter{};
    int longest_game_loops = 0;
    int counter = 0;
    int vip_counter = 0;
    int starting_turn = 0;
    std::string result;
    GameState gameState;

    // Every piece in jail, every die index 0; `startingSeat` moves first.
    explicit AITest(int startingSeat = 0);

    // One key press. TURBO: up to TURBO_TURNS turns, stopping at a win; returns the report, which grows over
    // runs. Otherwise one turn, and nothing to report.
    std::string Run();

    // A jailed piece with a six, or any piece whose move stays at or below home.
    static bool CanMoveAnyPiece(std::span<const std::uint8_t, 16> pieces, int seat, int dieFace);
    // Jails every other seat's piece on a ring cell that is not a start cell; true when one was captured.
    static bool sendOtherPlayersToJail(Positions& pieces, int seat, int globalPos);
    // A jailed piece goes to its start with a six; another advances by the face when it stays at or below home (else it
    // stays). Returns whether the move captured.
    static bool MoveChosenPiece(Positions& pieces, int seat, int id, int dieFace);
    static int PiecesHome(std::span<const std::uint8_t, 16> pieces, int seat);
    static std::string JoinPositions(std::span<const std::uint8_t, 16> pieces);  // "52,52,0,..."

    // The 16 positions rotated so that `actingSeat`'s come first; unshiftPieces returns a plain copy.
    static Positions shiftPieces(const Positions& pieces, int actingSeat);
    static Positions unshiftPieces(const Positions& pieces, int actingSeat);

private:
    // Returns true when the seat has won.
    bool PlayTurn(int turnCount, double startSeconds);
};

}  // namespace LudoBot::Ludo
