/*
 * Answers two questions for the bubbles from the cell's present state, keeping nothing between
 * calls.
 */
#include "gameplay/controls/piece_cell_point.h"

#include "core/utils/scene_lookup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

std::vector<int> OwnPiecesOn(const Cell& cell, const KavrexCharacter& piece) {
    std::vector<int> indexes;
    // `piece` itself is listed too if the cell holds it, and the result is empty if no piece of
    // its team is there. The order matters: both bubbles take the front entry as the piece chosen
    // by a tap.
    for (const KavrexCharacter* other : cell.pieces)
        if (other->team == piece.team) indexes.push_back(other->local_index);
    return indexes;
}

std::optional<glm::vec2> CellPointOnCanvas(const Cell& cell) {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    engine::Camera* camera = registry ? registry->mainCamera.get() : nullptr;
    engine::Node* canvasNode = registry ? registry->canvas_ui.get() : nullptr;
    engine::Canvas* canvas = canvasNode ? canvasNode->GetComponent<engine::Canvas>() : nullptr;
    // All three are needed for the projection; callers treat an empty result as nothing to show.
    if (!camera || !canvas || !cell.transform) return std::nullopt;
    return core::SceneLookup::WorldToScreenUI(cell.transform->transform().WorldPosition(), *camera, *canvas);
}

}  // namespace gameplay
