#pragma once
// Builds the local player's controls at the bottom of the game screen: the four piece buttons A, B, C and D in
// the seat's colour (they rise in only while a piece is to be chosen), the power-up button with its lightning,
// and the abort button that takes its place while a power-up waits for its piece. In portrait the piece
// buttons stand in one row between the chat and microphone holders (placed at the left by others) and the
// power-up button at the right; in landscape they stand two by two beside the power-up button, in the corner
// beside the board. Everything to tap is at least 96 units each way.
//
//   TurnControls            TurnControlsFit
//     PieceButtonA..D       BadgeLetter (hidden)
//       Body                rises and sinks
//         Glow              the power-up halo
//         Frame             the chosen button's blinking rim
//         Face              UIOptionButton, the seat-coloured button
//           Letter
//     UsePowerUps           ButtonFlash
//       Glow, Face (UIOptionButton), Icon
//     AbortPowerUps         (hidden)
//       Face (UIOptionButton), Icon

#include <array>

#include "engine/scene/node.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

struct TurnControlsNames {
    static constexpr const char* ROOT = "TurnControls";
    static constexpr const char* USE_POWER_UPS = "UsePowerUps";
    static constexpr const char* ABORT_POWER_UPS = "AbortPowerUps";
    static constexpr const char* FACE = "Face";
};

struct BuiltTurnControls {
    engine::Node* root = nullptr;
    std::array<BadgeLetter*, 4> badges{};  // by local piece index (0 is "D")
    engine::Node* usePowerUps = nullptr;
    engine::Node* abortPowerUps = nullptr;
};

// Under `canvas` (the game screen's canvas); sets the registry's badges and power-up buttons. The buttons act
// on `controls` and the registry, which must outlive them.
BuiltTurnControls BuildTurnControls(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry,
                                    CurrentTurnUIControl& controls);

}  // namespace gameplay::layout
