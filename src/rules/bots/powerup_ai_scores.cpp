// What each power-up is worth to the bot: per piece (fireball, kamikaze), per seat (VIP, skip, all on board)
// and for a die restricted to some faces.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"

namespace LudoBot::Ludo {
namespace {

using Domain::PowerUp;

constexpr std::array<int, 6> ALL_FACES{1, 2, 3, 4, 5, 6};
constexpr int NO_MOVE_SCORE = -10000;
constexpr int SKIP_MOVE_MAX_SCORE = -15;  // a skip pays only when the average best move is worse than this
constexpr int SKIP_MOVE_OFFSET = 25;
constexpr int VIP_EVERYTHING_SAFE_BONUS = 1000;

// Value times segment rank of every piece of `pieces` standing on `globalPos`.
int WeightOn(std::span<const Piece> pieces, int globalPos) {
    int sum = 0;
    for (const Piece& piece : pieces) {
        if (piece.GlobalPosition() == globalPos) sum += piece.Value * GameUtilsAI::GetSegmentRank(piece.Position);
    }
    return sum;
}

int ScoreKamikaze(const GameState& gameState, const Piece& piece) {
    const int cell = piece.GlobalPosition();
    if (!GameUtilsAI::IsSafeSquare(cell)) return 0;
    const PieceList enemies = GameUtilsAI::GetEnemyPieces(gameState, piece.Seat());
    const PieceList friends = GameUtilsAI::GetFriendlyPieces(gameState, piece.Seat());
    return WeightOn(enemies, cell) - WeightOn(friends, cell);
}

int ScoreFireball(const GameState& gameState, const Piece& piece) {
    if (piece.Position >= Domain::COMMON_PATH_SIZE) return 0;
    const PieceList enemies = GameUtilsAI::GetEnemiesWithUniqueGlobalPositions(gameState, piece.Seat());
    const PieceList friends = GameUtilsAI::GetFriendlyWithUniqueGlobalPositions(gameState, piece.Seat());

    FixedList<int, 2 * PieceList::capacity()> obstacles;
    for (const Piece& f : friends) obstacles.push_back(f.GlobalPosition());
    const auto friendCount = obstacles.end();
    for (const Piece& e : enemies) {
        const int cell = e.GlobalPosition();
        if (std::find(obstacles.begin(), friendCount, cell) == friendCount) obstacles.push_back(cell);
    }

    for (const Piece& target : enemies) {
        int damaged = -1;
        if (!PowerUpAI::CanHitWithFireball(piece, target, obstacles, damaged)) continue;
        // Every enemy piece on the struck cell burns, the further along the more it costs its seat.
        int sum = 0;
        for (const Piece& e : GameUtilsAI::GetEnemyPieces(gameState, piece.Seat())) {
            if (e.GlobalPosition() == target.GlobalPosition())
                sum += e.Position * GameUtilsAI::GetSegmentRank(e.Position);
        }
        return FIREBALL_UNIT_SCORE * sum;
    }
    return 0;
}

// Whether freeing the piece would put it in reach of an enemy: none of the side guards the start cell and an
// enemy stands on it or up to six cells behind it.
bool StartCellUnderThreat(const GameState& gameState, const GameState& future, int seat) {
    for (const Piece& piece : GameUtilsAI::GetFriendlyPieces(gameState, seat)) {
        if (piece.Position == 0) return false;
    }
    const int start = GameUtilsAI::GetGlobalPosition(seat, 0);
    for (const Piece& enemy : GameUtilsAI::GetEnemyPieces(future, seat)) {
        if (enemy.Position < Domain::COMMON_PATH_SIZE &&
            GameUtilsAI::IsEnemyApproaching(start, enemy.GlobalPosition())) {
            return true;
        }
    }
    return false;
}

// No piece home yet and every piece out of jail on a start cell or the home path.
bool NothingHomeAndAllSafe(const GameState& gameState, int seat) {
    for (int id = 0; id < Domain::PIECES_COUNT; ++id) {
        const int position = gameState.Position(seat, id);
        if (position == Domain::HEAVEN_POSITION) return false;
        if (position == Domain::JAIL_POSITION) continue;
        if (!GameUtilsAI::IsSafeSquare(GameUtilsAI::GetGlobalPosition(seat, position))) return false;
    }
    return true;
}

}  // namespace

int PowerUpAI::ScorePowerUpForPiece(const GameState& gameState, const Piece& evaluatedPiece, int powerUp,
                                    int& powerUpTag) {
    powerUpTag = 0;
    switch (static_cast<PowerUp>(powerUp)) {
        case PowerUp::Kamikaze:
            return ScoreKamikaze(gameState, evaluatedPiece);
        case PowerUp::Fireball:
            return ScoreFireball(gameState, evaluatedPiece);
        default:
            return 0;
    }
}

int PowerUpAI::ScoreVipOption(const GameState& gameState, const std::optional<Piece>& jailedPiece, int ownJailedPieces,
                              bool onePieceAlreadyInBase, int moveScore, int badRolls, int improvementScore) {
    const int seat = gameState.ActingPlayer;
    int urgency = ownJailedPieces;

    if (jailedPiece) {
        GameState future(gameState);
        future.Position(jailedPiece->Seat(), jailedPiece->Id) = 0;
        if (moveScore >= USE_POWER_UP_THRESHOLD) {
            // A good roll is worth more than freeing a piece.
        } else if (badRolls > 0 && improvementScore < 0) {
            const auto after = MoveAI::CalculateBestMovesForDieValues(future, ALL_FACES, true, false);
            int badAfter = 0;
            int sum = 0;
            for (const auto& [die, piece] : after) {
                if (!piece) continue;
                sum += piece->MoveScore;
                if (piece->MoveScore < 0) ++badAfter;
            }
            const int afterAvg = sum / 6;
            if (badRolls >= badAfter && afterAvg > moveScore) urgency = ownJailedPieces + std::abs(afterAvg);
        } else if (StartCellUnderThreat(gameState, future, seat)) {
            urgency = USE_POWER_UP_THRESHOLD;
        }
    }

    const int missing =
        GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType) + ownJailedPieces - Domain::PIECES_COUNT;
    if (missing > 0 && !onePieceAlreadyInBase) {
        urgency += USE_VIP_URGENCY_UNIT_SCORE * missing;
        if (NothingHomeAndAllSafe(gameState, seat)) urgency += VIP_EVERYTHING_SAFE_BONUS;
    }
    return urgency > moveScore ? urgency : 0;
}

