#include "rules/bots/move_ai.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <stdexcept>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

constexpr int FACES = 6;

int SumOfFearLeavingOut(const PieceList& scared, const PieceList& captured) {
    int sum = 0;
    for (const Piece& piece : scared) {
        const bool wasCaptured =
            std::any_of(captured.begin(), captured.end(), [&](const Piece& c) { return c.SameAs(piece); });
        if (!wasCaptured) sum += piece.FearScore;
    }
    return sum;
}

int SumOfFear(const PieceList& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0,
                           [](int sum, const Piece& piece) { return sum + piece.FearScore; });
}

void LogCandidate(int dieValue, const Piece& piece) {
    const char* seat = PlayerName(piece.Player);
    LudoBot::WriteLog(
        fmt::format("Die:{0} score={1} player {2}  piece {3} <BR/>\n", dieValue, piece.MoveScore, seat, piece.Id),
        seat);
}

// Scores one candidate in place: the move's bonus, the change in the side's danger and in the enemies' fear,
// and after a six or a capture the mean of the best follow-up moves.
void ScoreCandidate(GameState& gameState, Piece& piece, int dieValue, bool processExtraMove, bool forKillOrHeaven) {
    MoveSimulation sim = MoveAI::ProcessMove(gameState, piece, dieValue);
    if (forKillOrHeaven && sim.killedPieces.empty() && piece.Position + dieValue < HEAVEN_PATH_START) {
        piece.MoveScore = 0;
        piece.DangerIncrease = 0;
        return;
    }
    const bool extraMove = sim.extraMove || dieValue == 6;

    const int currentDanger = *gameState.OverallDanger;
    const int currentFear = SumOfFearLeavingOut(*gameState.OverallScaredPieces, sim.killedPieces);
    const int pieceDangerNow = ScoreUtils::CalculateOverallDanger(gameState, std::span<const Piece>(&piece, 1));
    const int pieceDangerAfter =
        ScoreUtils::CalculateOverallDanger(sim.future, std::span<const Piece>(&sim.newPiece, 1));
    const int futureDanger = currentDanger - pieceDangerNow + pieceDangerAfter;
    sim.future.OverallDanger = futureDanger;
    sim.future.OverallScaredPieces = ScoreUtils::CalculateOverallFear(sim.future, true);
    const int futureFear = SumOfFear(*sim.future.OverallScaredPieces);

    int score = ScoreUtils::CalculateMoveScore(sim.bonusScore, currentDanger, futureDanger, futureFear, currentFear);
    int dangerIncrease = ScoreUtils::CalculateDangerScoreForMove(currentDanger, futureDanger);

    if (extraMove && processExtraMove) {
        int followUpScore = 0, followUpDanger = 0;
        for (int face = 1; face <= FACES; ++face) {
            const auto best = MoveAI::CalculateBestPieceToMove(sim.future, face, false, false);
            if (!best) continue;
            followUpScore += best->MoveScore;
            if (best->Id == piece.Id) followUpDanger += best->DangerIncrease;
        }
        score += followUpScore / FACES;
        dangerIncrease += followUpDanger / FACES;
    }

    // Leaving an open cell is worth a little in itself.
    const bool onOpenCell = !GameUtilsAI::IsSafeSquare(piece.GlobalPosition());
    piece.MoveScore = score + (onOpenCell ? 1 : 0);
    piece.DangerIncrease = dangerIncrease;
}

// Every candidate with its scores, best first; the first of equal scores is the lower id.
SeatPieces ScoreCandidates(GameState& gameState, int dieValue, bool processExtraMove, bool forKillOrHeaven) {
    if (!gameState.OverallDanger) gameState.OverallDanger = ScoreUtils::CalculateOverallDanger(gameState, std::nullopt);
    if (!gameState.OverallScaredPieces)
        gameState.OverallScaredPieces = ScoreUtils::CalculateOverallFear(gameState, true);

    SeatPieces candidates;
    for (const Piece& piece : GameUtilsAI::GetActingPiecesWithUniquePositions(gameState))
        if (GameUtilsAI::IsValidMove(gameState, piece, dieValue)) candidates.push_back(piece);

    for (Piece& piece : candidates) ScoreCandidate(gameState, piece, dieValue, processExtraMove, forKillOrHeaven);

    const bool logging = LudoBot::IsLogging();
    if (logging && processExtraMove)
        for (const Piece& piece : candidates) LogCandidate(dieValue, piece);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Piece& a, const Piece& b) { return a.MoveScore > b.MoveScore; });
    if (logging) {
        LudoBot::WriteLog("CalculateBestPieceToMove...", "");
        for (const Piece& piece : candidates) LogCandidate(dieValue, piece);
    }
    return candidates;
}

