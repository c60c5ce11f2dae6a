#pragma once
// Builders of the main menu's parts that the interface floor owns: the menu's package listener and the
// buttons that lead into a game. Each makes its nodes under the menu's canvas from the theme's kit.

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_option_button.h"

namespace ui::layout {

// The sizes the menu's lower pair of buttons is drawn for, in canvas units.
inline constexpr float MenuPairButtonWidth = 470;
inline constexpr float MenuPairGap = 60;

// A kit button of `color` filling `box`, and its face, which rides down with the press: what the caller puts
// on the face (a caption, a pictogram) moves with it.
struct KitButtonParts {
    UIOptionButton& button;
    engine::Node& face;
};
KitButtonParts KitButton(engine::RectTransform& box, const Theme& theme, ButtonColor color);

// The menu's listener, on its own node under `canvas`.
MainMenuCommunicationProxy& MenuListener(engine::Node& canvas);

// "Private room", the left button of the pair; it opens the private-room dialog.
UIOptionButton& PrivateRoomButton(engine::Node& canvas, const Theme& theme, MainMenuCommunicationProxy& listener);
// "Offline", the right button of the pair above the tab bar; it opens the offline set-up.
UIOptionButton& OfflineButton(engine::Node& canvas, const Theme& theme, MainMenuCommunicationProxy& listener);

}  // namespace ui::layout
