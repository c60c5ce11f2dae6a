#pragma once
// Builds the table's chat dialog under the dialog queue of the run (once): a card with ten message rows and,
// at its foot, the line to type in with its send button.
//
//   PopupChat              PopupChat, under the veil and the sliding window
//     Row0..Row9           a list row: the sender's colour bar, name and message
//     Entry                the typing line (InputField, its text and the placeholder) and SendButton

#include "engine/scene/node.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

// Under the queue of the run, once; nothing when there is no queue. `theme` must live for the whole run.
void EnsureChatDialog(const ui::Theme& theme);
void BuildChatDialog(engine::Node& root, const ui::Theme& theme);

}  // namespace gameplay::layout
