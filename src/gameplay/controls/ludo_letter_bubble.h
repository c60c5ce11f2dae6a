#pragma once
// The lettered bubble over a piece that the local player may choose. Every way of choosing a piece (the
// bubbles over the board, the piece buttons of the bottom bar and their keys) writes the choice here, and the
// turn controls read it and reset it once they have acted on it. The bubble's look over the board is drawn by
// the piece bubbles of the game scene; this class holds the one choice they all share.

#include "engine/scene/component.h"
#include "rules/domain.h"

namespace gameplay {

class LudoLetterBubble : public engine::Component {
public:
    using PieceDecision = LudoLogicCodes::PieceDecision;

    // The piece chosen by the local player, or NONE. Main thread only.
    static inline PieceDecision selected = PieceDecision::NONE;

    // The decision of local piece `index` (0..3); NONE for any other index.
    [[nodiscard]] static constexpr PieceDecision DecisionOf(int index) {
        return index >= 0 && index < 4 ? static_cast<PieceDecision>(index + 1) : PieceDecision::NONE;
    }
    // The local piece index of a decision (0..3), or -1 for NONE or a value out of range.
    [[nodiscard]] static constexpr int IndexOf(PieceDecision piece) {
        const int value = static_cast<int>(piece);
        return value >= 1 && value <= 4 ? value - 1 : -1;
    }
};

}  // namespace gameplay