bool WinsTheGame(const GameState& gameState, const Piece& piece, int dieValue) {
    if (piece.Position + dieValue != HEAVEN_POSITION) return false;
    int home = 1;
    for (int id = 0; id < PIECES_COUNT; ++id) home += gameState.Position(piece.Seat(), id) == HEAVEN_POSITION ? 1 : 0;
    return home >= GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType);
}

std::optional<Piece> PickAtRandom(const SeatPieces& candidates, int randomPlay) {
    if (randomPlay <= 0) return std::nullopt;
    std::minstd_rand generator(
        static_cast<std::minstd_rand::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int draw = std::uniform_int_distribution<int>(0, 9999)(generator);
    if (draw % 101 >= randomPlay) return std::nullopt;
    const auto index = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(generator);
    return candidates[index];
}

ActionPtr MakeAction(Piece piece, int dieValue, bool outOfJail) {
    const char* seat = PlayerName(piece.Player);
    if (outOfJail) {
        piece.ActionType = ActionType::OutOfJail;
        if (LudoBot::IsLogging())
            LudoBot::WriteLog(
                fmt::format("<strong>Move decision (score={0} player {1} moved piece {2} out of jail after rolling {3} "
                            "</strong><BR/>\n",
                            piece.MoveScore, seat, piece.Id, dieValue),
                "");
        return std::make_unique<OutOfJailAction>(piece);
    }
    piece.ActionType = ActionType::Move;
    if (LudoBot::IsLogging())
        LudoBot::WriteLog(fmt::format("<strong>Move decision (score={0}): player {1} moved piece {2} from position {3} "
                                      "after rolling {4}  </strong><BR/>\n",
                                      piece.MoveScore, seat, piece.Id, piece.Position, dieValue),
                          "");
    return std::make_unique<MoveAction>(piece, dieValue);
}

}  // namespace

ActionPtr MoveAI::GetNextMoveAction(GameState& gameState, int dieValue, int randomPlay) {
    SeatPieces movable;
    for (const Piece& piece : GameUtilsAI::GetActingPieces(gameState))
        if (GameUtilsAI::IsValidMove(gameState, piece, dieValue)) movable.push_back(piece);
    if (movable.empty()) return nullptr;

    const auto winning = [&](const Piece& piece) { return WinsTheGame(gameState, piece, dieValue); };
    if (auto random = PickAtRandom(movable, randomPlay)) {
        const auto winner = std::find_if(movable.begin(), movable.end(), winning);
        const Piece& piece = winner != movable.end() ? *winner : *random;
        return MakeAction(piece, dieValue, piece.Position == JAIL_POSITION);
    }

    const SeatPieces scored = ScoreCandidates(gameState, dieValue, true, false);
    // The scores keep their own judgement; a move that wins the game is never passed up.
    const auto winner = std::find_if(scored.begin(), scored.end(), winning);
    const Piece& piece = winner != scored.end() ? *winner : scored.front();
    return MakeAction(piece, dieValue, piece.Position == JAIL_POSITION && dieValue == 6);
}

std::optional<Piece> MoveAI::CalculateBestPieceToMove(GameState& gameState, int dieValue, bool processExtraMove,
                                                      bool forKillOrHeaven) {
    const SeatPieces scored = ScoreCandidates(gameState, dieValue, processExtraMove, forKillOrHeaven);
    if (scored.empty()) return std::nullopt;
    return scored.front();
}

BestMovesForDieValues MoveAI::CalculateBestMovesForDieValues(GameState& gameState, std::span<const int> numbers,
                                                             bool processExtraMove, bool forKillOrHeaven) {
    if (numbers.size() > BestMovesForDieValues::capacity()) throw std::invalid_argument("numbers: more than six");
    BestMovesForDieValues best;
    for (const int value : numbers) {
        const bool repeated =
            std::any_of(best.begin(), best.end(), [&](const auto& entry) { return entry.first == value; });
        if (repeated) throw std::invalid_argument(fmt::format("numbers: die value {} given twice", value));
        best.push_back({value, CalculateBestPieceToMove(gameState, value, processExtraMove, forKillOrHeaven)});
    }
    return best;
}

}  // namespace LudoBot::Ludo
