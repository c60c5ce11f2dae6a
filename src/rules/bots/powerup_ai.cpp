// The turn-start decision: which owned power-up, if any, beats an ordinary roll.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {
namespace {

using Domain::PowerUp;

constexpr std::array<int, 6> ALL_FACES{1, 2, 3, 4, 5, 6};
// Stands in for the score of a die value on which no piece may move.
constexpr int NO_MOVE_SCORE = -10000;
constexpr int ID_COUNT = 16;  // power-up ids fit in 4 bits

struct Candidate {
    std::optional<Piece> piece;
    PowerUp powerUp = PowerUp::None;
    int score = 0;
    int tag = 0;
};
using Candidates = FixedList<Candidate, ID_COUNT>;

// What an ordinary roll is worth, over the six die values with look-ahead.
struct RollExpectation {
    int average = 0;
    int badRolls = 0;     // die values whose best move scores below 0
    int improvement = 0;  // minus the summed danger increase of the best moves
};

RollExpectation ExpectOrdinaryRoll(GameState& gameState) {
    const auto best = MoveAI::CalculateBestMovesForDieValues(gameState, ALL_FACES, true, false);
    int sum = 0;
    int danger = 0;
    RollExpectation result;
    for (const auto& [die, piece] : best) {
        if (!piece) continue;
        sum += piece->MoveScore;
        danger += piece->DangerIncrease;
        if (piece->MoveScore < 0) ++result.badRolls;
    }
    result.average = sum / 6;
    result.improvement = -danger;
    return result;
}

bool IsRivalAboutToWin(const GameState& gameState, int seat) {
    for (int other = 0; other < Domain::PLAYERS_COUNT; ++other) {
        if (other != seat && GameUtilsAI::IsPlayerAboutToWinNextTurn(other, gameState)) return true;
    }
    return false;
}

// The die value whose capturing or home-path move scores highest; the lower value on a tie.
std::optional<std::pair<int, Piece>> BestKillOrHeavenMove(GameState& gameState) {
    const auto kill = MoveAI::CalculateBestMovesForDieValues(gameState, ALL_FACES, false, true);
    const std::optional<Piece>* bestPiece = nullptr;
    int bestDie = 0;
    int bestScore = 0;
    for (const auto& [die, piece] : kill) {
        const int score = piece ? piece->MoveScore : NO_MOVE_SCORE;
        if (bestPiece == nullptr || score > bestScore) {
            bestPiece = &piece;
            bestDie = die;
            bestScore = score;
        }
    }
    if (bestPiece == nullptr || !*bestPiece) return std::nullopt;
    return std::pair{bestDie, **bestPiece};
}

// Whether some owned power-up could be played for some worth of an ordinary roll. When none could, the answer
// is none whatever the roll is worth, and working the roll out can only feed the log.
bool AnyPowerUpHingesOnTheRoll(const GameState& gameState, const std::array<int, ID_COUNT>& owned,
                               const std::array<Piece, Domain::PIECES_COUNT>& pieces, int jailed, int home,
                               bool rivalAboutToWin, bool isBotArmy) {
    // A per-piece score can only clear the bar, which is never below USE_POWER_UP_THRESHOLD, when it clears
    // the threshold itself.
    const auto anyPieceClears = [&](PowerUp powerUp, bool onStartCellOnly) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
            if (piece.Position >= Domain::COMMON_PATH_SIZE || (onStartCellOnly && piece.Position % 12 != 0))
                return false;
            int tag = 0;
            return PowerUpAI::ScorePowerUpForPiece(gameState, piece, static_cast<int>(powerUp), tag) >
                   USE_POWER_UP_THRESHOLD;
        });
    };
    for (int id = 1; id <= static_cast<int>(PowerUp::Shield); ++id) {
        if (owned[static_cast<std::size_t>(id)] == 0) continue;
        switch (static_cast<PowerUp>(id)) {
            case PowerUp::VipOption:
                if (isBotArmy && jailed >= 1 && !rivalAboutToWin) return true;
                break;
            case PowerUp::SkipMove:
                if (jailed == 0 && !rivalAboutToWin) return true;
                break;
            case PowerUp::AllOnBoard:
                if (jailed >= 2 && !rivalAboutToWin) return true;
                break;
            case PowerUp::DieNumber:
                if (jailed + home <= 3) return true;
                break;
            case PowerUp::Kamikaze:
                // Scores stored by the fireball before only raise the bar a kamikaze must clear.
                if (!rivalAboutToWin && anyPieceClears(PowerUp::Kamikaze, true)) return true;
                break;
            case PowerUp::Fireball:
                // No id scored before the fireball leaves a score on a piece, unless Experience is owned too,
                // which counts as hinging anyway.
                if (anyPieceClears(PowerUp::Fireball, false)) return true;
                break;
            default:
                return true;
        }
    }
    return false;
}

