#pragma once
// Builds the game scene's dialogs as direct children of the dialog queue's object, which lives for the whole
// run: the power-up panel, the die-number picker, the power-up shop, the won and lost dialogs and the offline
// result. The game scene's builder asks for them each time it loads; they are built the first time only.

#include "engine/platform/resources.h"
#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// Under the queue of the run, once; nothing when there is no queue. `theme` must live for the whole run.
void EnsureInGameDialogs(const ui::Theme& theme, const engine::Resources& resources);
// Under `root`, the queue's object.
void BuildInGameDialogs(engine::Node& root, const ui::Theme& theme, const engine::Resources& resources);

void BuildUsePowerUpPanel(engine::Node& root, const ui::Theme& theme);
void BuildPowerUpDieNumber(engine::Node& root, const ui::Theme& theme, const engine::Resources& resources);
void BuildPowerUpShop(engine::Node& root, const ui::Theme& theme);
void BuildYouWon(engine::Node& root, const ui::Theme& theme);
void BuildYouLose(engine::Node& root, const ui::Theme& theme);
void BuildGameOverOffline(engine::Node& root, const ui::Theme& theme);

}  // namespace gameplay::layout
