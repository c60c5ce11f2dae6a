#pragma once
// Builders of the main menu's parts that the interface floor owns: the menu's package listener and the
// buttons that lead into a game. Each makes its nodes under the menu's canvas from the theme's kit.

#include "engine/scene/node.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_option_button.h"

namespace ui::layout {

// The sizes the menu's lower pair of buttons is drawn for, in canvas units.
inline constexpr float MenuPairButtonWidth = 470;
inline constexpr float MenuPairGap = 60;

// The menu's listener, on its own node under `canvas`.
MainMenuCommunicationProxy& MenuListener(engine::Node& canvas);

// "Offline", the right button of the pair above the tab bar; it opens the offline set-up.
UIOptionButton& OfflineButton(engine::Node& canvas, const Theme& theme, MainMenuCommunicationProxy& listener);

}  // namespace ui::layout
