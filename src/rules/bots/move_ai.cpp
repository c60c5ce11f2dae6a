/*
 * Chooses the piece to move for a die value. GetNextMoveAction may draw a piece at random;
 * otherwise ScoreCandidates fills the state's danger and fear caches, has ScoreCandidate simulate
 * each movable piece, and sorts by score. When a move earns another, ScoreCandidate asks
 * BestPieceToMove for the best follow-up to each face with further look-ahead switched off, so the
 * recursion ends one level down. A move that wins the game overrides both the scores and the draw,
 * but in GetNextMoveAction alone.
 */
#include "rules/bots/move_ai.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <stdexcept>

#include "rules/bots/bot_memo.h"
#include "rules/bots/fear_estimate.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/in_place.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_scoring.h"
#include "rules/bots/score_utils.h"
#include "rules/bots/side_danger.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

using namespace MoveScoring;

int SumOfFear(const PieceList& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0,
                           [](int sum, const Piece& piece) { return sum + piece.FearScore; });
}

// The seat's name is passed as the colour of the log line too.
void LogCandidate(int dieValue, const Piece& piece) {
    const char* seat = PlayerName(piece.Player);
    LudoBot::WriteLog(
        fmt::format("Die:{0} score={1} player {2}  piece {3} <BR/>\n", dieValue, piece.MoveScore, seat, piece.Id),
        seat);
}

// Order counts as well: the same pieces in another order are not the same fear. Lists of different
// length differ.
bool SameFear(const PieceList& a, const PieceList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Piece& x, const Piece& y) {
        return x.SameAs(y) && x.Position == y.Position && x.Value == y.Value && x.FearScore == y.FearScore;
    });
}

// Declared here because the scoring calls itself in a circle: ScoreCandidates, ScoreCandidate,
// BestPieceToMove and back.
SeatPieces ScoreCandidates(GameState& gameState, int dieValue, bool processExtraMove, bool forKillOrHeaven);

// `parent`, when given, holds the fear board of `gameState`.
std::optional<Piece> BestPieceToMove(GameState& gameState, int dieValue, bool processExtraMove, bool forKillOrHeaven,
                                     FearParent* parent = nullptr) {
    // Only the log shows the scores of the other candidates.
    if (!processExtraMove && !LudoBot::IsLogging()) {
        // A parent passed in is shared between calls, so that its board is read once for several
        // die values.
        if (parent) return BestWithoutLookAhead(gameState, dieValue, forKillOrHeaven, *parent);
        FearParent own(gameState);
        return BestWithoutLookAhead(gameState, dieValue, forKillOrHeaven, own);
    }
    const SeatPieces scored = ScoreCandidates(gameState, dieValue, processExtraMove, forKillOrHeaven);
    if (scored.empty()) return std::nullopt;
    return scored.front();
}

