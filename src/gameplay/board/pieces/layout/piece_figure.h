#pragma once
// Builds one piece: its root node carries the KavrexCharacter and the GraphOwner of its behaviour graph (off
// until the board initialises the piece); below it the soft "Shadow", the "Figure" with its animator, body,
// hats and briefcase, and the "Glow", the same figure in a bright flat colour, hidden until the piece
// flashes, whose hats sit under "PCE_hats_geo".
//
//     Piece_<seat>_<index>     KavrexCharacter, GraphOwner
//       Shadow
//       Figure                 Animator, LudoAnimated
//         Body                 the animated part (origin at the feet)
//           Worker  Hats/<hat>  Briefcase
//       Glow                   Animator
//         Body
//           Worker  PCE_hats_geo/<hat>  Briefcase

#include <string>

#include "engine/scene/node.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay::layout {

struct PieceFigure {
    static constexpr const char* FIGURE = "Figure";
    static constexpr const char* GLOW = "Glow";
    static constexpr const char* HATS = "Hats";
    static constexpr const char* GLOW_HATS = "PCE_hats_geo";
    // The figure's size in cells: tall enough to read from across the board on a phone.
    static constexpr float SCALE = 1.3f;
};

// The hat of each seat, one shape per seat.
KavrexCharacter::HatType SeatHat(int seat);
// The node name of piece `index` of `seat`.
std::string PieceName(int seat, int index);

// Piece `index` (0..3) of `seat` (0..3) under `parent`, standing at the parent's origin until the board
// initialises it.
KavrexCharacter& BuildPiece(engine::Node& parent, int seat, int index);

}  // namespace gameplay::layout
