#pragma once
// One position read for the fear of the enemies: the acting seat's pieces are the threat, the enemy pieces the
// threatened, each of which may move by any face. The fear is computed thousands of times per move decision,
// so the position is read once and the threat of each roll is worked out on small arrays.

#include <array>
#include <cstdint>

#include "rules/bots/bot_rules.h"
#include "rules/fixed_list.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

inline constexpr int FACES = 6;

// The danger to each enemy piece (in the order of the enemy list) after each face; 0 where it cannot move.
using DangerRow = std::array<int, FACES>;
using RollDanger = std::array<DangerRow, 16>;

class FearBoard {
public:
    using CellMask = std::uint64_t;  // one bit per ring cell
    // Per enemy, the cells that stop a fireball aimed at it: every listed piece but its own listing.
    using Obstacles = std::array<CellMask, 16>;

    explicit FearBoard(const GameState& state);

    [[nodiscard]] Obstacles ObstaclesFor(const PieceList& enemyPieces) const;
    // What the acting seat would threaten on the enemy's cell after each face.
    [[nodiscard]] DangerRow DangerAfterRolls(const Piece& enemy, CellMask obstacles) const;
    [[nodiscard]] RollDanger DangerOfEveryRoll() const;
    // The cells that a fireball of the acting seat would cross on its way to the enemy after any face: only
    // obstacles there can change the enemy's danger.
    [[nodiscard]] CellMask FireballPaths(const Piece& enemy) const;

    const GameState& state;
    int acting;
    std::array<int, 4> multiplier;        // of each seat's piece values
    SeatPieces targets;                   // the acting seat's pieces, one per local position
    PieceList enemies;                    // the enemy pieces on the ring and in jail, seat and id order
    PieceList enemyUnique;                // one per cell and seat
    BotRules::ThreateningPowerUps owned;  // the acting seat's
    Obstacles obstacles{};                // for `enemies`, when the acting seat owns a fireball
    std::array<int, 16> enemyIndex{};     // per piece (4 * seat + id), its index in `enemies` or -1

private:
    // A target seen as the piece that threatens.
    struct Threat {
        int cell;
        int teleportLanding;
        bool canShoot;
    };
    [[nodiscard]] int DangerAfterRoll(const Piece& enemy, int die, CellMask obstacles) const;
    [[nodiscard]] bool FireballReaches(int from, int to, CellMask obstacles) const;

    FixedList<Threat, 4> _threats;
    CellMask _targetCells = 0;
    // Per ring cell, how many targets reach it with the exact number, and with a six and the exact number;
    // how many stand on it, and how many a teleport would put on it.
    std::array<std::uint8_t, 48> _exactRolls{};
    std::array<std::uint8_t, 48> _rollsAfterSix{};
    std::array<std::uint8_t, 48> _targetsOnCell{};
    std::array<std::uint8_t, 48> _teleportsToCell{};
};

}  // namespace LudoBot::Ludo
