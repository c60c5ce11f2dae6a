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

inline DangerRow Plus(DangerRow row, const DangerRow& more) {
    for (std::size_t face = 0; face < FACES; ++face) row[face] += more[face];
    return row;
}

// How the targets threaten each ring cell. Without a fireball in play the danger on a cell is a sum over these
// counts, so they may as well hold the difference that a change of targets makes.
struct ThreatCounts {
    using CellMask = std::uint64_t;

    // Counts a target of `seat` at `local` once more (sign 1) or once less (sign -1).
    void Add(int seat, int local, int sign);

    std::array<std::int8_t, 48> exactRolls{};     // targets that reach the cell with the exact number
    std::array<std::int8_t, 48> rollsAfterSix{};  // with a six and then the exact number
    std::array<std::int8_t, 48> onCell{};         // that stand on it
    std::array<std::int8_t, 48> teleportsTo{};    // that a teleport would put on it
    CellMask touched = 0;                         // cells where any count may be other than 0
};

// Where an enemy piece lands after one face, and what each kind of threat there is worth: the part of its
// danger that does not depend on the targets.
struct Landing {
    int cell = -1;  // -1 when the face does not put the piece on the ring
    int newLocal = 0;
    int value = 0;
    int perRoll = 0;          // a target that reaches the cell with the exact number: value / 6
    int perRollAfterSix = 0;  // with a six first: value / 36
    int perPowerUp = 0;       // a kamikaze on a start cell, or a teleport elsewhere, beyond the bar
};
using Landings = std::array<Landing, FACES>;

class FearBoard {
public:
    using CellMask = std::uint64_t;  // one bit per ring cell
    // Per enemy, the cells that stop a fireball aimed at it: every listed piece but its own listing.
    using Obstacles = std::array<CellMask, 16>;

    explicit FearBoard(const GameState& state);
    // The board of `state`, which differs from the state of `parent` in the acting seat's pieces alone: the
    // enemies are taken over, the targets read again.
    FearBoard(const GameState& state, const FearBoard& parent);
    // Whether the board of `other` may be derived from this one.
    [[nodiscard]] bool SameEnemiesAs(const GameState& other) const;

    [[nodiscard]] Obstacles ObstaclesFor(const PieceList& enemyPieces) const;
    // What the acting seat would threaten on the enemy's cell after each face.
    [[nodiscard]] DangerRow DangerAfterRolls(const Piece& enemy, CellMask obstacles) const;
    [[nodiscard]] DangerRow DangerAfterRolls(const Landings& landings, CellMask obstacles) const;
    [[nodiscard]] RollDanger DangerOfEveryRoll() const;
    // For any multiplier of the enemy's piece values.
    [[nodiscard]] Landings LandingsOf(const Piece& enemy, int enemyMultiplier) const;
    // The danger without a fireball in play, for any counts: linear in the counts.
    [[nodiscard]] static int CountedDanger(const Landing& landing, const ThreatCounts& counts);
    [[nodiscard]] static DangerRow CountedDanger(const Landings& landings, const ThreatCounts& counts);
    // The cells that a fireball of the acting seat would cross on its way to the enemy after any face: only
    // obstacles there can change the enemy's danger.
    [[nodiscard]] CellMask FireballPaths(const Piece& enemy) const;

    const GameState& state;
    int acting;
    std::array<int, 4> multiplier;                // of each seat's piece values
    SeatPieces targets;                           // the acting seat's pieces, one per local position
    PieceList enemies;                            // the enemy pieces on the ring and in jail, seat and id order
    PieceList enemyUnique;                        // one per cell and seat
    BotRules::ThreateningPowerUps owned;          // the acting seat's
    Obstacles obstacles{};                        // for `enemies`, when the acting seat owns a fireball
    std::array<int, 16> enemyIndex{};             // per piece (4 * seat + id), its index in `enemies` or -1
    std::array<Landings, 16> enemyLandings{};     // of `enemies`
    std::array<std::uint16_t, 48> slotsOnCell{};  // per ring cell, bit 4 * seat + id of each piece on it
    ThreatCounts counts;                          // of `targets`

private:
    // The targets and what they threaten, and where every piece stands.
    void ReadPositions();

    // A target seen as the piece that threatens.
    struct Threat {
        int cell;
        int teleportLanding;
        bool canShoot;
    };
    [[nodiscard]] bool FireballReaches(int from, int to, CellMask obstacles) const;

    FixedList<Threat, 4> _threats;
    CellMask _targetCells = 0;
};

}  // namespace LudoBot::Ludo
