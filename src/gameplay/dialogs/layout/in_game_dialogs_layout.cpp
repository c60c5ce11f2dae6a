#include "gameplay/dialogs/layout/in_game_dialogs_layout.h"

#include "core/game_utils.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"
#include "ui/dialogs/popups.h"

namespace gameplay::layout {

void EnsureInGameDialogs(const ui::Theme& theme, const engine::Resources& resources) {
    // Looked up quietly: a game scene built without the loading scene before it (a tool, a test) has no queue.
    ui::Popups* queue = core::GameUtils::getComponentFromRoot<ui::Popups>();
    if (queue == nullptr) return;
    engine::Node& root = queue->node();
    for (const engine::Node* child : root.Children())
        if (child->GetComponent<PopupUsePowerUpPanelUI>() != nullptr) return;
    BuildInGameDialogs(root, theme, resources);
}

void BuildInGameDialogs(engine::Node& root, const ui::Theme& theme, const engine::Resources& resources) {
    BuildUsePowerUpPanel(root, theme);
    BuildPowerUpDieNumber(root, theme, resources);
    BuildPowerUpShop(root, theme);
    BuildYouWon(root, theme);
    BuildYouLose(root, theme);
    BuildGameOverOffline(root, theme);
}

}  // namespace gameplay::layout
