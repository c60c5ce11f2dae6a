#pragma once
// Builds the four lettered bubbles that stand over the local seat's pieces while one is to be chosen (one
// per local piece index, kept by the registry): for each, one bubble of one to four round letters, each in
// two looks (white for a move, gold in a purple halo for a power-up), and a button over the bubble shown.
//
//   LetterBubble{i}     LudoLetterBubble, placed over the piece's cell
//     Bubble{n}         n letters side by side (hidden)
//       White, Glow     the two looks, a disc per letter
//       letter0..       the letters
//     Button            UIOptionButton, sized to the bubble shown

#include "engine/scene/node.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// Under `canvas` (the game screen's canvas), drawn under whatever is built after them.
void BuildLetterBubbles(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry);

}  // namespace gameplay::layout
