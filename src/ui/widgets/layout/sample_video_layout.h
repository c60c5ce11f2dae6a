#pragma once
// Builds the rewarded video's sample placeholder under a screen canvas root, hidden, over everything else.

#include "engine/scene/node.h"
#include "ui/theme/theme.h"
#include "ui/widgets/sample_video_view.h"

namespace ui::layout {

// Above the dialogs' canvas.
inline constexpr int SAMPLE_VIDEO_SORTING_ORDER = 200;

SampleVideoView& BuildSampleVideo(engine::Node& canvasRoot, const Theme& theme);

}  // namespace ui::layout
