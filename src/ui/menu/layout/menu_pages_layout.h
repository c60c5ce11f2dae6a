#pragma once
// Builders of the main menu's own pages: the lobby of tables (a carousel of building cards with arrows,
// page dots and the private and offline buttons), the top bar, the tab bar, the title and the empty pages of
// the tabs that come later. Each makes its nodes under a panel that fills the menu's canvas.

#include <memory>
#include <string_view>

#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/menu/menu_controller.h"
#include "ui/menu/profile_panel.h"
#include "ui/menu/ze_scroller.h"
#include "ui/theme/theme.h"

namespace ui::layout {

// The lobby's art: the buildings atlas (one drawing per table, "building_0" ..., and "building_scene").
inline constexpr std::string_view BuildingsAtlas = "atlases/buildings.json";
inline constexpr std::string_view BuildingScene = "building_scene";

// The lobby under `panel`, one card for each stored table; the play buttons join through `listener`.
// `buildings` may be null (the cards then show no pictures).
ZeScroller& Lobby(engine::Node& panel, const Theme& theme, const engine::SpriteAtlas* buildings,
                  MainMenuCommunicationProxy& listener);

// The profile tab under `page`: statistics, follower list and die shop (left out without `resources`, which
// hold the dice's skins).
ProfilePanel& ProfilePage(engine::Node& page, const Theme& theme, const engine::Resources* resources);

// The menu's art that is not in the kit.
struct MenuArt {
    const engine::SpriteAtlas* buildings = nullptr;  // may be null
    const engine::Sprite* logo = nullptr;            // the title's; may be null
    // The city's colour adjustment, which the menu graph sets after the time of day.
    std::shared_ptr<engine::Material> background;
    // Where the dice's skins are; may be null (no die shop then).
    const engine::Resources* resources = nullptr;
};

struct MenuPages {
    engine::Node& title;  // the title's panel
    MenuController& controller;
    ZeScroller& lobby;
};

// The whole menu over `canvas`: the tabbed menu (top bar, the five tabs' pages with the lobby on the play
// tab, the tab bar), the title the back key leads to, and the graph that moves between them. The menu opens
// on the lobby.
MenuPages MainMenuPages(engine::Node& canvas, const Theme& theme, const MenuArt& art,
                        MainMenuCommunicationProxy& listener);

}  // namespace ui::layout
