#pragma once
// What the bubbles over a piece need to know to stand there: the local indices of the pieces of the piece's
// seat on its cell, in the cell's order, and the cell's point on the game screen's canvas.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace gameplay {

class Cell;
class KavrexCharacter;

// The local indices of `piece`'s seat's pieces on `cell`, in the cell's order.
[[nodiscard]] std::vector<int> OwnPiecesOn(const Cell& cell, const KavrexCharacter& piece);
// Where `cell` shows on the registry's interface canvas (canvas units from its centre); none without the
// registry's camera or canvas.
[[nodiscard]] std::optional<glm::vec2> CellPointOnCanvas(const Cell& cell);

}  // namespace gameplay
