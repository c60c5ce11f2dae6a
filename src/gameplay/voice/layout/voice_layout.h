#pragma once
// The microphone button of an online table: a round icon button at the screen's lower left whose lit face
// shows while recording, and the voice-chat component it drives.

#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace gameplay {
class GamePlayAssetsManager;
class MicrophoneControl;
}  // namespace gameplay

namespace gameplay::layout {

// Puts the button under `canvas` as the registry's microphone holder and the component on the registry's node.
MicrophoneControl& BuildMicrophoneButton(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry);

}  // namespace gameplay::layout
