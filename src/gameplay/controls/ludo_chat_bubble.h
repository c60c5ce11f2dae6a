#pragma once
// The small speech bubble over one of the local seat's pieces at an online table: a tap opens the emotes
// panel for the first local piece on that cell. Never shown against the offline host. Laid out once per
// Show, over the piece's cell as it stands then (a cell not reached yet is tried again next frame).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "rules/domain.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay {

class KavrexCharacter;

class LudoChatBubble final : public engine::Component {
public:
    using PieceDecision = LudoLogicCodes::PieceDecision;

    // The piece whose bubble was tapped last, or NONE.
    static inline PieceDecision selected = PieceDecision::NONE;

    // Set by the builder.
    engine::Handle<ui::UIOptionButton> button;
    engine::Handle<engine::Node> arrow;
    // From the cell's point on screen to the bubble, canvas units.
    glm::vec2 offset{0.0f};

    engine::Handle<KavrexCharacter> ludo;
    std::vector<int> currentIndexes;

    void Show(KavrexCharacter& piece);
    void Hide();
    void CloseAll();
    // The button: opens the emotes panel for the first piece shown.
    void SelectOption();

protected:
    void Start() override { CloseAll(); }
    void Update(float dt) override;
};

}  // namespace gameplay
