#pragma once
// The dialog queue's object: the queue and, as its direct children, one hidden object for each dialog, drawn
// on the screen canvas of `root` above the scenes' own canvases.

#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace ui {

struct PopupsLayout {
    // Above every scene's canvas (they keep the default 0).
    static constexpr int SORTING_ORDER = 100;
};

// Adds the queue and the general dialogs to `root`, a screen canvas root that lives for the whole run.
void BuildPopups(engine::Node& root, const Theme& theme);

// The general dialogs, each a direct child of `root`.
void BuildGenericInfo(engine::Node& root, const Theme& theme);
void BuildGenericConfirm(engine::Node& root, const Theme& theme);
void BuildDelay(engine::Node& root);
void BuildSimpleStatus(engine::Node& root, const Theme& theme);
void BuildNotEnoughCoins(engine::Node& root, const Theme& theme);
void BuildAdRewarded(engine::Node& root, const Theme& theme);
// The offline-game set-up (local_game_layout.cpp), the private room (create_game_layout.cpp) and the device
// settings (settings_layout.cpp).
void BuildLocalGame(engine::Node& root, const Theme& theme);
void BuildCreateGame(engine::Node& root, const Theme& theme);
void BuildSettings(engine::Node& root, const Theme& theme);
// The coins shop (shop_dialog_layout.cpp) and a player's public profile, with the follow and like buttons and
// without them (profile_dialog_layout.cpp).
void BuildShop(engine::Node& root, const Theme& theme);
void BuildProfile(engine::Node& root, const Theme& theme);
void BuildFollowers(engine::Node& root, const Theme& theme);
// The plain leaderboard notice.
void BuildLeaderboard(engine::Node& root, const Theme& theme);

}  // namespace ui
