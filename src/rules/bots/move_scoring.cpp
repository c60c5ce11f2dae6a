// The parts of scoring a roll that the move choice shares with its search without look-ahead, and that search:
// only the best candidate of a follow-up roll counts, so a candidate whose bound cannot beat it is never
// worked out in full.

#include "rules/bots/move_scoring.h"

#include <algorithm>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/in_place.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo::MoveScoring {

using namespace Domain;

int SumOfFearLeavingOut(const PieceList& scared, const PieceList& captured) {
    int sum = 0;
    for (const Piece& piece : scared) {
        const bool wasCaptured =
            std::any_of(captured.begin(), captured.end(), [&](const Piece& c) { return c.SameAs(piece); });
        if (!wasCaptured) sum += piece.FearScore;
    }
    return sum;
}

int DangerAfterMove(const SideDanger& before, const MoveSimulation& sim) {
    if (before.SameEnemiesAs(sim.future)) return SideDanger(sim.future, before).To(sim.newPiece);
    return SideDanger(sim.future).To(sim.newPiece);
}

void FillCaches(GameState& gameState) {
    if (!gameState.OverallDanger) gameState.OverallDanger = ScoreUtils::CalculateOverallDanger(gameState, std::nullopt);
    if (!gameState.OverallScaredPieces)
        gameState.OverallScaredPieces = ScoreUtils::CalculateOverallFear(gameState, true);
}

SeatPieces MovableCandidates(const GameState& gameState, int dieValue) {
    SeatPieces candidates;
    for (const Piece& piece : GameUtilsAI::GetActingPiecesWithUniquePositions(gameState))
        if (GameUtilsAI::IsValidMove(gameState, piece, dieValue)) candidates.push_back(piece);
    return candidates;
}

// A candidate's score rises with the fear of its future, so the fear is worked out in full only for candidates
// whose bound could still beat the best score found.
std::optional<Piece> BestWithoutLookAhead(GameState& gameState, int dieValue, bool forKillOrHeaven,
                                          FearParent& parent) {
    FillCaches(gameState);
    SeatPieces candidates = MovableCandidates(gameState, dieValue);
    if (candidates.empty()) return std::nullopt;

    struct Pending {
        Pending(const GameState& state, const Piece& piece, int die) : sim(MoveAI::ProcessMove(state, piece, die)) {}
        MoveSimulation sim;
        InPlace<FearEstimate> fear;
        int futureDanger = 0;
        int currentFear = 0;
        int openCell = 0;
        int bound = 0;
    };
    // Made in place: a simulation is large.
    std::array<InPlace<Pending>, Domain::PIECES_COUNT> pending;
    const int currentDanger = *gameState.OverallDanger;
    const auto scoreWith = [&](const Pending& p, int futureFear) {
        return ScoreUtils::CalculateMoveScore(p.sim.bonusScore, currentDanger, p.futureDanger, futureFear,
                                              p.currentFear) +
               p.openCell;
    };

    const SideDanger dangerNow(gameState);
    FixedList<std::size_t, Domain::PIECES_COUNT> unsettled;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Piece& piece = candidates[i];
        Pending& p = pending[i].Emplace(gameState, piece, dieValue);
        if (forKillOrHeaven && p.sim.killedPieces.empty() && piece.Position + dieValue < HEAVEN_PATH_START) {
            piece.MoveScore = 0;
            piece.DangerIncrease = 0;
            continue;
        }
        p.currentFear = SumOfFearLeavingOut(*gameState.OverallScaredPieces, p.sim.killedPieces);
        const int pieceDangerNow = dangerNow.To(piece);
        const int pieceDangerAfter = DangerAfterMove(dangerNow, p.sim);
        p.futureDanger = currentDanger - pieceDangerNow + pieceDangerAfter;
        p.openCell = GameUtilsAI::IsSafeSquare(piece.GlobalPosition()) ? 0 : 1;
        piece.DangerIncrease = ScoreUtils::CalculateDangerScoreForMove(currentDanger, p.futureDanger);
        p.fear.Emplace(p.sim.future, &parent);
        p.bound = scoreWith(p, p.fear->UpperBound());
        unsettled.push_back(i);
    }

    // The most promising first; among equal bounds the earlier candidate.
    StableInsertionSort(unsettled.begin(), unsettled.end(),
                        [&](std::size_t a, std::size_t b) { return pending[a]->bound > pending[b]->bound; });
    std::optional<std::size_t> best;
    const auto beats = [&](int score, std::size_t i) {
        if (!best) return true;
        const int bestScore = candidates[*best].MoveScore;
        return score > bestScore || (score == bestScore && i < *best);
    };
    // Candidates that were not scored keep 0.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (!pending[i]->fear && beats(0, i)) best = i;
    for (const std::size_t i : unsettled) {
        if (!beats(pending[i]->bound, i)) continue;
        const int score = scoreWith(*pending[i], pending[i]->fear->Sum());
        candidates[i].MoveScore = score;
        if (beats(score, i)) best = i;
    }
    return candidates[*best];
}

}  // namespace LudoBot::Ludo::MoveScoring