void LogDecision(const Candidate& decision, int seat) {
    std::string line =
        fmt::format("<strong>Use PowerUp decision (score={}): player {} used powerup {}", decision.score,
                    Domain::PlayerName(static_cast<Domain::Player>(seat)), Domain::PowerUpName(decision.powerUp));
    if (decision.piece) {
        line += fmt::format(" piece id {} from position {}", decision.piece->Id, decision.piece->Position);
    }
    line += " <BR/>\n </strong>";
    WriteLog(line, "");
}

}  // namespace

std::unique_ptr<PowerUpAction> PowerUpAI::GetNextPowerUpAction(GameState& gameState, bool isBotArmy) {
    if (!gameState.FreshTurn) return nullptr;

    const int seat = gameState.ActingPlayer;
    std::array<int, ID_COUNT> owned{};
    for (int slot = 0; slot < Domain::POWERUP_COUNT; ++slot) {
        const int id = gameState.Slot(seat, slot);
        if (id >= 0 && id < ID_COUNT) ++owned[static_cast<std::size_t>(id)];
    }

    // The seat's pieces carry each power-up's per-piece score from one id to the next.
    std::array<Piece, Domain::PIECES_COUNT> pieces;
    int jailed = 0;
    int home = 0;
    bool atStart = false;
    std::optional<Piece> jailedPiece;
    for (int id = 0; id < Domain::PIECES_COUNT; ++id) {
        Piece& piece = pieces[static_cast<std::size_t>(id)];
        piece = *GameUtilsAI::GetPiece(gameState, seat, id);
        if (piece.Position == Domain::JAIL_POSITION) {
            ++jailed;
            jailedPiece = piece;
        }
        if (piece.Position == Domain::HEAVEN_POSITION) ++home;
        if (piece.Position == 0) atStart = true;
    }

    const bool rivalAboutToWin = IsRivalAboutToWin(gameState, seat);
    if (!gameState.OverallDanger) gameState.OverallDanger = ScoreUtils::CalculateOverallDanger(gameState, std::nullopt);

    if (!IsLogging() &&
        !AnyPowerUpHingesOnTheRoll(gameState, owned, pieces, jailed, home, rivalAboutToWin, isBotArmy)) {
        // The caches end up as working out the roll would have left them.
        if (!gameState.OverallScaredPieces)
            gameState.OverallScaredPieces = ScoreUtils::CalculateOverallFear(gameState, true);
        return nullptr;
    }

    const RollExpectation roll = ExpectOrdinaryRoll(gameState);
    const int avg = roll.average;
    const int bar = std::max(avg, USE_POWER_UP_THRESHOLD);
    const int skipScore = ScoreSkipMove(gameState, owned[static_cast<int>(PowerUp::SkipMove)], avg);
    const int allOnBoardScore = ScoreAllOnBoard(gameState, jailed, avg);

    Candidates actions;
    for (int id = 1; id <= static_cast<int>(PowerUp::Shield); ++id) {
        if (owned[static_cast<std::size_t>(id)] == 0) continue;
        const auto powerUp = static_cast<PowerUp>(id);
        switch (powerUp) {
            case PowerUp::VipOption:
            case PowerUp::SkipMove:
            case PowerUp::AllOnBoard: {
                int score = 0;
                std::optional<Piece> actor;
                if (powerUp == PowerUp::VipOption && isBotArmy && jailed >= 1) {
                    score =
                        ScoreVipOption(gameState, jailedPiece, jailed, atStart, avg, roll.badRolls, roll.improvement);
                    actor = jailedPiece;
                } else if (powerUp == PowerUp::SkipMove && roll.improvement < 0 && jailed == 0) {
                    score = skipScore;
                } else if (powerUp == PowerUp::AllOnBoard) {
                    score = allOnBoardScore;
                }
                if (score >= 1 && !rivalAboutToWin) actions.push_back({actor, powerUp, score, 0});
                break;
            }
            case PowerUp::Odd:
            case PowerUp::Even:
            case PowerUp::High:
            case PowerUp::Low: {
                std::optional<Piece> best;
                const int score = Score50ChancePowerUp(gameState, powerUp, best);
                if (score > bar) actions.push_back({best, powerUp, score, 0});
                break;
            }
            case PowerUp::DieNumber: {
                if (jailed + home > 3) break;
                if (const auto kill = BestKillOrHeavenMove(gameState); kill && kill->second.MoveScore > bar) {
                    actions.push_back({kill->second, powerUp, kill->second.MoveScore, kill->first});
                }
                break;
            }
            case PowerUp::Teleport: {
                const ActionPtr move = MoveAI::GetNextMoveAction(gameState, TELEPORT_RANGE, 0);
                if (!move || !move->ActingPiece()) break;
                const Piece& piece = *move->ActingPiece();
                const int teleportBar = std::max(avg, USE_POWER_UP_THRESHOLD / owned[static_cast<std::size_t>(id)]);
                if (piece.DangerIncrease <= 4 && piece.MoveScore > teleportBar) {
                    actions.push_back({piece, powerUp, piece.MoveScore, 0});
                }
                break;
            }
            case PowerUp::Kamikaze: {
                // The last piece in id order that improved its stored score is the candidate, not the best one.
                Piece* candidate = nullptr;
                for (Piece& piece : pieces) {
                    if (piece.Position >= Domain::COMMON_PATH_SIZE || piece.Position % 12 != 0) continue;
                    int tag = 0;
                    const int score = ScorePowerUpForPiece(gameState, piece, id, tag);
                    if (score > piece.PowerUpScore) {
                        piece.PowerUpScore = score;
                        piece.PowerUp = powerUp;
                        piece.PowerUpTag = tag;
                        candidate = &piece;
                    }
                }
                if (candidate != nullptr && !rivalAboutToWin && candidate->PowerUpScore > bar) {
                    actions.push_back({*candidate, powerUp, candidate->PowerUpScore, candidate->PowerUpTag});
                }
                break;
            }
            default: {
                for (Piece& piece : pieces) {
                    if (piece.Position >= Domain::COMMON_PATH_SIZE) continue;
                    int tag = 0;
                    const int score = ScorePowerUpForPiece(gameState, piece, id, tag);
                    if (score > piece.PowerUpScore) {
                        piece.PowerUpScore = score;
                        piece.PowerUp = powerUp;
                        piece.PowerUpTag = tag;
                    }
                }
                // The top piece may still hold an earlier id's score and power-up.
                const Piece* top = &pieces[0];
                for (const Piece& piece : pieces) {
                    if (piece.PowerUpScore > top->PowerUpScore) top = &piece;
                }
                if (top->PowerUpScore > bar && top->Position <= Domain::HEAVEN_PATH_END) {
                    actions.push_back({*top, top->PowerUp, top->PowerUpScore, top->PowerUpTag});
                }
                break;
            }
        }
    }

    if (actions.empty()) return nullptr;
    const Candidate* decision = &actions[0];
    for (const Candidate& action : actions) {
        if (action.score > decision->score) decision = &action;
    }
    if (IsLogging()) LogDecision(*decision, seat);
    return std::make_unique<PowerUpAction>(decision->piece, decision->powerUp, decision->score, decision->tag);
}

}  // namespace LudoBot::Ludo
