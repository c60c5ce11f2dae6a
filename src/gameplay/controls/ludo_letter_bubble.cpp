/*
 * Lays out one bubble per request and turns a tap on it into the shared `selected` value. Show
 * stores the piece and look, Update waits for its cell, then picks the bubble object that fits the
 * number of own pieces there. SelectOption reads the indices that layout left behind.
 */
#include "gameplay/controls/ludo_letter_bubble.h"

#include <fmt/format.h>

#include "core/game_utils.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/piece_cell_point.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

void LudoLetterBubble::Show(KavrexCharacter& piece, bool glowing) {
    ludo = piece;
    asGlow = glowing;
    // `selected` is static, so this drops a choice made through any other bubble too.
    selected = PieceDecision::NONE;
}

void LudoLetterBubble::Hide() {
    ludo.reset();
    CloseAll();
}

void LudoLetterBubble::CloseAll() {
    for (const auto& bubble : bubbles)
        if (engine::Node* shown = bubble.get()) shown->SetActive(false);
    if (ui::UIOptionButton* tap = button.get()) tap->node().SetActive(false);
}

void LudoLetterBubble::SelectOption() {
    if (currentIndexes.empty()) return;
    // Written before the registry is looked up, so the choice stands even when there is none to
    // tidy up the controls.
    selected = DecisionOf(currentIndexes.front());
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (!registry) return;
    if (engine::Node* abort = registry->AbortPowerUpsButton.get()) abort->SetActive(false);
    registry->uiControl.HideAllMovePieceBubblesAndBadges();
    registry->DisableAutoPlayIfActive();
}

void LudoLetterBubble::Update(float /*dt*/) {
    KavrexCharacter* piece = ludo.get();
    if (!piece) return;
    // The stack may have grown or shrunk since the last layout, which would leave a different
    // bubble object on screen.
    CloseAll();
    const Cell* cell = piece->currentCell;
    if (!cell || !cell->transform) return;  // no cell yet: tried again next frame

    currentIndexes = OwnPiecesOn(*cell, *piece);
    ludo.reset();
    const std::size_t count = currentIndexes.size();
    // Three pieces use bubbles[2]; zero must be ruled out first, as count - 1 would wrap round.
    if (count == 0 || count > bubbles.size() || !bubbles[count - 1]) return;

    const std::optional<glm::vec2> point = CellPointOnCanvas(*cell);
    if (!point) return;
    glm::vec2 at = *point + offset;
    // The steps add up: a stack of three or four moves by `offset`, `stackOfTwo` and
    // `stackOfThree` together.
    if (count >= 2) at += stackOfTwo;
    if (count >= 3) at += stackOfThree;
    engine::RectTransform::Of(node()).SetAnchoredPosition(at);

    engine::Node& bubble = *bubbles[count - 1];
    currentBubble = bubble;
    if (engine::Node* look = bubble.Find(GLOW)) look->SetActive(asGlow);
    if (engine::Node* look = bubble.Find(WHITE)) look->SetActive(!asGlow);
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Node* label = bubble.Find(fmt::format("letter{0}", i)))
            if (auto* text = label->GetComponent<engine::Label>())
                text->SetText(core::GameUtils::GetLetter(currentIndexes[i]));
    bubble.SetActive(true);
    if (ui::UIOptionButton* tap = button.get()) {
        engine::RectTransform::Of(tap->node())
            .SetSizeDelta(engine::RectTransform::Of(bubble).sizeDelta() + glm::vec2(2 * buttonMargin));
        tap->node().SetActive(true);
    }
}

}  // namespace gameplay
