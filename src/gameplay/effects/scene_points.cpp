/*
 * Turns a board seat into a world point and a world point into canvas units, so an interface
 * effect can be placed over something on the board. Both lookups start from the assets registry on
 * each call and keep nothing between calls.
 */
#include "gameplay/effects/scene_points.h"

#include "core/game_utils.h"
#include "engine/ui/canvas.h"
#include "gameplay/board/board.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay::effects {

std::optional<glm::vec3> DieMatPosition(int seat) {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const Board* board = registry ? registry->board.get() : nullptr;
    if (!board || seat < 0 || seat >= Board::SEATS) return std::nullopt;
    if (const ui::DieView* die = board->dice[static_cast<std::size_t>(seat)].get()) return die->GetTatamiPosition();
    glm::vec3 sum(0);
    int found = 0;
    // Averages just the jail cells that exist and have a transform, so a missing one does not pull
    // the middle towards the origin; with none found, the return below avoids dividing by zero.
    for (int i = 0; i < 4; ++i)
        if (const Cell* cell = board->JailCell(seat, i); cell && cell->transform) {
            sum += cell->transform->transform().WorldPosition();
            ++found;
        }
    if (found == 0) return std::nullopt;
    return sum / static_cast<float>(found);
}

std::optional<glm::vec2> CanvasPointOf(const glm::vec3& world, const engine::Node& uiNode) {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const engine::Camera* camera = registry ? registry->mainCamera.get() : nullptr;
    const engine::Canvas* canvas = engine::Canvas::RootOf(uiNode);
    if (!camera || !canvas) return std::nullopt;
    return core::GameUtils::WorldToScreenUI(world, *camera, *canvas);
}

}  // namespace gameplay::effects