int PowerUpAI::ScoreSkipMove(const GameState&, int, int possibleMoveScore) {
    return possibleMoveScore < SKIP_MOVE_MAX_SCORE ? possibleMoveScore + SKIP_MOVE_OFFSET : 0;
}

int PowerUpAI::ScoreAllOnBoard(const GameState&, int ownJailedPieces, int possibleMoveScore) {
    const int value = ownJailedPieces >= 2 ? USE_ALL_ON_BOARD_UNIT_SCORE * ownJailedPieces : 0;
    return possibleMoveScore < value ? value : 0;
}

int PowerUpAI::Score50ChancePowerUp(GameState& gameState, Domain::PowerUp powerUp, std::optional<Piece>& maxPiece) {
    maxPiece.reset();
    std::span<const int> faces;
    static constexpr std::array<int, 3> odd{1, 3, 5}, even{2, 4, 6}, high{4, 5, 6}, low{1, 2, 3};
    switch (powerUp) {
        case PowerUp::Odd:
            faces = odd;
            break;
        case PowerUp::Even:
            faces = even;
            break;
        case PowerUp::High:
            faces = high;
            break;
        case PowerUp::Low:
            faces = low;
            break;
        default:
            return NO_MOVE_SCORE;
    }

    // A face on which no piece may move ranks as NO_MOVE_SCORE.
    const auto best = MoveAI::CalculateBestMovesForDieValues(gameState, faces, true, false);
    int bestScore = 0;
    bool first = true;
    for (const auto& [face, piece] : best) {
        const int score = piece ? piece->MoveScore : NO_MOVE_SCORE;
        if (first || score > bestScore) {
            bestScore = score;
            maxPiece = piece;
            first = false;
        }
    }
    return bestScore;
}

}  // namespace LudoBot::Ludo
