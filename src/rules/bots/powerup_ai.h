#pragma once
// The bot's power-up play and purchases: each owned power-up is weighed against the expected value of an
// ordinary roll and a fixed bar.

#include <memory>
#include <optional>
#include <span>

#include "rules/actions.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo::PowerUpAI {

// The threat of the enemy seat's power-ups to a piece, reduced by 440 and never below 0.
int CalculatePowerupDangerForPiece(const Piece& evaluatedPiece, std::span<const Piece> uniqueFriendlyPieces,
                                   std::span<const Piece> uniqueEnemyPieces, const Piece& enemyPiece,
                                   std::span<const int> availablePowerups);
// Whether a fireball from `shooter` reaches `target`; `damagedGlobalPos` is the cell it stops on, or -1.
bool CanHitWithFireball(const Piece& shooter, const Piece& target, std::span<const int> allUniqueGlobalPositions,
                        int& damagedGlobalPos);

// None means: roll the die. Needs FreshTurn set on the state.
std::unique_ptr<PowerUpAction> GetNextPowerUpAction(GameState& gameState, bool isBotArmy);
// The id to buy; None (0) for an empty list.
int ChoosePowerUp(GameState& gameState, std::span<const int> availablePowerUps);

int ScorePowerUpForPiece(const GameState& gameState, const Piece& evaluatedPiece, int powerUp, int& powerUpTag);
int ScoreVipOption(const GameState& gameState, const std::optional<Piece>& jailedPiece, int ownJailedPieces,
                   bool onePieceAlreadyInBase, int moveScore, int badRolls, int improvementScore);
int ScoreSkipMove(const GameState& gameState, int skipsLeft, int possibleMoveScore);
int ScoreAllOnBoard(const GameState& gameState, int ownJailedPieces, int possibleMoveScore);
int Score50ChancePowerUp(GameState& gameState, Domain::PowerUp powerUp, std::optional<Piece>& maxPiece);

}  // namespace LudoBot::Ludo::PowerUpAI
