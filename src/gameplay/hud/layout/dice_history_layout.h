#pragma once
// Builds the roll-history panel: a dark card of six rows (face icon, count, share, and the streak badge) that
// slides in from the right edge under the top bar, and the round stats button that toggles it. The scene
// builder places the button in the top bar and hands the panel to the registry (`diceHistory`).

#include "engine/platform/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/hud/dice_history.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// The face icons' atlas (a resource name) and its sprites "die_face_1".."die_face_6".
inline constexpr std::string_view DICE_FACES_ATLAS = "atlases/dice_faces.json";

// The panel under `canvas` (a screen canvas of the reference size), its top edge `top` units below the
// canvas's top. Starts hidden.
DiceHistory& BuildDiceHistory(engine::Node& canvas, const ui::Theme& theme, const engine::Resources& resources,
                              float top);

// A round icon button of the top bar's size, with its pivot at `anchor` of `parent` moved by `offset`, that
// toggles `history`.
engine::RectTransform& BuildDiceHistoryButton(engine::Node& parent, const ui::Theme& theme, DiceHistory& history,
                                              glm::vec2 anchor, glm::vec2 offset);

}  // namespace gameplay::layout
