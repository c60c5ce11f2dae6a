#pragma once
// The meshes of a piece's figure, built in code: a rounded office worker in its seat's colour with a white
// shirt front and a tie, a briefcase, and the five hats. Sizes are in board cells (a cell is one unit); the
// figure's feet are at the origin and it faces +z. Meshes carry their colours per vertex and are shared by
// every piece that uses them, each built once.

#include <array>
#include <memory>

#include "engine/render/mesh.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay::layout {

struct PieceMeshes {
    std::shared_ptr<engine::Mesh> body;  // body, head, face, shirt, tie and arms
    std::shared_ptr<engine::Mesh> briefcase;
    std::array<std::shared_ptr<engine::Mesh>, KavrexCharacter::HAT_COUNT> hats;  // by HatType
};

// The figure's measures.
struct FigureSize {
    static constexpr float HEAD_TOP = 0.96f;  // without a hat
    static constexpr float WIDTH = 0.62f;     // across the widest part of the body
};

// The figure of `seat` (0..3) in its seat colour.
const PieceMeshes& SeatPieceMeshes(int seat);
// The same shapes all in white, for the glowing copy (its material gives the colour).
const PieceMeshes& GlowPieceMeshes();

}  // namespace gameplay::layout