// Scores one candidate in place: the move's bonus, the change in the side's danger and in the enemies' fear,
// and after a six or a capture the mean of the best follow-up moves.
void ScoreCandidate(GameState& gameState, const SideDanger& dangerNow, Piece& piece, int dieValue,
                    bool processExtraMove, bool forKillOrHeaven) {
    MoveSimulation sim = MoveAI::ProcessMove(gameState, piece, dieValue);
    if (forKillOrHeaven && sim.killedPieces.empty() && piece.Position + dieValue < HEAVEN_PATH_START) {
        piece.MoveScore = 0;
        piece.DangerIncrease = 0;
        return;
    }
    const bool extraMove = sim.extraMove || dieValue == 6;

    // Both caches are read without a check, so ScoreCandidates must have filled them before it
    // gets here.
    const int currentDanger = *gameState.OverallDanger;
    const int currentFear = SumOfFearLeavingOut(*gameState.OverallScaredPieces, sim.killedPieces);
    const int pieceDangerNow = dangerNow.To(piece);
    const int pieceDangerAfter = DangerAfterMove(dangerNow, sim);
    // Only the share of the danger tied to the moved piece is replaced. With an overall danger of
    // 300, of which 80 falls on this piece now and 30 after the move, the future danger is 300 -
    // 80 + 30 = 250.
    const int futureDanger = currentDanger - pieceDangerNow + pieceDangerAfter;
    // Stored so that follow-up moves on this state start from it rather than work out the danger
    // again.
    sim.future.OverallDanger = futureDanger;
    sim.future.OverallScaredPieces = ScoreUtils::CalculateOverallFear(sim.future, true);
    const int futureFear = SumOfFear(*sim.future.OverallScaredPieces);

    int score = ScoreUtils::CalculateMoveScore(sim.bonusScore, currentDanger, futureDanger, futureFear, currentFear);
    int dangerIncrease = ScoreUtils::CalculateDangerScoreForMove(currentDanger, futureDanger);

    if (extraMove && processExtraMove) {
        int followUpScore = 0, followUpDanger = 0;
        // One parent serves all the faces. It refers to sim.future, which must stay in place while
        // the parent is used.
        FearParent parent(sim.future);
        for (int face = 1; face <= FACES; ++face) {
            const auto best = BestPieceToMove(sim.future, face, false, false, &parent);
            // A face without a move adds nothing but still counts in the division by FACES below.
            // Follow-up scores that sum to 130 add 130 / 6 = 21. The danger counts only where the
            // same piece would move again, since DangerIncrease belongs to one piece.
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

// The scores of a roll are remembered only while they are a function of the key: nobody reads the log, and
// the fear cached on the state, which the scores subtract, is the state's true fear.
bool MayRemember(const GameState& gameState) {
    if (!BotMemo::Enabled() || LudoBot::IsLogging()) return false;
    // Without a cached fear the scoring works out the true one itself, so the answer can be kept.
    if (!gameState.OverallScaredPieces) return true;
    return SameFear(*gameState.OverallScaredPieces, ScoreUtils::CalculateOverallFear(gameState, true));
}

// Every candidate with its scores, best first; the first of equal scores is the lower id.
SeatPieces ScoreCandidates(GameState& gameState, int dieValue, bool processExtraMove, bool forKillOrHeaven) {
    const bool remember = MayRemember(gameState);
    BotMemo::MoveKey key;
    if (remember) {
        key = BotMemo::MakeMoveKey(gameState, dieValue, processExtraMove, forKillOrHeaven);
        if (const BotMemo::MoveAnswer* known = BotMemo::Moves().Find(key)) {
            // The caches end up as the scoring would have left them.
            if (!gameState.OverallDanger) {
                // The remembered answer has a danger only if that scoring worked it out itself;
                // otherwise it is worked out here.
                gameState.OverallDanger = known->overallDanger
                                              ? *known->overallDanger
                                              : ScoreUtils::CalculateOverallDanger(gameState, std::nullopt);
            }
            if (!gameState.OverallScaredPieces)
                gameState.OverallScaredPieces = ScoreUtils::CalculateOverallFear(gameState, true);
            return known->candidates;
        }
    }

    // Only a danger worked out here is the state's own; a simulated state holds an estimate.
    std::optional<int> workedOutDanger;
    if (!gameState.OverallDanger) {
        workedOutDanger = ScoreUtils::CalculateOverallDanger(gameState, std::nullopt);
        gameState.OverallDanger = workedOutDanger;
    }
    FillCaches(gameState);

    SeatPieces candidates = MovableCandidates(gameState, dieValue);

    const SideDanger dangerNow(gameState);
    for (Piece& piece : candidates)
        ScoreCandidate(gameState, dangerNow, piece, dieValue, processExtraMove, forKillOrHeaven);

    const bool logging = LudoBot::IsLogging();
    // The candidates are logged here in the order they were scored, before the sort, and again
    // below from best to worst.
    if (logging && processExtraMove)
        for (const Piece& piece : candidates) LogCandidate(dieValue, piece);
    StableInsertionSort(candidates.begin(), candidates.end(),
                        [](const Piece& a, const Piece& b) { return a.MoveScore > b.MoveScore; });
    if (logging) {
        LudoBot::WriteLog("CalculateBestPieceToMove...", "");
        for (const Piece& piece : candidates) LogCandidate(dieValue, piece);
    }
    // The danger is left empty when the state came with one, so an estimate is not handed to a
    // later state with the same key.
    if (remember) BotMemo::Moves().Store(key, {candidates, workedOutDanger});
    return candidates;
}

bool WinsTheGame(const GameState& gameState, const Piece& piece, int dieValue) {
    if (piece.Position + dieValue != HEAVEN_POSITION) return false;
    // Starts at 1 for the piece that is about to arrive. In a game of two to win, one piece
    // already home gives 1 + 1 = 2 and wins.
    int home = 1;
    for (int id = 0; id < PIECES_COUNT; ++id) home += gameState.Position(piece.Seat(), id) == HEAVEN_POSITION ? 1 : 0;
    return home >= GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType);
}

// The remainder runs from 0 to 100, so a randomPlay of 25 accepts 0 to 24, just under a quarter of
// the draws, and 101 or more accepts them all. The candidates must not be empty, or size() - 1
// would wrap round to a huge index. The seed comes from the clock, so the same state can give
// different picks.
std::optional<Piece> PickAtRandom(const SeatPieces& candidates, int randomPlay) {
    if (randomPlay <= 0) return std::nullopt;
    std::minstd_rand generator(
        static_cast<std::minstd_rand::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int draw = std::uniform_int_distribution<int>(0, 9999)(generator);
    if (draw % 101 >= randomPlay) return std::nullopt;
    const auto index = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(generator);
    return candidates[index];
}

// Works on a copy of the piece, since it sets the action type before handing the piece to the
// action.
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
    // No piece can move: the caller gets a null action and has to expect it.
    if (movable.empty()) return nullptr;

    const auto winning = [&](const Piece& piece) { return WinsTheGame(gameState, piece, dieValue); };
    if (auto random = PickAtRandom(movable, randomPlay)) {
        // The draw gives way to a winning move as well. It is made over every movable piece, so
        // two on one cell count twice.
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
    return BestPieceToMove(gameState, dieValue, processExtraMove, forKillOrHeaven);
}

BestMovesForDieValues MoveAI::CalculateBestMovesForDieValues(GameState& gameState, std::span<const int> numbers,
                                                             bool processExtraMove, bool forKillOrHeaven) {
    // Checked before any scoring, as the result has room for no more entries.
    if (numbers.size() > BestMovesForDieValues::capacity()) throw std::invalid_argument("numbers: more than six");
    BestMovesForDieValues best;
    for (const int value : numbers) {
        const bool repeated =
            std::any_of(best.begin(), best.end(), [&](const auto& entry) { return entry.first == value; });
        if (repeated) throw std::invalid_argument(fmt::format("numbers: die value {} given twice", value));
        // Results keep the order of the numbers; a value that no piece can use is stored with an
        // empty piece.
        best.push_back({value, CalculateBestPieceToMove(gameState, value, processExtraMove, forKillOrHeaven)});
    }
    return best;
}

}  // namespace LudoBot::Ludo
