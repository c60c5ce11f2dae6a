// One move played out on a copy of the state, and the threat of an enemy's ordinary rolls.

#include <algorithm>

#include "rules/bots/bot_rules.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {

using namespace Domain;
using BotRules::IsWithinReach;
using GameUtilsAI::IsSafeSquare;

namespace {

constexpr int LAST_RING_CELL = COMMON_PATH_SIZE - 1;
// A captured piece goes to jail, whose segment rank is 4.
constexpr int CAPTURE_MULTIPLIER = JAIL_POSITION / 12;
// Taking the last piece needed outweighs everything else on the board.
constexpr int LAST_PIECE_BONUS = 125000;
constexpr int ON_START_CELL_UNIT = 10;
constexpr int LEAVE_JAIL_BONUS_BASE = 5;
// A six lands within one more roll of a question mark.
constexpr int NEAR_QUESTION_MARK_BONUS = 20;

// `local` is counted from the seat's own start, so 0 is its start cell and equal numbers of two
// seats are different ring cells.
int CountAt(const GameState& state, int seat, int local) {
    int count = 0;
    for (int id = 0; id < PIECES_COUNT; ++id) count += state.Position(seat, id) == local ? 1 : 0;
    return count;
}

// The bonus of a move that ends off the ring. A step along the home path earns nothing.
int HomeBonus(const GameState& gameState, int seat, int oldLocal, int dieValue) {
    // Integer division by `required` makes one piece worth more when fewer are needed to win.
    const int required = GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType);
    int bonus = 0;
    // Tested before the home path case, because a piece already on that path still earns something
    // for finishing: half of what a piece coming straight from the ring gets.
    if (oldLocal + dieValue == HEAVEN_POSITION) {
        bonus += oldLocal >= HEAVEN_PATH_START ? LudoBot::GO_TO_HEAVEN_BONUS_SCORE / (2 * required)
                                               : LudoBot::GO_TO_HEAVEN_BONUS_SCORE / required;
    } else if (oldLocal >= HEAVEN_PATH_START) {
        return 0;
    } else {
        bonus += LudoBot::GO_TO_HEAVEN_PATH_BONUS_SCORE / required;
    }
    // Counts the state before the move, so a difference of 1 means the moving piece is the last
    // one needed: with 2 required and 1 in heaven the bonus applies. Entering the home path earns
    // it too, not only finishing.
    if (required - CountAt(gameState, seat, HEAVEN_POSITION) == 1) bonus += LAST_PIECE_BONUS;
    return bonus;
}

}  // namespace

