#pragma once
// The lettered bubble over a piece that the local player may choose. When a piece button of the bottom bar
// has risen in, the bubble of the same piece index shows over the cell the piece stands on, with the letters
// of all the local seat's pieces on that cell (a stack shows one bubble of two, three or four letters), white
// for a move and glowing for a power-up. A tap on it chooses the first piece it lists.
//
// Every way of choosing a piece (these bubbles, the piece buttons and their keys) writes the choice to
// `selected`, and the turn controls read it and reset it once they have acted on it.
//
// The builder (layout/letter_bubbles_layout.h) makes one bubble object per number of stacked pieces, each with
// its looks "White" and "Glow" and its letter labels "letter0".."letter{n-1}", and sets the offsets from the
// cell's point on screen.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "rules/domain.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay {

class KavrexCharacter;

class LudoLetterBubble : public engine::Component {
public:
    using PieceDecision = LudoLogicCodes::PieceDecision;

    // The names of a bubble object's parts.
    static constexpr const char* WHITE = "White";
    static constexpr const char* GLOW = "Glow";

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

    // Set by the builder.
    std::vector<engine::Handle<engine::Node>> bubbles;  // bubbles[n - 1] holds n letters
    engine::Handle<ui::UIOptionButton> button;
    // From the cell's point on screen to the bubble (canvas units), and the further steps for a stack of two
    // and of three or more, which are wider.
    glm::vec2 offset{0.0f}, stackOfTwo{0.0f}, stackOfThree{0.0f};
    // The button reaches this far round the bubble it covers, each way.
    float buttonMargin = 0;

    // The piece to lay the bubble out for on the next frame; cleared once laid out.
    engine::Handle<KavrexCharacter> ludo;
    bool asGlow = false;
    engine::Handle<engine::Node> currentBubble;
    // The local indices of the pieces the bubble shows, in the cell's order.
    std::vector<int> currentIndexes;

    // Lays the bubble out over `piece`'s cell on the next frame; nothing is chosen meanwhile.
    void Show(KavrexCharacter& piece, bool glowing);
    void Hide();
    void CloseAll();
    // The button: chooses the first piece shown and switches auto mode off.
    void SelectOption();

protected:
    void Start() override { CloseAll(); }
    void Update(float dt) override;
};

}  // namespace gameplay
