#pragma once
// The parts the two game set-up dialogs are built from: rows and columns of the card's body, captions,
// pictograms, clear tap areas, the pieces-to-win row and the level bar, both wired to the dialog.

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/popup_game_setup.h"
#include "ui/theme/theme.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace ui::setup_layout {

// Faded: a button that cannot be used yet, a piece the game does not need.
inline constexpr engine::Color FADED{1, 1, 1, 0.42f};
// The captions over the rows.
inline constexpr float CAPTION_HEIGHT = 48;
inline constexpr float CAPTION_GAP = 8;
inline constexpr float PIECES_HEIGHT = Metrics::RowHeight;
inline constexpr float LEVELS_HEIGHT = 128;
// The close button on the card's top-right corner.
inline constexpr glm::vec2 CLOSE_CORNER_OFFSET{-18, -18};

// Runs `action` on `popup` when `button` is clicked, for as long as the dialog lives.
template <typename Popup, typename Action>
void OnClick(UIOptionButton& button, Popup& popup, Action action) {
    button.onClick.Connect([target = &popup, action] { action(*target); }, popup);
}

// A box spanning the body's width (less `inset` each side), `top` below the body's top.
engine::RectTransform& Row(engine::Node& body, std::string name, float top, float height, float inset = 0);
// Column `index` of `count` equal columns of `parent`.
engine::RectTransform& Column(engine::Node& parent, std::string name, int index, int count);
// A pictogram of the icon font, centred in `box`.
inline engine::Label& Pictogram(engine::RectTransform& box, const Theme& theme, Icon icon, float size,
                                const engine::Color& color) {
    return layout::IconText(box, theme, icon, size, color);
}
// A small muted caption: the localised text of `key`.
engine::Label& Caption(engine::RectTransform& box, const Theme& theme, std::string key);
// The tap area of a control: clear, but it takes the pointer for the button on it.
UIOptionButton& TapArea(engine::RectTransform& box, engine::Image& picture);

// The pieces-to-win row `top` below the body's top: its line, four little pieces and the sign that it toggles.
void PiecesRow(GameSetupPopup& popup, engine::Node& body, const Theme& theme, float top);
// The level bar `top` below the body's top: four tiles lit in power-up purple up to the chosen one, each
// showing the power-ups it adds.
void LevelBar(GameSetupPopup& popup, engine::Node& body, const Theme& theme, float top);
// The round close button on the card's corner, which dismisses the dialog.
void CloseButton(GameSetupPopup& popup, engine::Node& card, const Theme& theme);

}  // namespace ui::setup_layout
