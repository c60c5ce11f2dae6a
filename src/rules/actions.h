#pragma once
// What a seat does with its turn: a move, leaving jail or a power-up; and EncodedAction, the 18-bit code in
// which the last action travels inside the game state.

#include <cstdint>
#include <memory>
#include <optional>

#include "rules/domain.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

class ILudoAction {
public:
    virtual ~ILudoAction() = default;
    // The piece that acts, or none for a power-up that needs no piece.
    [[nodiscard]] virtual const std::optional<Piece>& ActingPiece() const = 0;
    [[nodiscard]] virtual LudoBot::Ludo::ActionType Type() const = 0;
};

using ActionPtr = std::unique_ptr<ILudoAction>;

class MoveAction final : public ILudoAction {
public:
    MoveAction(const Piece& actingPiece, int distance) : _piece(actingPiece), _distance(distance) {}
    [[nodiscard]] const std::optional<Piece>& ActingPiece() const override { return _piece; }
    [[nodiscard]] LudoBot::Ludo::ActionType Type() const override { return ActionType::Move; }
    [[nodiscard]] int Distance() const { return _distance; }

private:
    std::optional<Piece> _piece;
    int _distance;
};

class OutOfJailAction final : public ILudoAction {
public:
    explicit OutOfJailAction(const Piece& actingPiece) : _piece(actingPiece) {}
    [[nodiscard]] const std::optional<Piece>& ActingPiece() const override { return _piece; }
    [[nodiscard]] LudoBot::Ludo::ActionType Type() const override { return ActionType::OutOfJail; }

private:
    std::optional<Piece> _piece;
};

class PowerUpAction final : public ILudoAction {
public:
    PowerUpAction(std::optional<Piece> actingPiece, Domain::PowerUp powerUp, int score, int tag)
        : _piece(actingPiece), _powerUp(powerUp), _score(score), _tag(tag) {}
    [[nodiscard]] const std::optional<Piece>& ActingPiece() const override { return _piece; }
    [[nodiscard]] LudoBot::Ludo::ActionType Type() const override { return ActionType::PowerUp; }
    [[nodiscard]] Domain::PowerUp PowerUp() const { return _powerUp; }
    [[nodiscard]] int Tag() const { return _tag; }      // the chosen face 1..6 of a DieNumber use, else 0
    [[nodiscard]] int Score() const { return _score; }  // the bot's score; no part of the rules

private:
    std::optional<Piece> _piece;
    Domain::PowerUp _powerUp;
    int _score;
    int _tag;
};

// Bits 0-2 distance, 3 isPowerUp, 4-9 position (63 without a piece), 10-11 player, 12-13 id, 14-17 powerup.
struct EncodedAction {
    std::uint32_t data = 0;

    static constexpr int NO_PIECE_POSITION = 63;

    [[nodiscard]] int distance() const { return Get(0, 3); }
    [[nodiscard]] int isPowerUp() const { return Get(3, 1); }
    [[nodiscard]] int position() const { return Get(4, 6); }
    [[nodiscard]] int player() const { return Get(10, 2); }
    [[nodiscard]] int id() const { return Get(12, 2); }
    [[nodiscard]] int powerup() const { return Get(14, 4); }
    void distance(int v) { Set(0, 3, v); }
    void isPowerUp(int v) { Set(3, 1, v); }
    void position(int v) { Set(4, 6, v); }
    void player(int v) { Set(10, 2, v); }
    void id(int v) { Set(12, 2, v); }
    void powerup(int v) { Set(14, 4, v); }

private:
    [[nodiscard]] int Get(int shift, int width) const {
        return static_cast<int>((data >> shift) & ((1U << width) - 1));
    }
    void Set(int shift, int width, int value) {
        const std::uint32_t mask = ((1U << width) - 1) << shift;
        data = (data & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
    }
};

}  // namespace LudoBot::Ludo
