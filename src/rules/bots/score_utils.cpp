/*
 * Weighs a seat's standing and a piece's exposure as plain integers. Win progress starts one
 * chain: counts of pieces on the home path and at home become a progress figure, BotRules turns
 * that into a multiplier, and the multiplier goes into a piece's value. Danger is summed
 * separately, enemy by enemy, from MoveAI and PowerUpAI, and the move score combines danger and
 * fear figures handed in by its caller. Nothing here changes the game state or keeps results
 * between calls.
 */
#include "rules/bots/score_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "rules/bots/bot_rules.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

// A piece on the home path counts almost as much as one at home (GO_TO_HEAVEN_BONUS_SCORE).
constexpr int HOME_PATH_UNIT = 1125;

}  // namespace

int BotRules::ValueMultiplier(const GameState& gameState, int seat) {
    return ValueMultiplier(ScoreUtils::GetWinProgress(gameState, seat));
}

std::array<int, 4> BotRules::ValueMultipliers(const GameState& gameState) {
    return {ValueMultiplier(gameState, 0), ValueMultiplier(gameState, 1), ValueMultiplier(gameState, 2),
            ValueMultiplier(gameState, 3)};
}

int ScoreUtils::GetProgressScore(int progress) { return BotRules::ProgressScore(progress); }

int ScoreUtils::GetWinProgress(const GameState& gameState, int player) {
    const int required = GameUtilsAI::GetTotalPiecesRequiredForWin(gameState.GameType);
    int path = 0, home = 0;
    for (int id = 0; id < PIECES_COUNT; ++id) {
        const int local = gameState.Position(player, id);
        if (local >= HEAVEN_PATH_START && local <= HEAVEN_PATH_END)
            ++path;
        else if (local == HEAVEN_POSITION)
            ++home;
    }
    // Multiplying before dividing keeps precision: with two pieces on the path and 2 required,
    // 2250 / 2 gives 1125, while 1125 / 2 first would give 1124. The required count must not be 0.
    int progress = (HOME_PATH_UNIT * path) / required + (LudoBot::GO_TO_HEAVEN_BONUS_SCORE * home) / required;
    // Holds once at most one required piece is still short of the home path, so with 4 required it
    // takes three pieces on the path or home.
    if (required - home - path < 2) progress += LudoBot::CLOSE_TO_WIN_SCORE;
    return progress;
}

// The multiplier comes from the whole seat's progress, so moving one piece can change the value of
// the seat's others.
int ScoreUtils::CalculatePieceValue(const GameState& gameState, int localPos, int player) {
    return BotRules::PieceValue(localPos, BotRules::ValueMultiplier(gameState, player));
}

int ScoreUtils::CalculateDangerForPiece(const Piece& actingPiece, std::span<const Piece> uniqueFriendlyPieces,
                                        std::span<const Piece> uniqueEnemyPieces,
                                        const std::array<int, 32>& allPowerups) {
    std::array<OwnedPowerUps, PLAYERS_COUNT> owned;
    unsigned ownedBuilt = 0;
    int danger = 0;
    for (const Piece& enemy : uniqueEnemyPieces) {
        danger += MoveAI::CalculateNormalDangerForPiece(actingPiece, enemy);
        const int seat = enemy.Seat();
        // Each seat's power-ups are looked up at its first enemy piece and reused; an entry of
        // owned is read only once its bit is set. Enemies of seats 1, 1 and 3 take the mask
        // through 2, 2 and 10, with two lookups.
        if ((ownedBuilt & (1U << seat)) == 0) {
            owned[static_cast<std::size_t>(seat)] = GameUtilsAI::GetAvailablePowerUps(seat, allPowerups);
            ownedBuilt |= 1U << seat;
        }
        const OwnedPowerUps& list = owned[static_cast<std::size_t>(seat)];
        danger += PowerUpAI::CalculatePowerupDangerForPiece(actingPiece, uniqueFriendlyPieces, uniqueEnemyPieces, enemy,
                                                            std::span<const int>(list.begin(), list.size()));
    }
    return danger;
}

// Mind the argument order: danger is passed current first, fear future first. Bonus 100, danger 50
// to 30 and fear 10 to 35 give 100 + 60 + 15 = 175. The fear term truncates toward zero, so a
// change of 1 either way adds nothing.
int ScoreUtils::CalculateMoveScore(int bonusScore, int currentDanger, int futureDanger, int futureFear,
                                   int currentFear) {
    return bonusScore + 3 * (currentDanger - futureDanger) + (60 * (futureFear - currentFear)) / 100;
}

// Positive means the move adds danger, the opposite sign to the danger term in CalculateMoveScore.
int ScoreUtils::CalculateDangerScoreForMove(int currentDanger, int futureDanger) {
    return futureDanger - currentDanger;
}

int ScoreUtils::GetPowerUpImportance(int powerUp) {
    // By id, None to Kamikaze: Experience 1, AllOnBoard 2, Fireball 12, DieNumber 9, Teleport 20, Kamikaze 3.
    static constexpr std::array<int, 13> importance{0, 0, 0, 0, 0, 0, 0, 1, 2, 12, 9, 20, 3};
    // The limit follows the table's size, so a new id throws until it has an entry. ChoosePowerUp
    // does not catch the exception.
    if (powerUp < 0 || static_cast<std::size_t>(powerUp) >= importance.size())
        throw std::out_of_range(fmt::format("powerUp: {} is not a power-up the bot can rank", powerUp));
    return importance[static_cast<std::size_t>(powerUp)];
}

}  // namespace LudoBot::Ludo
