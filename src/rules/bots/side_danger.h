#pragma once
// The danger that the enemies of the acting seat pose to its pieces, with the enemies read once. A move decision
// asks it for every candidate before and after its move; a move that captures nothing leaves the enemies where
// they are, so the state after it shares them.

#include <array>
#include <cstdint>
#include <span>

#include "rules/bots/bot_rules.h"
#include "rules/fixed_list.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

// Which power-ups that hurt from a distance each seat owns. The slots rarely change during a decision, so the
// last answer of each thread is kept.
using SeatThreats = std::array<BotRules::ThreateningPowerUps, 4>;
[[nodiscard]] const SeatThreats& ThreatsOfEverySeat(const std::array<int, 32>& powerUps);

class SideDanger {
public:
    explicit SideDanger(const GameState& state);
    // For a state that differs from the state of `before` in the acting seat's pieces alone.
    SideDanger(const GameState& state, const SideDanger& before);
    // Whether `other` has the same enemies, power-ups and acting seat as the state read.
    [[nodiscard]] bool SameEnemiesAs(const GameState& other) const;

    // What ScoreUtils::CalculateOverallDanger adds up for the piece.
    [[nodiscard]] int To(const Piece& piece) const;
    [[nodiscard]] int Sum(std::span<const Piece> pieces) const;

private:
    using CellMask = std::uint64_t;
    // One piece per cell and seat; the jailed pieces of a seat share the cell -1.
    struct SidePiece {
        int seat;
        int id;
        int local;
        int cell;
    };
    using SideList = FixedList<SidePiece, 16>;
    static SideList UniquePieces(const GameState& state, bool friendlySide, int seat);
    void ReadFriends();

    const GameState& _state;
    SeatThreats _threats;
    SideList _enemies;
    CellMask _enemyCells = 0;
    bool _fireballAround = false;
    SideList _friends;  // only when a fireball is around: they stop it
    // Per ring cell, how many enemies reach it with the exact number, and with a six and the exact number:
    // each adds value / 6 or value / 36 to a piece there.
    std::array<std::uint8_t, 48> _exactRolls{};
    std::array<std::uint8_t, 48> _rollsAfterSix{};
    FixedList<std::uint8_t, 16> _armed;  // the enemies whose seat owns a power-up that hurts from a distance
};

}  // namespace LudoBot::Ludo
