/*
 * Pits two bots against each other over many games on one board and logs wins and disagreements.
 * The chooser is asked on every rolled turn that has a legal move, and for two of the seats the
 * move bot's answer then replaces its piece. The chooser reads `pieces` while the move bot reads
 * `gameState`, so each change to the board has to reach both. The generator runs on from game to
 * game, so the seed fixes the whole series of dice and first seats.
 */
#include "rules/tools/ai_test2.h"

#include <chrono>

#include <fmt/format.h>

#include "rules/bots/ludo_bot.h"
#include "rules/bots/shared_smart_bot.h"
#include "rules/domain.h"
#include "rules/tools/ai_test.h"

namespace LudoBot::Ludo {

namespace {

constexpr int GAME_TYPE_CODE = 2;  // the chooser's code for a two-pieces game
constexpr int DIFFICULTY_HARD = 2;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

AITest2::AITest2(std::uint64_t seed)
    : Seconds(
          [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }),
      rng(seed) {
    NewGame();
}

// The win counters are left alone, so they add up over games and runs.
void AITest2::NewGame() {
    gameState.GameType = GameType::FREE_FOR_ALL_2_TO_WIN;
    gameState.FreshTurn = true;
    gameState.Pieces.fill(Domain::JAIL_POSITION);
    // No question marks: the bot reads NOT_IN_PLAY as an empty slot; any other value is a mark on some cell.
    gameState.QuestionMarks.fill(Domain::NOT_IN_PLAY);
    for (int s = 0; s < 4; ++s) gameState.Slot(s, 0) = static_cast<int>(Domain::PowerUp::VipOption);
    pieces.fill(Domain::JAIL_POSITION);
    turn = rng.randomInt(Domain::PLAYERS_COUNT);
    gameState.ActingPlayer = turn;
}

void AITest2::Run() {
    const double start = Seconds();
    for (int pass = 1; pass <= PASSES; ++pass) {
        for (int turns = 0; turns < TURNS_PER_PASS; ++turns) {
            // Only a win sets up a new board. A pass that uses up its turns leaves its game
            // standing, and the next pass plays on from there.
            if (PlayTurn(pass, turns, start)) break;
        }
    }
}

bool AITest2::PlayTurn(int pass, int turnCount, double startSeconds) {
    if (::SmartBot::SmartBotDecision::ShouldUseVIP(turn, pieces, GAME_TYPE_CODE)) {
        for (int i = 0; i < 4; ++i) {
            if (pieces[At(4 * turn + i)] == Domain::JAIL_POSITION) {
                pieces[At(4 * turn + i)] = 0;
                // Repeats the change in the move bot's copy, which would otherwise still show the
                // piece in jail.
                gameState.Position(turn, i) = 0;
                break;
            }
        }
        PassTurn();
        return false;
    }

    // The upper bound is exclusive, so this gives 1 to 6. It is a plain uniform draw that does not
    // go through the ticket pile.
    die = rng.randomRange(1, 7);
    rollagain = die == 6;
    if (AITest::CanMoveAnyPiece(pieces, turn, die)) {
        const int smartResult =
            ::SmartBot::SmartBotDecision::Act(turn, die, pieces, GAME_TYPE_CODE, DIFFICULTY_HARD, true);
        const bool moveBotSeat =
            turn == static_cast<int>(Domain::Player::Yellow) || turn == static_cast<int>(Domain::Player::Red);
        aiResult = moveBotSeat ? MoveBotChoice(smartResult) : smartResult;
        piece = aiResult;
        pos = pieces[At(4 * turn + piece)];
        const bool captured = AITest::MoveChosenPiece(pieces, turn, piece, die);
        // The whole array is copied because a capture also changes other seats' entries.
        gameState.Pieces = pieces;
        if (captured) rollagain = true;

        if (AITest::PiecesHome(pieces, turn) >= 2) {
            int& wins = turn == 0 ? winsForYellow : turn == 1 ? winsForGreen : turn == 2 ? winsForRed : winsForBlue;
            ++wins;
            Log("Game: {0}, FINISHED, player {1} WON! Yellow:{2} Green:{3} Red:{4} Blue:{5} time-lapsed: {6} secs. "
                "Iterations: {7}",
                pass, turn, winsForYellow, winsForGreen, winsForRed, winsForBlue, Seconds() - startSeconds, turnCount);
            // Must follow the log line, since it draws a new first seat and overwrites turn, which
            // still names the winner until then.
            NewGame();
            return true;
        }
    }
    if (!rollagain) PassTurn();
    return false;
}

// The move bot's piece; the chooser's when the move bot has none (it should always have one here).
int AITest2::MoveBotChoice(int smartResult) {
    gameState.ActingPlayer = turn;
    const auto action = LudoBot::GetNextAction(gameState, die, 0, 0, 0);
    // Piece ids start at 0, so -1 can stand for no piece. It differs from a valid id, so a missing
    // answer is logged as a disagreement before the chooser's piece is used.
    const int ludoResult = action && action->ActingPiece() ? action->ActingPiece()->Id : -1;
    if (ludoResult != smartResult) {
        Log(">>>> turn={0} die={1} ludoResult={2} smartResult={3} pieces={4}", turn, die, ludoResult, smartResult,
            AITest::JoinPositions(pieces));
    }
    return ludoResult >= 0 ? ludoResult : smartResult;
}

void AITest2::PassTurn() {
    turn = (turn + 1) % Domain::PLAYERS_COUNT;
    gameState.ActingPlayer = turn;
}

}  // namespace LudoBot::Ludo