// Legality is not checked here; MovableCandidates filters with IsValidMove first. `gameState`
// stays untouched, and captures, taken question marks and the new position are written to
// `sim.future`.
MoveSimulation MoveAI::ProcessMove(const GameState& gameState, const Piece& actingPiece, int dieValue) {
    MoveSimulation sim;
    sim.future.CopyFrom(gameState);
    sim.extraMove = dieValue == 6;

    const int seat = actingPiece.Seat();
    const int oldLocal = actingPiece.Position;
    const bool leavesJail = oldLocal == JAIL_POSITION && dieValue == 6;
    const int newLocal = leavesJail ? 0 : oldLocal + dieValue;
    // Written before the piece is valued, since CalculatePieceValue is given the future state.
    sim.future.Position(seat, actingPiece.Id) = static_cast<std::uint8_t>(newLocal);
    sim.newPiece = Piece(actingPiece.Player, actingPiece.Id, newLocal,
                         ScoreUtils::CalculatePieceValue(sim.future, newLocal, seat));
    const int cell = sim.newPiece.GlobalPosition();

    // Off the ring there is nothing to capture or pick up, so the home bonus is the whole score
    // and only a six grants an extra move.
    if (cell < 0) {
        sim.bonusScore = HomeBonus(gameState, seat, oldLocal, dieValue);
        return sim;
    }

    int bonus = 0;
    if (leavesJail && CountAt(gameState, seat, 0) == 0) {
        const int required = GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType);
        // The leaving piece still counts as jailed here. With 3 jailed and 2 required the
        // threshold is added once (3 + 2 - 4 = 1); with 1 jailed the term is clamped to 0 and only
        // the base remains.
        const int jailed = CountAt(gameState, seat, JAIL_POSITION);
        bonus += LudoBot::OUT_OF_JAIL_MIN_THRESHOLD * std::max(0, jailed + required - 4) + LEAVE_JAIL_BONUS_BASE;
    }

    // Friendly pieces on the landing cell, the moved one included.
    int friendsHere = 0;
    for (int other = 0; other < PLAYERS_COUNT; ++other) {
        if (!BotRules::SameSide(gameState.GameType, other, seat)) continue;
        for (int id = 0; id < PIECES_COUNT; ++id)
            friendsHere += RingCell(other, sim.future.Position(other, id)) == cell ? 1 : 0;
    }
    // The moved piece is already in the future state, so 1 means it stands alone. Joining a friend
    // wipes the bonus so far, including the one for leaving jail; captures and question marks are
    // added afterwards and still count.
    if (friendsHere == 1) {
        const int startCellBonus = IsSafeSquare(cell) ? ON_START_CELL_UNIT * GameUtilsAI::GetSegmentRank(newLocal) : 0;
        bonus += startCellBonus + sim.newPiece.Value - actingPiece.Value;
    } else {
        bonus = 0;
    }

    if (!IsSafeSquare(cell)) {
        for (int other = 0; other < PLAYERS_COUNT; ++other) {
            if (BotRules::SameSide(gameState.GameType, other, seat)) continue;
            for (int id = 0; id < PIECES_COUNT; ++id) {
                auto& position = sim.future.Position(other, id);
                if (RingCell(other, position) != cell) continue;
                // Valued before the next line overwrites `position`, which is a reference into the
                // future state. Every enemy piece on the cell is captured, and each adds its own
                // value.
                const int value = ScoreUtils::CalculatePieceValue(sim.future, position, other);
                position = JAIL_POSITION;
                sim.killedPieces.emplace_back(static_cast<Player>(other), id, JAIL_POSITION, value);
                bonus += CAPTURE_MULTIPLIER * value;
                sim.extraMove = true;
            }
        }
    }

    // For a piece on the ring, `oldLocal + 6` is where a six lands. Landing 3 cells before the
    // last ring cell leaves a reach of 3, so marks beyond the turn into the home path do not
    // count.
    const int nextRollReach = std::min(6, LAST_RING_CELL - (oldLocal + 6));
    for (std::size_t slot = 0; slot < gameState.QuestionMarks.size(); ++slot) {
        const int mark = gameState.QuestionMarks[slot];
        if (mark == LudoBot::QUESTION_MARK_WAS_TAKEN) continue;
        if (mark == cell) {
            bonus += LudoBot::GET_POWERUP_BONUS_SCORE;
            // Cleared in the copy only, so a look at the next roll cannot collect the same mark
            // again.
            sim.future.QuestionMarks[slot] = static_cast<std::uint8_t>(LudoBot::QUESTION_MARK_WAS_TAKEN);
        }
        if (dieValue == 6 && IsWithinReach(cell, mark, nextRollReach)) bonus += NEAR_QUESTION_MARK_BONUS;
    }

    sim.bonusScore = bonus;
    return sim;
}

// The target is passed as a ring cell, the enemy as seat and local position; the threat scales
// with the target's value, and the enemy's value is not used.
int MoveAI::CalculateNormalDangerForPiece(const Piece& actingPiece, const Piece& enemyPiece) {
    return BotRules::OrdinaryRollThreat(actingPiece.GlobalPosition(), actingPiece.Value, enemyPiece.Seat(),
                                        enemyPiece.Position);
}

}  // namespace LudoBot::Ludo
