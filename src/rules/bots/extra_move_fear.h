#pragma once
// The plain fear of the position after one extra move of an enemy, a capture or a six, which the fear with
// extra moves weighs against the plain fear of the position itself.

#include "rules/bots/fear_board.h"
#include "rules/bots/fear_estimate.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

// `before` is the plain fear of the board's own position; the sum of the FearScores comes back, and the list
// itself when `list` is given.
int FearAfterExtraMove(const FearBoard& board, const PlainFear& before, const Piece& attacker, int die,
                       PieceList* list);

}  // namespace LudoBot::Ludo
