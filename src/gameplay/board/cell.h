#pragma once
// One place a piece can stand: a ring cell, a home-path cell, a seat's home cell or a piece's jail seat. A cell
// knows the pieces standing on it, in the order they arrived, and shows a stack as one figure with a bubble
// that counts the pieces by colour. The pieces keep the lists up to date (they add and remove themselves as
// they move); the cell only decides what is shown.
//
// A figure standing on a cell takes the cell's place and turn: its forward (+z) is the cell's forward, along
// the ring for ring cells, towards the centre on a home path, towards the camera in jail.

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay {

class CellColourNumbersView;

class Cell {
public:
    Cell(engine::Node& place, std::uint8_t id) : transform(&place), _id(id) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    ~Cell();

    // The cell's place in the scene (a hidden marker under the board).
    engine::Node* transform;
    // The pieces standing here, in arrival order; the first one is the one shown.
    std::vector<KavrexCharacter*> pieces;
    // False for the home cell, whose pieces are counted rather than shown.
    bool IsVisibleOnBoard = true;
    // The stack bubble, while two or more pieces share the cell.
    engine::Handle<CellColourNumbersView> bubble;

    // The shared board index for ring cells (0..47); other cells keep the position they stand for.
    [[nodiscard]] std::uint8_t Id() const { return _id; }

    // Appends `piece` unless it is already here, then refreshes; true when it was added.
    bool Add(KavrexCharacter* piece);
    // Removes `piece` when it is here, then refreshes; true when it was here.
    bool Remove(KavrexCharacter* piece);
    // Shows the first piece and hides the others, and keeps the bubble in step with the stack.
    void refreshCellState();
    // Some piece here is not of `team`'s colour.
    [[nodiscard]] bool hasPiecesOfDifferentTeam(KavrexCharacter::TeamColour team) const;
    // Before `character` walks off: the bubble follows the next piece of the stack, which is shown.
    void BeforeLeave(KavrexCharacter* character);

private:
    void DropBubble();
    void MakeBubble();

    std::uint8_t _id;
};

}  // namespace gameplay
