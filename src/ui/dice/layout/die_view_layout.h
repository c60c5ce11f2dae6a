#pragma once
// Builds one die view: the mat with the die's soft shadow and its dust, the turn arrows on the layer that the
// turn controls' ray cast takes, and the die object with its tumble and the skinned die. The board places one
// per seat in the seat's yard; the die shop lines its designs up with them. Sizes are in the parent's units:
// the board's cells.
//
//   <name>               DieView
//     Tatami             the mat; under it "Shadow" (shadowAnim) and "Dust"
//     TurnIndicator      layer "DieTurnIndicator", a box collider over die and mat, "Arrow0".."Arrow3"
//     DieObject          dieAnim, SpinningEventHandler
//       Settle           turned by DieView while a changed face settles
//         Die            the die's mesh (`die`, `mRender`)

#include <string>
#include <string_view>

#include "engine/platform/resources.h"
#include "engine/render/render_types.h"
#include "engine/scene/node.h"
#include "ui/dice/die_view.h"
#include "ui/theme/palette.h"

namespace ui::layout {

// The ray-cast layer of the turn arrows.
inline constexpr std::string_view DIE_TURN_INDICATOR_LAYER = "DieTurnIndicator";

struct DieViewSizes {
    float die = 0.86f;         // the die's edge
    float matDiameter = 1.3f;  // the mat under it
    float matHeight = 0.05f;
    float lift = 1.35f;  // how high the die tumbles above the mat
};

struct DieViewLook {
    DieViewSizes sizes;
    engine::Color arrows = Palette::Go;  // the one thing to tap on a turn
    engine::Color mat = engine::Color::Lerp(Palette::Paper, Palette::Ink, 0.3f);
    // Whether the mat, the shadow and the arrows are made (the die shop shows bare dice).
    bool withMat = true;
};

// Makes the die view as a child of `parent`, with the skin texture found among `resources` (a plain white
// die, logged, when it is missing). The die starts in the classic skin, face 1 up, at rest, arrows off.
DieView& BuildDieView(engine::Node& parent, std::string name, const engine::Resources& resources,
                      const DieViewLook& look = {});

}  // namespace ui::layout
