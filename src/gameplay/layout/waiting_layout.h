#pragma once
// What a table shows while its seats fill: the waiting text over the middle of the board, and under it the
// "Start now" button with the count of votes to start without waiting ("1/2"). The turn controls show the
// button only while two seats or more are taken and the game has not begun, or votes are being counted.
//
//   WaitingForPlayers
//     Text                 waitingForOthers
//   ForceStartButton       (hidden until wanted) UIOptionButton
//     Face / Caption       "Start now"
//     Votes                ForceStartAmount

#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

struct WaitingNames {
    static constexpr const char* TEXT = "WaitingForPlayers";
    static constexpr const char* FORCE_START = "ForceStartButton";
};

// Under `canvas`; sets the registry's waiting text, force-start button and vote label. A tap on the button
// asks the scene's package listener to vote for the start.
void BuildWaitingForPlayers(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry);

}  // namespace gameplay::layout
