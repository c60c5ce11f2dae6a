/*
 * Turns a request to show the bubble into a single layout. Show stores the piece, and the next
 * Update that finds its cell ready lists the seat's pieces there, clears the request and places
 * the bubble. SelectOption later works from that stored list, not from the cell as it stands at
 * the tap.
 */
#include "gameplay/controls/ludo_chat_bubble.h"

#include "engine/ui/rect_transform.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/controls/piece_cell_point.h"
#include "gameplay/hud/emotes_panel.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"

namespace gameplay {

void LudoChatBubble::Show(KavrexCharacter& piece) {
    const net::AppConnection* connection = net::AppConnection::instance();
    if (net::AppConnection::isConnected() && connection->tcp_client->IsVirtualHostPlugged()) return;
    // Only the request is stored here; the arrow and button stay as they are until Update runs.
    ludo = piece;
    selected = PieceDecision::NONE;
}

void LudoChatBubble::Hide() {
    ludo.reset();
    CloseAll();
}

void LudoChatBubble::CloseAll() {
    if (ui::UIOptionButton* tap = button.get()) tap->node().SetActive(false);
    if (engine::Node* shown = arrow.get()) shown->SetActive(false);
}

void LudoChatBubble::SelectOption() {
    if (currentIndexes.empty()) return;
    // Local index 0 becomes decision 1, since 0 would not be told apart from no choice.
    selected = LudoLetterBubble::DecisionOf(currentIndexes.front());
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (EmotesPanel* panel = registry ? registry->emotes.get() : nullptr) panel->Show(selected);
}

void LudoChatBubble::Update(float /*dt*/) {
    KavrexCharacter* piece = ludo.get();
    if (!piece) return;
    CloseAll();
    const Cell* cell = piece->currentCell;
    if (!cell || !cell->transform) return;
    currentIndexes = OwnPiecesOn(*cell, *piece);
    // Cleared only after the cell was found, so a piece without one is retried. From here on a
    // missing canvas point ends the request, and the bubble stays hidden until the next Show.
    ludo.reset();
    const std::optional<glm::vec2> at = CellPointOnCanvas(*cell);
    if (!at) return;
    engine::RectTransform::Of(node()).SetAnchoredPosition(*at + offset);
    if (ui::UIOptionButton* tap = button.get()) tap->node().SetActive(true);
    if (engine::Node* shown = arrow.get()) shown->SetActive(true);
}

}  // namespace gameplay
