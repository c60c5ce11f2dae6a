#pragma once
// The parts every dialog is built from: a full-screen object under the queue object holding the dimmed veil
// and the window that slides (a paper card, an optional ribbon title), the slide animator, kit buttons with a
// caption that rides down with the face, and text in the theme's type. Sizes are canvas units of the
// 1080 × 1920 reference.

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/theme.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace ui::popup_layout {

// The window's size in portrait and in landscape, and the colour of its ribbon title when it has one.
struct FrameShape {
    glm::vec2 portrait;
    glm::vec2 landscape;
    std::optional<RibbonColor> ribbon;
};

struct Frame {
    engine::Node& dialog;           // the dialog's object: carries the dialog and its animator
    engine::RectTransform& window;  // what slides
    engine::RectTransform& card;
    engine::RectTransform& body;          // the card's free area above the buttons
    engine::Handle<engine::Label> title;  // on the ribbon; empty without one
};

// A dialog object named `name` under `root`, inactive, with its veil, window and slide animator. The body
// leaves room at the bottom for a row of buttons when `withButtons`.
Frame MakeFrame(engine::Node& root, std::string name, const Theme& theme, const FrameShape& shape, bool withButtons);

// The slide-in, slide-out and hidden states over the nodes "Stage/Window" and "Shade", shared by every dialog.
std::shared_ptr<const engine::AnimatorController> SlideController();

// A child box of `size` whose `pivot` sits at `anchor` of the parent, moved by `offset`; a 9-sliced kit
// sprite that lets touches through.
using layout::Box;
using layout::Sliced;
// A child that fills its parent, less the insets.
engine::RectTransform& Fill(engine::Node& parent, std::string name, float left = 0, float bottom = 0, float right = 0,
                            float top = 0);
// Text in the theme's type that shrinks to fit its box and, with `wrap`, breaks into lines first.
engine::Label& Text(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& color, bool wrap);
// A caption's text and the shadow a few units under it.
struct CaptionColours {
    engine::Color text;
    engine::Color shadow;
};
inline constexpr CaptionColours ON_COLOUR{Palette::TextOnColour, Palette::TextShadow};
inline constexpr CaptionColours ON_GOLD{Palette::Ink, {1, 1, 1, 0.4f}};
// Text with its shadow under it, filling `box`, for captions on colour.
engine::Label& ShadowedText(engine::RectTransform& box, const Theme& theme, float size, const CaptionColours& colours);
// A fixed text: the localised text of `key`, looked up each time the dialog shows in another language.
void Localized(engine::Label& label, std::string key);

struct Button {
    UIOptionButton& button;
    engine::Label& caption;
};
// Button `index` of the row of `count` (one or two) at the foot of the frame's card: one is centred, two stand
// side by side, the one that goes ahead on the right.
Button FootButton(const Frame& frame, std::string name, const Theme& theme, ButtonColor color, int index, int count);
// A kit button filling `box`, with its caption.
Button CaptionButton(engine::RectTransform& box, const Theme& theme, ButtonColor color);
// A round icon button whose face centre sits at `anchor` of the parent, moved by `offset`.
UIOptionButton& IconButton(engine::Node& parent, std::string name, const Theme& theme, IconButtonColor color, Icon icon,
                           glm::vec2 anchor, glm::vec2 offset);

}  // namespace ui::popup_layout
