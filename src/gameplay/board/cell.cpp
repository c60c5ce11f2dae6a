/*
 * Keeps the list of pieces on a cell and derives from it what is seen there. Add and Remove change
 * the list and both end in refreshCellState, which shows the front piece, hides the rest and
 * makes, updates or drops the stack bubble. BeforeLeave runs while the leaving piece is still
 * listed and hands the bubble to another one.
 */
#include "gameplay/board/cell.h"

#include <algorithm>

#include "gameplay/board/board.h"
#include "gameplay/board/cell_colour_numbers_view.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

Cell::~Cell() = default;

bool Cell::Add(KavrexCharacter* piece) {
    // Null and a piece already listed are refused, yet the refresh still runs, so a repeated Add
    // brings the display up to date.
    const bool added = piece && std::find(pieces.begin(), pieces.end(), piece) == pieces.end();
    if (added) pieces.push_back(piece);
    refreshCellState();
    return added;
}

bool Cell::Remove(KavrexCharacter* piece) {
    const auto found = std::find(pieces.begin(), pieces.end(), piece);
    const bool removed = found != pieces.end();
    if (removed) pieces.erase(found);
    refreshCellState();
    return removed;
}

bool Cell::hasPiecesOfDifferentTeam(KavrexCharacter::TeamColour team) const {
    return std::any_of(pieces.begin(), pieces.end(), [team](const KavrexCharacter* p) { return p->team != team; });
}

void Cell::refreshCellState() {
    if (!IsVisibleOnBoard || pieces.empty()) {
        DropBubble();
        if (!IsVisibleOnBoard && !pieces.empty()) pieces.front()->MakeVisible(false);
        return;
    }
    pieces.front()->MakeVisible(true);
    for (std::size_t i = 1; i < pieces.size(); ++i) pieces[i]->MakeVisible(false);
    if (pieces.size() < 2) {
        DropBubble();
        return;
    }
    if (!bubble) MakeBubble();
    // The handle may still be empty if no bubble could be made. refresh must come before
    // updateBubblePosition, because it picks the group that the latter shows.
    if (CellColourNumbersView* view = bubble.get()) {
        view->ludo = pieces.front();
        view->refresh();
        view->updateBubblePosition();
    }
}

void Cell::BeforeLeave(KavrexCharacter* character) {
    CellColourNumbersView* view = bubble.get();
    if (!view) return;
    for (KavrexCharacter* other : pieces) {
        // The leaving piece is still in the list and has to be skipped. With A and B here and A
        // leaving, the bubble goes to B and B is shown.
        if (other == character) continue;
        view->ludo = other;
        if (!other->IsVisible()) other->MakeVisible(true);
        return;
    }
}

void Cell::DropBubble() {
    if (CellColourNumbersView* view = bubble.get())
        if (!view->destroyed) view->hideAndDestroy();
    bubble.reset();
}

// Needs at least one piece in the list, as it follows the front one; refreshCellState calls it
// with two or more.
void Cell::MakeBubble() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (!registry || !registry->piecesBubbleTemplate) return;
    Board* board = registry->board.get();
    engine::Node* parent = board ? &board->node() : transform;
    if (!parent) return;
    CellColourNumbersView* view = registry->piecesBubbleTemplate(*parent);
    if (!view) return;
    view->cam = registry->mainCamera;
    view->cell = this;
    view->ludo = pieces.front();
    view->node().transform().SetWorldPosition(pieces.front()->position());
    bubble = view;
}

}  // namespace gameplay
