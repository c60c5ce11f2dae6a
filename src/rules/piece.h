#pragma once
// A value naming one piece, with the scratch fields in which the bots keep their scores for it.

#include "rules/domain.h"
#include "rules/fixed_list.h"

namespace LudoBot::Ludo {

struct Piece {
    Domain::Player Player = Domain::Player::Yellow;
    int Id = 0;
    int Position = 0;  // local position when the object was made
    int Value = 0;
    int MoveScore = 0;
    int DangerIncrease = 0;
    int FearScore = 0;
    int PowerUpScore = 0;
    Domain::PowerUp PowerUp = Domain::PowerUp::None;
    int PowerUpTag = 0;
    LudoBot::Ludo::ActionType ActionType = LudoBot::Ludo::ActionType::Move;

    Piece() = default;
    Piece(Domain::Player player, int id, int position, int value)
        : Player(player), Id(id), Position(position), Value(value) {}

    [[nodiscard]] int Seat() const { return static_cast<int>(Player); }
    // The ring cell counted from yellow's start, or -1 off the ring.
    [[nodiscard]] int GlobalPosition() const { return Domain::RingCell(Seat(), Position); }
    [[nodiscard]] bool SameAs(const Piece& other) const { return Player == other.Player && Id == other.Id; }
};

// The lists the bots build: one seat's pieces, or the pieces of several seats.
using SeatPieces = FixedList<Piece, 4>;
using PieceList = FixedList<Piece, 16>;

}  // namespace LudoBot::Ludo
